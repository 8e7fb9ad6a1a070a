#include "UiModule.h"

#include <string>

ORV_DEFINE_MODULE_STATE(PlatformUiModuleState, "OrvPlatformUi", OrvPlatformUiStrings)

namespace orv {

CString LoadPlatformUiString(UINT id) {
  ORV_MANAGE_STATE(PlatformUiModuleState());
  CString text;
  text.LoadString(id);
  return text;
}

CString FormatPlatformUiString(UINT id, const char* argument) {
  std::string text = LoadPlatformUiString(id).str();
  const std::string value = argument ? argument : "";
  for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + value.size()))
    text.replace(at, 2, value);
  return CString(text);
}

CString LoadProgramString(UINT id, UINT fallbackId) {
  CString text;
  if (CurrentModuleState().HasString(id)) {
    text.LoadString(id);
    return text;
  }
  return fallbackId ? LoadPlatformUiString(fallbackId) : text;
}

}  // namespace orv
