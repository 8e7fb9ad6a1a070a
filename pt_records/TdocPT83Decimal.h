// Decimals and rounding modes (in the sense of CQVariant::fround) of the
// sample values and of the statistics values of a result.
#pragma once

#include "Object.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default). -1 until the
// instrument's settings are known.
#define ORV_PT83_DECIMAL_FIELDS(X) \
  X(short, SampDigit, -1)          \
  X(short, SampFraction, -1)       \
  X(short, StatisDigit, -1)        \
  X(short, StatisFraction, -1)

class CTdocPT83Decimal : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83Decimal, ORV_PT83_DECIMAL_FIELDS)
};
