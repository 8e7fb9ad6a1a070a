// The decisions of the result list that need no display: which commands are
// enabled, what the filter switch applies, the print question, the toolbar
// mode and the window placement kept in the module ini.
#pragma once

#include "OrvTypes.h"
#include "ResultFindCondition.h"
#include "UiTypes.h"

namespace orv::list {

// Commands that need a selected row: open, superimpose, statistics.
bool NeedsSelection(UINT command);
bool CommandEnabled(UINT command, int selectedRows, const CResultFindCondition& edited);

// The condition the filter switch gives the cache: none while a filter is
// applied or when the edited one is empty, else the edited one.
const CResultFindCondition* FilterAfterSwitch(bool applied, const CResultFindCondition& edited);

// Before printing: with rows selected, asks whether to print only them.
// False when the user cancels; printAll becomes 0 for the selected rows.
bool AskPrintScope(int selectedRows, int& printAll);

// Toolbar modes: 0 none, 1 small, 2 standard.
constexpr int kToolbarNone = 0;
constexpr int kToolbarSmall = 1;
constexpr int kToolbarStandard = 2;
UINT ToolbarCommandForMode(int mode);
// The check marks of the three toolbar items; a toolbar found hidden makes
// the mode none.
struct ToolbarChecks {
  int mode;
  bool none;
  bool small;
  bool standard;
};
ToolbarChecks CheckToolbarMode(int mode, bool toolbarVisible);

int ReadToolbarMode(const char* ini);
void WriteToolbarMode(const char* ini, int mode);
// The stored placement; showCmd 0 when none is stored.
WINDOWPLACEMENT ReadPlacement(const char* ini);
// Written only for a normal or maximised window: a minimised one keeps the
// placement of the last such close.
bool WritePlacement(const char* ini, const WINDOWPLACEMENT& placement);

}  // namespace orv::list
