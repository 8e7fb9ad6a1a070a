// HC-83 method block: the method's values of the formula constants (the
// sample has fields of the same names).
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default): WT0, B, A, V1,
// DENS, V2, TEMP, D and FA.
#define ORV_HC83_CONST_FIELDS(X) \
  X(double, Wt0, 5.0)            \
  X(double, B, 0.0)              \
  X(double, A, 0.0)              \
  X(double, V1, 1.0)             \
  X(double, Dens, 1.0)           \
  X(double, V2, 1.0)             \
  X(double, Temp, 25.0)          \
  X(double, D, 1.0)              \
  X(double, FA, 1.0)

class CTdocHC83MethodConstPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodConstPara, ORV_HC83_CONST_FIELDS)
};
