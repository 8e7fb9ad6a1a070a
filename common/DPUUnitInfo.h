// Identification of one instrument unit in the control unit's records.
#pragma once

#include "DPUFieldTable.h"

#define ORV_DPU_UNIT_INFO_FIELDS(X) \
  X(TEXT, Model, 8)                 \
  X(TEXT, Serial, 8)                \
  X(TEXT, Version, 8)

class CDPUUnitInfo {
  ORV_DPU_DECLARE_RECORD(CDPUUnitInfo, ORV_DPU_UNIT_INFO_FIELDS)
};
