#include "ReagentInfoDlg.h"

#include "DataExchange.h"
#include "RecalcIds.h"

CReagentInfoDlg::CReagentInfoDlg(CWnd* parent) : CDialog(IDD_REAGENT_INFO, parent) { m_Reagent.InitParameter(); }

void CReagentInfoDlg::DoDataExchange(CDataExchange* dx) {
  if (!dx->m_bSaveAndValidate) orv::pt::LoadReagentFields(m_Reagent, m_Fields);
  DDX_Text(dx, IDC_REAGENT_NAME, m_Fields.name);
  DDX_Text(dx, IDC_REAGENT_FACTOR, m_Fields.factor);
  DDX_Text(dx, IDC_REAGENT_CONCENTRATION, m_Fields.concentration);
  DDX_Text(dx, IDC_REAGENT_MW, m_Fields.molecularWeight);
  DDX_Text(dx, IDC_REAGENT_EQN, m_Fields.equivalentNumber);
  DDX_Text(dx, IDC_REAGENT_COEF_A, m_Fields.coefficientA);
  DDX_Text(dx, IDC_REAGENT_COEF_B, m_Fields.coefficientB);
  if (dx->m_bSaveAndValidate) orv::pt::SaveReagentFields(m_Fields, m_Reagent);
}
