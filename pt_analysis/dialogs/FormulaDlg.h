// CFormulaDlg: how the results of the current titration are calculated:
// the five formulas with their text, unit, end point, decimals, rounding
// and evaluation against a standard value, and, through its buttons, the
// constants, blank values, titrant factors (PT-95 results) and the
// titration liquid compensation. Everything is a working copy until the
// caller takes it after "Re-Calc.".
#pragma once

#include "Dialog.h"
#include "FormulaFields.h"
#include "RecalcFields.h"
#include "TdocPT83MethodCalcPara.h"
#include "TdocPT95MethodCalcPara.h"
#include "TdocPT95MethodConstPara.h"

class CFormulaDlg : public CDialog {
 public:
  // kind: 0 a PT-83/PT-42 result, 1 a PT-95 result.
  explicit CFormulaDlg(int kind, CWnd* parent = nullptr);

  CTdocPT83MethodCalcPara m_CalcPara83;
  CTdocPT95MethodCalcPara m_CalcPara95;
  CTdocPT95MethodConstPara m_ConstPara95;
  // 1 when the titration form is Level&EP: the target EP can be chosen.
  int m_bLevelEP = 0;
  double m_dBlank[orv::pt::kBlankCount] = {};  // PT-83/PT-42
  CString m_strBlank[orv::pt::kBlankCount];    // PT-95
  CString m_strFactor[orv::pt::kFactorCount];
  orv::pt::FormulaFields m_Fields;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCheckFormula(int row);
  void OnSelchangeEvaluation(int row);
  void OnConstant();
  void OnBlank();
  void OnFactor();
  void OnTempComp();

 private:
  void ApplyRowRule(int row);
  void ApplyLimitsRule(int row);
  int m_nKind;
};
