#include "PT9xPageMethodPreDose.h"

#include "MessageBox.h"

#include "Controls.h"
#include "DataExchange.h"
#include "MethodViewIds.h"
#include "PT9xMethodViewPane.h"
#include "PreDoseParaDlg.h"

CPT9xPageMethodPreDose::CPT9xPageMethodPreDose() : CPropertyPage(IDD_PT9X_METHOD_PREDOSE) {
  for (int i = 0; i < orv::pt::kPT9xPreDoseSteps; ++i) {
    AddCommandHandler(static_cast<UINT>(IDC_P9P_DOSE_MODE_1 + i), CBN_SELCHANGE, [this] { ShowValuesAgain(); });
    AddCommandHandler(static_cast<UINT>(IDC_P9P_DETAILS_1 + i), BN_CLICKED, [this, i] { OnDetails(i); });
  }
}

BOOL CPT9xPageMethodPreDose::OnInitDialog() {
  for (int i = 0; i < orv::pt::kPT9xPreDoseSteps; ++i)
    orv::pt::FillComboBox(*this, IDC_P9P_DOSE_MODE_1 + i, orv::pt::PT9xPreDoseModeItems());
  CPropertyPage::OnInitDialog();
  for (int i = 0; i < orv::pt::kPT9xPreDoseSteps; ++i) {
    if (CWnd* button = GetDlgItem(IDC_P9P_DETAILS_1 + i))
      button->EnableWindow(orv::pt::PT9xPreDoseDetailsEnabled(m_steps[static_cast<size_t>(i)].doseMode));
  }
  return TRUE;
}

void CPT9xPageMethodPreDose::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  // The lists show the steps' dose modes; they are never read back.
  if (dx->m_bSaveAndValidate) return;
  for (int i = 0; i < orv::pt::kPT9xPreDoseSteps; ++i) {
    int selection = orv::pt::PT9xPreDoseModeSelection(m_steps[static_cast<size_t>(i)].doseMode);
    DDX_CBIndex(dx, IDC_P9P_DOSE_MODE_1 + i, selection);
  }
}

void CPT9xPageMethodPreDose::OnDetails(int step) {
  orv::pt::PT9xPreDoseStep& values = m_steps[static_cast<size_t>(step)];
  CPreDoseParaDlg dialog(this);
  dialog.m_step = values;
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_P9P_DOSE_MODE_1 + step))) {
    const int selection = combo->GetCurSel();
    if (selection >= 0) combo->GetLBText(selection, dialog.m_strDoseMode);
  }
  dialog.m_bView = m_bView;
  if (dialog.DoModal() == IDOK) values = dialog.m_step;
}

void CPT9xPageMethodPreDose::ShowValuesAgain() {
  if (m_bView) UpdateData(FALSE);
}
