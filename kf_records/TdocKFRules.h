// Rules that the HV-83 and HC-83 method blocks follow alike, each with its
// own tables: the unit and unit coefficient that a formula number brings,
// the print switch of a report item by print format, and which formula
// numbers use a sample value. Texts are loaded from the string table of the
// module state in force, which the calling member has switched to its
// library's.
#pragma once

#include <initializer_list>

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::kf {

// The unit string of formula numbers first to last.
struct FormulaUnit {
  short first;
  short last;
  UINT unitId;
};

// The coefficient K of the formulas for the unit of a string id.
struct UnitCoefficient {
  UINT unitId;
  double coefK;
};

// The unit text of a formula number; an empty text for a number outside
// the table.
inline CString UnitOfFormula(short calcNo, std::initializer_list<FormulaUnit> table) {
  for (const FormulaUnit& row : table) {
    if (calcNo < row.first || calcNo > row.last) continue;
    CString unit;
    unit.LoadString(row.unitId);
    return unit;
  }
  return CString();
}

// K of the first row whose unit text (in the user's language) equals unit
// exactly; 1.0 when none does. An id without a text matches nothing.
inline double CoefKOfUnit(const CString& unit, std::initializer_list<UnitCoefficient> table) {
  for (const UnitCoefficient& row : table) {
    CString text;
    if (text.LoadString(row.unitId) && text == unit) return row.coefK;
  }
  return 1.0;
}

// Format 0 prints nothing, 1 every item (whatever its number), 2 the
// standard set (sample number, titration date, sample size, result, drift,
// titration time), 3 the stored switch of the item (stored: 0 for an item
// the block does not have); any other format nothing.
inline short DefaultPrint(short format, int item, short stored) {
  switch (format) {
    case 1:
      return 1;
    case 2:
      for (int standard : {1, 2, 6, 7, 8, 12})
        if (item == standard) return 1;
      return 0;
    case 3:
      return stored;
    default:
      return 0;
  }
}

// 1 when the formula number is one of those given, else 0.
inline int FormulaUses(short calcNo, std::initializer_list<short> formulas) {
  for (short number : formulas)
    if (calcNo == number) return 1;
  return 0;
}

}  // namespace orv::kf
