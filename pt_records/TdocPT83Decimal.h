// Decimals and rounding modes (in the sense of CQVariant::fround) of the
// sample values and of the statistics values of a result.
#pragma once

#include "Object.h"
#include "TdocSharedParts.h"

#define ORV_PT83_DECIMAL_FIELDS(X) ORV_TDOC_DECIMAL_FIELDS(X)

class CTdocPT83Decimal : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83Decimal, ORV_PT83_DECIMAL_FIELDS)
};
