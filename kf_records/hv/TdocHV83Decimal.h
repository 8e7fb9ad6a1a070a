// Display decimals of an HV-83 result: a number of decimals and a rounding
// mode (the mode of CQVariant::DoubleToStr) for sample values, statistics
// and volumes.
#pragma once

#include "Object.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_HV83_DECIMAL_FIELDS(X) \
  X(short, SampDigit, 4)           \
  X(short, SampFraction, 0)        \
  X(short, StatisDigit, 4)         \
  X(short, StatisFraction, 0)      \
  X(short, VolumeDigit, 4)         \
  X(short, VolumeFraction, 0)

class CTdocHV83Decimal : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83Decimal, ORV_HV83_DECIMAL_FIELDS)
};
