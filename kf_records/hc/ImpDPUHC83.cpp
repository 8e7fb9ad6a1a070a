#include "ImpDPUHC83.h"

ORV_DEFINE_MODULE_STATE(ImpDpuHc83ModuleState, "ImpDPUHC83", ImpDPUHC83Strings)
