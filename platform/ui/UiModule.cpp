#include "UiModule.h"

ORV_DEFINE_MODULE_STATE(PlatformUiModuleState, "OrvPlatformUi", OrvPlatformUiStrings)

namespace orv {

CString LoadPlatformUiString(UINT id) {
  ORV_MANAGE_STATE(PlatformUiModuleState());
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace orv
