// The formula calculator over named variables: the four basic operations,
// parentheses, a leading minus, decimal numbers and variable names (case
// ignored). CheckCalcFormula validates a formula without the variables'
// values: it folds constant parts to find a division by a constant zero and
// sets the view flag of every variable the formula names. ConcCalculation
// computes a formula with the values. Failures are FALSE answers only.
//
// Formulas longer than 255 characters and names longer than 31 are refused.
#pragma once

#include "CalcVariable.h"
#include "Object.h"
#include "OrvString.h"

class CQWCalc : public CObject {
 public:
  static constexpr int kMaxFormula = 255;
  static constexpr int kMaxName = 31;

  CQWCalc();
  ~CQWCalc() override;

  void InitParameter();

  // The calculator takes the list's rounding and copies of its variables.
  void SetCalcVarList(const CCalcVariableList& list);
  void SetAllVariable(const CCalcVariableList& list) { SetCalcVarList(list); }
  const CCalcVariableList& GetCalcVarList() const { return m_CalcVarList; }
  CCalcVariableList& GetCalcVarList() { return m_CalcVarList; }
  const CCalcVariableList& GetAllVariable() const { return m_CalcVarList; }

  int GetUseVariableCount() const { return m_CalcVarList.GetUseVariableCount(); }
  BOOL GetVariableData(int index, CCalcVariable* out) const {
    return m_CalcVarList.GetVariableData(index, out);
  }

  // The result variable is marked used when it is in the list. An empty
  // formula is valid.
  BOOL CheckCalcFormula(CString resultName, CString formula);
  // An empty formula gives 0.0. *result is unchanged on failure.
  BOOL ConcCalculation(CString formula, double* result);

 protected:
  // The parse steps answer a value record: m_dValue the number, m_nKind its
  // kind (1 known now, 0 depends on a variable, -1 error), m_strName a
  // variable's name while checking.
  CCalcVariable CalcFormulaExpress();
  CCalcVariable CalcFormulaTerm();
  CCalcVariable CalcFormulaFactor();
  CCalcVariable CalcFormulaNumber();
  CCalcVariable CheckCalcFormulaAdd(const CCalcVariable& a, const CCalcVariable& b);
  CCalcVariable CheckCalcFormulaSub(const CCalcVariable& a, const CCalcVariable& b);
  CCalcVariable CheckCalcFormulaMul(const CCalcVariable& a, const CCalcVariable& b);
  CCalcVariable CheckCalcFormulaDiv(const CCalcVariable& a, const CCalcVariable& b);
  void GetNextCharacter();
  BOOL IsExpressCharacter(char ch) const;
  // Two operators in a row.
  BOOL IsArithmeticDuplicate() const;
  BOOL CheckVariableExist(const char* name, double* value);

  CCalcVariableList m_CalcVarList;
  char m_szFormula[kMaxFormula + 1];
  const char* m_pNext;
  char m_chCurrent;
  char m_chPrevious;
  CCalcVariable m_ErrorVar;
  int m_nMode;  // 0 checking, 1 evaluating

 private:
  // Loads the formula and reads its first character; false when too long.
  bool Start(const CString& formula, int mode);
  bool Failed(const CCalcVariable& value) const { return value.m_nKind == -1; }
  CCalcVariable CalcChain(CCalcVariable (CQWCalc::*operand)(), char first, char second,
                          CCalcVariable (CQWCalc::*combine)(char, const CCalcVariable&, const CCalcVariable&));
  // Evaluating: the number; checking: the check rules.
  CCalcVariable CombineSum(char op, const CCalcVariable& left, const CCalcVariable& right);
  CCalcVariable CombineProduct(char op, const CCalcVariable& left, const CCalcVariable& right);
};
