// The 100 calculation variables of a PT-83 result and the rounding applied
// to the values stored through the rounding setters.
#pragma once

#include "ImpDPUPT83.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocPT83Variable.h"
#include "TdocVariableArray.h"

// Instantiated once, in this library.
extern template class orv::tdoc::CalcVariableArray<CTdocPT83Variable, 100,
                                                   orv::ImpDpuPt83ModuleState>;

class CTdocPT83VariableList
    : public CObject,
      public orv::tdoc::CalcVariableArray<CTdocPT83Variable, 100, orv::ImpDpuPt83ModuleState> {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83VariableList)

  ORV_PT83_VARIABLE_FIELDS(ORV_TDOC_VARLIST_FIELD_ACCESSORS)
};
