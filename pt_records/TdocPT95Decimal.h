// PT-95 result part: display digits of the sample size and the statistics.
#pragma once

#include "Object.h"
#include "TdocSharedParts.h"

#define ORV_PT95_DECIMAL_FIELDS(X) ORV_TDOC_DECIMAL_FIELDS(X)

class CTdocPT95Decimal : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95Decimal, ORV_PT95_DECIMAL_FIELDS)
};
