// HV-83 method block: the reagent units of the titration and of the dosing.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_HV83_REAGENT_FIELDS(X) \
  X(short, TitrUnitNo, 0)          \
  X(short, DoseUnitNo, 1)

class CTdocHV83MethodReagentPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83MethodReagentPara, ORV_HV83_REAGENT_FIELDS)
};
