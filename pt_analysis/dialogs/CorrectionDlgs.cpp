#include "CorrectionDlgs.h"

#include "DialogTemplate.h"
#include "RecalcDialogSupport.h"
#include "RecalcIds.h"

using namespace orv::pt;

// --- Blank ------------------------------------------------------------------------------

CBlankDlg::CBlankDlg(int kind, CWnd* parent) : CDialog(IDD_BLANK, parent), m_nKind(kind) {}

void CBlankDlg::DoDataExchange(CDataExchange* dx) {
  for (int i = 0; i < kBlankCount; ++i) ExchangeNumberText(dx, kBlankIds[i], m_Blank[i], m_nKind);
}

// --- Constant ---------------------------------------------------------------------------

CConstantDlg::CConstantDlg(int kind, CWnd* parent) : CDialog(IDD_CONSTANT, parent), m_nKind(kind) {}

void CConstantDlg::DoDataExchange(CDataExchange* dx) {
  for (int i = 0; i < kCoefficientCount; ++i)
    ExchangeNumberText(dx, kConcCoeffIds[i], m_Constants.concentration[i], m_nKind);
  ExchangeNumberText(dx, IDC_CONSTANT_FA, m_Constants.localFactor, m_nKind);
  for (int i = 0; i < kCoefficientCount; ++i) ExchangeNumberText(dx, kUnitCoeffIds[i], m_Constants.unit[i], m_nKind);
  ExchangeNumberText(dx, IDC_CONSTANT_R, m_Constants.constant, m_nKind);
}

// --- Factor -----------------------------------------------------------------------------

CFactorDlg::CFactorDlg(int kind, CWnd* parent) : CDialog(IDD_FACTOR, parent), m_nKind(kind) {}

void CFactorDlg::DoDataExchange(CDataExchange* dx) {
  for (int i = 0; i < kFactorCount; ++i) ExchangeNumberText(dx, kFactorIds[i], m_Factor[i], m_nKind);
}

// --- Titration liquid compensation --------------------------------------------------------

CLiquidCompensationDlg::CLiquidCompensationDlg(int kind, CWnd* parent)
    : CDialog(IDD_LIQUID_COMPENSATION, parent), m_nKind(kind) {
  AddCommandHandler(IDC_LIQUID_MODE, CBN_SELCHANGE, [this] { OnSelchangeMode(); });
}

BOOL CLiquidCompensationDlg::OnInitDialog() {
  using orv::ByLanguage;
  FillCombo(*this, IDC_LIQUID_MODE, {ByLanguage("Off", "設定しない").c_str(), ByLanguage("Fixed", "固定").c_str(),
                                     ByLanguage("Auto", "自動").c_str()});
  CDialog::OnInitDialog();
  ApplyEnabling();
  if (m_nKind != kModePT95) {
    // A PT-83/PT-42 result has no coefficients here.
    CutDialogBelow(*this, IDC_LIQUID_FRAME);
    for (int id : {IDC_LIQUID_COEF_A, IDC_LIQUID_COEF_B, IDC_LIQUID_COEF_A_LABEL, IDC_LIQUID_COEF_B_LABEL})
      ShowControl(*this, id, false);
  }
  return TRUE;
}

void CLiquidCompensationDlg::DoDataExchange(CDataExchange* dx) {
  DDX_CBIndex(dx, IDC_LIQUID_MODE, m_Fields.mode);
  DDX_Text(dx, IDC_LIQUID_TITRANT_TEMP, m_Fields.titrantTemp.value);
  DDX_Text(dx, IDC_LIQUID_COMP_TEMP, m_Fields.compTemp.value);
  if (m_nKind == kModePT95) {
    DDX_Text(dx, IDC_LIQUID_TITRANT_TEMP, m_Fields.titrantTemp.text);
    DDX_Text(dx, IDC_LIQUID_COMP_TEMP, m_Fields.compTemp.text);
    // The coefficients are numbers as well: each must read as one before
    // its text is taken.
    double number = 0.0;
    DDX_Text(dx, IDC_LIQUID_COEF_A, number);
    DDX_Text(dx, IDC_LIQUID_COEF_A, m_Fields.coefficientA);
    DDX_Text(dx, IDC_LIQUID_COEF_B, number);
    DDX_Text(dx, IDC_LIQUID_COEF_B, m_Fields.coefficientB);
  }
}

void CLiquidCompensationDlg::OnSelchangeMode() {
  UpdateData(TRUE);
  ApplyEnabling();
}

void CLiquidCompensationDlg::ApplyEnabling() {
  const LiquidCompensationEnabling enabling = LiquidCompensationEnablingFor(m_Fields.mode);
  EnableControl(*this, IDC_LIQUID_TITRANT_TEMP, enabling.titrantTemp);
  EnableControl(*this, IDC_LIQUID_COMP_TEMP, enabling.compTemp);
  if (m_nKind == kModePT95) {
    EnableControl(*this, IDC_LIQUID_COEF_A, enabling.coefficients);
    EnableControl(*this, IDC_LIQUID_COEF_B, enabling.coefficients);
  }
}
