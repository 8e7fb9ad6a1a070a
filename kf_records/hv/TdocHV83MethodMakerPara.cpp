#include "TdocHV83MethodMakerPara.h"

#include "ImpDPUHV83.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodMakerPara, ORV_HV83_MAKER_FIELDS)
