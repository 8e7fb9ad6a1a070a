// CSampleSetupDlg: the sample of the current result: sample numbers (shown
// only), name, ID, size unit, the two sizes rounded with the sample-size
// decimals, molecular weight and equivalent number. A PT-95 result shows
// sample number, name, unit and its size text only.
#pragma once

#include "Dialog.h"
#include "RecalcFields.h"
#include "TdocPT83Sample.h"
#include "TdocPT95Sample.h"

class CSampleSetupDlg : public CDialog {
 public:
  // kind: 0 a PT-83/PT-42 result, 1 a PT-95 result.
  explicit CSampleSetupDlg(int kind, CWnd* parent = nullptr);

  // Working copies; only the one of the kind is read and written.
  CTdocPT83Sample m_Sample83;
  CTdocPT95Sample m_Sample95;
  orv::pt::SampleFields m_Fields;
  // The sample-size decimals and rounding mode (CQVariant::fround).
  int m_nRoundDigits = 4;
  int m_nRoundMode = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCalc();

 private:
  int m_nKind;
};
