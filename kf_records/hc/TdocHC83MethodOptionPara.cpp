#include "TdocHC83MethodOptionPara.h"

#include "ImpDPUHC83.h"

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodOptionPara, ORV_KF_OPTION_FIELDS)
