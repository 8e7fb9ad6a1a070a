// The templates of the calculation parameter, sample setup and reagent
// dialogs in the language in force.
#pragma once

#include "DialogTemplate.h"
#include "KFCalcRules.h"

namespace orv::kf {

DialogTemplate CalcParaTemplate(KFModel model);
DialogTemplate SampleSetupTemplate(KFModel model);
DialogTemplate ReagentTemplate();

}  // namespace orv::kf
