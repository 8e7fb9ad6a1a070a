// What the recalculation dialogs share: the number fields of PT-95 results
// bound twice, and the layout changes a dialog makes at its start (cut below
// a control, a control moved to another row, shown, hidden, greyed).
#pragma once

#include <initializer_list>

#include "DataExchange.h"
#include "Rect.h"
#include "RecalcFields.h"

class CWnd;

namespace orv::pt {

// The record kind of a PT-95 result: its number fields are texts.
constexpr int kModePT95 = 1;

// A number field: its double (it must read as a number), and for a PT-95
// result then its text as typed. Loading shows the double, then the text.
void ExchangeNumberText(CDataExchange* dx, int id, NumberText& field, int kind);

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
// write them), or by the strings of ids.
void FillCombo(CWnd& dialog, int id, std::initializer_list<const char*> items);
void FillComboWithStrings(CWnd& dialog, int id, UINT firstId, int count);

}  // namespace orv::pt
