#include "TdocPT83TitrDataUnitInfo.h"

ORV_TDOC_IMPLEMENT_UNIT_INFO(CTdocPT83TitrDataUnitInfo)
