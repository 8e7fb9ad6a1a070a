// The list view's printing: the print scope question, the framework's print
// steps over the toolkit-free print of ListPrint.h, the print layout
// command and the printer's orientation.
#include "CodePage.h"
#include "DocWinApp.h"
#include "ListBuild.h"
#include "ListLogic.h"
#include "PrintLayoutDlg.h"
#include "PrintProgressWindow.h"
#include "ResultListDoc.h"
#include "ResultListView.h"

namespace orv::list {

namespace {

constexpr UINT IDS_KF_TITLE = 30001;

// The rows and columns of the list view as printing reads them.
class ViewRows final : public PrintRows {
 public:
  explicit ViewRows(ResultListView& view) : view_(view) {}
  int RowCount() override { return view_.GetRowCount(); }
  bool IsSelected(int row) override { return view_.GetListCtrl().GetItemState(row, LVIS_SELECTED) != 0; }
  CString DocumentPath(int row) override {
    ResultListDoc* document = view_.Document();
    return document ? document->GetResultFilePath(row) : CString();
  }
  std::vector<ScreenColumn> Columns() override {
    CListCtrl& list = view_.GetListCtrl();
    const int count = list.GetColumnCount();
    std::vector<int> order(static_cast<size_t>(count));
    if (!list.GetColumnOrderArray(order.data(), count))
      for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    std::vector<ScreenColumn> columns;
    // The PT build's first column is the superimpose mark, never printed.
    const int first = ThisBuild().kf ? 0 : 1;
    for (int position = 0; position < count; ++position) {
      const int column = order[static_cast<size_t>(position)];
      if (column >= first) columns.push_back({column, position, list.GetColumnWidth(column)});
    }
    return columns;
  }

 private:
  ResultListView& view_;
};

}  // namespace

void ResultListView::SetUpPrinting() {
  RegisterPrintResources(ProgramModuleState());
  m_pPrint->Builder().SetIniFileName(ProgramIniPath());
  m_pPrint->Builder().SetIniSection(kBlockSection);
  ApplyPrinterOrientation();
}

void ResultListView::OnPrintCommand(bool preview) {
  if (!AskPrintScope(SelectedCount(), m_bPrintAll)) return;
  if (!preview) {
    OnFilePrint(FALSE);
    return;
  }
  OnFilePrintPreview();
  if (ThisBuild().kf)
    if (CWnd* main = AfxGetMainWnd()) {
      CString title;
      title.LoadString(IDS_KF_TITLE);
      main->SetWindowText(title);
    }
}

BOOL ResultListView::OnPreparePrinting(CPrintInfo* info) {
  PrintProgressWindow progress(this, false);
  ViewRows rows(*this);
  const bool kf = ThisBuild().kf;
  m_printJob = PreparePrint(rows, *m_pPrint, ReadPrintSettings(ProgramIniPath(), kf), m_bPrintAll, kf, progress);
  // Without a page (an empty list, no document that loads) nothing is
  // printed: the framework would put out a blank sheet.
  if (m_printJob.cancelled || m_printJob.pages < 1) return FALSE;
  info->SetMaxPage(static_cast<UINT>(m_printJob.pages));
  return DoPreparePrinting(info);
}

void ResultListView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  PrintProgressWindow progress(this, true);
  ViewRows rows(*this);
  BuildPrintPages(rows, *m_pPrint, m_printJob, m_bPrintAll, ThisBuild().kf, ProgramIniPath(), dc, info, progress);
}

void ResultListView::OnPrint(CDC* dc, CPrintInfo* info) {
  m_pPrint->Builder().OnPrint(dc, info);
  CListView::OnPrint(dc, info);
}

void ResultListView::OnEndPrinting(CDC* dc, CPrintInfo* info) {
  (void)dc;
  (void)info;
  m_pPrint->Builder().Initialize();
}

void ResultListView::OnPrintLayout() {
  const bool kf = ThisBuild().kf;
  CPrintLayoutDlg dialog;
  dialog.SetSettings(ReadPrintSettings(ProgramIniPath(), kf));
  if (dialog.DoModal() != IDOK) return;
  WritePrintSettings(ProgramIniPath(), dialog.Settings(), kf);
  ApplyPrinterOrientation();
}

void ResultListView::ApplyPrinterOrientation() {
  CDocWinApp* app = AfxGetDocApp();
  if (!app) return;
  orv::PrinterInfo printer;
  DEVMODE settings;
  app->GetPrinterDeviceDefaults(printer, settings);
  if (printer.name.IsEmpty()) return;
  const bool kf = ThisBuild().kf;
  settings.dmOrientation =
      PrintsPortrait(ReadPrintSettings(ProgramIniPath(), kf).layout, kf) ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  settings.dmFields |= DM_ORIENTATION;
  app->SelectPrinter(printer, settings);
}

}  // namespace orv::list
