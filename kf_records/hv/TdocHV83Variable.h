// One named calculation variable of an HV-83 result.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHV83Variable : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHV83Variable)

  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_ACCESSORS)

  ORV_KF_DECLARE_VARIABLE_SPAN(CTdocHV83Variable)
  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_MEMBER)
};
