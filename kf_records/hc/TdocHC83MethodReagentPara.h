// HC-83 method block: the reagent units of the anolyte and the catholyte.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_HC83_REAGENT_FIELDS(X) \
  X(short, AnoUnitNo, 0)           \
  X(short, CthUnitNo, 1)

class CTdocHC83MethodReagentPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodReagentPara, ORV_HC83_REAGENT_FIELDS)
};
