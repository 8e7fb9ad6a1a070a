#include "TdocPT83MethodCheck80Para.h"

#include "TdocBlock.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83MethodCheck80Para, ORV_PT83_CHECK80_FIELDS, "1.00")
