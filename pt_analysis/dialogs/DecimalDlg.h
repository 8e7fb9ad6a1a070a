// CDecimalDlg: how many decimals the sample size of the current result is
// shown and rounded with, and how it is rounded.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "RecalcFields.h"
#include "TdocPT83Decimal.h"
#include "TdocPT95Decimal.h"

class CDecimalDlg : public CDialog {
 public:
  // kind: 0 a PT-83/PT-42 result, 1 a PT-95 result.
  explicit CDecimalDlg(int kind, CWnd* parent = nullptr);

  CTdocPT83Decimal m_Decimal83;
  CTdocPT95Decimal m_Decimal95;
  orv::pt::DecimalFields m_Fields;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  int m_nKind;
  CSpinButtonCtrl m_Spin;
};
