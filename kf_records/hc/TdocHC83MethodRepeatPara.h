// HC-83 method block: the repetition of the titration.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHC83MethodRepeatPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodRepeatPara, ORV_KF_REPEAT_FIELDS)
};
