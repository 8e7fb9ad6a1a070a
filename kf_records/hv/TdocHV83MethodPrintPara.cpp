#include "TdocHV83MethodPrintPara.h"

#include "ImpDPUHV83.h"

ORV_KF_IMPLEMENT_PRINT_PARA(IMPDPUHV83_MANAGE_STATE, CTdocHV83MethodPrintPara,
                            ORV_HV83_PRINT_FIELDS, ORV_HV83_PRINT_ITEM_FIELDS)
