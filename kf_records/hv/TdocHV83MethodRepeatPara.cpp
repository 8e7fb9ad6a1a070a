#include "TdocHV83MethodRepeatPara.h"

#include "ImpDPUHV83.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodRepeatPara, ORV_KF_REPEAT_FIELDS)
