#include "ImpDPUHV83.h"

ORV_DEFINE_MODULE_STATE(ImpDpuHv83ModuleState, "ImpDPUHV83", ImpDPUHV83Strings)
