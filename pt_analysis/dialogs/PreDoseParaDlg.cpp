#include "PreDoseParaDlg.h"

#include "DataExchange.h"
#include "MethodViewIds.h"
#include "PT9xMethodViewPane.h"

CPreDoseParaDlg::CPreDoseParaDlg(CWnd* parent) : CDialog(IDD_PREDOSE_PARA, parent) {
  for (int id : {IDC_PDP_DETECTOR, IDC_PDP_UNIT_FILE, IDC_PDP_DIRECTION})
    AddCommandHandler(static_cast<UINT>(id), CBN_SELCHANGE, [this] { ShowValuesAgain(); });
}

BOOL CPreDoseParaDlg::OnInitDialog() {
  orv::pt::FillComboBox(*this, IDC_PDP_DETECTOR, orv::pt::PT9xDetectorItems());
  orv::pt::FillComboBox(*this, IDC_PDP_DIRECTION, orv::pt::PT9xDirectionItems());
  CDialog::OnInitDialog();
  orv::pt::ApplyControlStates(*this, orv::pt::PT9xPreDoseParaEnabling(m_step));
  return TRUE;
}

void CPreDoseParaDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  orv::pt::PT9xPreDoseStep& s = m_step;
  DDX_Text(dx, IDC_PDP_DOSE_MODE, m_strDoseMode);
  DDX_Text(dx, IDC_PDP_BURETTE, s.buretteNo);
  DDV_MinMaxInt(dx, s.buretteNo, 1, 10);
  DDX_CBIndex(dx, IDC_PDP_DETECTOR, s.detectorIndex);
  DDX_Text(dx, IDC_PDP_MAX_VOLUME, s.maxVolume);
  DDX_Text(dx, IDC_PDP_STOP_LEVEL, s.stopLevel);
  DDX_Text(dx, IDC_PDP_CUTOFF, s.cutOffTime);
  DDV_MinMaxInt(dx, s.cutOffTime, 0, 9999);
  DDX_Text(dx, IDC_PDP_UNIT_VOLUME, s.dispVolume);
  DDX_Text(dx, IDC_PDP_DISP_SPEED, s.dispSpeed);
  DDV_MinMaxInt(dx, s.dispSpeed, 0, 999);
  DDX_CBIndex(dx, IDC_PDP_DIRECTION, s.direction);
  DDX_Text(dx, IDC_PDP_WAIT_TIME, s.waitTime);
  DDV_MinMaxInt(dx, s.waitTime, 0, 9999);
  DDX_Text(dx, IDC_PDP_STIR_SPEED, s.stirSpeed);
  DDV_MinMaxInt(dx, s.stirSpeed, 0, 9);
  if (dx->m_bSaveAndValidate) return;
  orv::pt::ShowUnitFileNotUsed(*this, IDC_PDP_UNIT_FILE);
  if (CWnd* unit = GetDlgItem(IDC_PDP_STOP_LEVEL_UNIT)) unit->SetWindowText(orv::pt::PT9xDetectorUnit(s.detectorCode));
}

void CPreDoseParaDlg::ShowValuesAgain() {
  if (m_bView) UpdateData(FALSE);
}
