// HC-83 method block: the option unit (an oven); shown only for a sample
// whose option is on.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHC83MethodOptionPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodOptionPara, ORV_KF_OPTION_FIELDS)
};
