// Display decimals of an HC-83 result: a number of decimals and a rounding
// mode (the mode of CQVariant::DoubleToStr) for sample values and
// statistics; the coulometric result has no volumes.
#pragma once

#include "Object.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_HC83_DECIMAL_FIELDS(X) \
  X(short, SampDigit, 4)           \
  X(short, SampFraction, 0)        \
  X(short, StatisDigit, 4)         \
  X(short, StatisFraction, 0)

class CTdocHC83Decimal : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83Decimal, ORV_HC83_DECIMAL_FIELDS)
};
