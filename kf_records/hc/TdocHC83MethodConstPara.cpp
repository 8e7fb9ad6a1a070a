#include "TdocHC83MethodConstPara.h"

#include "ImpDPUHC83.h"

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodConstPara, ORV_HC83_CONST_FIELDS)
