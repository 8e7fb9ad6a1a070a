// The formula evaluator of PT-95 results: a formula text over numbers and
// variable names with + - * / ^ and parentheses is cut into tokens, turned
// into reverse Polish notation, checked, and evaluated in decimal arithmetic
// (CBCD). It works in fixed tables on its own copy of the variable list and
// marks the variables a formula refers to as used.
#pragma once

#include "BCD.h"
#include "OrvString.h"
#include "TdocPT95VariableList.h"

// One token: an operand (its number as text), an operator (its character) or
// the end of a list. Every token list ends with an end token.
struct exp_data {
  enum : short { kOperand = 0, kOperator = 1, kEnd = 3 };
  short kind;
  char text[16];
};

// The mode of CTdocPT95Calc::UserCaluation.
enum CalcType : int {
  kCalcEvaluate = 0,
  kCalcCheckOnly = 1,
};

// How this library builds decimal numbers from text and from doubles.
namespace orv::pt95 {
// The text without white space at either end, read in CBCD's context; text
// that is not a number gives what CBCD makes of it (NaN).
CBCD BCDFromText(const char* text);
// The double written with "%lf" (six decimals), read as text.
CBCD BCDFromDouble(double value);
// False for NaN and the infinities.
bool IsFinite(const CBCD& value);
}  // namespace orv::pt95

class CTdocPT95Calc {
 public:
  // A formula holds at most 100 characters once trimmed; a list at most 51
  // tokens and its end; a piece of formula at most 51 characters; a token's
  // text at most 15. A formula beyond any of these fails like any formula
  // that is not valid.
  static constexpr int kFormulaMax = 100;
  static constexpr int kTableSize = 52;
  static constexpr int kTextSize = 16;

  using ExpList = exp_data[kTableSize];

  CTdocPT95Calc();
  CTdocPT95Calc(const CTdocPT95Calc& src);
  CTdocPT95Calc& operator=(const CTdocPT95Calc& src);
  virtual ~CTdocPT95Calc();

  // The variables, with the use flags the formulas evaluated so far set.
  CTdocPT95VariableList GetCalcVar() const { return m_Variables; }
  void SetCalcVar(const CTdocPT95VariableList& variables) { m_Variables = variables; }
  void InitParameter() {}

  // 1 with the value in *result, or 0 with *result untouched.
  int ConcCalculation(const char* formula, CBCD* result);
  // 0 on success, -1 on any failure (*result then untouched). kCalcCheckOnly
  // stops after the check of the reverse Polish list; any other mode
  // evaluates and stores the value in *result when result is given.
  int UserCaluation(const char* formula, CBCD* result, CalcType mode);

 protected:
  // The steps of UserCaluation; each answers 0, or -1 on failure.
  int v_toinp(const char* text, ExpList& list);
  int to_num(const char* text, double* value);
  int v_gen_rpn(const ExpList& in, ExpList& out);
  int pre_v_cal(const ExpList& list);
  int v_cal(const ExpList& list, CBCD* result);
  // 1 for ( ) * + - / ^, else 0.
  static int is_operator(char c);

 private:
  // Appends a token of that kind and text at list[*count]; false when the
  // list or the token's text would overflow.
  static bool AddToken(ExpList& list, int* count, short kind, const char* text, size_t length);
  static int FoldUnaryMinus(ExpList& list);

  CTdocPT95VariableList m_Variables;
  char m_Formula[kFormulaMax + 1];
  ExpList m_Tokens;
  ExpList m_Rpn;
  char m_Scan[kTableSize];
  char m_Operators[kTableSize][kTextSize];
  CBCD m_Values[kTableSize];
};
