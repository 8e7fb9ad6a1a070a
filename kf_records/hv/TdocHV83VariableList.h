// The 25 calculation variables of an HV-83 result (H2O, SIZE, K, ...) and
// the rounding applied to the values stored through the rounding setters.
#pragma once

#include "ImpDPUHV83.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocHV83Variable.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"
#include "TdocVariableArray.h"

// Instantiated once, in this library.
extern template class orv::tdoc::CalcVariableArray<CTdocHV83Variable, 25,
                                                   orv::ImpDpuHv83ModuleState>;

class CTdocHV83VariableList
    : public CObject,
      public orv::tdoc::CalcVariableArray<CTdocHV83Variable, 25, orv::ImpDpuHv83ModuleState> {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHV83VariableList)

  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_VARLIST_FIELD_ACCESSORS)
};
