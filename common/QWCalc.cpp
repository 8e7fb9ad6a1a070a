#include "QWCalc.h"

#include <cmath>
#include <cstring>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsArithmeticCharacter(char ch) {
  return ch != 0 && std::strchr("*+-/=", ch) != nullptr;
}

CCalcVariable Constant(double value) {
  CCalcVariable result;
  result.m_dValue = value;
  result.m_nKind = 1;
  return result;
}

// What a combination of variables gives while checking: its value unknown.
CCalcVariable Placeholder() {
  CCalcVariable result;
  result.m_dValue = 1.0;
  result.m_nKind = 0;
  return result;
}

bool IsConstant(const CCalcVariable& v) { return v.m_nKind == 1; }
bool IsVariable(const CCalcVariable& v) { return v.m_nKind == 0; }
bool IsConstantZero(const CCalcVariable& v) { return IsConstant(v) && v.m_dValue == 0.0; }

}  // namespace

CQWCalc::CQWCalc() : m_pNext(m_szFormula), m_chCurrent(0), m_chPrevious(0), m_nMode(0) {
  std::memset(m_szFormula, 0, sizeof m_szFormula);
  InitParameter();
}

CQWCalc::~CQWCalc() = default;

void CQWCalc::InitParameter() {
  m_CalcVarList.InitParameter();
  m_ErrorVar.m_nKind = -1;
}

void CQWCalc::SetCalcVarList(const CCalcVariableList& list) { m_CalcVarList = list; }

bool CQWCalc::Start(const CString& formula, int mode) {
  m_nMode = mode;
  const size_t length = std::strlen(formula.GetString());
  if (length > static_cast<size_t>(kMaxFormula)) return false;
  std::memset(m_szFormula, 0, sizeof m_szFormula);
  std::memcpy(m_szFormula, formula.GetString(), length);
  m_pNext = m_szFormula;
  m_chCurrent = 0;
  m_chPrevious = 0;
  GetNextCharacter();
  return true;
}

void CQWCalc::GetNextCharacter() {
  m_chPrevious = m_chCurrent;
  do {
    m_chCurrent = *m_pNext;
    if (m_chCurrent != 0) ++m_pNext;
  } while (m_chCurrent == ' ' || m_chCurrent == '\t');
}

BOOL CQWCalc::IsExpressCharacter(char ch) const {
  return ch != 0 && std::strchr("()*+-/=", ch) != nullptr;
}

BOOL CQWCalc::IsArithmeticDuplicate() const {
  return IsArithmeticCharacter(m_chCurrent) && IsArithmeticCharacter(m_chPrevious);
}

BOOL CQWCalc::CheckVariableExist(const char* name, double* value) {
  const int count = m_CalcVarList.GetVariableCount();
  for (int i = 0; i < count; ++i) {
    CCalcVariable variable;
    m_CalcVarList.GetVariableData(i, &variable);
    if (variable.m_strName.CompareNoCase(name) != 0) continue;
    *value = variable.m_dValue;
    if (m_nMode == 0 && !variable.m_bViewFlag) {
      variable.m_bViewFlag = TRUE;
      m_CalcVarList.SetVariableData(i, variable);
    }
    return TRUE;
  }
  return FALSE;
}

BOOL CQWCalc::CheckCalcFormula(CString resultName, CString formula) {
  m_nMode = 0;
  double unused = 0.0;
  CheckVariableExist(resultName, &unused);
  if (!Start(formula, 0)) return FALSE;
  if (m_chCurrent == 0) return TRUE;
  const CCalcVariable result = CalcFormulaExpress();
  return !Failed(result) && m_chCurrent == 0;
}

BOOL CQWCalc::ConcCalculation(CString formula, double* result) {
  if (!Start(formula, 1)) return FALSE;
  double value = 0.0;
  if (m_chCurrent != 0) {
    const CCalcVariable computed = CalcFormulaExpress();
    if (Failed(computed) || m_chCurrent != 0) return FALSE;
    value = computed.m_dValue;
  }
  // An overflow or a value that is no number is no computed result.
  if (!std::isfinite(value)) return FALSE;
  if (result != nullptr) *result = value;
  return TRUE;
}

// operand, then any number of (operator, operand), combined left to right.
CCalcVariable CQWCalc::CalcChain(CCalcVariable (CQWCalc::*operand)(), char first, char second,
                                 CCalcVariable (CQWCalc::*combine)(char, const CCalcVariable&,
                                                                    const CCalcVariable&)) {
  CCalcVariable left = (this->*operand)();
  if (Failed(left)) return left;
  if (IsArithmeticDuplicate()) return m_ErrorVar;
  while (m_chCurrent == first || m_chCurrent == second) {
    const char op = m_chCurrent;
    GetNextCharacter();
    if (IsArithmeticDuplicate()) return m_ErrorVar;
    const CCalcVariable right = (this->*operand)();
    left = (this->*combine)(op, left, right);
    if (Failed(left)) return left;
  }
  return left;
}

CCalcVariable CQWCalc::CombineSum(char op, const CCalcVariable& left, const CCalcVariable& right) {
  if (m_nMode == 0) return op == '+' ? CheckCalcFormulaAdd(left, right) : CheckCalcFormulaSub(left, right);
  if (Failed(right)) return right;
  return Constant(op == '+' ? left.m_dValue + right.m_dValue : left.m_dValue - right.m_dValue);
}

CCalcVariable CQWCalc::CombineProduct(char op, const CCalcVariable& left, const CCalcVariable& right) {
  if (m_nMode == 0) return op == '*' ? CheckCalcFormulaMul(left, right) : CheckCalcFormulaDiv(left, right);
  if (Failed(right)) return right;
  if (op == '*') return Constant(left.m_dValue * right.m_dValue);
  if (right.m_dValue == 0.0) return m_ErrorVar;
  return Constant(left.m_dValue / right.m_dValue);
}

CCalcVariable CQWCalc::CalcFormulaExpress() {
  return CalcChain(&CQWCalc::CalcFormulaTerm, '+', '-', &CQWCalc::CombineSum);
}

CCalcVariable CQWCalc::CalcFormulaTerm() {
  return CalcChain(&CQWCalc::CalcFormulaFactor, '*', '/', &CQWCalc::CombineProduct);
}

CCalcVariable CQWCalc::CalcFormulaFactor() {
  if (m_chCurrent != '(') return CalcFormulaNumber();
  GetNextCharacter();
  const CCalcVariable inner = CalcFormulaExpress();
  if (Failed(inner)) return inner;
  if (m_chCurrent != ')') return m_ErrorVar;
  GetNextCharacter();
  return inner;
}

CCalcVariable CQWCalc::CalcFormulaNumber() {
  double sign = 1.0;
  if (m_chCurrent == '-') {
    sign = -1.0;
    GetNextCharacter();
  }
  double magnitude = 0.0;
  bool digitRead = false;
  bool pointRead = false;
  int fractionDigits = 0;
  while (IsDigit(m_chCurrent) || m_chCurrent == '.') {
    if (m_chCurrent == '.') {
      if (pointRead) return m_ErrorVar;
      pointRead = true;
    } else {
      const int digit = m_chCurrent - '0';
      digitRead = true;
      if (!pointRead) {
        magnitude = magnitude * 10.0 + digit;
      } else {
        ++fractionDigits;
        magnitude += digit / std::pow(10.0, fractionDigits);
      }
    }
    GetNextCharacter();
  }

  CString name;
  if (m_chCurrent != 0 && !IsExpressCharacter(m_chCurrent)) {
    while (m_chCurrent != 0 && !IsExpressCharacter(m_chCurrent)) {
      if (name.GetLength() == kMaxName) return m_ErrorVar;
      name += m_chCurrent;
      GetNextCharacter();
    }
    // Digits written before a name are dropped: "2X" is X.
    if (!CheckVariableExist(name, &magnitude)) return m_ErrorVar;
  }

  if (m_nMode == 1 || digitRead) return Constant(sign * magnitude);
  // While checking, a variable (or an empty operand) stands for an unknown
  // value; its name lets X-X be seen as zero.
  CCalcVariable result;
  result.m_dValue = sign;
  result.m_nKind = 0;
  result.m_strName = name;
  return result;
}

CCalcVariable CQWCalc::CheckCalcFormulaAdd(const CCalcVariable& a, const CCalcVariable& b) {
  if (Failed(a) || Failed(b)) return m_ErrorVar;
  if (IsConstant(a) && IsConstant(b)) return Constant(a.m_dValue + b.m_dValue);
  return Placeholder();
}

CCalcVariable CQWCalc::CheckCalcFormulaSub(const CCalcVariable& a, const CCalcVariable& b) {
  if (Failed(a) || Failed(b)) return m_ErrorVar;
  if (IsVariable(a) && IsVariable(b) && a.m_strName.str() == b.m_strName.str()) return Constant(0.0);
  if (IsConstant(a) && IsConstant(b)) return Constant(a.m_dValue - b.m_dValue);
  return Placeholder();
}

CCalcVariable CQWCalc::CheckCalcFormulaMul(const CCalcVariable& a, const CCalcVariable& b) {
  if (Failed(a) || Failed(b)) return m_ErrorVar;
  if (IsConstant(a) && IsConstant(b)) return Constant(a.m_dValue * b.m_dValue);
  if ((IsConstantZero(a) && IsVariable(b)) || (IsVariable(a) && IsConstantZero(b))) return Constant(0.0);
  return Placeholder();
}

CCalcVariable CQWCalc::CheckCalcFormulaDiv(const CCalcVariable& a, const CCalcVariable& b) {
  if (Failed(a) || Failed(b)) return m_ErrorVar;
  if (IsConstantZero(b)) return m_ErrorVar;
  if (IsConstant(a) && IsConstant(b)) return Constant(a.m_dValue / b.m_dValue);
  if (IsConstantZero(a) && IsVariable(b)) return Constant(0.0);
  return Placeholder();
}
