#include "TdocPT95MethodAfterPara.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95MethodAfterPara, ORV_PT95_AFTER_FIELDS, "1.00")
