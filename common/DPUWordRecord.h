// One 16-bit value of the control unit's records; the records register it
// with a later file version's level.
#pragma once

#include "DPUFieldTable.h"

#define ORV_DPU_WORD_RECORD_FIELDS(X) X(NUM, short, Value, 0)

class CDPUWordRecord {
  ORV_DPU_DECLARE_RECORD(CDPUWordRecord, ORV_DPU_WORD_RECORD_FIELDS)
};
