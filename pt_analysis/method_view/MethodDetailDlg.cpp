#include "MethodDetailDlg.h"

#include "DoseParaDlg.h"

std::unique_ptr<CMethodViewPane> MakeMethodDetailDlg(UINT templateId) {
  switch (templateId) {
    case IDD_EP_SENSE: return std::make_unique<CEPSenseDlg>();
    case IDD_EP_SENSE_ANGLE: return std::make_unique<CEPSenseAngleDlg>();
    case IDD_DATA_SAMPLING: return std::make_unique<CDataSamplingDlg>();
    case IDD_CTRL_SPEED: return std::make_unique<CCtrlSpeedDlg>();
    case IDD_CTRL_SPEED_VALUE: return std::make_unique<CCtrlSpeedValueDlg>();
    case IDD_CTRL_SPEED_CUTOFF: return std::make_unique<CCtrlSpeedCutOffDlg>();
    case IDD_CTRL_MODE: return std::make_unique<CCtrlModeDlg>();
    case IDD_CTRL_MODE2: return std::make_unique<CCtrlMode2Dlg>();
    case IDD_OTHER_CTRL: return std::make_unique<COtherCtrlDlg>();
    case IDD_DOSING_TIME: return std::make_unique<CDosingTimeDlg>();
    case IDD_DOSE_PARA: return std::make_unique<CDoseParaDlg>();
    default: return nullptr;
  }
}
