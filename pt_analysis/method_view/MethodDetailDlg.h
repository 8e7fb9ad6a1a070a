// The detail dialogs that the "Details" buttons of the PT-83/PT-42 control
// pages open: modal, read-only, with an OK button. Each shows the rows of
// its template; what it shows and greys is decided in MethodViewContent.
#pragma once

#include <memory>

#include "MethodViewIds.h"
#include "MethodViewPane.h"

class CEPSenseDlg : public CMethodViewPane {
 public:
  CEPSenseDlg() : CMethodViewPane(IDD_EP_SENSE) {}
};

class CEPSenseAngleDlg : public CMethodViewPane {
 public:
  CEPSenseAngleDlg() : CMethodViewPane(IDD_EP_SENSE_ANGLE) {}
};

class CDataSamplingDlg : public CMethodViewPane {
 public:
  CDataSamplingDlg() : CMethodViewPane(IDD_DATA_SAMPLING) {}
};

class CCtrlSpeedDlg : public CMethodViewPane {
 public:
  CCtrlSpeedDlg() : CMethodViewPane(IDD_CTRL_SPEED) {}
};

class CCtrlSpeedValueDlg : public CMethodViewPane {
 public:
  CCtrlSpeedValueDlg() : CMethodViewPane(IDD_CTRL_SPEED_VALUE) {}
};

class CCtrlSpeedCutOffDlg : public CMethodViewPane {
 public:
  CCtrlSpeedCutOffDlg() : CMethodViewPane(IDD_CTRL_SPEED_CUTOFF) {}
};

class CCtrlModeDlg : public CMethodViewPane {
 public:
  CCtrlModeDlg() : CMethodViewPane(IDD_CTRL_MODE) {}
};

class CCtrlMode2Dlg : public CMethodViewPane {
 public:
  CCtrlMode2Dlg() : CMethodViewPane(IDD_CTRL_MODE2) {}
};

class COtherCtrlDlg : public CMethodViewPane {
 public:
  COtherCtrlDlg() : CMethodViewPane(IDD_OTHER_CTRL) {}
};

class CDosingTimeDlg : public CMethodViewPane {
 public:
  CDosingTimeDlg() : CMethodViewPane(IDD_DOSING_TIME) {}
};

// The detail dialog of a template id (the ten above and the dose dialog of
// the titration page); null for any other id.
std::unique_ptr<CMethodViewPane> MakeMethodDetailDlg(UINT templateId);
