// What the recalculation dialogs share: the number fields of PT-95 results
// bound twice, and the layout changes a dialog makes at its start (cut below
// a control, a control moved to another row, shown, hidden, greyed).
#pragma once

#include "DataExchange.h"
#include "DialogSupport.h"
#include "RecalcFields.h"

namespace orv::pt {

// The record kind of a PT-95 result: its number fields are texts.
constexpr int kModePT95 = 1;

// A number field: its double (it must read as a number), and for a PT-95
// result then its text as typed. Loading shows the double, then the text.
void ExchangeNumberText(CDataExchange* dx, int id, NumberText& field, int kind);

// The layout helpers every analysis program's dialogs share.
using shell::ControlRect;
using shell::CutDialogBelow;
using shell::EnableControl;
using shell::FillCombo;
using shell::FillComboWithStrings;
using shell::MoveToPlaceOf;
using shell::MoveToRowOf;
using shell::ShowControl;

}  // namespace orv::pt
