// HV-83 method block: the instrument's service settings, kept and archived
// with the method.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_HV83_SERVICE_FIELDS(X) \
  X(double, PotenOpen, 5000.0)     \
  X(double, PotenOver, 10.0)       \
  X(double, RegisOver, 200.0)      \
  X(double, EPLevel, 75.0)         \
  X(double, BackEPLev, 75.0)       \
  X(double, ConcNo, 4.0)           \
  X(double, CtrlSpeed, 15.0)

class CTdocHV83MethodServicePara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83MethodServicePara, ORV_HV83_SERVICE_FIELDS)
};
