// One named calculation variable of an HC-83 result.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHC83Variable : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHC83Variable)

  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_ACCESSORS)

  ORV_KF_DECLARE_VARIABLE_SPAN(CTdocHC83Variable)
  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_MEMBER)
};
