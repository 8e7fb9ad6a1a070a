#include "TdocHV83MethodOptionPara.h"

#include "ImpDPUHV83.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodOptionPara, ORV_KF_OPTION_FIELDS)
