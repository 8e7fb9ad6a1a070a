#include "PT9xPageMethodTitr.h"

#include "Controls.h"
#include "DataExchange.h"
#include "MethodViewIds.h"
#include "PT9xMethodViewPane.h"

CPT9xPageMethodTitr::CPT9xPageMethodTitr() : CPropertyPage(IDD_PT9X_METHOD_TITR) {
  for (int id : {IDC_P9T_MODE, IDC_P9T_FORM, IDC_P9T_BLANK, IDC_P9T_UNIT_FILE, IDC_P9T_DETECTOR, IDC_P9T_DIRECTION,
                 IDC_P9T_DOSE_MODE})
    AddCommandHandler(static_cast<UINT>(id), CBN_SELCHANGE, [this] { ShowValuesAgain(); });
  for (int id : {IDC_P9T_TITR_CHECK, IDC_P9T_AFTER, IDC_P9T_DOSE_CHECK})
    AddCommandHandler(static_cast<UINT>(id), BN_CLICKED, [this] { ShowValuesAgain(); });
}

BOOL CPT9xPageMethodTitr::OnInitDialog() {
  using namespace orv::pt;
  FillComboBox(*this, IDC_P9T_MODE, PT9xModeItems());
  FillComboBox(*this, IDC_P9T_BLANK, PT9xBlankModeItems());
  FillComboBox(*this, IDC_P9T_DETECTOR, PT9xDetectorItems());
  FillComboBox(*this, IDC_P9T_DIRECTION, PT9xDirectionItems());
  FillComboBox(*this, IDC_P9T_DOSE_MODE, PT9xTitrDoseModeItems());
  CPropertyPage::OnInitDialog();
  ApplyControlStates(*this, PT9xTitrPageEnabling(m_values));
  return TRUE;
}

void CPT9xPageMethodTitr::DoDataExchange(CDataExchange* dx) {
  using namespace orv::pt;
  CPropertyPage::DoDataExchange(dx);
  PT9xTitrPageValues& v = m_values;
  DDX_Check(dx, IDC_P9T_TITR_CHECK, v.titrParaCheck);
  DDX_CBIndex(dx, IDC_P9T_MODE, v.modeIndex);
  DDX_CBIndex(dx, IDC_P9T_BLANK, v.blankMode);
  DDX_Text(dx, IDC_P9T_BURETTE, v.buretteNo);
  DDV_MinMaxInt(dx, v.buretteNo, 1, 10);
  DDX_CBIndex(dx, IDC_P9T_DETECTOR, v.detectorIndex);
  DDX_Text(dx, IDC_P9T_MAX_VOLUME, v.maxVolume);
  DDX_Text(dx, IDC_P9T_WAIT_TIME, v.waitTime);
  DDV_MinMaxInt(dx, v.waitTime, 0, 9999);
  DDX_CBIndex(dx, IDC_P9T_DIRECTION, v.direction);
  DDX_Check(dx, IDC_P9T_AFTER, v.afterMode);
  DDX_Text(dx, IDC_P9T_METHOD_NO, v.methodNo);
  DDX_Check(dx, IDC_P9T_DOSE_CHECK, v.doseParaCheck);
  DDX_CBIndex(dx, IDC_P9T_DOSE_MODE, v.doseMode);
  DDX_Text(dx, IDC_P9T_VOLUME, v.doseVolume);
  DDX_Text(dx, IDC_P9T_STOP_LEVEL, v.stopLevel);
  DDX_Text(dx, IDC_P9_CUTOFF, v.cutOffTime);
  DDX_Text(dx, IDC_P9_UNIT_VOLUME, v.dispVolume);
  DDX_Text(dx, IDC_P9_DISP_SPEED, v.dispSpeed);
  DDV_MinMaxInt(dx, v.dispSpeed, 1, 999);
  DDX_Text(dx, IDC_P9T_DOSE_WAIT_TIME, v.doseWaitTime);
  DDV_MinMaxInt(dx, v.doseWaitTime, 0, 9999);
  if (dx->m_bSaveAndValidate) return;
  // The form list follows the mode; the stop level's unit the detector.
  FillComboBox(*this, IDC_P9T_FORM, PT9xFormItems(v.modeIndex));
  if (auto* form = dynamic_cast<CComboBox*>(GetDlgItem(IDC_P9T_FORM)))
    form->SetCurSel(PT9xFormSelection(v.modeIndex, v.formIndex));
  ShowUnitFileNotUsed(*this, IDC_P9T_UNIT_FILE);
  if (CWnd* unit = GetDlgItem(IDC_P9T_STOP_LEVEL_UNIT)) unit->SetWindowText(PT9xDetectorUnit(v.detectorCode));
}

void CPT9xPageMethodTitr::ShowValuesAgain() {
  if (m_bView) UpdateData(FALSE);
}
