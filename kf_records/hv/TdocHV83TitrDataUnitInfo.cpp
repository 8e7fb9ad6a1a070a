#include "TdocHV83TitrDataUnitInfo.h"

#include "ImpDPUHV83.h"

ORV_KF_IMPLEMENT_UNITINFO(IMPDPUHV83_MANAGE_STATE, CTdocHV83TitrDataUnitInfo)
