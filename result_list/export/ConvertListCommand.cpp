#include "ConvertListCommand.h"

#include "DialogTemplate.h"
#include "ListBuild.h"
#include "ListExport.h"
#include "ProgressDlg.h"
#include "ResultListDoc.h"
#include "ResultListView.h"
#include "SendListDlg.h"

namespace orv::list {
namespace {

DialogTemplate ExportProgressTemplate() {
  const ExportFamily& family = ThisExportFamily();
  DialogTemplate t;
  t.cx = 220;
  t.cy = 70;
  t.style = WS_VISIBLE;
  t.items = {
      {ControlKind::Static, static_cast<int>(family.progressStatus), "", 7, 7, 206, 12, WS_VISIBLE},
      {ControlKind::Progress, static_cast<int>(family.progressBar), "", 7, 24, 206, 12, WS_VISIBLE},
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 85, 45, 50, 16, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

// The progress dialog of the run, over the list view.
class WindowProgress : public ExportProgress {
 public:
  explicit WindowProgress(CWnd* view)
      : dialog_(ThisExportFamily().progressTemplate, ThisExportFamily().progressBar,
                ThisExportFamily().progressStatus, ThisExportFamily().cancelPromptId, ThisExportFamily().captionId) {
    if (dialog_.Create(view)) dialog_.ShowWindow(SW_SHOW);
  }
  ~WindowProgress() override { Close(); }
  void SetStatus(UINT id) override {
    if (dialog_.m_hWnd) dialog_.SetStatus(id);
  }
  void SetRange(int rows) override {
    if (!dialog_.m_hWnd) return;
    dialog_.SetRange(0, rows);
    dialog_.SetStep(1);
  }
  void Step() override {
    if (dialog_.m_hWnd) dialog_.StepIt();
  }
  bool CancelConfirmed() override { return dialog_.m_hWnd && dialog_.CheckCancelButton(); }
  void Close() override {
    if (dialog_.m_hWnd) dialog_.DestroyWindow();
  }

 private:
  CProgressDlg dialog_;
};

}  // namespace

void RegisterExportTemplates() {
  const ExportFamily& family = ThisExportFamily();
  DialogTemplate found;
  if (!FindDialogTemplate(family.dialogTemplate, found)) CSendListDlg::RegisterTemplate(ProgramModuleState());
  if (!FindDialogTemplate(family.progressTemplate, found))
    RegisterDialogTemplate(ProgramModuleState(), family.progressTemplate, ExportProgressTemplate);
}

void OnConvertList(ResultListView& view) {
  RegisterExportTemplates();
  CSendListDlg dialog;
  if (dialog.DoModal() != IDOK) return;
  // The PT view hands the export 1 (text) or 2 (database); the KF view the
  // dialog's index. Both come to the same output here.
  const int type = dialog.m_nOutputType;
  if (type != 0 && type != 1) return;
  ResultListDoc* document = view.Document();
  ExportRows rows{[document] { return document ? document->GetCount() : -1; },
                  [document](int row) { return document ? document->GetResultFilePath(row) : CString(); }};
  WindowProgress progress(&view);
  RunListExport(ThisExportFamily(), type, ProgramIniPath(), rows, progress);
}

}  // namespace orv::list
