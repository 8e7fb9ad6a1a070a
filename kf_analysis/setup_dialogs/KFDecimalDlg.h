// CKFDecimalDlg: the decimals and rounding of the sample size of the
// current KF result (the shell's Decimal dialog over the program's
// decimals: CTdocHV83Decimal or CTdocHC83Decimal).
#pragma once

#include "SampleDecimalDlg.h"

template <class Decimal>
class CKFDecimalDlg : public CSampleDecimalDlg {
 public:
  explicit CKFDecimalDlg(CWnd* parent = nullptr) : CSampleDecimalDlg(parent) { m_Decimal.InitParameter(); }

  // The record's decimals, in and out.
  Decimal m_Decimal;

 protected:
  void LoadFields() override { orv::shell::LoadDecimalFields(m_Decimal, m_Fields); }
  void SaveFields() override { orv::shell::SaveDecimalFields(m_Fields, m_Decimal); }
};
