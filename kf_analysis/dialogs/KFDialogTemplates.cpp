#include "KFDialogTemplates.h"

#include "DialogLayout.h"
#include "KFDialogIds.h"

namespace orv::kf {

using shell::Layout;
using shell::Text;

DialogTemplate CalcParaTemplate(KFModel model) {
  const bool volumetric = model == KFModel::Volumetric;
  Layout l("Calculation parameter", "計算パラメータ", 316, 244);
  const int x = 100;
  l.Label(IDC_STATIC, Text("Titration contents", "滴定内容"), 10, 10, 88).Edit(IDC_KF_CALC_CONTENTS, x, 10, 90, ES_READONLY);
  l.Label(IDC_STATIC, Text("Calc. No.", "計算式番号"), 10, 27, 88).Combo(IDC_KF_CALC_NO, x, 27, 40);
  l.Label(IDC_STATIC, Text("Formula", "計算式"), 10, 44, 88).Edit(IDC_KF_CALC_FORMULA, x, 44, 206, ES_READONLY);
  l.Label(IDC_STATIC, Text("Unit", "単位"), 10, 61, 88).Combo(IDC_KF_CALC_UNIT, x, 61, 60);
  l.Label(IDC_KF_CALC_COEFFICIENT, "", 166, 61, 140);
  l.Label(IDC_STATIC, Text("Drift compensation", "ドリフト補正"), 10, 78, 88)
      .Edit(IDC_KF_CALC_DRIFT_COMP, x, 78, 60, ES_READONLY);
  l.Label(IDC_STATIC, Text("Drift", "ドリフト"), 10, 95, 88).Edit(IDC_KF_CALC_DRIFT, x, 95, 60);
  l.Label(IDC_STATIC, volumetric ? "ug/min" : "ug/s", 166, 95, 40);
  l.Label(IDC_STATIC, Text("Evaluation", "判定"), 10, 112, 88).Combo(IDC_KF_CALC_EVALUATION, x, 112, 60);
  l.Label(IDC_STATIC, Text("Target value", "基準値"), 10, 129, 88).Edit(IDC_KF_CALC_TARGET, x, 129, 60);
  l.Label(IDC_STATIC, "+/-", 166, 129, 16).Edit(IDC_KF_CALC_CRITERION, 184, 129, 60);
  l.Label(IDC_STATIC, Text("Decimal", "小数点以下桁数"), 10, 146, 88).Combo(IDC_KF_CALC_DECIMAL, x, 146, 40);
  l.Label(IDC_STATIC, Text("Rounding", "丸め方法"), 10, 163, 88).Combo(IDC_KF_CALC_ROUNDING, x, 163, 80);
  l.Group(IDC_STATIC, Text("< Cautions >", "< 注意 >"), 10, 180, 296, 56);
  l.Label(IDC_STATIC, Text("SIZE: sample weight | Wt1 - Wt2 |", "SIZE: 試料量 | Wt1 - Wt2 |"), 16, 190, 140);
  l.Label(IDC_STATIC,
          Text("H2O can be obtained from the following formula", "H2O は次の式で求められます"), 16, 200, 170);
  l.Label(IDC_STATIC, Text("< In case of Blank titration >", "< ブランク滴定の場合 >"), 16, 210, 110);
  l.Label(IDC_STATIC, Text("Total water content - Drift * Titration time - Blank",
                           "総水分量 - ドリフト * 滴定時間 - ブランク"),
          130, 210, 172);
  l.Label(IDC_STATIC, Text("< Other than blank titration >", "< ブランク滴定以外 >"), 16, 220, 110);
  l.Label(IDC_STATIC, Text("Total water content - Drift * Titration time", "総水分量 - ドリフト * 滴定時間"), 130,
          220, 172);
  l.Button(IDOK, Text("Re-Calc.", "再計算"), 256, 10, 50, BS_DEFPUSHBUTTON);
  l.Button(IDCANCEL, Text("Cancel", "キャンセル"), 256, 27, 50);
  return l.t;
}

DialogTemplate SampleSetupTemplate(KFModel model) {
  const bool volumetric = model == KFModel::Volumetric;
  Layout l("Sample setup", "サンプル設定", 262, volumetric ? 270 : 287);
  const int x = 110;
  const int unitX = 176;
  l.Label(IDC_STATIC, Text("Sample No.", "サンプル番号"), 10, 10, 96)
      .Edit(IDC_KF_SAMPLE_HIGH_NO, x, 10, 24, ES_READONLY)
      .Label(IDC_STATIC, "-", x + 28, 10, 6)
      .Edit(IDC_KF_SAMPLE_LOW_NO, x + 36, 10, 24, ES_READONLY);
  l.Label(IDC_STATIC, Text("Sample name", "サンプル名"), 10, 27, 96).Edit(IDC_KF_SAMPLE_NAME, x, 27, 90);
  l.Label(IDC_STATIC, Text("Sample ID", "サンプルID"), 10, 44, 96).Edit(IDC_KF_SAMPLE_ID, x, 44, 90);
  struct Row {
    int id;
    const char* english;
    const char* japanese;
    const char* unit;
  };
  const Row rows[] = {
      {IDC_KF_SAMPLE_BLANK, "Blank", "ブランク", volumetric ? "mg" : "ug"},
      {IDC_KF_SAMPLE_WT1, "Wt1", "Wt1", "g"},
      {IDC_KF_SAMPLE_WT2, "Wt2", "Wt2", "g"},
      {IDC_KF_SAMPLE_NET, "Wt1 - Wt2", "Wt1 - Wt2", "g"},
      {IDC_KF_SAMPLE_WT0, "Dissolve samp.(Wt0)", "溶解試料量(Wt0)", "g"},
      {IDC_KF_SAMPLE_B, "Dissolve solvent(B)", "溶解溶媒量(B)", "g"},
      {IDC_KF_SAMPLE_A, "Conc. of solvent(A)", "溶媒水分濃度(A)", "ppm"},
      {IDC_KF_SAMPLE_V1, "Samp.volume(V1)", "試料体積(V1)", "mL"},
      {IDC_KF_SAMPLE_DENS, "Samp.dens.(Dens)", "試料密度(Dens)", "g/mL"},
      {IDC_KF_SAMPLE_V2, "Samp.gas volume(V2)", "試料ガス体積(V2)", "L"},
      {IDC_KF_SAMPLE_TEMP, "Samp.gas temp.(Temp)", "試料ガス温度(Temp)", volumetric ? "dgree C" : "C"},
  };
  int y = 61;
  for (const Row& row : rows) {
    l.Label(IDC_STATIC, Text(row.english, row.japanese), 10, y, 96)
        .Edit(row.id, x, y, 60, row.id == IDC_KF_SAMPLE_NET ? ES_READONLY : 0)
        .Label(IDC_STATIC, row.unit, unitX, y, 30);
    // Calculate beside the net weight it recomputes.
    if (row.id == IDC_KF_SAMPLE_NET) l.Button(IDC_KF_SAMPLE_CALCULATE, Text("Calculate", "計算"), 206, y - 1, 50);
    y += 17;
  }
  if (volumetric) {
    l.Label(IDC_STATIC, Text("Std.conc.(C1)", "標準濃度(C1)"), 10, y, 96).Edit(IDC_KF_SAMPLE_C1, x, y, 60);
    l.Label(IDC_STATIC, "%", unitX, y, 30);
  } else {
    l.Label(IDC_STATIC, Text("Dilution coef.(D)", "希釈係数(D)"), 10, y, 96).Edit(IDC_KF_SAMPLE_C1, x, y, 60);
    y += 17;
    l.Label(IDC_STATIC, Text("Revision coef.(FA)", "補正係数(FA)"), 10, y, 96).Edit(IDC_KF_SAMPLE_FA, x, y, 60);
  }
  l.Button(IDOK, Text("Re-Calc.", "再計算"), 206, 10, 50, BS_DEFPUSHBUTTON);
  l.Button(IDCANCEL, Text("Cancel", "キャンセル"), 206, 27, 50);
  return l.t;
}

DialogTemplate ReagentTemplate() {
  Layout l("Reagent information", "試薬情報", 250, 84);
  const int x = 92;
  l.Label(IDC_STATIC, Text("Titr.reagent name", "滴定試薬名"), 10, 10, 80).Edit(IDC_KF_REAGENT_TITR_NAME, x, 10, 90);
  l.Label(IDC_STATIC, Text("Titr.factor", "滴定ファクター"), 10, 27, 80).Edit(IDC_KF_REAGENT_TITR_FACTOR, x, 27, 60);
  l.Label(IDC_STATIC, Text("Dose reagent name", "添加試薬名"), 10, 44, 80).Edit(IDC_KF_REAGENT_DOSE_NAME, x, 44, 90);
  l.Label(IDC_STATIC, Text("Dose factor", "添加ファクター"), 10, 61, 80).Edit(IDC_KF_REAGENT_DOSE_FACTOR, x, 61, 60);
  l.Button(IDOK, Text("Re-Calc.", "再計算"), 192, 10, 50, BS_DEFPUSHBUTTON);
  l.Button(IDCANCEL, Text("Cancel", "キャンセル"), 192, 27, 50);
  return l.t;
}

}  // namespace orv::kf
