#include "Corla6PT10.h"

ORV_DEFINE_MODULE_STATE(Corla6Pt10ModuleState, "Corla6PT10", Corla6PT10Strings)
