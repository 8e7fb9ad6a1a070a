#include "TdocPT83Calc.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the digits and point of a number operand, built digit by digit
// as the instrument's formulas always were: whole digits as value * 10 + d,
// the k-th decimal digit adding d / 10^k. No digit at all counts as 0.
double DecimalValue(const std::string& text) {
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

}  // namespace

CTdocPT83Calc::CTdocPT83Calc() : m_Buffer{}, m_Position(m_Buffer), m_Current(0), m_Previous(0) {
  m_ErrorValue.SetMode(-1);
}

CTdocPT83Calc::~CTdocPT83Calc() = default;

int CTdocPT83Calc::Evaluate(const char* formula, double* result) {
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

  CTdocPT83Variable accumulated;
  while (m_Current != 0) {
    accumulated = ParseExpression();
    if (accumulated.GetMode() == -1 || m_Current != 0) return 0;
  }
  // A NaN (a damaged document's value, or infinity minus infinity) is no
  // result; an infinity is left to the caller's limits.
  if (std::isnan(accumulated.GetValue())) return 0;
  *result = accumulated.GetValue();
  return 1;
}

CTdocPT83Variable CTdocPT83Calc::ParseExpression() {
  return ParseChain(&CTdocPT83Calc::ParseTerm, '+', '-');
}

CTdocPT83Variable CTdocPT83Calc::ParseTerm() {
  return ParseChain(&CTdocPT83Calc::ParseFactor, '*', '/');
}

CTdocPT83Variable CTdocPT83Calc::ParseChain(Rule operand, char first, char second) {
  CTdocPT83Variable left = (this->*operand)();
  if (left.GetMode() == -1) return left;
  if (IsDoubleOperator()) return m_ErrorValue;
  while (m_Current == first || m_Current == second) {
    const char op = m_Current;
    NextChar();
    if (IsDoubleOperator()) return m_ErrorValue;
    const CTdocPT83Variable right = (this->*operand)();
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

CTdocPT83Variable CTdocPT83Calc::ParseFactor() {
  if (m_Current != '(') return ParseOperand();
  NextChar();
  CTdocPT83Variable value = ParseExpression();
  if (value.GetMode() == -1) return value;
  if (m_Current != ')') return m_ErrorValue;
  NextChar();
  return value;
}

// A minus is a sign only at the start of an operand; an operand without
// digits (the end of the text, an operator) counts as 0.
CTdocPT83Variable CTdocPT83Calc::ParseOperand() {
  double sign = 1.0;
  if (m_Current == '-') {
    sign = -1.0;
    NextChar();
  }
  std::string number;
  bool point = false;
  while (m_Current != 0 && !IsOperatorChar(m_Current)) {
    if (IsDigit(m_Current)) {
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
  return Number(sign * DecimalValue(number));
}

// A name runs to the end of the text or the next operator, digits and points
// included; blanks inside it are skipped.
CTdocPT83Variable CTdocPT83Calc::ParseName(double sign) {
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

CTdocPT83Variable CTdocPT83Calc::Number(double value) const {
  CTdocPT83Variable number;
  number.SetValue(value);
  number.SetMode(1);
  return number;
}

void CTdocPT83Calc::NextChar() {
  m_Previous = m_Current;
  while (*m_Position == ' ' || *m_Position == '\t') ++m_Position;
  m_Current = *m_Position;
  // The buffer always ends in a zero, so the position never passes it.
  if (m_Current != 0) ++m_Position;
}

int CTdocPT83Calc::IsOperatorChar(char c) { return c != 0 && std::strchr("()*+-/=", c) != nullptr; }

int CTdocPT83Calc::IsDoubleOperator() const {
  const auto isArithmetic = [](char c) { return c != 0 && std::strchr("*+-/=", c) != nullptr; };
  return isArithmetic(m_Current) && isArithmetic(m_Previous);
}

// The value answered is the one before the list's rounding of the written-back
// variable, so the first reference and later ones may differ in the last
// places when RoundUpFlag is set.
int CTdocPT83Calc::LookupVariable(const char* name, double* value) {
  const int index = m_Variables.FindCalcVar(name);
  if (index < 0) return 0;
  CTdocPT83Variable variable = m_Variables.GetCalcVarIndex(index);
  if (value != nullptr) *value = variable.GetValue();
  if (variable.GetUseFlag() == 0) {
    variable.SetUseFlag(1);
    m_Variables.SetCalcVarIndex(index, variable);
  }
  return 1;
}
