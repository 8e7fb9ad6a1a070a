// The 25 calculation variables of an HC-83 result (H2O, SIZE, K, ...) and
// the rounding applied to the values stored through the rounding setters.
#pragma once

#include "ImpDPUHC83.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocHC83Variable.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"
#include "TdocVariableArray.h"

// Instantiated once, in this library.
extern template class orv::tdoc::CalcVariableArray<CTdocHC83Variable, 25,
                                                   orv::ImpDpuHc83ModuleState>;

class CTdocHC83VariableList
    : public CObject,
      public orv::tdoc::CalcVariableArray<CTdocHC83Variable, 25, orv::ImpDpuHc83ModuleState> {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHC83VariableList)

  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_VARLIST_FIELD_ACCESSORS)
};
