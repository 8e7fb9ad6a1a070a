#include "TdocHC83MethodServicePara.h"

#include "ImpDPUHC83.h"

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodServicePara, ORV_HC83_SERVICE_FIELDS)
