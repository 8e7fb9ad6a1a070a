// The formula evaluator of the result records: numbers and variable names
// with + - * / and parentheses, in double arithmetic, by recursive descent
// over the characters of the formula. It works on its own copy of a record's
// variable list and marks the variables a formula refers to as used. Each
// record family binds it to its own variable list and variable classes.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

namespace orv::tdoc {

template <class List, class Variable>
class FormulaEvaluator {
 public:
  // Room for a formula of 255 characters and its terminator, and for a name
  // of 31.
  static constexpr int kBufferSize = 256;
  static constexpr int kNameMax = 31;

  FormulaEvaluator();
  virtual ~FormulaEvaluator();
  // The read position points into the object's own buffer, so it is never
  // copied.
  FormulaEvaluator(const FormulaEvaluator&) = delete;
  FormulaEvaluator& operator=(const FormulaEvaluator&) = delete;

  // The variables, with the use flags of the formulas evaluated so far.
  List GetVariableList() const { return m_CalcVarList; }
  void SetVariableList(const List& variables) { m_CalcVarList = variables; }

 protected:
  // 1 with the value in *result, or 0 with *result 0.0. An empty formula (or
  // one of blanks) succeeds with -1.0. A formula longer than 255 characters,
  // or with a name longer than 31, is refused rather than cut: a cut text is
  // another formula. The value is the plain double result (NaN and
  // infinities included); the record judges it.
  int EvaluateFormula(const char* formula, double* result);

  // The grammar rules; each answers a number (Mode 1) or a failure (Mode -1).
  Variable ParseExpression();
  Variable ParseTerm();
  Variable ParseFactor();
  Variable ParseOperand();

  // Moves to the next character that is not a blank; 0 at the end.
  void NextChar();
  static int IsOperatorChar(char c);
  // Both the current and the previous character are operators.
  int IsDoubleOperator() const;
  int LookupVariable(const char* name, double* value);

  List m_CalcVarList;

 private:
  using Rule = Variable (FormulaEvaluator::*)();
  // A left-associative chain of operands of `operand` joined by `first` or
  // `second`.
  Variable ParseChain(Rule operand, char first, char second);
  Variable ParseName(double sign);
  Variable Number(double value) const;

  Variable m_ErrorValue;
  char m_Buffer[kBufferSize];
  const char* m_Position;
  char m_Current;
  char m_Previous;
};

namespace formula {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the digits and point of a number operand, built digit by digit
// as the instruments' formulas always were: whole digits as value * 10 + d,
// the k-th decimal digit adding d / 10^k. No digit at all counts as 0.
inline double DecimalValue(const std::string& text) {
  double value = 0.0;
  bool decimals = false;
  int k = 0;
  for (char c : text) {
    if (c == '.') {
      decimals = true;
    } else if (IsDigit(c)) {
      const int d = c - '0';
      if (decimals)
        value += d / std::pow(10.0, ++k);
      else
        value = value * 10.0 + d;
    }
  }
  return value;
}

}  // namespace formula

template <class List, class Variable>
FormulaEvaluator<List, Variable>::FormulaEvaluator()
    : m_Buffer{}, m_Position(m_Buffer), m_Current(0), m_Previous(0) {
  m_ErrorValue.SetMode(-1);
}

template <class List, class Variable>
FormulaEvaluator<List, Variable>::~FormulaEvaluator() = default;

template <class List, class Variable>
int FormulaEvaluator<List, Variable>::EvaluateFormula(const char* formula, double* result) {
  double unused = 0.0;
  if (result == nullptr) result = &unused;
  *result = 0.0;
  std::memset(m_Buffer, 0, sizeof m_Buffer);
  m_Position = m_Buffer;
  m_Current = 0;
  m_Previous = 0;
  if (formula == nullptr) return 0;
  const std::size_t length = strnlen(formula, kBufferSize);
  if (length >= static_cast<std::size_t>(kBufferSize)) return 0;
  std::memcpy(m_Buffer, formula, length);
  NextChar();
  if (m_Current == 0) {
    *result = -1.0;
    return 1;
  }
  const Variable value = ParseExpression();
  if (value.GetMode() == -1 || m_Current != 0) return 0;
  *result = value.GetValue();
  return 1;
}

template <class List, class Variable>
Variable FormulaEvaluator<List, Variable>::ParseExpression() {
  return ParseChain(&FormulaEvaluator::ParseTerm, '+', '-');
}

template <class List, class Variable>
Variable FormulaEvaluator<List, Variable>::ParseTerm() {
  return ParseChain(&FormulaEvaluator::ParseFactor, '*', '/');
}

template <class List, class Variable>
Variable FormulaEvaluator<List, Variable>::ParseChain(Rule operand, char first, char second) {
  Variable left = (this->*operand)();
  if (left.GetMode() == -1) return left;
  if (IsDoubleOperator()) return m_ErrorValue;
  while (m_Current == first || m_Current == second) {
    const char op = m_Current;
    NextChar();
    if (IsDoubleOperator()) return m_ErrorValue;
    const Variable right = (this->*operand)();
    if (right.GetMode() == -1) return m_ErrorValue;
    const double l = left.GetValue();
    const double r = right.GetValue();
    switch (op) {
      case '+':
        left.SetValue(l + r);
        break;
      case '-':
        left.SetValue(l - r);
        break;
      case '*':
        left.SetValue(l * r);
        break;
      default:
        if (r == 0.0) return m_ErrorValue;
        left.SetValue(l / r);
        break;
    }
  }
  return left;
}

template <class List, class Variable>
Variable FormulaEvaluator<List, Variable>::ParseFactor() {
  if (m_Current != '(') return ParseOperand();
  NextChar();
  Variable value = ParseExpression();
  if (value.GetMode() == -1) return value;
  if (m_Current != ')') return m_ErrorValue;
  NextChar();
  return value;
}

// A minus is a sign only at the start of an operand; an operand without
// digits (the end of the text, an operator) counts as 0.
template <class List, class Variable>
Variable FormulaEvaluator<List, Variable>::ParseOperand() {
  double sign = 1.0;
  if (m_Current == '-') {
    sign = -1.0;
    NextChar();
  }
  std::string number;
  bool point = false;
  while (m_Current != 0 && !IsOperatorChar(m_Current)) {
    if (formula::IsDigit(m_Current)) {
      number += m_Current;
    } else if (m_Current == '.') {
      if (point) return m_ErrorValue;
      point = true;
      number += '.';
    } else {
      // Digits read before a name do not count: "2EP1" is EP1.
      return ParseName(sign);
    }
    NextChar();
  }
  return Number(sign * formula::DecimalValue(number));
}

// A name runs to the end of the text or the next operator, digits and points
// included; blanks inside it are skipped.
template <class List, class Variable>
Variable FormulaEvaluator<List, Variable>::ParseName(double sign) {
  char name[kNameMax + 1] = {};
  int length = 0;
  while (m_Current != 0 && !IsOperatorChar(m_Current)) {
    if (length == kNameMax) return m_ErrorValue;
    name[length++] = m_Current;
    NextChar();
  }
  double value = 0.0;
  if (!LookupVariable(name, &value)) return m_ErrorValue;
  return Number(sign * value);
}

template <class List, class Variable>
Variable FormulaEvaluator<List, Variable>::Number(double value) const {
  Variable number;
  number.SetValue(value);
  number.SetMode(1);
  return number;
}

template <class List, class Variable>
void FormulaEvaluator<List, Variable>::NextChar() {
  m_Previous = m_Current;
  while (*m_Position == ' ' || *m_Position == '\t') ++m_Position;
  m_Current = *m_Position;
  // The buffer always ends in a zero, so the position never passes it.
  if (m_Current != 0) ++m_Position;
}

template <class List, class Variable>
int FormulaEvaluator<List, Variable>::IsOperatorChar(char c) {
  return c != 0 && std::strchr("()*+-/=", c) != nullptr;
}

template <class List, class Variable>
int FormulaEvaluator<List, Variable>::IsDoubleOperator() const {
  const auto isArithmetic = [](char c) { return c != 0 && std::strchr("*+-/=", c) != nullptr; };
  return isArithmetic(m_Current) && isArithmetic(m_Previous);
}

// The value answered is the one before the list's rounding of the written-back
// variable, so the first reference and later ones may differ in the last
// places when RoundUpFlag is set.
template <class List, class Variable>
int FormulaEvaluator<List, Variable>::LookupVariable(const char* name, double* value) {
  const int index = m_CalcVarList.FindCalcVar(name);
  if (index < 0) return 0;
  Variable variable = m_CalcVarList.GetCalcVarIndex(index);
  if (value != nullptr) *value = variable.GetValue();
  if (variable.GetUseFlag() == 0) {
    variable.SetUseFlag(1);
    m_CalcVarList.SetCalcVarIndex(index, variable);
  }
  return 1;
}

}  // namespace orv::tdoc
