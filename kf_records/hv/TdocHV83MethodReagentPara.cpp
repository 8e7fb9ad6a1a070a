#include "TdocHV83MethodReagentPara.h"

#include "ImpDPUHV83.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodReagentPara, ORV_HV83_REAGENT_FIELDS)
