// HC-83 method block: the instrument maker's settings of the potential
// detection, kept and archived with the method.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_HC83_MAKER_FIELDS(X) \
  X(double, PotMinLevel, 0.0)    \
  X(short, PotBuff, 7)           \
  X(short, PotCut, 2)

class CTdocHC83MethodMakerPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodMakerPara, ORV_HC83_MAKER_FIELDS)
};
