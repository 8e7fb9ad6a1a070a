#include "KFCalcParaDlg.h"

#include <string>

#include "Controls.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "DialogSupport.h"
#include "KFDialogIds.h"
#include "QVariant.h"

using namespace orv::kf;
using orv::shell::EnableControl;
using orv::shell::FillCombo;

namespace {

CComboBox* Combo(CWnd& dialog, int id) { return dynamic_cast<CComboBox*>(dialog.GetDlgItem(id)); }

CString SelectedText(CComboBox* combo) {
  CString text;
  if (combo && combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), text);
  return text;
}

}  // namespace

template <class Record>
CKFCalcParaDlg<Record>::CKFCalcParaDlg(CWnd* parent) : CDialog(IDD_KF_CALC_PARA, parent) {
  m_CalcPara.InitParameter();
  m_TitrPara.InitParameter();
  AddCommandHandler(IDC_KF_CALC_NO, CBN_SELCHANGE, [this] { OnCalcNoChanged(); });
  AddCommandHandler(IDC_KF_CALC_UNIT, CBN_SELCHANGE, [this] { OnUnitChanged(); });
  AddCommandHandler(IDC_KF_CALC_EVALUATION, CBN_SELCHANGE, [this] { OnEvaluationChanged(); });
  // Decimals and rounding go into the parameters at once.
  AddCommandHandler(IDC_KF_CALC_DECIMAL, CBN_SELCHANGE, [this] { UpdateData(TRUE); });
  AddCommandHandler(IDC_KF_CALC_ROUNDING, CBN_SELCHANGE, [this] { UpdateData(TRUE); });
}

template <class Record>
BOOL CKFCalcParaDlg<Record>::OnInitDialog() {
  using orv::shell::Text;
  FillCombo(*this, IDC_KF_CALC_EVALUATION, {Text("Off", "しない").c_str(), Text("On", "する").c_str()});
  FillCombo(*this, IDC_KF_CALC_DECIMAL, {"0", "1", "2", "3", "4", "5", "6", "7", "8"});
  FillCombo(*this, IDC_KF_CALC_ROUNDING,
            {Text("Round off", "切り捨て").c_str(), Text("Half adjust", "四捨五入").c_str(),
             Text("Round up", "切り上げ").c_str()});
  CDialog::OnInitDialog();
  const int contentsOrMode =
      Parts::kModel == KFModel::Volumetric ? m_CalcPara.GetMeasContents() : m_TitrPara.GetTitrMode();
  CComboBox* numbers = Combo(*this, IDC_KF_CALC_NO);
  numbers->ResetContent();
  for (int n : OfferedCalcNumbers(Parts::kModel, contentsOrMode)) numbers->AddString(CQVariant::IntToStr(n));
  numbers->SetCurSel(numbers->FindStringExact(-1, CQVariant::IntToStr(m_Fields.calcNo)));
  m_strUnit = m_Fields.unit;
  FillUnits();
  ShowCoefficient();
  EnableEvaluationFields();
  return TRUE;
}

template <class Record>
void CKFCalcParaDlg<Record>::DoDataExchange(CDataExchange* dx) {
  if (!dx->m_bSaveAndValidate) LoadCalcFields(m_CalcPara, m_Fields);
  DDX_Text(dx, IDC_KF_CALC_CONTENTS, m_Fields.contents);
  DDX_Text(dx, IDC_KF_CALC_FORMULA, m_Fields.formula);
  DDX_Text(dx, IDC_KF_CALC_DRIFT_COMP, m_Fields.driftComp);
  DDX_Text(dx, IDC_KF_CALC_DRIFT, m_Fields.drift);
  DDX_CBIndex(dx, IDC_KF_CALC_EVALUATION, m_Fields.evaluation);
  DDX_CBIndex(dx, IDC_KF_CALC_DECIMAL, m_Fields.decimal);
  DDX_CBIndex(dx, IDC_KF_CALC_ROUNDING, m_Fields.rounding);
  DDX_Text(dx, IDC_KF_CALC_TARGET, m_Fields.target);
  DDV_MinMaxDouble(dx, m_Fields.target, -kTargetLimit, kTargetLimit);
  DDX_Text(dx, IDC_KF_CALC_CRITERION, m_Fields.criterion);
  DDV_MinMaxDouble(dx, m_Fields.criterion, 0.0, kTargetLimit);
  if (dx->m_bSaveAndValidate) SaveCalcFields(m_Fields, m_CalcPara);
}

template <class Record>
void CKFCalcParaDlg<Record>::OnCalcNoChanged() {
  const CString text = SelectedText(Combo(*this, IDC_KF_CALC_NO));
  if (text.IsEmpty()) return;
  m_CalcPara.ChangeCalcNo(static_cast<short>(CQVariant::StrToInt(text)));
  UpdateData(FALSE);
  m_strUnit = m_CalcPara.GetUnit();
  FillUnits();
  ShowCoefficient();
}

template <class Record>
void CKFCalcParaDlg<Record>::OnUnitChanged() {
  m_strUnit = SelectedText(Combo(*this, IDC_KF_CALC_UNIT));
  m_CalcPara.ChangeUnit(m_strUnit);
  ShowCoefficient();
}

template <class Record>
void CKFCalcParaDlg<Record>::OnEvaluationChanged() {
  UpdateData(TRUE);
  EnableEvaluationFields();
}

// The number's units, the dialog's unit selected; without a unit the first
// entry names it (none when the number has no units).
template <class Record>
void CKFCalcParaDlg<Record>::FillUnits() {
  CComboBox* units = Combo(*this, IDC_KF_CALC_UNIT);
  orv::shell::FillComboTexts(*this, IDC_KF_CALC_UNIT, UnitTextsOf(Parts::kModel, m_CalcPara.GetCalcNo()));
  units->SetCurSel(0);
  if (!m_strUnit.IsEmpty()) {
    units->SetCurSel(units->FindStringExact(-1, m_strUnit));
  } else {
    m_strUnit = SelectedText(units);
  }
}

template <class Record>
void CKFCalcParaDlg<Record>::ShowCoefficient() {
  GetDlgItem(IDC_KF_CALC_COEFFICIENT)->SetWindowText(CoefficientText(m_CalcPara.GetCoefK()));
}

template <class Record>
void CKFCalcParaDlg<Record>::EnableEvaluationFields() {
  const bool enable = EvaluationFieldsEnabled(m_Fields.evaluation);
  EnableControl(*this, IDC_KF_CALC_TARGET, enable);
  EnableControl(*this, IDC_KF_CALC_CRITERION, enable);
}

template class CKFCalcParaDlg<CTdocHV83TitrData>;
template class CKFCalcParaDlg<CTdocHC83TitrData>;
