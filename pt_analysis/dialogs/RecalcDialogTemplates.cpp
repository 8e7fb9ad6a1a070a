#include "RecalcDialogTemplates.h"

#include <string>

#include "Controls.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "CurveSetupFields.h"
#include "DialogLayout.h"
#include "FormulaFields.h"
#include "RecalcFields.h"
#include "RecalcIds.h"
#include "SampleDecimalDlg.h"

namespace orv::pt {

using shell::Layout;
using shell::Numbered;
using shell::Text;
namespace {

using shell::Layout;
using shell::Numbered;
using shell::Text;

// --- Sample, reagent ---------------------------------------------------------------------

DialogTemplate SampleSetupTemplate() {
  Layout l("Sample setup", "サンプル設定", 252, 178);
  l.Group(IDC_SAMPLE_FRAME, "", 4, 2, 188, 114);
  l.Label(IDC_STATIC, Text("Sample No.", "サンプル番号"), 10, 10, 90)
      .Edit(IDC_SAMPLE_HIGH_NO, 105, 10, 30, ES_READONLY | ES_NUMBER | ES_RIGHT)
      .Label(IDC_STATIC, "-", 138, 10, 6)
      .Edit(IDC_SAMPLE_LOW_NO, 146, 10, 30, ES_READONLY | ES_NUMBER | ES_RIGHT);
  l.Label(IDC_STATIC, Text("Sample name", "サンプル名"), 10, 27, 90).Edit(IDC_SAMPLE_NAME, 105, 27, 80);
  l.Label(IDC_SAMPLE_ID_LABEL, Text("Sample ID", "サンプルID"), 10, 44, 90).Edit(IDC_SAMPLE_ID, 105, 44, 80);
  l.Label(IDC_SAMPLE_UNIT_LABEL, Text("Sample unit", "サンプル単位"), 10, 61, 90).Edit(IDC_SAMPLE_UNIT, 105, 61, 80);
  l.Label(IDC_SAMPLE_SIZE_LABEL, Text("Size (S)", "サンプル量 (S)"), 10, 78, 90)
      .Edit(IDC_SAMPLE_SIZE, 105, 78, 55, ES_READONLY | ES_RIGHT)
      .Button(IDC_SAMPLE_CALC, Text("Calc.", "計算"), 163, 77, 24);
  l.Label(IDC_SAMPLE_SIZE1_LABEL, Text("Size1 (S1)", "サンプル量1 (S1)"), 10, 95, 90)
      .Edit(IDC_SAMPLE_SIZE1, 105, 95, 80, ES_RIGHT);
  l.Label(IDC_STATIC, Text("Size2 (S2)", "サンプル量2 (S2)"), 10, 124, 90).Edit(IDC_SAMPLE_SIZE2, 105, 124, 80, ES_RIGHT);
  l.Label(IDC_STATIC, Text("Molecular weight (SMW)", "分子量 (SMW)"), 10, 141, 95)
      .Edit(IDC_SAMPLE_MW, 105, 141, 80, ES_RIGHT);
  l.Label(IDC_STATIC, Text("Equivalent number (SEQN)", "当量数 (SEQN)"), 10, 158, 95)
      .Edit(IDC_SAMPLE_EQN, 105, 158, 80, ES_RIGHT);
  l.Button(IDOK, Text("Re-Calculate", "再計算"), 197, 6, 50, BS_DEFPUSHBUTTON)
      .Button(IDCANCEL, Text("Cancel", "キャンセル"), 197, 24, 50);
  return l.t;
}

DialogTemplate ReagentInfoTemplate() {
  Layout l("Reagent information", "試薬情報", 240, 146);
  const struct {
    int id;
    const char* english;
    const char* japanese;
  } rows[] = {
      {IDC_REAGENT_NAME, "Reagent name", "試薬名"},
      {IDC_REAGENT_FACTOR, "Factor (TF)", "ファクター (TF)"},
      {IDC_REAGENT_CONCENTRATION, "Concentration (TN)", "濃度 (TN)"},
      {IDC_REAGENT_MW, "Molecular weight (TMW)", "分子量 (TMW)"},
      {IDC_REAGENT_EQN, "Equivalent number (TEQN)", "当量数 (TEQN)"},
      {IDC_REAGENT_COEF_A, "Temp.comp. coefficient A", "温度補正係数 A"},
      {IDC_REAGENT_COEF_B, "Temp.comp. coefficient B", "温度補正係数 B"},
  };
  int y = 8;
  for (const auto& row : rows) {
    l.Label(IDC_STATIC, Text(row.english, row.japanese), 8, y, 95)
        .Edit(row.id, 105, y, 75, row.id == IDC_REAGENT_NAME ? 0 : ES_RIGHT);
    y += 17;
  }
  l.Button(IDOK, Text("Re-Calc.", "再計算"), 185, 6, 50, BS_DEFPUSHBUTTON)
      .Button(IDCANCEL, Text("Cancel", "キャンセル"), 185, 24, 50);
  return l.t;
}

// --- Corrections -------------------------------------------------------------------------

// Two columns of number fields, OK and Cancel below.
DialogTemplate TwoColumns(const char* english, const char* japanese, const int* ids, const std::string* labels,
                          int count, int perColumn) {
  const int rows = perColumn;
  Layout l(english, japanese, 290, 8 + rows * 17 + 22);
  for (int i = 0; i < count; ++i) {
    const int x = i < perColumn ? 8 : 150;
    const int y = 8 + (i % perColumn) * 17;
    l.Label(IDC_STATIC, labels[i], x, y, 75).Edit(ids[i], x + 77, y, 55, ES_RIGHT);
  }
  l.OkCancel("OK", 175, 8 + rows * 17 + 4);
  return l.t;
}

DialogTemplate BlankTemplate() {
  std::string labels[kBlankCount];
  for (int i = 0; i < kBlankCount; ++i) {
    labels[i] = Numbered("Blank", "ブランク", i + 1, " (BL") + std::to_string(i + 1) + ")";
  }
  return TwoColumns("Blank", "ブランク", kBlankIds, labels, kBlankCount, 5);
}

DialogTemplate FactorTemplate() {
  std::string labels[kFactorCount];
  for (int i = 0; i < kFactorCount; ++i) {
    labels[i] = Numbered("Factor", "ファクター", i + 1, " (TF") + std::to_string(i + 1) + ")";
  }
  return TwoColumns("Factor", "ファクター", kFactorIds, labels, kFactorCount, 5);
}

DialogTemplate ConstantTemplate() {
  // C1..C5 and R on the left, K1..K5 and FA on the right.
  int ids[12];
  std::string labels[12];
  for (int i = 0; i < 5; ++i) {
    ids[i] = kConcCoeffIds[i];
    labels[i] = Numbered("Conc.coeff.", "濃度係数", i + 1, " (C") + std::to_string(i + 1) + ")";
    ids[6 + i] = kUnitCoeffIds[i];
    labels[6 + i] = Numbered("Unit coeff.", "単位係数", i + 1, " (K") + std::to_string(i + 1) + ")";
  }
  ids[5] = IDC_CONSTANT_R;
  labels[5] = Text("Constant (R)", "定数 (R)");
  ids[11] = IDC_CONSTANT_FA;
  labels[11] = Text("Local factor (FA)", "ローカルファクター (FA)");
  return TwoColumns("Constant", "定数", ids, labels, 12, 6);
}

DialogTemplate LiquidCompensationTemplate() {
  Layout l("Titration liquid compensation", "滴定液温度補正", 230, 112);
  l.Group(IDC_LIQUID_FRAME, "", 4, 2, 222, 62);
  l.Label(IDC_STATIC, Text("Temp. comp.", "温度補正"), 10, 10, 80).Combo(IDC_LIQUID_MODE, 95, 10, 80);
  l.Label(IDC_STATIC, Text("Titrant temp.", "滴定液温度"), 10, 28, 80)
      .Edit(IDC_LIQUID_TITRANT_TEMP, 95, 28, 50, ES_RIGHT)
      .Label(IDC_STATIC, Text("degree C", "℃"), 148, 28, 40);
  l.Label(IDC_STATIC, Text("comp. temp.", "補正温度"), 10, 46, 80)
      .Edit(IDC_LIQUID_COMP_TEMP, 95, 46, 50, ES_RIGHT)
      .Label(IDC_STATIC, Text("degree C", "℃"), 148, 46, 40);
  l.Label(IDC_LIQUID_COEF_A_LABEL, Text("Temp. comp. coeff. A", "温度補正係数 A"), 10, 70, 80)
      .Edit(IDC_LIQUID_COEF_A, 95, 70, 60, ES_RIGHT);
  l.Label(IDC_LIQUID_COEF_B_LABEL, Text("Temp. comp. coeff. B", "温度補正係数 B"), 10, 88, 80)
      .Edit(IDC_LIQUID_COEF_B, 95, 88, 60, ES_RIGHT);
  // The buttons stay above the frame's bottom: a PT-83/PT-42 result cuts the
  // dialog there.
  l.Button(IDOK, "OK", 180, 8, 42, BS_DEFPUSHBUTTON).Button(IDCANCEL, Text("Cancel", "キャンセル"), 180, 26, 42);
  return l.t;
}

// --- Formula ------------------------------------------------------------------------------

DialogTemplate FormulaTemplate() {
  Layout l("Formula", "計算式", 590, 160);
  l.Label(IDC_STATIC, Text("Titration contents", "滴定内容"), 8, 8, 70)
      .Edit(IDC_FORMULA_CONTENTS, 80, 8, 70, ES_READONLY);
  l.Label(IDC_FORMULA_TARGET_LABEL, Text("Target EP", "対象終点"), 165, 8, 50).Combo(IDC_FORMULA_TARGET, 218, 8, 70);
  const struct {
    const char* english;
    const char* japanese;
    int x;
    int cx;
  } headers[] = {
      {"Formula", "計算式", 84, 150}, {"Unit", "単位", 238, 40},       {"EP position", "終点", 282, 40},
      {"Decimal", "桁", 326, 24},     {"Fraction", "端数", 354, 56},  {"Evaluation", "判定", 414, 38},
      {"Standard value", "基準値", 456, 62}, {"Permit.error", "許容誤差", 532, 52},
  };
  for (const auto& h : headers) l.Label(IDC_STATIC, Text(h.english, h.japanese), h.x, 26, h.cx);
  for (int i = 0; i < kFormulaCount; ++i) {
    const int y = 40 + i * 18;
    l.Check(kFormulaCheckIds[i], Numbered("Formula ", "計算式", i + 1), 8, y + 1, 46)
        .Label(kFormulaLabelIds[i], "CO" + std::to_string(i + 1) + "  =", 56, y, 26)
        .Edit(kFormulaTextIds[i], 84, y, 150)
        .Edit(kFormulaUnitIds[i], 238, y, 40)
        .Combo(kFormulaEPIds[i], 282, y, 40)
        .Edit(kFormulaDigitIds[i], 326, y, 24, ES_NUMBER | ES_RIGHT)
        .Combo(kFormulaFractionIds[i], 354, y, 56)
        .Combo(kFormulaEvaluationIds[i], 414, y, 38, CBS_SORT)
        .Edit(kFormulaStdValueIds[i], 456, y, 62, ES_RIGHT)
        .Label(IDC_STATIC, "+/-", 520, y, 12)
        .Edit(kFormulaPermitIds[i], 532, y, 52, ES_RIGHT);
  }
  l.Button(IDC_FORMULA_CONSTANT, Text("Constant", "定数"), 8, 138, 55)
      .Button(IDC_FORMULA_BLANK, Text("Blank", "ブランク"), 67, 138, 55)
      .Button(IDC_FORMULA_FACTOR, Text("Factor", "ファクター"), 126, 138, 55)
      .Button(IDC_FORMULA_TEMP_COMP, Text("Temp.Comp.", "温度補正"), 185, 138, 55);
  l.OkCancel(Text("Re-Calc.", "再計算"), 475, 138);
  return l.t;
}

DialogTemplate ConstantListTemplate() {
  Layout l("Constant list", "定数一覧", 380, 230);
  l.Add(ControlKind::ListView, IDC_CONSTANT_LIST, "", 7, 7, 366, 196,
        WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
  l.OkCancel("OK", 268, 209);
  return l.t;
}

// --- Titration curve setup ------------------------------------------------------------------

DialogTemplate TitrCurveSetupTemplate() {
  Layout l("Titration curve setup", "滴定曲線の設定", 572, 272);
  // Left: the statistics axis and the four curves.
  l.Group(IDC_CURVE_STAT_GROUP, Text("Stat titration", "スタット滴定"), 7, 4, 200, 30)
      .Label(IDC_CURVE_STAT_LABEL, Text("Vertical axis", "縦軸"), 13, 16, 55)
      .Combo(IDC_CURVE_STAT_TYPE, 70, 16, 130);
  const struct {
    const char* english;
    const char* japanese;
    int y;
    int check;
    const char* checkEnglish;
    const char* checkJapanese;
  } groups[kCurveCount] = {
      {"Potential curve", "電位曲線", 38, 0, "", ""},
      {"Reference channel", "参照チャンネル", 90, IDC_CURVE_SUBCH, "Reference channel", "参照チャンネル"},
      {"Primary differential curve", "1次微分曲線", 154, IDC_CURVE_DIFF1ST, "Primary differential curve",
       "1次微分曲線"},
      {"Intersect lines", "交点検出線", 218, 0, "", ""},
  };
  for (int curve = 0; curve < kCurveCount; ++curve) {
    const CurveControlIds& ids = kCurveControls[curve];
    const auto& g = groups[curve];
    int y = g.y;
    const int height = g.check ? 60 : 48;
    l.Group(ids.group, Text(g.english, g.japanese), 7, y, 200, height);
    y += 12;
    if (g.check) {
      l.Check(g.check, Text(g.checkEnglish, g.checkJapanese), 13, y, 150);
      y += 12;
    }
    l.Add(ControlKind::Static, ids.lineSwatch, "", 13, y + 1, 18, 11, WS_VISIBLE | WS_BORDER)
        .Button(ids.lineButton, Text("Color display", "表示色"), 34, y, 66)
        .Add(ControlKind::Static, ids.printSwatch, "", 106, y + 1, 18, 11, WS_VISIBLE | WS_BORDER)
        .Button(ids.printButton, Text("Print color", "印刷色"), 127, y, 66);
    y += 18;
    l.Label(ids.sizeLabel, Text("Line size", "線の太さ"), 13, y, 55).Combo(ids.sizeCombo, 70, y, 80);
  }
  // Middle: the preview and what it shows.
  l.Add(ControlKind::Plain, IDC_CURVE_PREVIEW, "", 215, 7, 200, 160, WS_VISIBLE | WS_BORDER);
  l.Label(IDC_STATIC, Text("Types of curve", "曲線の種類"), 215, 175, 62)
      .Edit(IDC_CURVE_KIND, 280, 175, 135, ES_READONLY);
  l.Label(IDC_STATIC, Text("X divisions", "X軸の分割数"), 215, 193, 62)
      .Edit(IDC_CURVE_XGRAD, 280, 193, 30, ES_NUMBER | ES_RIGHT)
      .Add(ControlKind::Spin, IDC_CURVE_XGRAD_SPIN, "", 311, 191, 30, 16,
           WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT);
  l.Label(IDC_STATIC, Text("Y divisions", "Y軸の分割数"), 215, 209, 62)
      .Edit(IDC_CURVE_YGRAD, 280, 209, 30, ES_NUMBER | ES_RIGHT)
      .Add(ControlKind::Spin, IDC_CURVE_YGRAD_SPIN, "", 311, 208, 30, 16,
           WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT);
  l.Check(IDC_CURVE_PLOT, Text("PLOT mode", "プロットモード"), 215, 227, 120);
  // Right: the axis ranges.
  l.Label(IDC_STATIC, Text("Range mode", "レンジ"), 425, 8, 50).Combo(IDC_CURVE_RANGE_MODE, 480, 8, 83);
  const struct {
    const char* english;
    const char* japanese;
  } rows[kRangeRowCount] = {
      {"Volume", "滴定量"},          {"Pot. (mV)", "電位 (mV)"},   {"Pot. (pH)", "電位 (pH)"},
      {"Pot. (uA)", "電位 (uA)"},    {"Pot. (%T)", "電位 (%T)"},   {"Pot. (Abs.)", "電位 (Abs.)"},
      {"Pot. (uS)", "電位 (uS)"},    {"Temp.", "温度"},            {"Total vol.", "総滴定量"},
      {"Unit vol.", "単位滴定量"},   {"Time", "時間"},
  };
  for (int row = 0; row < kRangeRowCount; ++row) {
    const int y = 28 + row * 16;
    l.Label(IDC_CURVE_RANGE_LABEL + 2 * row, Text(rows[row].english, rows[row].japanese), 425, y, 50)
        .Edit(RangeRowOf(row).minId, 477, y, 40, ES_RIGHT)
        .Label(IDC_CURVE_RANGE_TILDE + 2 * row, "~", 519, y, 6)
        .Edit(RangeRowOf(row).maxId, 527, y, 40, ES_RIGHT);
  }
  l.OkCancel("OK", 457, 252);
  return l.t;
}

}  // namespace

void RegisterRecalcDialogTemplates(ModuleState& module) {
  RegisterDialogTemplate(module, IDD_SAMPLE_SETUP, SampleSetupTemplate);
  RegisterDialogTemplate(module, IDD_REAGENT_INFO, ReagentInfoTemplate);
  RegisterDialogTemplate(module, IDD_BLANK, BlankTemplate);
  RegisterDialogTemplate(module, IDD_CONSTANT, ConstantTemplate);
  RegisterDialogTemplate(module, IDD_FACTOR, FactorTemplate);
  RegisterDialogTemplate(module, IDD_LIQUID_COMPENSATION, LiquidCompensationTemplate);
  RegisterDialogTemplate(module, IDD_FORMULA, FormulaTemplate);
  RegisterDialogTemplate(module, IDD_CONSTANT_LIST, ConstantListTemplate);
  shell::RegisterDecimalDialog(module);
  RegisterDialogTemplate(module, IDD_TITR_CURVE_SETUP, TitrCurveSetupTemplate);
}

}  // namespace orv::pt
