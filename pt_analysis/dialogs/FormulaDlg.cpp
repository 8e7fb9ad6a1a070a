#include "FormulaDlg.h"

#include "CorrectionDlgs.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "RecalcDialogSupport.h"
#include "RecalcIds.h"

using namespace orv::pt;

namespace {
constexpr double kLimitMax = 99999.99999999;
}  // namespace

CFormulaDlg::CFormulaDlg(int kind, CWnd* parent) : CDialog(IDD_FORMULA, parent), m_nKind(kind) {
  m_CalcPara83.InitParameter();
  m_CalcPara95.InitParameter();
  m_ConstPara95.InitParameter();
  for (int i = 0; i < kBlankCount; ++i) m_strBlank[i] = "0.0";
  for (int i = 0; i < kFactorCount; ++i) m_strFactor[i] = "0.0";
  for (int row = 0; row < kFormulaCount; ++row) {
    AddCommandHandler(kFormulaCheckIds[row], BN_CLICKED, [this, row] { OnCheckFormula(row); });
    AddCommandHandler(kFormulaEvaluationIds[row], CBN_SELCHANGE, [this, row] { OnSelchangeEvaluation(row); });
  }
  AddCommandHandler(IDC_FORMULA_CONSTANT, BN_CLICKED, [this] { OnConstant(); });
  AddCommandHandler(IDC_FORMULA_BLANK, BN_CLICKED, [this] { OnBlank(); });
  AddCommandHandler(IDC_FORMULA_FACTOR, BN_CLICKED, [this] { OnFactor(); });
  AddCommandHandler(IDC_FORMULA_TEMP_COMP, BN_CLICKED, [this] { OnTempComp(); });
}

BOOL CFormulaDlg::OnInitDialog() {
  using orv::ByLanguage;
  FillCombo(*this, IDC_FORMULA_TARGET, {ByLanguage("EP", "自動終点").c_str(), ByLanguage("Level", "電位終点").c_str()});
  const std::string fractions[] = {ByLanguage("Round off", "切り捨て"), ByLanguage("Half adjust", "四捨五入"),
                                   ByLanguage("Round up", "切り上げ")};
  const std::string evaluations[] = {ByLanguage("Off", "しない"), ByLanguage("On", "する")};
  for (int row = 0; row < kFormulaCount; ++row) {
    FillCombo(*this, kFormulaEPIds[row], {"EP1", "EP2", "EP3", "EP4", "EP5"});
    FillCombo(*this, kFormulaFractionIds[row], {fractions[0].c_str(), fractions[1].c_str(), fractions[2].c_str()});
    // A sorted list: "Off" before "On" in both languages.
    FillCombo(*this, kFormulaEvaluationIds[row], {evaluations[1].c_str(), evaluations[0].c_str()});
  }
  CDialog::OnInitDialog();

  if (m_nKind == kModePT95) {
    ShowControl(*this, IDC_FORMULA_TARGET_LABEL, false);
    ShowControl(*this, IDC_FORMULA_TARGET, false);
  } else {
    EnableControl(*this, IDC_FORMULA_TARGET, m_bLevelEP != 0);
  }
  for (int row = 0; row < kFormulaCount; ++row) ApplyRowRule(row);
  if (m_nKind != kModePT95) {
    // Titrant factors belong to PT-95 results: "Temp.Comp." takes their place.
    MoveToPlaceOf(*this, IDC_FORMULA_TEMP_COMP, IDC_FORMULA_FACTOR);
    ShowControl(*this, IDC_FORMULA_FACTOR, false);
  }
  return TRUE;
}

void CFormulaDlg::DoDataExchange(CDataExchange* dx) {
  const bool pt95 = m_nKind == kModePT95;
  if (!dx->m_bSaveAndValidate) {
    if (pt95) {
      LoadFormulaFields(m_CalcPara95, m_Fields);
    } else {
      LoadFormulaFields(m_CalcPara83, m_Fields);
    }
  }
  FormulaRowFields* rows = m_Fields.rows;
  DDX_Text(dx, IDC_FORMULA_CONTENTS, m_Fields.contents);
  DDX_CBIndex(dx, IDC_FORMULA_TARGET, m_Fields.targetEP);
  for (int i = 0; i < kFormulaCount; ++i) DDX_Check(dx, kFormulaCheckIds[i], rows[i].enable);
  for (int i = 0; i < kFormulaCount; ++i) DDX_Text(dx, kFormulaTextIds[i], rows[i].formula);
  for (int i = 0; i < kFormulaCount; ++i) {
    DDX_Text(dx, kFormulaUnitIds[i], rows[i].unit);
    DDV_MaxChars(dx, rows[i].unit, 10);
  }
  for (int i = 0; i < kFormulaCount; ++i) DDX_CBIndex(dx, kFormulaEPIds[i], rows[i].endPoint);
  for (int i = 0; i < kFormulaCount; ++i) {
    DDX_Text(dx, kFormulaDigitIds[i], rows[i].digits);
    DDV_MinMaxInt(dx, rows[i].digits, 0, 8);
  }
  for (int i = 0; i < kFormulaCount; ++i) DDX_CBIndex(dx, kFormulaFractionIds[i], rows[i].fractionIndex);
  for (int i = 0; i < kFormulaCount; ++i) DDX_CBIndex(dx, kFormulaEvaluationIds[i], rows[i].evaluation);
  for (int i = 0; i < kFormulaCount; ++i) {
    DDX_Text(dx, kFormulaStdValueIds[i], rows[i].stdValue);
    DDV_MinMaxDouble(dx, rows[i].stdValue, -kLimitMax, kLimitMax);
  }
  for (int i = 0; i < kFormulaCount; ++i) {
    DDX_Text(dx, kFormulaPermitIds[i], rows[i].permit);
    DDV_MinMaxDouble(dx, rows[i].permit, 0.0, kLimitMax);
  }
  if (pt95) {
    for (int i = 0; i < kFormulaCount; ++i) DDX_Text(dx, kFormulaStdValueIds[i], rows[i].stdValueText);
    for (int i = 0; i < kFormulaCount; ++i) DDX_Text(dx, kFormulaPermitIds[i], rows[i].permitText);
  }
  if (dx->m_bSaveAndValidate) {
    if (pt95) {
      SaveFormulaFields(m_Fields, m_CalcPara95);
    } else {
      SaveFormulaFields(m_Fields, m_CalcPara83);
    }
  }
}

void CFormulaDlg::OnCheckFormula(int row) {
  // A field of another row that does not pass is reported; the clicked
  // row follows its check all the same.
  UpdateData(TRUE);
  ApplyRowRule(row);
}

void CFormulaDlg::OnSelchangeEvaluation(int row) {
  UpdateData(TRUE);
  ApplyLimitsRule(row);
}

void CFormulaDlg::ApplyRowRule(int row) {
  const FormulaRowEnabling enabling = FormulaRowEnablingFor(m_Fields.rows[row].enable, m_Fields.rows[row].evaluation);
  for (const int* ids : {kFormulaTextIds, kFormulaUnitIds, kFormulaEPIds, kFormulaDigitIds, kFormulaFractionIds,
                         kFormulaEvaluationIds})
    EnableControl(*this, ids[row], enabling.fields);
  ApplyLimitsRule(row);
}

void CFormulaDlg::ApplyLimitsRule(int row) {
  const FormulaRowEnabling enabling = FormulaRowEnablingFor(m_Fields.rows[row].enable, m_Fields.rows[row].evaluation);
  EnableControl(*this, kFormulaStdValueIds[row], enabling.limits);
  EnableControl(*this, kFormulaPermitIds[row], enabling.limits);
}

void CFormulaDlg::OnConstant() {
  CConstantDlg dialog(m_nKind, this);
  if (m_nKind == kModePT95) {
    LoadConstantFields(m_ConstPara95, dialog.m_Constants);
  } else {
    LoadConstantFields(m_CalcPara83, dialog.m_Constants);
  }
  if (dialog.DoModal() != IDOK) return;
  if (m_nKind == kModePT95) {
    SaveConstantFields(dialog.m_Constants, m_ConstPara95);
  } else {
    SaveConstantFields(dialog.m_Constants, m_CalcPara83);
  }
}

void CFormulaDlg::OnBlank() {
  CBlankDlg dialog(m_nKind, this);
  if (m_nKind == kModePT95) {
    LoadTexts(m_strBlank, kBlankCount, dialog.m_Blank);
  } else {
    LoadRoundedValues(m_dBlank, kBlankCount, dialog.m_Blank);
  }
  if (dialog.DoModal() != IDOK) return;
  if (m_nKind == kModePT95) {
    SaveTexts(dialog.m_Blank, kBlankCount, m_strBlank);
  } else {
    SaveRoundedValues(dialog.m_Blank, kBlankCount, m_dBlank);
  }
}

void CFormulaDlg::OnFactor() {
  if (m_nKind != kModePT95) return;
  CFactorDlg dialog(m_nKind, this);
  LoadTexts(m_strFactor, kFactorCount, dialog.m_Factor);
  if (dialog.DoModal() == IDOK) SaveTexts(dialog.m_Factor, kFactorCount, m_strFactor);
}

void CFormulaDlg::OnTempComp() {
  CLiquidCompensationDlg dialog(m_nKind, this);
  if (m_nKind == kModePT95) {
    LoadLiquidCompensationFields(m_CalcPara95, dialog.m_Fields);
  } else {
    LoadLiquidCompensationFields(m_CalcPara83, dialog.m_Fields);
  }
  if (dialog.DoModal() != IDOK) return;
  if (m_nKind == kModePT95) {
    SaveLiquidCompensationFields(dialog.m_Fields, m_CalcPara95);
  } else {
    SaveLiquidCompensationFields(dialog.m_Fields, m_CalcPara83);
  }
}
