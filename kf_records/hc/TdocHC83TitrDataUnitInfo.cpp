#include "TdocHC83TitrDataUnitInfo.h"

#include "ImpDPUHC83.h"

ORV_KF_IMPLEMENT_UNITINFO(IMPDPUHC83_MANAGE_STATE, CTdocHC83TitrDataUnitInfo)
