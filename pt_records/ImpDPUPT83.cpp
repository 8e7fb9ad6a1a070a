#include "ImpDPUPT83.h"

ORV_DEFINE_MODULE_STATE(ImpDpuPt83ModuleState, "ImpDPUPT83", ImpDPUPT83Strings)
