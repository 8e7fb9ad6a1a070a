#include "SampleDecimalDlg.h"

#include "CodePage.h"
#include "DataExchange.h"
#include "DialogLayout.h"

namespace orv::shell {
namespace {

DialogTemplate DecimalTemplate() {
  Layout l("Decimal", "小数点以下桁数の設定", 200, 58);
  l.Label(IDC_STATIC, Text("Sample size", "サンプル量"), 8, 10, 55)
      .Edit(IDC_DECIMAL_DIGITS, 65, 10, 24, ES_NUMBER | ES_RIGHT)
      .Add(ControlKind::Spin, IDC_DECIMAL_SPIN, "", 90, 8, 30, 16,
           WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT)
      .Combo(IDC_DECIMAL_FRACTION, 126, 10, 66);
  l.OkCancel("OK", 87, 38);
  return l.t;
}

}  // namespace

void RegisterDecimalDialog(ModuleState& module) { RegisterDialogTemplate(module, IDD_DECIMAL, DecimalTemplate); }

}  // namespace orv::shell

CSampleDecimalDlg::CSampleDecimalDlg(CWnd* parent) : CDialog(IDD_DECIMAL, parent) {}

BOOL CSampleDecimalDlg::OnInitDialog() {
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_DECIMAL_FRACTION))) {
    combo->ResetContent();
    for (const auto& [english, japanese] : {std::pair{"Round off", "切り捨て"}, std::pair{"Half adjust", "四捨五入"},
                                            std::pair{"Round up", "切り上げ"}})
      combo->AddString(orv::FromUtf8(orv::ByLanguage(english, japanese)).c_str());
  }
  m_Spin.SubclassDlgItem(IDC_DECIMAL_SPIN, this);
  m_Spin.SetRange(0, 8);
  return CDialog::OnInitDialog();
}

void CSampleDecimalDlg::DoDataExchange(CDataExchange* dx) {
  if (!dx->m_bSaveAndValidate) LoadFields();
  DDX_Text(dx, IDC_DECIMAL_DIGITS, m_Fields.digits);
  DDV_MinMaxInt(dx, m_Fields.digits, 0, 8);
  DDX_CBIndex(dx, IDC_DECIMAL_FRACTION, m_Fields.fractionIndex);
  if (dx->m_bSaveAndValidate) SaveFields();
}
