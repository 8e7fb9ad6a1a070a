#include "GraphSetupFields.h"

#include "SetupDialogIds.h"

namespace orv::kf {
namespace {

const RangeFieldInfo kRangeFields[kRangeFieldCount] = {
    {IDC_KF_MIN_TIME, 0.0, 99999.0},       {IDC_KF_MAX_TIME, 0.0, 99999.0},
    {IDC_KF_MIN_UNIT, -99999.9, 99999.9},  {IDC_KF_MAX_UNIT, -99999.9, 99999.9},
    {IDC_KF_MIN_TOTAL, -99999.9, 99999.9}, {IDC_KF_MAX_TOTAL, -99999.9, 99999.9},
};

}  // namespace

const RangeFieldInfo& RangeFieldOf(int field) { return kRangeFields[field]; }

RangeEnabling RangeEnablingFor(int rangeMode, int graphType) {
  RangeEnabling enabling;
  if (rangeMode != 1) return enabling;
  enabling.time = true;
  enabling.unit = graphType != 1;
  enabling.total = graphType != 0;
  return enabling;
}

bool IsRangeFieldEnabled(const RangeEnabling& enabling, int field) {
  switch (field) {
    case kMinTime:
    case kMaxTime:
      return enabling.time;
    case kMinUnit:
    case kMaxUnit:
      return enabling.unit;
    default:
      return enabling.total;
  }
}

int LineSizeSelection(const GraphSetupFields& fields, int curve) { return fields.lines[ScreenLineOf(curve)].width - 1; }

void SetLineSize(GraphSetupFields& fields, int curve, int selection) {
  if (selection < 0 || selection >= kLineSizeCount) return;
  fields.lines[ScreenLineOf(curve)].width = selection + 1;
  fields.lines[PrintLineOf(curve)].width = selection + 1;
}

bool IsDivisionInRange(int value) { return value >= kDivisionLowest && value <= kDivisionHighest; }

}  // namespace orv::kf
