#include "ListLogic.h"

#include "MessageBox.h"
#include "PrivateProfile.h"
#include "ResultListIds.h"

namespace orv::list {

bool NeedsSelection(UINT command) {
  return command == ID_FILE_OPEN || command == ID_DATA_SUPERIMPOSE || command == ID_DATA_STATISTICS;
}

bool CommandEnabled(UINT command, int selectedRows, const CResultFindCondition& edited) {
  if (NeedsSelection(command)) return selectedRows > 0;
  if (command == ID_DATA_EXECUTE_FILTER) return !edited.IsEmpty();
  return true;
}

const CResultFindCondition* FilterAfterSwitch(bool applied, const CResultFindCondition& edited) {
  if (applied || edited.IsEmpty()) return nullptr;
  return &edited;
}

bool AskPrintScope(int selectedRows, int& printAll) {
  printAll = 1;
  if (selectedRows < 1) return true;
  CString question;
  question.LoadString(IDS_PRINT_SELECTED_ONLY);
  const int answer = AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) printAll = 0;
  return true;
}

UINT ToolbarCommandForMode(int mode) {
  if (mode == kToolbarNone) return ID_VIEW_TOOLBAR_NONE;
  if (mode == kToolbarStandard) return ID_VIEW_TOOLBAR_STANDARD;
  return ID_VIEW_TOOLBAR_SMALL;
}

ToolbarChecks CheckToolbarMode(int mode, bool toolbarVisible) {
  ToolbarChecks checks{mode, false, false, false};
  if (mode == kToolbarNone || !toolbarVisible) {
    checks.mode = kToolbarNone;
    checks.none = true;
    return checks;
  }
  checks.small = mode == kToolbarSmall;
  checks.standard = mode == kToolbarStandard;
  return checks;
}

namespace {
constexpr const char* kPlacement = "WindowPlacement";
constexpr const char* kToolbar = "Toolbar";
}  // namespace

int ReadToolbarMode(const char* ini) { return CPrivateProfile(ini, 0).Get(kToolbar, "Disp", kToolbarStandard); }

void WriteToolbarMode(const char* ini, int mode) { CPrivateProfile(ini, 0).Set(kToolbar, "Disp", mode); }

WINDOWPLACEMENT ReadPlacement(const char* ini) {
  CPrivateProfile profile(ini, 0);
  auto get = [&](const char* key) { return profile.Get(kPlacement, key, 0); };
  WINDOWPLACEMENT p{};
  p.length = sizeof p;
  p.flags = static_cast<UINT>(get("flags"));
  p.ptMaxPosition.x = get("ptMaxPosition.x");
  p.ptMaxPosition.y = get("ptMaxPosition.y");
  p.ptMinPosition.x = get("ptMinPosition.x");
  p.ptMinPosition.y = get("ptMinPosition.y");
  p.rcNormalPosition.top = get("rcNormalPosition.top");
  p.rcNormalPosition.bottom = get("rcNormalPosition.bottom");
  p.rcNormalPosition.left = get("rcNormalPosition.left");
  p.rcNormalPosition.right = get("rcNormalPosition.right");
  p.showCmd = static_cast<UINT>(get("wp.showCmd"));
  return p;
}

bool WritePlacement(const char* ini, const WINDOWPLACEMENT& p) {
  if (p.showCmd != SW_SHOWNORMAL && p.showCmd != SW_SHOWMAXIMIZED) return false;
  CPrivateProfile profile(ini, 0);
  auto set = [&](const char* key, long value) { profile.Set(kPlacement, key, static_cast<int>(value)); };
  set("flags", p.flags);
  set("ptMaxPosition.x", p.ptMaxPosition.x);
  set("ptMaxPosition.y", p.ptMaxPosition.y);
  set("ptMinPosition.x", p.ptMinPosition.x);
  set("ptMinPosition.y", p.ptMinPosition.y);
  set("rcNormalPosition.top", p.rcNormalPosition.top);
  set("rcNormalPosition.bottom", p.rcNormalPosition.bottom);
  set("rcNormalPosition.left", p.rcNormalPosition.left);
  set("rcNormalPosition.right", p.rcNormalPosition.right);
  set("wp.showCmd", p.showCmd);
  return true;
}

}  // namespace orv::list
