// HC-83 method block: the service levels of the detector and of the
// electrolysis current, kept and archived with the method.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_HC83_SERVICE_FIELDS(X) \
  X(double, ReadyLevel, 8.3)       \
  X(double, ShortLevel, 30.0)      \
  X(double, OpenLevel, 600.0)      \
  X(double, OverTitr, 150.0)       \
  X(double, MeasOver, 100.0)       \
  X(double, CurrentErr, 20.0)      \
  X(double, PotEPLevel, 200.0)

class CTdocHC83MethodServicePara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodServicePara, ORV_HC83_SERVICE_FIELDS)
};
