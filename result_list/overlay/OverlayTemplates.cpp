#include "OverlayTemplates.h"

#include <string>

#include "DialogTemplate.h"
#include "MessageBox.h"
#include "OverlayIds.h"
#include "UiTypes.h"

namespace orv::overlay {
namespace {

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;

DialogTemplate SuperimposeTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Superimpose titration curves", "滴定曲線の重ね書き");
  t.cx = 366;
  t.cy = 276;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  t.items = {
      {ControlKind::Tab, IDC_GRAPH_TAB, "", 4, 4, 359, 242, kShown},
      {ControlKind::Plain, IDC_GRAPH_AREA, "", 7, 24, 186, 215, kShown | WS_BORDER},
      {ControlKind::Plain, IDC_CURVE_LIST, "", 198, 24, 160, 215, kTab | WS_BORDER | WS_VSCROLL},
      {ControlKind::Button, IDC_PRINT, ByLanguage("Print", "印刷"), 4, 250, 50, 20, kTab},
      {ControlKind::Button, IDC_GRAPH_SETUP, ByLanguage("Graph Setup", "グラフ設定"), 200, 250, 50, 20, kTab},
      {ControlKind::Button, IDC_DELETE_RESULTS, ByLanguage("Delete results", "結果の削除"), 255, 250, 50, 20,
       kTab | WS_DISABLED},
      {ControlKind::Button, IDCANCEL, ByLanguage("Close", "閉じる"), 313, 250, 50, 20, kTab | BS_DEFPUSHBUTTON},
  };
  return t;
}

DialogTemplate GraphSettingTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Graph setting", "グラフ設定");
  t.cx = 313;
  t.cy = 245;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.items = {
      {ControlKind::Plain, IDC_PREVIEW, "", 51, 17, 167, 156, kShown | WS_BORDER},
      {ControlKind::Edit, IDC_Y_MAX, "", 4, 17, 44, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
      {ControlKind::Edit, IDC_Y_MIN, "", 4, 161, 44, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
      {ControlKind::Edit, IDC_X_MIN, "", 51, 177, 44, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
      {ControlKind::Edit, IDC_X_MAX, "", 174, 177, 44, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
      {ControlKind::Static, IDC_STATIC, ByLanguage("Range mode", "レンジモード"), 7, 205, 50, 10, kShown},
      {ControlKind::ComboBox, IDC_RANGE_MODE, "", 60, 203, 70, 60, kTab | CBS_DROPDOWNLIST},
      {ControlKind::Button, IDC_STATIC, ByLanguage("Color", "色"), 224, 7, 84, 188, kShown | BS_GROUPBOX},
  };
  for (int i = 0; i < 10; ++i) {
    const std::string number = std::to_string(i + 1);
    t.items.push_back({ControlKind::Static, IDC_STATIC, ByLanguage("Line ", "ライン ") + number + ".", 229,
                       22 + 17 * i, 38, 10, kShown});
    t.items.push_back({ControlKind::Plain, IDC_LINE_COLOR_FIRST + i, "", 270, 19 + 17 * i, 32, 14, kTab});
  }
  t.items.push_back({ControlKind::Button, IDOK, "OK", 200, 222, 50, 16, kTab | BS_DEFPUSHBUTTON});
  t.items.push_back({ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 256, 222, 50, 16, kTab});
  return t;
}

DialogTemplate PaletteTemplate() {
  DialogTemplate t;
  t.cx = 49;
  t.cy = 73;
  // A pop-up without a caption.
  t.style = WS_POPUP | DS_MODALFRAME;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c)
      t.items.push_back(
          {ControlKind::Plain, IDC_PALETTE_FIRST + 4 * r + c, "", 1 + 12 * c, 1 + 12 * r, 11, 10, kShown});
  t.items.push_back({ControlKind::Button, IDC_PALETTE_OTHER, ByLanguage("Other...", "その他..."), 1, 60, 47, 11, kTab});
  return t;
}

}  // namespace

void RegisterOverlayTemplates(ModuleState& module) {
  RegisterDialogTemplate(module, IDD_SUPERIMPOSE, SuperimposeTemplate);
  RegisterDialogTemplate(module, IDD_GRAPH_SETTING, GraphSettingTemplate);
  RegisterDialogTemplate(module, IDD_COLOR_PALETTE, PaletteTemplate);
}

}  // namespace orv::overlay
