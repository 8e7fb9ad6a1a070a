// The HV-83 data library's module: its module state, which holds the
// library's own string table, and the record-class macros bound to it.
#pragma once

#include "ModuleState.h"
#include "TdocRecordMacros.h"

namespace orv {
ModuleState& ImpDpuHv83ModuleState();
}  // namespace orv

// Puts the HV-83 data library's module state in force for the enclosing
// scope, so that string ids loaded there refer to this library's own table.
#define IMPDPUHV83_MANAGE_STATE() ORV_MANAGE_STATE(::orv::ImpDpuHv83ModuleState())

// A block of plain fields of this library, written and read as version "1.00".
#define ORV_HV83_IMPLEMENT_BLOCK(Class, FIELDS) \
  ORV_TDOC_IMPLEMENT_BLOCK_IN(IMPDPUHV83_MANAGE_STATE, Class, FIELDS, "1.00")
