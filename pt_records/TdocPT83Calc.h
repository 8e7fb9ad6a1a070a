// The formula evaluator of PT-83 and PT-42 results: numbers and variable
// names with + - * / and parentheses, in double arithmetic, by recursive
// descent over the characters of the formula. It works on its own copy of the
// variable list and marks the variables a formula refers to as used.
#pragma once

#include "TdocPT83Variable.h"
#include "TdocPT83VariableList.h"

class CTdocPT83Calc {
 public:
  // Room for a formula of 255 characters and its terminator.
  static constexpr int kBufferSize = 256;
  static constexpr int kNameMax = 31;

  CTdocPT83Calc();
  virtual ~CTdocPT83Calc();
  // Position points into the object's own buffer, so it is never copied.
  CTdocPT83Calc(const CTdocPT83Calc&) = delete;
  CTdocPT83Calc& operator=(const CTdocPT83Calc&) = delete;

  // 1 with the value in *result, or 0 with *result 0.0. An empty formula
  // succeeds with -1.0. A formula longer than 255 characters, or with a name
  // longer than 31, is refused rather than cut: a cut text is another formula.
  int Evaluate(const char* formula, double* result);

  // The variables, with the use flags of the formulas evaluated so far.
  CTdocPT83VariableList GetVariableList() const { return m_Variables; }
  void SetVariableList(const CTdocPT83VariableList& variables) { m_Variables = variables; }

 protected:
  // The grammar rules; each answers a number (Mode 1) or a failure (Mode -1).
  CTdocPT83Variable ParseExpression();
  CTdocPT83Variable ParseTerm();
  CTdocPT83Variable ParseFactor();
  CTdocPT83Variable ParseOperand();

  // Moves to the next character that is not a blank; 0 at the end.
  void NextChar();
  static int IsOperatorChar(char c);
  // Both the current and the previous character are operators.
  int IsDoubleOperator() const;
  int LookupVariable(const char* name, double* value);

 private:
  using Rule = CTdocPT83Variable (CTdocPT83Calc::*)();
  // A left-associative chain of operands of `operand` joined by `first` or
  // `second`.
  CTdocPT83Variable ParseChain(Rule operand, char first, char second);
  CTdocPT83Variable ParseName(double sign);
  CTdocPT83Variable Number(double value) const;

  CTdocPT83VariableList m_Variables;
  CTdocPT83Variable m_ErrorValue;
  char m_Buffer[kBufferSize];
  const char* m_Position;
  char m_Current;
  char m_Previous;
};
