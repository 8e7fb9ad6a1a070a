#include "EPEditDialogTemplates.h"

#include "DialogLayout.h"
#include "EPEditIds.h"

namespace orv::pt {

using shell::Layout;
using shell::Numbered;
using shell::Text;
namespace {

using shell::Layout;
using shell::Numbered;
using shell::Text;

constexpr DWORD kNumberEdit = ES_NUMBER | ES_RIGHT;
constexpr DWORD kSpinStyle = WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

DialogTemplate EPConditionsTemplate() {
  Layout l("Set EP conditions", "終点検出条件の設定", 240, 230);
  const int x = 110;
  l.Label(IDC_STATIC, Text("Titration form", "滴定形式"), 8, 8, 98).Combo(IDC_EPCOND_FORM, x, 8, 80);
  l.Label(IDC_STATIC, Text("Direction", "滴定方向"), 8, 26, 98).Combo(IDC_EPCOND_DIRECTION, x, 26, 80);
  l.Label(IDC_STATIC, Text("Number of EP", "終点数"), 8, 44, 98).Edit(IDC_EPCOND_EP_COUNT, x, 44, 30, kNumberEdit);
  l.Label(IDC_STATIC, Text("End sence", "終点感度"), 8, 62, 98).Combo(IDC_EPCOND_ESENCE_MODE, x, 62, 80);
  l.Label(IDC_STATIC, Text("Auto simulation", "自動シミュレーション"), 8, 80, 98).Combo(IDC_EPCOND_AUTO_SIMU, x, 80, 80);
  l.Label(IDC_STATIC, Text("End sence(dE)", "終点感度(dE)"), 8, 98, 98).Edit(IDC_EPCOND_ESENCE, x, 98, 60, ES_RIGHT);
  l.Label(IDC_STATIC, Text("End sence(dE/dmL)", "終点感度(dE/dmL)"), 8, 116, 98)
      .Edit(IDC_EPCOND_ESENCE_DIFF, x, 116, 60, ES_RIGHT);
  l.Label(IDC_STATIC, Text("EP stop mode", "終点停止モード"), 8, 134, 98).Combo(IDC_EPCOND_STOP_MODE, x, 134, 80);
  l.Label(IDC_STATIC, Text("End sence(dAngle)", "終点感度(角度)"), 8, 152, 98)
      .Edit(IDC_EPCOND_ESENCE_DEG, x, 152, 60, ES_RIGHT);
  l.Label(IDC_STATIC, Text("1st End level", "第1終点レベル"), 8, 170, 98)
      .Edit(IDC_EPCOND_END_LEV1, x, 170, 60, ES_RIGHT)
      .Label(IDC_EPCOND_UNIT1, "", x + 65, 170, 40);
  l.Label(IDC_STATIC, Text("2nd End level", "第2終点レベル"), 8, 188, 98)
      .Edit(IDC_EPCOND_END_LEV2, x, 188, 60, ES_RIGHT)
      .Label(IDC_EPCOND_UNIT2, "", x + 65, 188, 40);
  l.Button(IDOK, Text("Simulation", "シミュレーション"), 55, 210, 70, BS_DEFPUSHBUTTON)
      .Button(IDCANCEL, Text("Cancel", "キャンセル"), 130, 210, 55);
  return l.t;
}

DialogTemplate DeleteEPTemplate() {
  Layout l("Delete EP ", "終点の削除", 180, 86);
  l.Label(IDC_STATIC, Text("EP position", "終点位置"), 8, 8, 55).Combo(IDC_DELETE_EP_POSITION, 66, 8, 60);
  l.Label(IDC_STATIC, Text("Volume", "滴定量"), 8, 26, 55)
      .Edit(IDC_DELETE_EP_VOLUME, 66, 26, 60, ES_READONLY | ES_RIGHT)
      .Label(IDC_STATIC, "mL", 130, 26, 40);
  l.Label(IDC_STATIC, Text("Level", "電位"), 8, 44, 55)
      .Edit(IDC_DELETE_EP_LEVEL, 66, 44, 60, ES_READONLY | ES_RIGHT)
      .Label(IDC_DELETE_EP_UNIT, "", 130, 44, 40);
  l.OkCancel(Text("Delete", "削除"), 35, 66);
  return l.t;
}

// A row of a data point: number with its spin, volume, potential.
void PointRow(Layout& l, int y, int x, int no, int spin, int volume, int level, DWORD volumeStyle) {
  l.Edit(no, x, y, 28, kNumberEdit)
      .Add(ControlKind::Spin, spin, "", x + 29, y - 1, 30, 16, kSpinStyle)
      .Edit(volume, x + 64, y, 55, ES_RIGHT | volumeStyle)
      .Edit(level, x + 124, y, 60, ES_READONLY | ES_RIGHT);
}

void PointHeader(Layout& l, int y, int x, int noLabel, int potentialLabel) {
  l.Label(noLabel, Text("Data No.", "データ番号"), x, y, 45)
      .Label(IDC_STATIC, Text("Volume [mL]", "滴定量 [mL]"), x + 64, y, 60)
      .Label(potentialLabel, Text("Potential", "電位"), x + 124, y, 70);
}

DialogTemplate PinPointEPTemplate() {
  Layout l("Pin-point EP", "強制終点", 250, 124);
  l.Group(IDC_STATIC, Text("EP sense method", "終点検出方法"), 4, 2, 242, 38);
  l.Add(ControlKind::Button, IDC_PIN_DIRECT, Text("Select EP position directly", "終点位置を直接指定する"), 12, 12, 200,
        10, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON);
  l.Add(ControlKind::Button, IDC_PIN_TWO_POINTS,
        Text("Determine from 2 points on data list", "データリストの2点から求める"), 12, 25, 200, 10,
        WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON);
  PointHeader(l, 46, 30, IDC_PIN_NO_LABEL, IDC_EP_POTENTIAL_LABEL1);
  l.Label(IDC_PIN_POINT1_LABEL, "1", 12, 60, 12);
  PointRow(l, 60, 30, IDC_EP_NO1, IDC_PIN_SPIN1, IDC_EP_VOLUME1, IDC_EP_LEVEL1, 0);
  l.Label(IDC_PIN_POINT2_LABEL, "2", 12, 79, 12);
  PointRow(l, 79, 30, IDC_EP_NO2, IDC_PIN_SPIN2, IDC_EP_VOLUME2, IDC_EP_LEVEL2, ES_READONLY);
  l.Button(IDC_PIN_ADD, Text("Add", "追加"), 60, 102, 50, BS_DEFPUSHBUTTON)
      .Button(IDCANCEL, Text("Cancel", "キャンセル"), 115, 102);
  return l.t;
}

DialogTemplate CompulsiveIntersectionTemplate() {
  Layout l("Compulsive intersection", "強制交点検出", 230, 166);
  l.Group(IDC_STATIC, Text("Tangent 1", "接線 1"), 4, 2, 222, 66);
  PointHeader(l, 12, 12, IDC_STATIC, IDC_EP_POTENTIAL_LABEL1);
  PointRow(l, 28, 12, IDC_EP_NO1, IDC_CROSS_SPIN1, IDC_EP_VOLUME1, IDC_EP_LEVEL1, ES_READONLY);
  PointRow(l, 47, 12, IDC_EP_NO2, IDC_CROSS_SPIN2, IDC_EP_VOLUME2, IDC_EP_LEVEL2, ES_READONLY);
  l.Group(IDC_STATIC, Text("Tangent 2", "接線 2"), 4, 72, 222, 66);
  PointHeader(l, 82, 12, IDC_STATIC, IDC_EP_POTENTIAL_LABEL2);
  PointRow(l, 98, 12, IDC_EP_NO3, IDC_CROSS_SPIN3, IDC_EP_VOLUME3, IDC_EP_LEVEL3, ES_READONLY);
  PointRow(l, 117, 12, IDC_EP_NO4, IDC_CROSS_SPIN4, IDC_EP_VOLUME4, IDC_EP_LEVEL4, ES_READONLY);
  l.Button(IDC_PIN_ADD, Text("Add", "追加"), 60, 146, 50, BS_DEFPUSHBUTTON)
      .Button(IDCANCEL, Text("Cancel", "キャンセル"), 115, 146);
  return l.t;
}

}  // namespace

void RegisterEPEditDialogTemplates(ModuleState& module) {
  RegisterDialogTemplate(module, IDD_EP_CONDITIONS, EPConditionsTemplate);
  RegisterDialogTemplate(module, IDD_DELETE_EP, DeleteEPTemplate);
  RegisterDialogTemplate(module, IDD_PINPOINT_EP, PinPointEPTemplate);
  RegisterDialogTemplate(module, IDD_COMPULSIVE_INTERSECTION, CompulsiveIntersectionTemplate);
}

}  // namespace orv::pt
