#include "TdocHC83MethodPrintPara.h"

#include "ImpDPUHC83.h"

ORV_KF_IMPLEMENT_PRINT_PARA(IMPDPUHC83_MANAGE_STATE, CTdocHC83MethodPrintPara,
                            ORV_HC83_PRINT_FIELDS, ORV_HC83_PRINT_ITEM_FIELDS)
