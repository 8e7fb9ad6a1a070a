// What the KF method views show, without a window: the rows of each pane
// (label, read-only value, unit), the text the record gives each value,
// and which rows are enabled for the method. Nothing here changes the
// record.
#pragma once

#include <utility>
#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

namespace orv::kf {

// One row of a pane. Labels and units that no enabling rule names have no
// id of their own (IDC_STATIC).
template <class Record>
struct MethodRow {
  int labelId;
  const char* label;
  const char* labelJa;
  int valueId;
  CString (*value)(const Record& record);
  const char* unit = nullptr;  // null: none
  int unitId = -1;
};

// The volumetric titration and control parameter pages, and the
// coulometric dialog's two groups (titration, then control parameters);
// the method name stands above them in both programs' dialogs.
const std::vector<MethodRow<CTdocHV83TitrData>>& HVTitrParaRows();
const std::vector<MethodRow<CTdocHV83TitrData>>& HVCtrlParaRows();
const std::vector<MethodRow<CTdocHC83TitrData>>& HCTitrParaRows();
const std::vector<MethodRow<CTdocHC83TitrData>>& HCCtrlParaRows();

// The values of a pane and its enabling, for one record.
struct MethodViewContent {
  std::vector<std::pair<int, CString>> values;
  std::vector<std::pair<int, bool>> enabled;

  // Empty for an id without a value.
  CString Value(int id) const;
  // Controls no rule names stay enabled.
  bool IsEnabled(int id) const;
};

// t(interval) only without t(wait); the dose burette with dose mode 1, the
// dose volume with dose modes 1 and 2.
MethodViewContent HVTitrParaContent(const CTdocHV83TitrData& record);
// The start mode only with drift titration 1.
MethodViewContent HVCtrlParaContent(const CTdocHV83TitrData& record);
// The method name, then both groups: Rel. only with drift stop 1, Abs.
// only with drift stop 2, the cell type only with titration mode 0.
MethodViewContent HCMethodContent(const CTdocHC83TitrData& record);

}  // namespace orv::kf
