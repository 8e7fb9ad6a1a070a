// Edit information of a control-unit record: who made it and who changed it
// last, when (seconds since 2001-01-01 00:00:00), and how often.
#pragma once

#include <cstdint>

#include "DPUFieldTable.h"

#define ORV_DPU_EDIT_INFO_FIELDS(X) \
  X(NUM, double, CreateDate, 0.0)   \
  X(TEXT, CreateOprator, 64)        \
  X(NUM, double, EditDate, 0.0)     \
  X(TEXT, EditOprator, 64)          \
  X(NUM, std::int32_t, EditCount, 0)

class CDPUEditInfo {
  ORV_DPU_DECLARE_RECORD(CDPUEditInfo, ORV_DPU_EDIT_INFO_FIELDS)

  // The edit operator once the record has been edited, else the creator.
  CDPUWString GetLastOperator() const;
};
