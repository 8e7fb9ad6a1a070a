#include "TdocPT95MethodDosePara.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95MethodDosePara, ORV_PT95_DOSE_FIELDS, "1.00")
