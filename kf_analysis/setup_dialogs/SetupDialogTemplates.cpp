#include "SetupDialogTemplates.h"

#include "DialogLayout.h"
#include "SampleDecimalDlg.h"
#include "SetupDialogIds.h"

namespace orv::kf {
namespace {

using shell::Layout;
using shell::Text;

constexpr DWORD kSpin = WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// One curve's group: its line size, then the screen and the print colour,
// each a swatch with its Setup button.
void CurveGroup(Layout& l, const char* english, const char* japanese, int y, int sizeCombo, int screenSwatch,
                int screenSetup, int printSwatch, int printSetup) {
  l.Group(IDC_STATIC, Text(english, japanese), 7, y, 190, 64);
  l.Label(IDC_STATIC, Text("Line size", "線の太さ"), 14, y + 12, 70).Combo(sizeCombo, 90, y + 12, 100);
  l.Label(IDC_STATIC, Text("Color display", "表示色"), 14, y + 29, 70)
      .Add(ControlKind::Static, screenSwatch, "", 90, y + 30, 40, 11, WS_VISIBLE | WS_BORDER)
      .Button(screenSetup, Text("Setup", "設定"), 140, y + 28);
  l.Label(IDC_STATIC, Text("Print color", "印刷色"), 14, y + 46, 70)
      .Add(ControlKind::Static, printSwatch, "", 90, y + 47, 40, 11, WS_VISIBLE | WS_BORDER)
      .Button(printSetup, Text("Setup", "設定"), 140, y + 45);
}

DialogTemplate GraphSetupTemplate() {
  Layout l("Graph Setup", "グラフの設定", 500, 248);
  l.Label(IDC_STATIC, Text("Graph type", "グラフの種類"), 7, 8, 60).Combo(IDC_KF_GRAPH_TYPE, 70, 8, 127);
  CurveGroup(l, "Unit moisture", "単位水分量", 26, IDC_KF_UNIT_LINE_SIZE, IDC_KF_UNIT_SCREEN_SWATCH,
             IDC_KF_UNIT_SCREEN_SETUP, IDC_KF_UNIT_PRINT_SWATCH, IDC_KF_UNIT_PRINT_SETUP);
  CurveGroup(l, "Total moisture", "総水分量", 96, IDC_KF_TOTAL_LINE_SIZE, IDC_KF_TOTAL_SCREEN_SWATCH,
             IDC_KF_TOTAL_SCREEN_SETUP, IDC_KF_TOTAL_PRINT_SWATCH, IDC_KF_TOTAL_PRINT_SETUP);
  l.Label(IDC_STATIC, Text("Range mode", "レンジ"), 7, 170, 80).Combo(IDC_KF_RANGE_MODE, 90, 170, 70);
  l.Label(IDC_STATIC, Text("Division of X-axis", "X軸の分割数"), 7, 188, 80)
      .Edit(IDC_KF_X_DIVISION, 90, 188, 30, ES_NUMBER | ES_RIGHT)
      .Add(ControlKind::Spin, IDC_KF_X_DIVISION_SPIN, "", 121, 186, 30, 16, kSpin);
  l.Label(IDC_STATIC, Text("Division of Y-axis", "Y軸の分割数"), 7, 206, 80)
      .Edit(IDC_KF_Y_DIVISION, 90, 206, 30, ES_NUMBER | ES_RIGHT)
      .Add(ControlKind::Spin, IDC_KF_Y_DIVISION_SPIN, "", 121, 204, 30, 16, kSpin);
  // The preview between its axes: unit moisture on the left, total
  // moisture on the right, the time below.
  l.Label(IDC_STATIC, Text("Unit moisture", "単位水分量"), 205, 6, 60)
      .Edit(IDC_KF_MAX_UNIT, 205, 20, 46, ES_RIGHT)
      .Edit(IDC_KF_MIN_UNIT, 205, 158, 46, ES_RIGHT);
  l.Label(IDC_STATIC, Text("Total moisture", "総水分量"), 446, 6, 50, SS_RIGHT)
      .Edit(IDC_KF_MAX_TOTAL, 447, 20, 46, ES_RIGHT)
      .Edit(IDC_KF_MIN_TOTAL, 447, 158, 46, ES_RIGHT);
  l.Add(ControlKind::Plain, IDC_KF_GRAPH_PREVIEW, "", 255, 20, 188, 150, WS_VISIBLE | WS_BORDER);
  l.Edit(IDC_KF_MIN_TIME, 255, 174, 46, ES_RIGHT)
      .Label(IDC_STATIC, Text("Time", "時間"), 320, 174, 50, SS_CENTER)
      .Edit(IDC_KF_MAX_TIME, 397, 174, 46, ES_RIGHT);
  l.OkCancel("OK", 388, 226);
  return l.t;
}

DialogTemplate PrintLayoutTemplate() {
  Layout l("Print Layout", "印刷の設定", 214, 140);
  l.Group(IDC_STATIC, Text("Print layout", "印刷レイアウト"), 7, 4, 118, 52)
      .Check(IDC_KF_LAYOUT_RESULT, Text("Titration result", "滴定結果"), 14, 18, 104)
      .Check(IDC_KF_LAYOUT_DATALIST, Text("Data list", "データリスト"), 14, 36, 104);
  l.Label(IDC_STATIC, Text("Preview", "プレビュー"), 134, 4, 72)
      .Add(ControlKind::Plain, IDC_KF_LAYOUT_PICTURE, "", 134, 16, 72, 98, WS_VISIBLE | WS_BORDER);
  l.OkCancel("OK", 101, 120);
  return l.t;
}

}  // namespace

void RegisterSetupDialogTemplates(ModuleState& module) {
  RegisterDialogTemplate(module, IDD_KF_GRAPH_SETUP, GraphSetupTemplate);
  RegisterDialogTemplate(module, IDD_KF_PRINT_LAYOUT, PrintLayoutTemplate);
  shell::RegisterDecimalDialog(module);
}

}  // namespace orv::kf
