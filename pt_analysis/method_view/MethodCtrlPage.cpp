#include "MethodCtrlPage.h"

std::unique_ptr<CMethodViewPane> MakeMethodCtrlPage(UINT templateId) {
  switch (templateId) {
    case IDD_METHOD_CTRL: return std::make_unique<CMethodCtrlPage>();
    case IDD_METHOD_CTRL_LEVEL: return std::make_unique<CMethodCtrlLevelPage>();
    case IDD_METHOD_CTRL_LEVEL_EP: return std::make_unique<CMethodCtrlLevelEPPage>();
    case IDD_METHOD_CTRL_STAT: return std::make_unique<CMethodCtrlStatPage>();
    case IDD_METHOD_CTRL_COD: return std::make_unique<CMethodCtrlCODPage>();
    case IDD_METHOD_CTRL_LEARN: return std::make_unique<CMethodCtrlLearnPage>();
    default: return nullptr;
  }
}
