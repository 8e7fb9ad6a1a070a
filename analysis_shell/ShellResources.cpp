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

DialogTemplate AboutTemplateHead(int iconControl, int programControl, int fileVersionControl,
                                 int suiteVersionControl) {
  DialogTemplate t;
  t.caption = ByLanguage("About", "バージョン情報");
  t.cx = 240;
  const DWORD line = WS_VISIBLE | SS_NOPREFIX;
  t.items = {
      {ControlKind::Plain, iconControl, "", 10, 10, 22, 22, WS_VISIBLE},
      {ControlKind::Static, programControl, "", 42, 10, 190, 10, line},
      {ControlKind::Static, fileVersionControl, "", 42, 22, 190, 10, line},
      {ControlKind::Static, suiteVersionControl, "", 42, 34, 190, 10, line},
  };
  return t;
}

MenuItem FileMenu(bool withOpen) {
  using Item = MenuItem;
  const bool ja = GetUILanguage() == UILanguage::Japanese;
  std::vector<Item> items;
  if (withOpen) items.push_back(Item::Command(ID_FILE_OPEN, ja ? "開く(&O)" : "&Open..."));
  const std::vector<Item> rest = {
      Item::Command(ID_FILE_SAVE, ja ? "上書き保存(&S)..." : "&Save..."),
      Item::Separator(),
      Item::Command(ID_FILE_CSV, ja ? "CSV 形式(&C)..." : "&CSV format..."),
      Item::Command(ID_FILE_WORD_REPORT, ja ? "Word レポート(&W)..." : "&Word report..."),
      Item::Separator(),
      Item::Command(ID_FILE_PRINT_LAYOUT, ja ? "印刷の設定(&L)..." : "Print &Layout..."),
      Item::Command(ID_FILE_PRINT, ja ? "印刷(&P)..." : "&Print..."),
      Item::Command(ID_FILE_PRINT_PREVIEW, ja ? "印刷プレビュー(&V)" : "Print Pre&view"),
      Item::Command(ID_FILE_PRINT_SETUP, ja ? "プリンタの設定(&R)..." : "P&rinter setup..."),
      Item::Separator(),
      Item::Command(ID_APP_EXIT, ja ? "終了(&X)" : "E&xit")};
  items.insert(items.end(), rest.begin(), rest.end());
  return Item::Popup(ja ? "ファイル(&F)" : "&File", items);
}

MenuItem ViewMenu() {
  using Item = MenuItem;
  const bool ja = GetUILanguage() == UILanguage::Japanese;
  return Item::Popup(
      ja ? "表示(&V)" : "&View",
      {Item::Popup(ja ? "ツールバー(&T)" : "&Toolbar",
                   {Item::Check(ID_VIEW_TOOLBAR_NONE, ja ? "なし(&N)" : "&None"),
                    Item::Check(ID_VIEW_TOOLBAR_SMALL, ja ? "小(&S)" : "&Small"),
                    Item::Check(ID_VIEW_TOOLBAR_STANDARD, ja ? "標準(&D)" : "Stan&dard")}),
       Item::Separator(), Item::Command(ID_VIEW_CLOSE_GRAPH, ja ? "グラフを閉じる(&G)" : "Close &Graph"),
       Item::Command(ID_VIEW_CLOSE_INFORMATION, ja ? "情報を閉じる(&I)" : "Close &Information"),
       Item::Command(ID_VIEW_CLOSE_DATALIST, ja ? "データリストを閉じる(&D)" : "Close &Data List"),
       Item::Command(ID_VIEW_ALL, ja ? "すべて表示(&A)" : "View &All"), Item::Separator(),
       Item::Check(ID_VIEW_STATUS_BAR, ja ? "ステータスバー(&S)" : "&Statusbar")});
}

void RegisterOptionDialog(ModuleState& module) { RegisterDialogTemplate(module, IDD_GRAPH_OPTION, OptionTemplate); }

}  // namespace orv::shell
