#include "KFReagentDlg.h"

#include "DataExchange.h"
#include "KFDialogIds.h"

CKFReagentDlg::CKFReagentDlg(CWnd* parent) : CDialog(IDD_KF_REAGENT, parent) {}

void CKFReagentDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_KF_REAGENT_TITR_NAME, m_strTitrReagentName);
  DDX_Text(dx, IDC_KF_REAGENT_TITR_FACTOR, m_dTitrFactor);
  DDX_Text(dx, IDC_KF_REAGENT_DOSE_NAME, m_strDoseReagentName);
  DDX_Text(dx, IDC_KF_REAGENT_DOSE_FACTOR, m_dDoseFactor);
}
