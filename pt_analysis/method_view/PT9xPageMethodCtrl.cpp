#include "PT9xPageMethodCtrl.h"

#include "Controls.h"
#include "DataExchange.h"
#include "MethodViewIds.h"
#include "PT9xMethodViewPane.h"

CPT9xPageMethodCtrl::CPT9xPageMethodCtrl(UINT templateId) : CPropertyPage(templateId) {}

BOOL CPT9xPageMethodCtrl::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  if (CWnd* check80 = GetDlgItem(IDC_P9C_CHECK80)) check80->ShowWindow(SW_HIDE);
  return TRUE;
}

BOOL CPT9xPageMethodCtrl::OnQueryCancel() {
  // The checks tell the user of a value out of range; the sheet closes all
  // the same.
  UpdateData(TRUE);
  return CPropertyPage::OnQueryCancel();
}

CPT9xPageMethodCtrlSet::CPT9xPageMethodCtrlSet() : CPT9xPageMethodCtrl(IDD_PT9X_METHOD_CTRL) {
  for (int id : {IDC_P9C_EP_COUNT, IDC_P9C_SPEED_MODE, IDC_P9C_END_SENSE, IDC_P9C_AUTO_SIMU})
    AddCommandHandler(static_cast<UINT>(id), CBN_SELCHANGE, [this] { ShowValuesAgain(); });
}

BOOL CPT9xPageMethodCtrlSet::OnInitDialog() {
  using namespace orv::pt;
  FillComboBox(*this, IDC_P9C_EP_COUNT, PT9xEPCountItems(m_values.formIndex));
  FillComboBox(*this, IDC_P9C_SPEED_MODE, PT9xSpeedModeItems());
  FillComboBox(*this, IDC_P9C_END_SENSE, PT9xEndSenseItems());
  FillComboBox(*this, IDC_P9C_AUTO_SIMU, PT9xAutoSimuItems());
  CPT9xPageMethodCtrl::OnInitDialog();
  const CString unit = PT9xDetectorUnit(m_values.detectorCode);
  for (int id : {IDC_P9C_UNIT_1ST, IDC_P9C_UNIT_2ND, IDC_P9C_UNIT_REL_CHANGE, IDC_P9C_UNIT_STAT, IDC_P9C_UNIT_OFFSET}) {
    if (CWnd* label = GetDlgItem(id)) label->SetWindowText(unit);
  }
  ApplyControlStates(*this, PT9xCtrlPageEnabling(m_values));
  return TRUE;
}

void CPT9xPageMethodCtrlSet::DoDataExchange(CDataExchange* dx) {
  CPT9xPageMethodCtrl::DoDataExchange(dx);
  orv::pt::PT9xCtrlPageValues& v = m_values;
  if (!dx->m_bSaveAndValidate) {
    if (auto* count = dynamic_cast<CComboBox*>(GetDlgItem(IDC_P9C_EP_COUNT)))
      count->SetCurSel(orv::pt::PT9xEPCountSelection(v.formIndex, v.epCount));
  }
  DDX_Text(dx, IDC_P9C_END_LEVEL_1ST, v.endLevel1st);
  DDX_Text(dx, IDC_P9C_END_LEVEL_2ND, v.endLevel2nd);
  DDX_Text(dx, IDC_P9C_GAIN, v.gain);
  DDV_MinMaxInt(dx, v.gain, 1, 10);
  DDX_CBIndex(dx, IDC_P9C_SPEED_MODE, v.speedMode);
  DDX_Text(dx, IDC_P9_CUTOFF, v.cutOffTime);
  DDV_MinMaxInt(dx, v.cutOffTime, 0, 9999);
  DDX_Text(dx, IDC_P9_UNIT_VOLUME, v.unitVolume);
  DDX_Text(dx, IDC_P9_DISP_SPEED, v.dispSpeed);
  DDV_MinMaxInt(dx, v.dispSpeed, 1, 999);
  DDX_Text(dx, IDC_P9C_STIR_SPEED, v.stirSpeed);
  DDV_MinMaxInt(dx, v.stirSpeed, 0, 9);
  DDX_Text(dx, IDC_P9C_REL_CHANGE, v.relChangeLevel);
  DDX_Text(dx, IDC_P9C_CHANGE_SPEED, v.changeSpeed);
  DDV_MinMaxInt(dx, v.changeSpeed, 1, 999);
  DDX_Text(dx, IDC_P9C_LAG_TIME, v.lagTime);
  DDV_MinMaxInt(dx, v.lagTime, 1, 9999);
  DDX_Text(dx, IDC_P9C_STAT_LEVEL, v.statLevel);
  DDX_Text(dx, IDC_P9C_LIMIT_TIME, v.limitTime);
  DDV_MinMaxInt(dx, v.limitTime, 0, 9999);
  DDX_Text(dx, IDC_P9C_OFFSET, v.offsetPotential);
  for (int i = 0; i < 5; ++i) {
    DDX_Text(dx, IDC_P9C_SAMP_TIME_1 + i, v.samplingTime[static_cast<size_t>(i)]);
    DDV_MinMaxInt(dx, v.samplingTime[static_cast<size_t>(i)], 0, 99999);
  }
  DDX_CBIndex(dx, IDC_P9C_END_SENSE, v.endSense);
  DDX_Text(dx, IDC_P9C_ESENSE, v.eSense);
  DDX_Text(dx, IDC_P9C_ESENSE_DIFF, v.eSenseDiff);
  DDX_CBIndex(dx, IDC_P9C_AUTO_SIMU, v.autoSimulation);
}

void CPT9xPageMethodCtrlSet::ShowValuesAgain() {
  if (m_bView) UpdateData(FALSE);
}
