#include "ShellResources.h"

#include "CodePage.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "ShellIds.h"

namespace orv::shell {
namespace {

DialogTemplate OptionTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Option", "オプション");
  t.cx = 200;
  t.cy = 58;
  t.items = {
      {ControlKind::Button, IDC_OPTION_WHITE, ByLanguage("Make the background color white", "背景色を白色にする"), 10,
       10, 180, 12, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
      {ControlKind::Button, IDOK, "OK", 84, 36, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 140, 36, 50, 14, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

}  // namespace

void RegisterOptionDialog(ModuleState& module) { RegisterDialogTemplate(module, IDD_GRAPH_OPTION, OptionTemplate); }

}  // namespace orv::shell
