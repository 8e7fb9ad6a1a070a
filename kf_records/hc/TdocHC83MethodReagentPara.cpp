#include "TdocHC83MethodReagentPara.h"

#include "ImpDPUHC83.h"

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodReagentPara, ORV_HC83_REAGENT_FIELDS)
