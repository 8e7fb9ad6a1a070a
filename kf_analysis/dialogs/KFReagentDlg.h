// CKFReagentDlg: names and factors of the titration and the dose reagent of
// a volumetric result, taken as typed.
#pragma once

#include "Dialog.h"

class CKFReagentDlg : public CDialog {
 public:
  explicit CKFReagentDlg(CWnd* parent = nullptr);

  CString m_strTitrReagentName;
  CString m_strDoseReagentName;
  double m_dTitrFactor = 0.0;
  double m_dDoseFactor = 0.0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
