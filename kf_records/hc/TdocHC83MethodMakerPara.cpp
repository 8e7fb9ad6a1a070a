#include "TdocHC83MethodMakerPara.h"

#include "ImpDPUHC83.h"

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodMakerPara, ORV_HC83_MAKER_FIELDS)
