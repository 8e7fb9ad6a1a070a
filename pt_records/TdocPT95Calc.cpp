#include "TdocPT95Calc.h"

#include <cmath>
#include <cstring>
#include <string>

#include "NumText.h"

// decNumber sizes its coefficient by DECNUMDIGITS; CBCD's numbers hold 15.
#define DECNUMDIGITS 15
#include <decNumber.h>

namespace orv::pt95 {

CBCD BCDFromText(const char* text) {
  CString trimmed(text != nullptr ? text : "");
  trimmed.Trim();
  return CBCD(trimmed.GetString());
}

// A double whose fixed form is longer than the 31 characters the instrument
// software printed into is read in full: its digits beyond 15 round away as
// for any other text, instead of overrunning a buffer.
CBCD BCDFromDouble(double value) { return BCDFromText(orv::FormatC("%lf", value).c_str()); }

bool IsFinite(const CBCD& value) {
  const decNumber number = value.GetBCDValue();
  return decNumberIsFinite(&number);
}

}  // namespace orv::pt95

namespace {

using orv::pt95::BCDFromText;
using orv::pt95::IsFinite;

// CBCD's context, set field by field (decNumber's default context traps).
decContext NumberContext() {
  decContext context;
  std::memset(&context, 0, sizeof context);
  context.digits = 15;
  context.emax = 384;
  context.emin = -383;
  context.round = DEC_ROUND_HALF_UP;
  context.clamp = 1;
  return context;
}

double ToDouble(const decNumber& number) {
  char text[DECNUMDIGITS + 14];
  decNumberToString(&number, text);
  return orv::StrToDoubleC(text);
}

// base ^ exponent: with a whole exponent in decimal arithmetic, rounded once
// to 15 digits; otherwise through the double power, read back with the 17
// digits that carry the double. False when the power is no finite number
// (0 to a negative power, a negative base to a fractional one, overflow).
bool Power(const CBCD& base, const CBCD& exponent, CBCD* out) {
  const decNumber b = base.GetBCDValue();
  const decNumber e = exponent.GetBCDValue();
  decContext context = NumberContext();
  decNumber whole;
  decNumber difference;
  decNumberToIntegralValue(&whole, &e, &context);
  decNumberCompare(&difference, &whole, &e, &context);
  decNumber result;
  if (decNumberIsZero(&difference)) {
    decNumberPower(&result, &b, &e, &context);
  } else {
    const double value = std::pow(ToDouble(b), ToDouble(e));
    if (!std::isfinite(value)) return false;
    decNumberFromString(&result, orv::FormatC("%.17G", value).c_str(), &context);
  }
  if (!decNumberIsFinite(&result)) return false;
  *out = CBCD(result);
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigitOrPoint(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.';
}

// Operator classes of the conversion to reverse Polish notation. The input
// token's class picks the row, the class of the operator on top of the stack
// the column.
enum InputClass { kInOpen, kInPower, kInMulDiv, kInAddSub, kInClose, kInEnd };
enum TopClass { kTopPower, kTopMulDiv, kTopAddSub, kTopOpen, kTopEmpty };
enum Action { kPush, kOutput, kDiscard, kFinish, kError };

constexpr Action kActions[6][5] = {
    // "^"     "*" "/"  "+" "-"  "("       empty
    {kPush, kPush, kPush, kPush, kPush},            // "("
    {kPush, kPush, kPush, kPush, kPush},            // "^"
    {kOutput, kOutput, kPush, kPush, kPush},        // "*" "/"
    {kOutput, kOutput, kOutput, kPush, kPush},      // "+" "-"
    {kOutput, kOutput, kOutput, kDiscard, kError},  // ")"
    {kOutput, kOutput, kOutput, kError, kFinish},   // end
};

InputClass ClassOfInput(const exp_data& token) {
  if (token.kind == exp_data::kEnd) return kInEnd;
  switch (token.text[0]) {
    case '(': return kInOpen;
    case '^': return kInPower;
    case '*':
    case '/': return kInMulDiv;
    case '+':
    case '-': return kInAddSub;
    default: return kInClose;
  }
}

TopClass ClassOfTop(char op) {
  switch (op) {
    case '^': return kTopPower;
    case '*':
    case '/': return kTopMulDiv;
    case '(': return kTopOpen;
    default: return kTopAddSub;
  }
}

}  // namespace

CTdocPT95Calc::CTdocPT95Calc() : m_Formula{}, m_Tokens{}, m_Rpn{}, m_Scan{}, m_Operators{} {
  m_Tokens[0].kind = exp_data::kEnd;
  m_Rpn[0].kind = exp_data::kEnd;
}

CTdocPT95Calc::CTdocPT95Calc(const CTdocPT95Calc& src) = default;
CTdocPT95Calc& CTdocPT95Calc::operator=(const CTdocPT95Calc& src) = default;
CTdocPT95Calc::~CTdocPT95Calc() = default;

int CTdocPT95Calc::ConcCalculation(const char* formula, CBCD* result) {
  return UserCaluation(formula, result, kCalcEvaluate) == 0 ? 1 : 0;
}

int CTdocPT95Calc::UserCaluation(const char* formula, CBCD* result, CalcType mode) {
  std::memset(m_Formula, 0, sizeof m_Formula);
  CString trimmed(formula != nullptr ? formula : "");
  trimmed.Trim();
  // A longer formula would not fit the working copy; cutting it would
  // evaluate another formula.
  if (trimmed.GetLength() > kFormulaMax) return -1;
  std::memcpy(m_Formula, trimmed.GetString(), static_cast<size_t>(trimmed.GetLength()));
  if (v_toinp(m_Formula, m_Tokens) != 0) return -1;
  if (v_gen_rpn(m_Tokens, m_Rpn) != 0) return -1;
  if (pre_v_cal(m_Rpn) != 0) return -1;
  if (mode == kCalcCheckOnly) return 0;
  return v_cal(m_Rpn, result);
}

int CTdocPT95Calc::is_operator(char c) {
  return (c != 0 && std::strchr("()*+-/^", c) != nullptr) ? 1 : 0;
}

bool CTdocPT95Calc::AddToken(ExpList& list, int* count, short kind, const char* text,
                             size_t length) {
  // The last entry is kept for the end token.
  if (*count >= kTableSize - 1 || length >= static_cast<size_t>(kTextSize)) return false;
  exp_data& token = list[*count];
  token.kind = kind;
  std::memcpy(token.text, text, length);
  token.text[length] = 0;
  ++*count;
  return true;
}

int CTdocPT95Calc::v_toinp(const char* text, ExpList& list) {
  int count = 0;
  const char* p = text;
  while (*p != 0) {
    if (is_operator(*p)) {
      if (*p == '-' && p[1] == '-') return -1;
      if (!AddToken(list, &count, exp_data::kOperator, p, 1)) return -1;
      ++p;
      continue;
    }
    // A number runs over hexadecimal digits and points, so that "3B" is one
    // piece and fails; a name runs to the next operator, blanks, digits and
    // points included.
    const char* start = p;
    const bool number = IsDigit(*p) || *p == '.';
    if (number) {
      while (*p != 0 && IsHexDigitOrPoint(*p)) ++p;
    } else {
      while (*p != 0 && !is_operator(*p)) ++p;
    }
    const size_t length = static_cast<size_t>(p - start);
    if (length >= sizeof m_Scan) return -1;
    std::memcpy(m_Scan, start, length);
    m_Scan[length] = 0;
    if (number) {
      double value = 0.0;
      if (to_num(m_Scan, &value) != 0) return -1;
      if (!AddToken(list, &count, exp_data::kOperand, m_Scan, length)) return -1;
    } else {
      const int index = m_Variables.FindCalcVar(m_Scan);
      if (index < 0) return -1;
      m_Variables.SetCalcVarUseFlag(static_cast<short>(index), 1);
      const CString value = m_Variables.GetCalcVarValue(static_cast<short>(index));
      if (!AddToken(list, &count, exp_data::kOperand, value.GetString(),
                    static_cast<size_t>(value.GetLength())))
        return -1;
    }
  }
  list[count].kind = exp_data::kEnd;
  list[count].text[0] = 0;
  return FoldUnaryMinus(list);
}

// A "-" at the start or after an operator other than ")", and before an
// operand, is the sign of that operand: the two tokens become one, and the
// scan starts over. A "-" before "(" stays an operator.
int CTdocPT95Calc::FoldUnaryMinus(ExpList& list) {
  int i = 0;
  while (list[i].kind != exp_data::kEnd) {
    const bool minus = list[i].kind == exp_data::kOperator && list[i].text[0] == '-';
    const bool afterOperator =
        i == 0 || (list[i - 1].kind == exp_data::kOperator && list[i - 1].text[0] != ')');
    if (minus && afterOperator && list[i + 1].kind == exp_data::kOperand) {
      const size_t length = std::strlen(list[i + 1].text);
      if (length + 1 >= static_cast<size_t>(kTextSize)) return -1;
      list[i].kind = exp_data::kOperand;
      std::memcpy(list[i].text + 1, list[i + 1].text, length + 1);
      int k = i + 1;
      do {
        list[k] = list[k + 1];
      } while (list[k++].kind != exp_data::kEnd);
      i = 0;
      continue;
    }
    ++i;
  }
  return 0;
}

int CTdocPT95Calc::to_num(const char* text, double* value) {
  int points = 0;
  int digits = 0;
  for (const char* p = text; *p != 0; ++p) {
    if (*p == '.') {
      ++points;
    } else if (IsDigit(*p)) {
      ++digits;
    } else {
      return -1;
    }
  }
  if (points > 1 || digits == 0) return -1;
  if (value != nullptr) *value = orv::StrToDoubleC(text);
  return 0;
}

int CTdocPT95Calc::v_gen_rpn(const ExpList& in, ExpList& out) {
  int stack = 0;
  int written = 0;
  for (int i = 0; i < kTableSize;) {
    const exp_data& token = in[i];
    if (token.kind == exp_data::kOperand) {
      if (written >= kTableSize - 1) return -1;
      out[written++] = token;
      ++i;
      continue;
    }
    const TopClass top = stack == 0 ? kTopEmpty : ClassOfTop(m_Operators[stack - 1][0]);
    switch (kActions[ClassOfInput(token)][top]) {
      case kPush:
        if (stack >= kTableSize) return -1;
        std::memcpy(m_Operators[stack++], token.text, sizeof token.text);
        ++i;
        break;
      case kOutput:
        if (written >= kTableSize - 1) return -1;
        out[written].kind = exp_data::kOperator;
        std::memcpy(out[written++].text, m_Operators[--stack], sizeof token.text);
        break;
      case kDiscard:
        --stack;
        ++i;
        break;
      case kFinish:
        out[written].kind = exp_data::kEnd;
        out[written].text[0] = 0;
        return 0;
      case kError: return -1;
    }
  }
  return -1;
}

int CTdocPT95Calc::pre_v_cal(const ExpList& list) {
  int values = 0;
  for (int i = 0; i < kTableSize; ++i) {
    switch (list[i].kind) {
      case exp_data::kOperand: ++values; break;
      case exp_data::kOperator:
        if (values < 2) return -1;
        --values;
        break;
      default: return values == 1 ? 0 : -1;
    }
  }
  return -1;
}

int CTdocPT95Calc::v_cal(const ExpList& list, CBCD* result) {
  int depth = 0;
  for (int i = 0; i < kTableSize; ++i) {
    const exp_data& token = list[i];
    if (token.kind == exp_data::kOperand) {
      CString text(token.text);
      text.Trim();
      const char* end = nullptr;
      if (text.IsEmpty()) return -1;
      orv::StrToDoubleC(text.GetString(), &end);
      if (end == nullptr || *end != 0) return -1;
      // Texts strtod reads but that are no decimal number (infinities, NaN,
      // hexadecimal floats) give no result.
      const CBCD value = BCDFromText(text.GetString());
      if (!IsFinite(value) || depth >= kTableSize) return -1;
      m_Values[depth++] = value;
      continue;
    }
    if (token.kind != exp_data::kOperator) {
      if (depth != 1) return -1;
      if (result != nullptr) *result = m_Values[0];
      return 0;
    }
    if (depth < 2) return -1;
    const CBCD& left = m_Values[depth - 2];
    const CBCD& right = m_Values[depth - 1];
    CBCD value;
    switch (token.text[0]) {
      case '+': value = left + right; break;
      case '-': value = left - right; break;
      case '*': value = left * right; break;
      case '/':
        if (right == CBCD("0.0")) return -1;
        value = left / right;
        break;
      case '^':
        if (!Power(left, right, &value)) return -1;
        break;
      default: return -1;
    }
    // An overflow beyond the decimal range is no result either.
    if (!IsFinite(value)) return -1;
    m_Values[depth - 2] = value;
    --depth;
  }
  return -1;
}
