#include "KFResources.h"

#include <algorithm>
#include <cstdio>

#include "CodePage.h"
#include "DialogTemplate.h"
#include "KFResultDialogs.h"
#include "MessageBox.h"
#include "ShellIds.h"
#include "ShellResources.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

ORV_DEFINE_MODULE_STATE(kf::HVProgramModuleState, "CorlaRecalcHV", CorlaRecalcHVStrings)
ORV_DEFINE_MODULE_STATE(kf::HCProgramModuleState, "CorlaRecalcHC", CorlaRecalcHCStrings)

namespace orv::kf {

const KFProgram kHVProgram{"CorlaRecalcHV",      "Orvane\\CorlaRecalcHV", ".tdv",
                           "CTdocHV83TitrData",  &HVProgramModuleState,   IDR_HV_TOOLBAR_SMALL,
                           IDR_HV_TOOLBAR_STANDARD, ID_HV_REAGENT,        ID_HV_DECIMAL,
                           ID_HV_GRAPH,          IDS_KF_ABOUT_KIND,       IDC_HV_ABOUT_SUITE};
const KFProgram kHCProgram{"CorlaRecalcHC",      "Orvane\\CorlaRecalcHC", ".tdc",
                           "CTdocHC83TitrData",  &HCProgramModuleState,   IDR_HC_TOOLBAR_SMALL,
                           IDR_HC_TOOLBAR_STANDARD, 0,                    ID_HC_DECIMAL,
                           ID_HC_GRAPH,          IDS_KF_ABOUT_KIND,       IDC_HC_ABOUT_SUITE};

namespace {

using Item = MenuItem;

bool Volumetric(const KFProgram& program) { return program.reagentCommand != 0; }

MenuTemplate EnglishMenu(const KFProgram& program) {
  std::vector<Item> recalc = {
      Item::Command(ID_KF_SAMPLE, "&Sample..."),
      Item::Command(ID_KF_CALC_PARAMETER,
                    Volumetric(program) ? "&Calculation Parameter..." : "&Calclation Parameter...")};
  if (Volumetric(program)) recalc.push_back(Item::Command(program.reagentCommand, "&Reagent factor..."));
  return {
      shell::FileMenu(false),
      Item::Popup("&Edit", {Item::Command(ID_KF_COPY_GRAPH, "&Copy graph\tCtrl+C")}),
      shell::ViewMenu(),
      Item::Popup("Re-&Calculation", recalc),
      Item::Popup("&Method", {Item::Command(ID_METHOD_VIEW, "&View Method")}),
      Item::Popup("&Setup", {Item::Command(program.decimalCommand, "&Decimal ..."),
                             Item::Command(program.graphCommand, "&Graph..."), Item::Separator(),
                             Item::Command(ID_SETUP_PERSON_RESPONSIBLE, "&Person responsible..."),
                             Item::Command(ID_SETUP_OPTION, "&Option...")}),
      Item::Popup("&Help", {Item::Command(ID_KF_MANUAL, "&Manual"), Item::Separator(),
                            Item::Command(ID_APP_ABOUT, "&About...")}),
  };
}

MenuTemplate JapaneseMenu(const KFProgram& program) {
  std::vector<Item> recalc = {Item::Command(ID_KF_SAMPLE, "サンプル設定(&S)..."),
                              Item::Command(ID_KF_CALC_PARAMETER, "計算パラメータ(&C)...")};
  if (Volumetric(program)) recalc.push_back(Item::Command(program.reagentCommand, "試薬ファクター(&R)..."));
  return {
      shell::FileMenu(false),
      Item::Popup("編集(&E)", {Item::Command(ID_KF_COPY_GRAPH, "グラフのコピー(&C)\tCtrl+C")}),
      shell::ViewMenu(),
      Item::Popup("再計算(&C)", recalc),
      Item::Popup("メソッド(&M)", {Item::Command(ID_METHOD_VIEW, "メソッドの表示(&V)")}),
      Item::Popup("設定(&S)", {Item::Command(program.decimalCommand, "小数点以下桁数(&D)..."),
                              Item::Command(program.graphCommand, "グラフ(&G)..."), Item::Separator(),
                              Item::Command(ID_SETUP_PERSON_RESPONSIBLE, "担当者(&P)..."),
                              Item::Command(ID_SETUP_OPTION, "オプション(&O)...")}),
      Item::Popup("ヘルプ(&H)", {Item::Command(ID_KF_MANUAL, "マニュアル(&M)"), Item::Separator(),
                                Item::Command(ID_APP_ABOUT, "バージョン情報(&A)...")}),
  };
}

// --- Pictures -------------------------------------------------------------------------

// A drop of water over a burette tip: the KF programs' icon.
void DrawProgramIcon(CDC& dc, int size, COLORREF accent) {
  CPen edge(PS_SOLID, std::max(1, size / 16), RGB(20, 40, 90));
  CBrush paper(RGB(255, 255, 254));
  CBrush water(accent);
  CPen* oldPen = dc.SelectObject(&edge);
  CBrush* oldBrush = dc.SelectObject(&paper);
  dc.Rectangle(0, 0, size, size);
  dc.SelectObject(&water);
  dc.Ellipse(size / 4, size * 3 / 8, size * 3 / 4, size * 7 / 8);
  dc.MoveTo(size / 2, size / 8);
  dc.LineTo(size / 2, size * 3 / 8);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

// A button: a coloured tile with a short sign of its command.
void DrawButton(CDC& dc, UINT id, int size, const KFProgram& program) {
  const char* sign = "?";
  COLORREF tile = RGB(200, 200, 200);
  if (id == ID_FILE_SAVE) {
    sign = "S", tile = RGB(90, 120, 200);
  } else if (id == ID_FILE_PRINT) {
    sign = "P", tile = RGB(160, 160, 160);
  } else if (id == ID_KF_SAMPLE) {
    sign = "W", tile = RGB(120, 190, 240);
  } else if (id == ID_KF_CALC_PARAMETER) {
    sign = "f", tile = RGB(250, 220, 120);
  } else if (id == ID_METHOD_VIEW) {
    sign = "M", tile = RGB(240, 160, 160);
  } else if (id == program.graphCommand) {
    sign = "G", tile = RGB(150, 220, 150);
  } else if (id == ID_SETUP_PERSON_RESPONSIBLE) {
    sign = "O", tile = RGB(250, 200, 160);
  }
  CBrush brush(tile);
  CPen pen(PS_SOLID, 1, RGB(60, 60, 60));
  CBrush* oldBrush = dc.SelectObject(&brush);
  CPen* oldPen = dc.SelectObject(&pen);
  dc.Rectangle(1, 1, size - 1, size - 1);
  LOGFONT lf{};
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Liberation Sans");
  lf.lfHeight = -size * 5 / 8;
  lf.lfWeight = 700;
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(20, 20, 20));
  CRect box(0, 0, size, size);
  dc.DrawText(sign, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

DialogTemplate AboutTemplate(const KFProgram& program) {
  DialogTemplate t = shell::AboutTemplateHead(IDC_KF_ABOUT_ICON, IDC_KF_ABOUT_PROGRAM, IDC_KF_ABOUT_VERSION,
                                              program.aboutSuiteControl);
  t.cy = 92;
  t.items.push_back({ControlKind::Static, 0, "Copyright (C) Orvane CO.,LTD. All rights reserved.", 42, 52, 190, 10,
                     WS_VISIBLE | SS_NOPREFIX});
  t.items.push_back({ControlKind::Button, IDOK, "OK", 182, 72, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON});
  return t;
}

}  // namespace

std::vector<UINT> ToolbarButtons(const KFProgram& program) {
  return {ID_FILE_SAVE,   ID_FILE_PRINT, ID_SEPARATOR,         ID_KF_SAMPLE, ID_KF_CALC_PARAMETER,
          ID_SEPARATOR,   ID_METHOD_VIEW, ID_SEPARATOR,        program.graphCommand,
          ID_SEPARATOR,   ID_SETUP_PERSON_RESPONSIBLE};
}

MenuTemplate MainMenu(const KFProgram& program) {
  return GetUILanguage() == UILanguage::Japanese ? JapaneseMenu(program) : EnglishMenu(program);
}

void RegisterProgramResources(const KFProgram& program) {
  ModuleState& module = program.module();
  const KFProgram* p = &program;
  RegisterMenuTemplate(module, IDR_KF_MAINFRAME, [p] { return MainMenu(*p); });
  // Of the framework's keys only new, save, print, copy graph and the pane
  // keys find a handler.
  RegisterAcceleratorTable(module, IDR_KF_MAINFRAME, StandardAcceleratorTable());
  const auto draw = [p](CDC& dc, UINT id, int size) { DrawButton(dc, id, size, *p); };
  RegisterToolbarTemplate(module, program.smallToolbar, ToolbarTemplate{16, ToolbarButtons(program), draw});
  RegisterToolbarTemplate(module, program.standardToolbar, ToolbarTemplate{32, ToolbarButtons(program), draw});
  const COLORREF accent = Volumetric(program) ? RGB(60, 140, 230) : RGB(40, 170, 150);
  RegisterIcon(module, IDI_KF_PROGRAM, [accent](CDC& dc, int size) { DrawProgramIcon(dc, size, accent); });
  RegisterDialogTemplate(module, IDD_ABOUTBOX, [p] { return AboutTemplate(*p); });
  shell::RegisterOptionDialog(module);
  RegisterResultDialogs(program);
}

}  // namespace orv::kf
