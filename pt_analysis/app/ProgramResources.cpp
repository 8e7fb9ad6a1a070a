#include "ProgramResources.h"

#include <algorithm>
#include <cstdio>

#include "ButtonCanvas.h"
#include "CodePage.h"
#include "DialogTemplate.h"
#include "EPEditDialogTemplates.h"
#include "MainFrameIds.h"
#include "MessageBox.h"
#include "RecalcPrintLayoutDlg.h"
#include "MethodViewResources.h"
#include "RecalcDialogTemplates.h"
#include "ShellResources.h"

ORV_DEFINE_MODULE_STATE(pt::ProgramModuleState, "CorlaRecalcPT", CorlaRecalcPTStrings)

namespace orv::pt {
namespace {

using Item = MenuItem;

MenuTemplate EnglishMenu() {
  return {
      shell::FileMenu(false),
      Item::Popup("&Edit", {Item::Command(ID_EDIT_COPY, "&Copy titration curve\tCtrl+C")}),
      shell::ViewMenu(),
      Item::Popup("&Re-detection", {Item::Command(ID_REDETECT_EP_CONDITIONS, "&EP conditions..."),
                                    Item::Command(ID_REDETECT_PINPOINT, "&Pin-point EP..."),
                                    Item::Command(ID_REDETECT_COMPULSIVE, "&Compulsive intersection..."),
                                    Item::Command(ID_REDETECT_DELETE_EP, "&Delete EP...")}),
      Item::Popup("Re-&Calculation", {Item::Command(ID_RECALC_SAMPLE, "&Sample..."),
                                      Item::Command(ID_RECALC_REAGENT, "&Reagent..."), Item::Separator(),
                                      Item::Command(ID_RECALC_FORMULA, "&Formula..."),
                                      Item::Command(ID_RECALC_CONSTANT, "&Constant list..."),
                                      Item::Command(ID_RECALC_ALL_CONSTANT, "&All Constant list...")}),
      Item::Popup("&Method", {Item::Command(ID_METHOD_VIEW, "&View Method")}),
      Item::Popup("&Setup", {Item::Command(ID_SETUP_DECIMAL, "&Decimal..."),
                             Item::Command(ID_SETUP_TITRATION_CURVE, "&Titration Curve..."), Item::Separator(),
                             Item::Command(ID_SETUP_PERSON_RESPONSIBLE, "&Person responsible..."),
                             Item::Command(ID_SETUP_OPTION, "&Option...")}),
      Item::Popup("&Help", {Item::Command(ID_HELP_MANUAL, "&Manual"), Item::Separator(),
                            Item::Command(ID_APP_ABOUT, "&About...")}),
  };
}

// The same items with Japanese labels, the Open command at the top of the
// File menu and the data-entry commands between Setup and Help.
MenuTemplate JapaneseMenu() {
  return {
      shell::FileMenu(true),
      Item::Popup("編集(&E)", {Item::Command(ID_EDIT_COPY, "滴定曲線のコピー(&C)\tCtrl+C")}),
      shell::ViewMenu(),
      Item::Popup("再検出(&R)", {Item::Command(ID_REDETECT_EP_CONDITIONS, "終点条件の設定(&E)..."),
                                Item::Command(ID_REDETECT_PINPOINT, "強制終点(&P)..."),
                                Item::Command(ID_REDETECT_COMPULSIVE, "強制交点検出(&I)..."),
                                Item::Command(ID_REDETECT_DELETE_EP, "終点の削除(&D)...")}),
      Item::Popup("再計算(&C)", {Item::Command(ID_RECALC_SAMPLE, "サンプル設定(&S)..."),
                                Item::Command(ID_RECALC_REAGENT, "試薬設定(&R)..."), Item::Separator(),
                                Item::Command(ID_RECALC_FORMULA, "計算式(&M)..."),
                                Item::Command(ID_RECALC_CONSTANT, "使用定数一覧(&V)..."),
                                Item::Command(ID_RECALC_ALL_CONSTANT, "全定数一覧(&A)...")}),
      Item::Popup("メソッド(&M)", {Item::Command(ID_METHOD_VIEW, "メソッドの表示(&V)")}),
      Item::Popup("設定(&S)", {Item::Command(ID_SETUP_DECIMAL, "小数点以下桁数(&D)..."),
                              Item::Command(ID_SETUP_TITRATION_CURVE, "滴定曲線(&T)..."), Item::Separator(),
                              Item::Command(ID_SETUP_PERSON_RESPONSIBLE, "担当者(&P)..."),
                              Item::Command(ID_SETUP_OPTION, "オプション(&O)...")}),
      Item::Popup("拡張(&X)", {Item::Command(ID_DATA_NEW, "新規作成(&N)"), Item::Command(ID_DATA_EDIT, "データ編集(&E)"),
                              Item::Command(ID_DATA_ZOOM_DIFF, "１次微分曲線の拡大(&Z)"), Item::Separator(),
                              Item::Command(ID_DATA_READ_LIST, "データリスト読込(&R)")}),
      Item::Popup("ヘルプ(&H)", {Item::Command(ID_HELP_MANUAL, "マニュアル(&M)"), Item::Separator(),
                                Item::Command(ID_APP_ABOUT, "バージョン情報(&A)...")}),
  };
}

// --- Pictures -------------------------------------------------------------------------

// Coordinates of a 16-unit square scaled to the picture.
struct Canvas : draw::ButtonCanvas {
  // An S-shaped titration curve over axes.
  void Curve(COLORREF color) {
    Line(2, 2, 2, 14, RGB(64, 64, 64));
    Line(2, 14, 14, 14, RGB(64, 64, 64));
    const int pts[][2] = {{3, 12}, {6, 11}, {7, 10}, {8, 6}, {9, 4}, {11, 3}, {14, 3}};
    for (size_t i = 1; i < std::size(pts); ++i) Line(pts[i - 1][0], pts[i - 1][1], pts[i][0], pts[i][1], color, 2);
  }
};

void DrawButton(CDC& dc, UINT id, int size) {
  Canvas c{{dc, size}};
  switch (id) {
    case ID_FILE_OPEN:
      c.OpenFolder();
      break;
    case ID_FILE_SAVE:
      c.Box(2, 2, 14, 14, RGB(60, 90, 170), RGB(30, 45, 100));
      c.Box(4, 2, 12, 7, RGB(255, 255, 254), RGB(30, 45, 100));
      c.Box(5, 10, 11, 14, RGB(200, 200, 200), RGB(30, 45, 100));
      break;
    case ID_FILE_PRINT:
      c.Printer();
      break;
    case ID_RECALC_SAMPLE:
      c.Line(6, 1, 6, 6, RGB(40, 40, 40));
      c.Line(10, 1, 10, 6, RGB(40, 40, 40));
      c.Round(2, 5, 14, 15, RGB(120, 190, 240), RGB(40, 40, 40));
      break;
    case ID_RECALC_FORMULA:
      c.Label("f(x)", RGB(0, 0, 120), false);
      break;
    case ID_RECALC_CONSTANT:
      c.Box(2, 1, 14, 15, RGB(255, 255, 254), RGB(80, 80, 80));
      for (int y : {4, 7, 10, 13}) c.Line(4, y, 12, y, RGB(0, 120, 0));
      break;
    case ID_METHOD_VIEW:
      c.Box(3, 1, 13, 15, RGB(255, 255, 254), RGB(80, 80, 80));
      c.Label("M", RGB(150, 0, 0), true);
      break;
    case ID_SETUP_TITRATION_CURVE:
      c.Curve(RGB(200, 0, 0));
      break;
    case ID_SETUP_PERSON_RESPONSIBLE:
      c.Round(5, 1, 11, 7, RGB(250, 210, 170), RGB(90, 60, 30));
      c.Round(2, 8, 14, 18, RGB(70, 110, 180), RGB(30, 50, 90));
      break;
    default:
      c.Box(3, 3, 13, 13, RGB(200, 200, 200), RGB(80, 80, 80));
      break;
  }
}

void DrawProgramIcon(CDC& dc, int size) {
  Canvas c{{dc, size}};
  c.Box(0, 0, 16, 16, RGB(255, 255, 254), RGB(0, 70, 160));
  c.Curve(RGB(0, 70, 200));
}

// --- Dialogs ---------------------------------------------------------------------------

DialogTemplate AboutTemplate() {
  DialogTemplate t =
      shell::AboutTemplateHead(IDC_ABOUT_ICON, IDC_ABOUT_PROGRAM, IDC_ABOUT_FILE_VERSION, IDC_ABOUT_SUITE_VERSION);
  t.cy = 104;
  const DWORD line = WS_VISIBLE | SS_NOPREFIX;
  t.items.push_back({ControlKind::Static, IDC_ABOUT_DESCRIPTION, "Analysis Software for Titration Results", 42, 48,
                     190, 10, line});
  t.items.push_back({ControlKind::Static, IDC_ABOUT_OWNER, "Orvane CO.,LTD.", 42, 62, 190, 10, line});
  t.items.push_back({ControlKind::Static, IDC_ABOUT_RIGHTS, "Copyright (C) Orvane CO.,LTD. All rights reserved.", 42,
                     74, 190, 10, line});
  t.items.push_back({ControlKind::Button, IDOK, "OK", 182, 86, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON});
  return t;
}

}  // namespace

std::vector<UINT> ToolbarButtons() {
  return {ID_FILE_OPEN,     ID_FILE_SAVE,   ID_FILE_PRINT,   ID_SEPARATOR,
          ID_RECALC_SAMPLE, ID_RECALC_FORMULA, ID_RECALC_CONSTANT, ID_SEPARATOR,
          ID_METHOD_VIEW,   ID_SEPARATOR,   ID_SETUP_TITRATION_CURVE, ID_SEPARATOR,
          ID_SETUP_PERSON_RESPONSIBLE};
}

MenuTemplate MainMenu() { return GetUILanguage() == UILanguage::Japanese ? JapaneseMenu() : EnglishMenu(); }

void RegisterProgramResources(ModuleState& module) {
  RegisterMenuTemplate(module, IDR_MAINFRAME, MainMenu);
  RegisterToolbarTemplate(module, IDR_TOOLBAR_SMALL, ToolbarTemplate{16, ToolbarButtons(), DrawButton});
  RegisterToolbarTemplate(module, IDR_TOOLBAR_STANDARD, ToolbarTemplate{32, ToolbarButtons(), DrawButton});
  RegisterIcon(module, IDR_MAINFRAME, DrawProgramIcon);
  RegisterIcon(module, IDI_PROGRAM, DrawProgramIcon);
  RegisterDialogTemplate(module, IDD_ABOUTBOX, AboutTemplate);
  shell::RegisterOptionDialog(module);
  RegisterRecalcDialogTemplates(module);
  RegisterEPEditDialogTemplates(module);
  RegisterPrintLayoutResources(module);
  RegisterMethodViewResources(module);
}

}  // namespace orv::pt
