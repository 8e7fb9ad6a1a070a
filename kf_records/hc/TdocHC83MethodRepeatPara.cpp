#include "TdocHC83MethodRepeatPara.h"

#include "ImpDPUHC83.h"

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodRepeatPara, ORV_KF_REPEAT_FIELDS)
