// CReagentInfoDlg: the titrant of a PT-83/PT-42 result: name, factor,
// concentration, molecular weight, equivalent number and the two
// temperature coefficients, each with five decimals.
#pragma once

#include "Dialog.h"
#include "RecalcFields.h"
#include "TdocPT83ReagentInfo.h"

class CReagentInfoDlg : public CDialog {
 public:
  explicit CReagentInfoDlg(CWnd* parent = nullptr);

  CTdocPT83ReagentInfo m_Reagent;  // working copy
  orv::pt::ReagentFields m_Fields;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
