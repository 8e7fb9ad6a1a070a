#include "TdocPT95MethodReportPara.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95MethodReportPara, ORV_PT95_REPORT_FIELDS, "1.00")
