// The layout changes a dialog makes at its start (cut below a control, a
// control moved to another row, shown, hidden, greyed) and its combo boxes
// filled from texts or string ids.
#pragma once

#include <initializer_list>
#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"
#include "Rect.h"

class CWnd;

namespace orv::shell {

// Control id's rectangle in the dialog's client area.
CRect ControlRect(CWnd& dialog, int id);
// The dialog's client area ends at the bottom of control id.
void CutDialogBelow(CWnd& dialog, int id);
// Control id moves up or down to the top of control rowId; x and size kept.
void MoveToRowOf(CWnd& dialog, int id, int rowId);
// Control id takes the place and size of control placeId.
void MoveToPlaceOf(CWnd& dialog, int id, int placeId);
void ShowControl(CWnd& dialog, int id, bool show);
void EnableControl(CWnd& dialog, int id, bool enable);
// The combo box's items replaced by the texts (UTF-8, as the sources
// write them), by texts in the code page, or by the strings of ids.
void FillCombo(CWnd& dialog, int id, std::initializer_list<const char*> items);
void FillComboTexts(CWnd& dialog, int id, const std::vector<CString>& items);
void FillComboWithStrings(CWnd& dialog, int id, UINT firstId, int count);

}  // namespace orv::shell
