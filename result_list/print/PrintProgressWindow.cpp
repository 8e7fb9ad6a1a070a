#include "PrintProgressWindow.h"

#include "DialogTemplate.h"
#include "ListBuild.h"
#include "PrintLayoutDlg.h"

namespace orv::list {

namespace {

// Ids of the build's progress template, its caption, the page building's
// status text and the cancel question.
struct ProgressIds {
  UINT templateId, bar, status, cancelQuestion, caption, buildingStatus;
};
ProgressIds Ids() {
  if (ThisBuild().kf) return {131, 132, 133, 9006, 9001, 9002};
  return {7001, 7002, 7003, 7004, 102, 103};
}

DialogTemplate ProgressTemplate() {
  const ProgressIds ids = Ids();
  DialogTemplate t;
  t.cx = 220;
  t.cy = 70;
  t.items = {
      {ControlKind::Static, static_cast<int>(ids.status),
       ThisBuild().kf ? ByLanguage("Now processing...", "処理中...") : ByLanguage("Now being executed...", "処理中..."), 7,
       7, 206, 12, WS_VISIBLE},
      {ControlKind::Progress, static_cast<int>(ids.bar), "", 7, 24, 206, 12, WS_VISIBLE},
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 85, 45, 50, 16, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

}  // namespace

PrintProgressWindow::PrintProgressWindow(CWnd* parent, bool building)
    : dialog_(Ids().templateId, Ids().bar, Ids().status, Ids().cancelQuestion, Ids().caption) {
  if (!dialog_.Create(parent)) return;
  dialog_.ShowWindow(SW_SHOW);
  if (building) {
    dialog_.DisableCancelButton(TRUE);
    dialog_.SetStatus(Ids().buildingStatus);
  }
}

PrintProgressWindow::~PrintProgressWindow() {
  if (dialog_.m_hWnd) dialog_.DestroyWindow();
}

void PrintProgressWindow::SetRange(int lower, int upper) {
  if (!dialog_.m_hWnd) return;
  dialog_.SetRange(lower, upper);
  dialog_.SetStep(1);
}

void PrintProgressWindow::SetPos(int pos) {
  if (dialog_.m_hWnd) dialog_.SetPos(pos);
}

void PrintProgressWindow::StepIt() {
  if (dialog_.m_hWnd) dialog_.StepIt();
}

bool PrintProgressWindow::CancelConfirmed() { return dialog_.m_hWnd && dialog_.CheckCancelButton(); }

void RegisterPrintResources(ModuleState& program) {
  RegisterDialogTemplate(program, Ids().templateId, ProgressTemplate);
  CPrintLayoutDlg::RegisterTemplate(program);
}

}  // namespace orv::list
