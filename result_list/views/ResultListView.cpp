#include "ResultListView.h"

#include "CodePage.h"
#include "CmdUI.h"
#include "ConvertListCommand.h"
#include "Controls.h"
#include "ListBuild.h"
#include "ListColumns.h"
#include "ImportCommand.h"
#include "ListDialogs.h"
#include "ListLogic.h"
#include "MessageBox.h"
#include "OpenSelected.h"
#include "OperatorCtrl.h"
#include "PrivateProfile.h"
#include "ResultListDoc.h"
#include "ResultListIds.h"
#include "StatisticsCommand.h"
#include "SuperimposeCommand.h"

namespace orv::list {

ResultListView::ResultListView() : m_pPrint(MakeListReportBuilder(ThisBuild().kf)) {
  OnCommandId(ID_VIEW_REFRESH, [this] { OnRefresh(); });
  OnCommandId(ID_DATA_EXECUTE_FILTER, [this] { OnFilterSwitch(); });
  OnCommandId(ID_EDIT_SELECT_ALL, [this] { OnSelectAll(); });
  OnCommandId(ID_FILE_PRINT, [this] { OnPrintCommand(false); });
  OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnPrintCommand(true); });
  OnCommandId(ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(TRUE); });
  OnCommandId(ID_FILE_PRINT_LAYOUT, [this] { OnPrintLayout(); });
  OnCommandId(ID_SETUP_PERSON_RESPONSIBLE, [this] { OnPersonResponsible(); });
  OnCommandId(ID_VIEW_CUSTOMIZE, [this] { RunCustomizeCommand(*this); });
  OnCommandId(ID_DATA_CONDITION, [this] { RunConditionCommand(*this); });
  OnCommandId(ID_SETUP_OPTION, [this] { RunOptionCommand(this); });
  OnCommandId(ID_FILE_OPEN, [this] { OnOpen(); });
  OnCommandId(ThisBuild().importCommand, [this] { ImportFromCard(this, [this] { OnRefresh(); }); });
  OnCommandId(ID_DATA_SUPERIMPOSE, [this] { orv::overlay::OnSuperimpose(*this); });
  OnCommandId(ID_DATA_STATISTICS, [this] { OpenStatisticsDialog(*this); });
  OnCommandId(ID_FILE_CONVERT_LIST, [this] { OnConvertList(*this); });
  for (UINT id : {ID_FILE_OPEN, ID_DATA_SUPERIMPOSE, ID_DATA_STATISTICS, ID_DATA_EXECUTE_FILTER}) {
    OnUpdateCommandUI(id, [this](CCmdUI* ui) {
      ui->Enable(CommandEnabled(ui->m_nID, SelectedCount(), m_filter) ? TRUE : FALSE);
      if (ui->m_nID == ID_DATA_EXECUTE_FILTER) {
        ResultListDoc* document = Document();
        ui->SetCheck(document && document->IsConditionApplied() ? 1 : 0);
      }
    });
  }
}

ResultListView::~ResultListView() = default;

ResultListDoc* ResultListView::Document() const { return dynamic_cast<ResultListDoc*>(GetDocument()); }

BOOL ResultListView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;
  return CListView::PreCreateWindow(cs);
}

void ResultListView::OnInitialUpdate() {
  CListView::OnInitialUpdate();
  BuildColumns();
  SetUpPrinting();
  ResultListDoc* document = Document();
  if (!document) return;
  const CString ini = ProgramIniPath();
  if (CPrivateProfile(ini, 0).Get("Files", "InitMDB", 1) != 0) {
    document->Refresh();
    if (ThisBuild().kf) Reload();
    CPrivateProfile(ini, 0).Set("Files", "InitMDB", 0);
  }
  Reload();
}

void ResultListView::BuildColumns() {
  CListCtrl& list = GetListCtrl();
  while (list.DeleteColumn(0)) {
  }
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  const std::vector<ColumnDefinition> columns = LoadColumnDefinitions(IDS_COLUMN_FIRST);
  for (size_t i = 0; i < columns.size(); ++i) {
    const int column = static_cast<int>(i);
    list.InsertColumn(column, columns[i].header, columns[i].format, columns[i].width, column);
  }
  const int count = static_cast<int>(columns.size());
  const ColumnLayout layout = ReadColumnLayout(ProgramIniPath(), count);
  for (int i = 0; i < count; ++i)
    if (layout.widths[static_cast<size_t>(i)] >= 0) list.SetColumnWidth(i, layout.widths[static_cast<size_t>(i)]);
  if (layout.applyOrder) list.SetColumnOrderArray(count, layout.order.data());
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void ResultListView::SaveColumnLayout() {
  CListCtrl& list = GetListCtrl();
  if (!list.m_hWnd) return;
  const int count = list.GetColumnCount();
  std::vector<int> widths, order(static_cast<size_t>(count)), positions(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) widths.push_back(list.GetColumnWidth(i));
  if (!list.GetColumnOrderArray(order.data(), count))
    for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
  for (int p = 0; p < count; ++p) positions[static_cast<size_t>(order[static_cast<size_t>(p)])] = p;
  WriteColumnLayout(ProgramIniPath(), widths, positions);
}

void ResultListView::Reload() {
  m_rows.Clear();
  ResultListDoc* document = Document();
  const int count = document ? document->GetCount() : -1;
  CListCtrl& list = GetListCtrl();
  list.SetItemCountEx(count > 0 ? count : 0, LVSICF_NOINVALIDATEALL);
  if (count < 1) {
    if (CPrivateProfile(ProgramIniPath(), 0).Get("Files", "NoDataWarning", 0) != 0) {
      CString text;
      text.LoadString(ThisBuild().noDataId);
      AfxMessageBox(text, MB_OK);
    }
    m_nRowCount = 0;
  } else {
    m_nRowCount = count;
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void ResultListView::OnRefresh() {
  if (ResultListDoc* document = Document()) document->Refresh();
  Reload();
}

void ResultListView::OnFilterSwitch() {
  ResultListDoc* document = Document();
  if (!document || orv::overlay::RefusedWhileSuperimposed(this)) return;
  document->SetCondition(FilterAfterSwitch(document->IsConditionApplied(), m_filter));
  document->Requery();
  Reload();
}

void ResultListView::OnColumnClick(int field) {
  ResultListDoc* document = Document();
  if (!document) return;
  document->SetSortColumn(field);
  document->Requery();
  Reload();
  GetListCtrl().SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void ResultListView::OnSelectAll() { GetListCtrl().SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED); }

int ResultListView::SelectedCount() const {
  const CListCtrl& list = GetListCtrl();
  int count = 0;
  for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED)) ++count;
  return count;
}

void ResultListView::OnOpen() {
  if (ResultListDoc* document = Document()) OpenSelectedResults(GetListCtrl(), *document);
}

void ResultListView::OnPersonResponsible() {
  COperatorCtrl control;
  control.SetOperator(this);
}

BOOL ResultListView::OnNotifyReflect(NMHDR* header, LRESULT* result) {
  if (header->code == LVN_GETDISPINFO) {
    FillCell(*reinterpret_cast<NMLVDISPINFO*>(header));
    *result = 0;
    return TRUE;
  }
  if (header->code == NM_DBLCLK) {
    OnOpen();
    *result = 0;
    return TRUE;
  }
  if (header->code == LVN_COLUMNCLICK) {
    OnColumnClick(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
    *result = 0;
    return TRUE;
  }
  return CListView::OnNotifyReflect(header, result);
}

void ResultListView::FillCell(NMLVDISPINFO& info) {
  if (!(info.item.mask & LVIF_TEXT) || !info.item.pszText || info.item.cchTextMax < 1) return;
  ResultListDoc* document = Document();
  if (!document) return;
  // Whole rows (field -1): a cell may need more than its own field (the KF
  // titration contents need the machine name).
  const CResultCacheRecord& record = m_rows.Row(
      info.item.iItem, [document](int row, CResultCacheRecord& read) { return document->ReadRow(row, read, -1); });
  CString text;
  if (!CellText(record, info.item.iSubItem, text)) return;
  orv::MbsNCopy(info.item.pszText, text, static_cast<size_t>(info.item.cchTextMax - 1));
  info.item.pszText[info.item.cchTextMax - 1] = '\0';
}

void ResultListView::OnDestroy() {
  SaveColumnLayout();
  CListView::OnDestroy();
}

}  // namespace orv::list
