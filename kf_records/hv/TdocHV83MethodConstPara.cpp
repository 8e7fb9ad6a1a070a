#include "TdocHV83MethodConstPara.h"

#include "ImpDPUHV83.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodConstPara, ORV_HV83_CONST_FIELDS)
