#include "DecimalDlg.h"

#include "DialogTemplate.h"
#include "RecalcDialogSupport.h"
#include "RecalcIds.h"

using namespace orv::pt;

CDecimalDlg::CDecimalDlg(int kind, CWnd* parent) : CDialog(IDD_DECIMAL, parent), m_nKind(kind) {
  m_Decimal83.InitParameter();
  m_Decimal95.InitParameter();
}

BOOL CDecimalDlg::OnInitDialog() {
  using orv::ByLanguage;
  FillCombo(*this, IDC_DECIMAL_FRACTION, {ByLanguage("Round off", "切り捨て").c_str(),
                                          ByLanguage("Half adjust", "四捨五入").c_str(),
                                          ByLanguage("Round up", "切り上げ").c_str()});
  m_Spin.SubclassDlgItem(IDC_DECIMAL_SPIN, this);
  m_Spin.SetRange(0, 8);
  return CDialog::OnInitDialog();
}

void CDecimalDlg::DoDataExchange(CDataExchange* dx) {
  const bool pt95 = m_nKind == kModePT95;
  if (!dx->m_bSaveAndValidate) {
    if (pt95) {
      LoadDecimalFields(m_Decimal95, m_Fields);
    } else {
      LoadDecimalFields(m_Decimal83, m_Fields);
    }
  }
  DDX_Text(dx, IDC_DECIMAL_DIGITS, m_Fields.digits);
  DDV_MinMaxInt(dx, m_Fields.digits, 0, 8);
  DDX_CBIndex(dx, IDC_DECIMAL_FRACTION, m_Fields.fractionIndex);
  if (dx->m_bSaveAndValidate) {
    if (pt95) {
      SaveDecimalFields(m_Fields, m_Decimal95);
    } else {
      SaveDecimalFields(m_Fields, m_Decimal83);
    }
  }
}
