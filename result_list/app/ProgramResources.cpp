#include "ProgramResources.h"

#include <algorithm>

#include "ButtonCanvas.h"
#include "CodePage.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "ListBuild.h"
#include "ResultListIds.h"
#include "UpdateProgressDlg.h"

namespace orv::list {
namespace {

using Item = MenuItem;

// One label per language.
struct Label {
  const char* english;
  const char* japanese;
  std::string operator()(bool ja) const { return ja ? japanese : english; }
};

MenuTemplate Menu(bool ja) {
  const ListBuild& build = ThisBuild();
  auto command = [ja](UINT id, Label label) { return Item::Command(id, label(ja)); };
  std::vector<Item> data = {command(ID_DATA_CONDITION, {"Sorting &Condition...", "抽出条件(&C)..."}),
                            command(ID_DATA_EXECUTE_FILTER, {"&Execute / Cancel Sorting", "抽出の実行／解除(&E)"})};
  data.back().check = true;
  data.push_back(Item::Separator());
  if (!build.kf) data.push_back(command(ID_DATA_SUPERIMPOSE, {"S&uperimpose...", "重ね書き(&U)..."}));
  data.push_back(command(ID_DATA_STATISTICS, {"&Statistics...", "統計(&S)..."}));
  return {
      Item::Popup(Label{"&File", "ファイル(&F)"}(ja),
                  {command(ID_FILE_OPEN, {"&Open...\tCtrl+O", "開く(&O)...\tCtrl+O"}), Item::Separator(),
                   command(build.importCommand, {"&Import result data...", "結果データの取り込み(&I)..."}),
                   command(ID_FILE_CONVERT_LIST,
                           {build.kf ? "&Convert list..." : "&Convert list", "一覧の変換(&C)..."}),
                   Item::Separator(), command(ID_FILE_PRINT_LAYOUT, {"Print &Layout...", "印刷の設定(&L)..."}),
                   command(ID_FILE_PRINT, {"&Print...\tCtrl+P", "印刷(&P)...\tCtrl+P"}),
                   command(ID_FILE_PRINT_PREVIEW, {"Print pre&view", "印刷プレビュー(&V)"}),
                   command(ID_FILE_PRINT_SETUP, {"P&rinter setup...", "プリンタの設定(&R)..."}), Item::Separator(),
                   command(ID_APP_EXIT, {"E&xit", "終了(&X)"})}),
      Item::Popup(Label{"&Edit", "編集(&E)"}(ja),
                  {command(ID_EDIT_SELECT_ALL,
                           {build.kf ? "Select &all\tCtrl+A" : "Select &All\tCtrl+A", "すべて選択(&A)\tCtrl+A"})}),
      Item::Popup(Label{"&View", "表示(&V)"}(ja),
                  {Item::Popup(Label{"&Toolbar", "ツールバー(&T)"}(ja),
                               {Item::Check(ID_VIEW_TOOLBAR_NONE, Label{"&None", "なし(&N)"}(ja)),
                                Item::Check(ID_VIEW_TOOLBAR_SMALL, Label{"&Small", "小(&S)"}(ja)),
                                Item::Check(ID_VIEW_TOOLBAR_STANDARD, Label{"Stan&dard", "標準(&D)"}(ja))}),
                   Item::Check(ID_VIEW_STATUS_BAR, Label{"&Statusbar", "ステータスバー(&S)"}(ja)), Item::Separator(),
                   command(ID_VIEW_REFRESH, {"&Refresh\tF5", "最新の情報に更新(&R)\tF5"}),
                   command(ID_VIEW_CUSTOMIZE, {"&Customize list...", "表示項目の設定(&C)..."})}),
      Item::Popup(Label{"&Data", "データ(&D)"}(ja), data),
      Item::Popup(Label{"&Setup", "設定(&S)"}(ja),
                  {command(ID_SETUP_PERSON_RESPONSIBLE, {"&Person responsible...", "担当者(&P)..."}),
                   command(ID_SETUP_OPTION, {"&Option...", "オプション(&O)..."})}),
      Item::Popup(Label{"&Help", "ヘルプ(&H)"}(ja),
                  {command(build.manualCommand, {"&Manual", "マニュアル(&M)"}), Item::Separator(),
                   command(ID_APP_ABOUT, {"&About...", "バージョン情報(&A)..."})}),
  };
}

// --- Pictures -------------------------------------------------------------------------

struct Canvas : draw::ButtonCanvas {
  // Rows of a list.
  void Rows(COLORREF color) {
    Box(1, 2, 15, 14, RGB(255, 255, 254), RGB(80, 80, 80));
    for (int y = 5; y <= 11; y += 3) Line(3, y, 13, y, color);
  }
};

void DrawButton(CDC& dc, UINT id, int size) {
  Canvas c{{dc, size}};
  switch (id) {
    case ID_FILE_OPEN:
      c.OpenFolder();
      break;
    case ID_FILE_PRINT:
      c.Printer();
      break;
    case ID_VIEW_REFRESH:
      c.Line(3, 8, 8, 3, RGB(0, 130, 60), 2);
      c.Line(8, 3, 13, 8, RGB(0, 130, 60), 2);
      c.Line(13, 8, 8, 13, RGB(0, 130, 60), 2);
      c.Line(13, 4, 13, 8, RGB(0, 130, 60), 2);
      break;
    case ID_DATA_CONDITION:
      c.Line(2, 3, 14, 3, RGB(0, 70, 160), 2);
      c.Line(2, 3, 7, 9, RGB(0, 70, 160), 2);
      c.Line(14, 3, 9, 9, RGB(0, 70, 160), 2);
      c.Box(7, 9, 9, 14, RGB(0, 70, 160), RGB(0, 70, 160));
      break;
    case ID_DATA_EXECUTE_FILTER:
      c.Rows(RGB(0, 70, 160));
      c.Line(9, 9, 14, 14, RGB(200, 40, 40), 2);
      break;
    case ID_DATA_SUPERIMPOSE:
      c.Line(2, 13, 7, 11, RGB(200, 40, 40), 2);
      c.Line(7, 11, 9, 4, RGB(200, 40, 40), 2);
      c.Line(2, 12, 8, 10, RGB(0, 70, 200), 2);
      c.Line(8, 10, 11, 3, RGB(0, 70, 200), 2);
      break;
    case ID_DATA_STATISTICS:
      c.Box(2, 9, 5, 14, RGB(0, 110, 200), RGB(0, 50, 100));
      c.Box(6, 5, 9, 14, RGB(0, 110, 200), RGB(0, 50, 100));
      c.Box(10, 2, 13, 14, RGB(0, 110, 200), RGB(0, 50, 100));
      break;
    case ID_SETUP_PERSON_RESPONSIBLE:
      c.Box(5, 1, 11, 7, RGB(250, 210, 170), RGB(120, 80, 40));
      c.Box(3, 8, 13, 15, RGB(60, 90, 170), RGB(30, 45, 100));
      break;
    default:
      c.Box(3, 3, 13, 13, RGB(200, 200, 200), RGB(80, 80, 80));
      break;
  }
}

void DrawProgramIcon(CDC& dc, int size) {
  Canvas c{{dc, size}};
  c.Rows(ThisBuild().kf ? RGB(0, 130, 110) : RGB(0, 70, 200));
}

DialogTemplate AboutTemplate() {
  const ListBuild& build = ThisBuild();
  DialogTemplate t;
  t.caption = ByLanguage("About", "バージョン情報");
  t.cx = 240;
  t.cy = 92;
  const char* title = build.kf ? "Results list (HV/HC)" : "Results List (PT)";
  t.items = {
      {ControlKind::Plain, IDC_ABOUT_ICON, "", 10, 10, 22, 22, WS_VISIBLE},
      {ControlKind::Static, static_cast<int>(IDS_ABOUT_TITLE), title, 42, 10, 190, 10, WS_VISIBLE | SS_NOPREFIX},
      {ControlKind::Static, build.aboutProgramVersionId, "", 42, 22, 190, 10, WS_VISIBLE | SS_NOPREFIX},
      {ControlKind::Static, build.aboutSuiteVersionId, "", 42, 34, 190, 10, WS_VISIBLE | SS_NOPREFIX},
      {ControlKind::Static, IDC_STATIC, "Analysis Software for Titration Results", 42, 48, 190, 10,
       WS_VISIBLE | SS_NOPREFIX},
      {ControlKind::Button, IDOK, "OK", 182, 72, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  return t;
}

std::vector<UINT> Buttons() { return ThisBuild().toolbarButtons; }

// The framework's keys with select all and refresh; the PT build keeps the
// context-help key too. Only open, print, select all, refresh, new and save
// have handlers.
AcceleratorTable Keys() {
  AcceleratorTable keys = StandardAcceleratorTable();
  keys.push_back({FVIRTKEY | FCONTROL, 'A', ID_EDIT_SELECT_ALL});
  keys.push_back({FVIRTKEY, VK_F5, ID_VIEW_REFRESH});
  if (!ThisBuild().kf) keys.push_back({FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP});
  return keys;
}

}  // namespace

MenuTemplate MainMenu() { return Menu(GetUILanguage() == UILanguage::Japanese); }

void RegisterProgramResources(ModuleState& module) {
  RegisterMenuTemplate(module, IDR_MAINFRAME, MainMenu);
  RegisterAcceleratorTable(module, IDR_MAINFRAME, Keys());
  RegisterToolbarTemplate(module, IDR_TOOLBAR_SMALL, ToolbarTemplate{16, Buttons(), DrawButton});
  RegisterToolbarTemplate(module, IDR_TOOLBAR_STANDARD, ToolbarTemplate{32, Buttons(), DrawButton});
  RegisterIcon(module, IDR_MAINFRAME, DrawProgramIcon);
  RegisterDialogTemplate(module, IDD_ABOUTBOX, AboutTemplate);
  CUpdateProgressDlg::RegisterTemplate(module);
}

}  // namespace orv::list
