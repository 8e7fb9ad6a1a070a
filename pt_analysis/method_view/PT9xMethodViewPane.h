// Helpers the pages of the PT-95 method sheet and its pre-dose dialog share.
#pragma once

#include <vector>

#include "OrvString.h"
#include "PT9xMethodViewContent.h"

class CWnd;

namespace orv::pt {

// Replaces the items of the window's combo box id.
void FillComboBox(CWnd& window, int id, const std::vector<CString>& items);
// The unit-file list: its one item "Do not use", selected.
void ShowUnitFileNotUsed(CWnd& window, int id);
// Enables and disables the window's controls as states say.
void ApplyControlStates(CWnd& window, const ControlStates& states);

}  // namespace orv::pt
