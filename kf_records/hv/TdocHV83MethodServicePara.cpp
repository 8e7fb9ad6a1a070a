#include "TdocHV83MethodServicePara.h"

#include "ImpDPUHV83.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodServicePara, ORV_HV83_SERVICE_FIELDS)
