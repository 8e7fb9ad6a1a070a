// The record-class macros of the common library bound to this library's
// module state, so that every PT record class switches to it.
#pragma once

#include "ImpDPUPT83.h"
#include "TdocRecordMacros.h"

// A block of plain fields written with one version, the only one it reads.
#define ORV_TDOC_IMPLEMENT_BLOCK(Class, FIELDS, version) \
  ORV_TDOC_IMPLEMENT_BLOCK_IN(IMPDPUPT83_MANAGE_STATE, Class, FIELDS, version)
