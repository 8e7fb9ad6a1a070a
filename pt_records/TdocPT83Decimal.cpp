#include "TdocPT83Decimal.h"

#include "TdocBlock.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83Decimal, ORV_PT83_DECIMAL_FIELDS, "1.00")
