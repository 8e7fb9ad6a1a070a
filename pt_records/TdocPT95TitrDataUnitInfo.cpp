#include "TdocPT95TitrDataUnitInfo.h"

ORV_TDOC_IMPLEMENT_UNIT_INFO(CTdocPT95TitrDataUnitInfo)
