#include "TdocPT83MethodModePara.h"

#include "TdocBlock.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83MethodModePara, ORV_PT83_MODE_FIELDS, "1.00")
