// HV-83 method block: the instrument maker's settings, kept and archived
// with the method.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default) ("Derection"
// spelled so).
#define ORV_HV83_MAKER_FIELDS(X) \
  X(double, HighDetect, 40.0)    \
  X(double, LowDetect, 4.0)      \
  X(short, Derection, 0)         \
  X(short, OddSetEnd, 0)

class CTdocHV83MethodMakerPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83MethodMakerPara, ORV_HV83_MAKER_FIELDS)
};
