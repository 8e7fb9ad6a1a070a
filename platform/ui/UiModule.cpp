#include "UiModule.h"

extern const orv::StringEntry OrvPlatformUiStrings[];
extern const std::size_t OrvPlatformUiStringsCount;

namespace orv {

ModuleState& PlatformUiModuleState() {
  static ModuleState state("OrvPlatformUi", OrvPlatformUiStrings, OrvPlatformUiStringsCount);
  return state;
}

CString LoadPlatformUiString(UINT id) {
  ORV_MANAGE_STATE(PlatformUiModuleState());
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace orv
