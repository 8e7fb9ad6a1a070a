#include "BCD.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "NumText.h"
#include "QVariant.h"

// decNumber sizes its coefficient by DECNUMDIGITS; every decNumber here holds 15.
#define DECNUMDIGITS 15
#include <decNumber.h>

static_assert(sizeof(decNumber) == orv::kBCDValueBytes, "CBCD's value bytes must fit decNumber");
static_assert(alignof(decNumber) <= 4);
constexpr bool SameRounding(enum rounding library, orv::BCDRounding ours) {
  return static_cast<int>(library) == static_cast<int>(ours);
}
static_assert(SameRounding(DEC_ROUND_CEILING, orv::kRoundCeiling) &&
              SameRounding(DEC_ROUND_UP, orv::kRoundUp) &&
              SameRounding(DEC_ROUND_HALF_UP, orv::kRoundHalfUp) &&
              SameRounding(DEC_ROUND_HALF_EVEN, orv::kRoundHalfEven) &&
              SameRounding(DEC_ROUND_HALF_DOWN, orv::kRoundHalfDown) &&
              SameRounding(DEC_ROUND_DOWN, orv::kRoundDown) &&
              SameRounding(DEC_ROUND_FLOOR, orv::kRoundFloor));

namespace {

constexpr int kDigits = 15;
constexpr int kEmax = 384;
constexpr int kEmin = -383;
// Decimal places beyond this change no value of the range; the bound keeps
// exponents and lengths in range for any count a caller hands over.
constexpr long long kMaxDecimals = 1000000;
constexpr int kTextField = 64;

enum rounding ToRounding(int mode) {
  if (mode >= DEC_ROUND_CEILING && mode < DEC_ROUND_MAX) return static_cast<enum rounding>(mode);
  return DEC_ROUND_HALF_UP;
}

// The context of every number. Set field by field: decNumber's own default
// context traps errors with SIGFPE.
decContext NumberContext(int mode) {
  decContext context;
  std::memset(&context, 0, sizeof context);
  context.digits = kDigits;
  context.emax = kEmax;
  context.emin = kEmin;
  context.round = ToRounding(mode);
  context.traps = 0;
  context.status = 0;
  context.clamp = 1;
  return context;
}

long long ClampDecimals(int decimals) {
  return std::clamp<long long>(decimals, -kMaxDecimals, kMaxDecimals);
}

bool IsFinite(const decNumber& n) { return (n.bits & DECSPECIAL) == 0; }
bool IsNegative(const decNumber& n) { return (n.bits & DECNEG) != 0; }

// Rounds v so that its last digit stands at 10^position and strips trailing
// zeros (zero gets exponent 0). k is the count of digits that keeps: the
// integer digits plus the places. Rounding to k digits cannot write more
// digits than the 15 a decNumber here holds; the exponent is never folded
// (that would pad the coefficient) and no subnormal step cuts digits early.
// A value below one unit of that place (k < 1) becomes 0 or one unit.
decNumber RoundAt(const decNumber& v, long long k, long long position, int mode) {
  decNumber out;
  if (k >= 1) {
    decContext context = NumberContext(mode);
    context.digits = static_cast<int32_t>(std::min<long long>(k, v.digits));
    context.emin = DEC_MIN_EMIN;
    context.clamp = 0;
    decNumberReduce(&out, &v, &context);
    return out;
  }
  decNumber unit;
  decNumberZero(&unit);
  unit.exponent = static_cast<int32_t>(position);
  decContext wide = NumberContext(mode);
  wide.digits = 1;
  wide.emax = DEC_MAX_EMAX;
  wide.emin = DEC_MIN_EMIN;
  wide.clamp = 0;
  decNumber quantized;
  decNumberQuantize(&quantized, &v, &unit, &wide);
  // Back into the number's range: a unit beyond it overflows as decNumber's
  // rules say.
  decContext context = NumberContext(mode);
  context.clamp = 0;
  decNumberReduce(&out, &quantized, &context);
  return out;
}

std::string Digits(const decNumber& n) {
  uint8_t bcd[kDigits];
  const int count = std::clamp<int32_t>(n.digits, 1, kDigits);
  decNumberGetBCD(&n, bcd);
  std::string digits(static_cast<size_t>(count), '0');
  for (int i = 0; i < count; ++i) digits[static_cast<size_t>(i)] = static_cast<char>('0' + bcd[i]);
  return digits;
}

// Plain notation of a finite rounded number, then the zeros that make up the
// requested places; zeros stop at maxLength characters. A zero has no sign:
// the arithmetic keeps the sign of a zero (0 times a negative, a negative
// rounded away), a text never shows it.
std::string FixedText(const decNumber& n, long long decimals, size_t maxLength) {
  std::string text;
  if (IsNegative(n) && !decNumberIsZero(&n)) text += '-';
  const std::string digits = Digits(n);
  const long long count = static_cast<long long>(digits.size());
  const long long e = n.exponent;
  if (e >= 0) {
    text += digits;
    text.append(static_cast<size_t>(e), '0');
  } else if (count + e > 0) {
    text.append(digits, 0, static_cast<size_t>(count + e));
    text += '.';
    text.append(digits, static_cast<size_t>(count + e));
  } else {
    text += "0.";
    text.append(static_cast<size_t>(-(count + e)), '0');
    text += digits;
  }
  if (e == -decimals) return text;
  long long zeros = 0;
  if (e >= 0 && decimals > 0) {
    text += '.';
    zeros = decimals;
  } else if (e < 0) {
    zeros = std::max(e + decimals, 0LL);
  }
  const long long room = static_cast<long long>(maxLength) - static_cast<long long>(text.size());
  text.append(static_cast<size_t>(std::clamp(zeros, 0LL, std::max(room, 0LL))), '0');
  return text;
}

}  // namespace

namespace orv {

struct BCDAccess {
  static decNumber Load(const CBCD& number) {
    decNumber n;
    std::memcpy(&n, number.m_value, sizeof n);
    return n;
  }
  static void Store(CBCD& number, const decNumber& n) { std::memcpy(number.m_value, &n, sizeof n); }
  static int Rounding(const CBCD& number) { return number.m_rounding; }

  template <typename Operation>
  static CBCD Binary(const CBCD& left, const CBCD& right, Operation operation) {
    const decNumber a = Load(left);
    const decNumber b = Load(right);
    decContext context = NumberContext(left.m_rounding);
    decNumber result;
    operation(&result, &a, &b, &context);
    CBCD out;
    Store(out, result);
    return out;
  }

  // -1, 0 or 1; 2 when either side is NaN.
  static int Order(const CBCD& left, const CBCD& right) {
    const decNumber a = Load(left);
    const decNumber b = Load(right);
    decContext context = NumberContext(left.m_rounding);
    decNumber result;
    decNumberCompare(&result, &a, &b, &context);
    if (decNumberIsNaN(&result)) return 2;
    if (decNumberIsZero(&result)) return 0;
    return decNumberIsNegative(&result) ? -1 : 1;
  }

  // The text of the field algorithm: width below 0 means no field at all.
  static std::string Text(CBCD& number, long long width, int decimalsIn, int mode) {
    number.m_rounding = mode;
    const decNumber v = Load(number);
    std::string text;
    if (!IsFinite(v)) {
      char buffer[kDigits + 16];
      decNumberToString(&v, buffer);
      text = buffer;
    } else {
      const long long decimals = ClampDecimals(decimalsIn);
      const long long own = static_cast<long long>(v.digits) + v.exponent + decimals;
      long long k = own;
      if (width >= 0) {
        const bool negative = IsNegative(v);
        const long long limit = negative ? width - 1 : width;
        if (negative) k = std::min(k, limit);
        // Leave room for the point.
        if (v.exponent < 0 && k >= limit) --k;
      }
      // A value below one unit of the last place rounds there whatever the
      // field; a field too narrow for any digit keeps one (it is cut below).
      if (own >= 1) k = std::max(k, 1LL);
      const decNumber rounded = RoundAt(v, own >= 1 ? k : own, -decimals, mode);
      if (!IsFinite(rounded)) {
        char buffer[kDigits + 16];
        decNumberToString(&rounded, buffer);
        text = buffer;
      } else {
        const size_t maxLength = width >= 0 ? static_cast<size_t>(width) : std::string::npos;
        text = FixedText(rounded, decimals, maxLength);
      }
    }
    if (width >= 0) {
      const size_t w = static_cast<size_t>(width);
      if (text.size() > w) {
        text.resize(w);
      } else {
        text.insert(0, w - text.size(), ' ');
      }
    }
    return text;
  }
};

void BCDValue::CopyTo(void* out, std::size_t size) const {
  std::memcpy(out, bytes_, std::min(size, sizeof bytes_));
}

}  // namespace orv

using orv::BCDAccess;

CBCD::CBCD() : m_rounding(DEC_ROUND_HALF_UP) {
  decNumber zero;
  decNumberZero(&zero);
  BCDAccess::Store(*this, zero);
}

CBCD::CBCD(const char* text) : m_rounding(DEC_ROUND_HALF_UP) {
  decContext context = NumberContext(m_rounding);
  decNumber n;
  decNumberFromString(&n, text ? text : "", &context);
  BCDAccess::Store(*this, n);
}

CBCD::CBCD(int value) : CBCD(orv::FormatC("%d", value).c_str()) {}

void CBCD::SetDecNumber(const void* number) {
  const decNumber* source = static_cast<const decNumber*>(number);
  decNumber n;
  if (source->digits <= kDigits) {
    decNumberCopy(&n, source);
  } else {
    decContext context = NumberContext(m_rounding);
    decNumberPlus(&n, source, &context);
  }
  BCDAccess::Store(*this, n);
}

CBCD CBCD::operator+(const CBCD& operand) const {
  return BCDAccess::Binary(*this, operand, decNumberAdd);
}
CBCD CBCD::operator-(const CBCD& operand) const {
  return BCDAccess::Binary(*this, operand, decNumberSubtract);
}
CBCD CBCD::operator*(const CBCD& operand) const {
  return BCDAccess::Binary(*this, operand, decNumberMultiply);
}
CBCD CBCD::operator/(const CBCD& operand) const {
  return BCDAccess::Binary(*this, operand, decNumberDivide);
}

CBCD& CBCD::operator+=(const CBCD& operand) { return *this = *this + operand; }
CBCD& CBCD::operator-=(const CBCD& operand) { return *this = *this - operand; }
CBCD& CBCD::operator*=(const CBCD& operand) { return *this = *this * operand; }
CBCD& CBCD::operator/=(const CBCD& operand) { return *this = *this / operand; }

bool CBCD::operator==(const CBCD& operand) const { return BCDAccess::Order(*this, operand) == 0; }
bool CBCD::operator!=(const CBCD& operand) const { return !(*this == operand); }
bool CBCD::operator<(const CBCD& operand) const { return BCDAccess::Order(*this, operand) == -1; }
bool CBCD::operator<=(const CBCD& operand) const {
  const int order = BCDAccess::Order(*this, operand);
  return order == -1 || order == 0;
}
bool CBCD::operator>(const CBCD& operand) const { return BCDAccess::Order(*this, operand) == 1; }
bool CBCD::operator>=(const CBCD& operand) const {
  const int order = BCDAccess::Order(*this, operand);
  return order == 1 || order == 0;
}

CBCD CBCD::operator^(unsigned int n) const {
  CBCD result("1.0");
  for (unsigned int i = 0; i < n; ++i) result = result * *this;
  return result;
}

CBCD CBCD::SquareRoot(CBCD value) {
  const decNumber v = BCDAccess::Load(value);
  decContext context = NumberContext(DEC_ROUND_HALF_UP);
  decNumber root;
  decNumberSquareRoot(&root, &v, &context);
  CBCD out;
  BCDAccess::Store(out, root);
  return out;
}

void CBCD::GetString(char* out, int width, int decimals, int rounding) {
  const std::string text = BCDAccess::Text(*this, std::max(width, 0), decimals, rounding);
  if (!out) return;
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
}

CString CBCD::GetString(int decimals, int rounding) {
  long long width = kTextField;
  const decNumber v = BCDAccess::Load(*this);
  if (IsFinite(v)) {
    // Sign, whole digits and a carry: widen the field rather than cut the
    // whole part of a large value into a wrong number.
    const long long whole = 2 + std::max<long long>(v.digits + v.exponent, 1);
    const long long places = ClampDecimals(decimals);
    if (whole + (places > 0 ? 1 : 0) > kTextField) {
      width = whole + (places > 0 ? 1 + std::min<long long>(places, kTextField) : 0);
    }
  }
  CString text(BCDAccess::Text(*this, width, decimals, rounding));
  text.Trim(' ');
  return text;
}

double CBCD::GetDouble(int decimals, int rounding) {
  const CString text = GetString(decimals, rounding);
  // Past 62 places the 64-character text can never equal the double's text.
  if (decimals <= 0 || decimals > 62) return orv::StrToDoubleC(text);
  // One tenth of the last place, 0.1 to the power decimals + 1.
  const CBCD step(orv::FormatC("1E-%d", decimals + 1).c_str());
  const int mode = rounding == DEC_ROUND_UP ? 1 : rounding == DEC_ROUND_DOWN ? -1 : 0;
  CBCD work = *this;
  for (int attempt = 0; attempt < 5; ++attempt) {
    const double value = orv::StrToDoubleC(work.GetString(decimals, rounding));
    if (CQVariant::DoubleToStr(value, decimals, mode) == text) return value;
    work += step;
  }
  return orv::StrToDoubleC(text);
}

void CBCD::Round(int decimals, int rounding) {
  m_rounding = rounding;
  const decNumber v = BCDAccess::Load(*this);
  if (!IsFinite(v)) return;
  const long long places = std::max(ClampDecimals(decimals), 0LL);
  const long long k = static_cast<long long>(v.digits) + places + v.exponent;
  BCDAccess::Store(*this, RoundAt(v, k, -places, rounding));
}

orv::BCDValue CBCD::GetBCDValue() const {
  orv::BCDValue value;
  std::memcpy(value.bytes_, m_value, sizeof m_value);
  return value;
}
