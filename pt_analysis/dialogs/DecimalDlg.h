// CDecimalDlg: how many decimals the sample size of the current result is
// shown and rounded with, and how it is rounded, for a PT-83/PT-42 or a
// PT-95 result.
#pragma once

#include "RecalcFields.h"
#include "SampleDecimalDlg.h"
#include "TdocPT83Decimal.h"
#include "TdocPT95Decimal.h"

class CDecimalDlg : public CSampleDecimalDlg {
 public:
  // kind: 0 a PT-83/PT-42 result, 1 a PT-95 result.
  explicit CDecimalDlg(int kind, CWnd* parent = nullptr);

  CTdocPT83Decimal m_Decimal83;
  CTdocPT95Decimal m_Decimal95;

 protected:
  void LoadFields() override;
  void SaveFields() override;

 private:
  int m_nKind;
};
