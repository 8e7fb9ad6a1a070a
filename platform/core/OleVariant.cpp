#include "OleVariant.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "NumText.h"

namespace {

// Day numbers just outside the date range (years 100 to 9999).
constexpr double kDateLow = -657435.0;
constexpr double kDateHigh = 2958466.0;
// Currency is a 64-bit count of ten-thousandths.
constexpr double kCurrencyLimit = 922337203685477.5807;

[[noreturn]] void Fail(long sc) { throw COleException(sc); }

bool IsIntegerType(VARTYPE vt) {
  return vt == VT_I2 || vt == VT_I4 || vt == VT_I8 || vt == VT_UI1 || vt == VT_BOOL;
}

bool IsFloatingType(VARTYPE vt) {
  return vt == VT_R4 || vt == VT_R8 || vt == VT_CY || vt == VT_DATE;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Trimmed(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// A number text: optional sign, digits with at most one decimal point (at
// least one digit), optional exponent. Nothing else, so no "inf", "nan" or hex.
struct NumberText {
  double value = 0.0;
  bool integral = false;  // sign and digits only
  bool fitsInt64 = false;
  std::int64_t intValue = 0;
};

bool ParseNumber(const std::string& raw, NumberText& out) {
  const std::string text = Trimmed(raw);
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  while (i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point))) {
    if (text[i] == '.')
      point = true;
    else
      ++digits;
    ++i;
  }
  if (digits == 0) return false;
  bool exponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    exponent = true;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  if (i != text.size()) return false;
  out.value = orv::StrToDoubleC(text.c_str());
  out.integral = !point && !exponent;
  if (out.integral) {
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    out.fitsInt64 = errno != ERANGE;
    out.intValue = value;
  }
  return true;
}

// Half to even, as the system's variant conversion rounds.
double RoundHalfEven(double value) {
  const double low = std::floor(value);
  const double diff = value - low;
  if (diff > 0.5) return low + 1.0;
  if (diff < 0.5) return low;
  return std::fmod(low, 2.0) == 0.0 ? low : low + 1.0;
}

std::int64_t IntegerFromDouble(double value, std::int64_t lo, std::int64_t hi) {
  if (std::isnan(value)) Fail(DISP_E_OVERFLOW);
  const double rounded = RoundHalfEven(value);
  // 2^63 is exact as a double; every double below it converts without loss.
  if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0)
    Fail(DISP_E_OVERFLOW);
  const auto result = static_cast<std::int64_t>(rounded);
  if (result < lo || result > hi) Fail(DISP_E_OVERFLOW);
  return result;
}

std::int64_t ToInteger(const COleVariant& v, std::int64_t lo, std::int64_t hi) {
  if (v.vt == VT_EMPTY) return 0;
  if (IsIntegerType(v.vt)) {
    if (v.intVal < lo || v.intVal > hi) Fail(DISP_E_OVERFLOW);
    return v.intVal;
  }
  if (IsFloatingType(v.vt)) return IntegerFromDouble(v.dblVal, lo, hi);
  if (v.vt == VT_BSTR) {
    NumberText number;
    if (!ParseNumber(v.strVal.str(), number)) Fail(DISP_E_TYPEMISMATCH);
    if (number.integral) {
      if (!number.fitsInt64 || number.intValue < lo || number.intValue > hi)
        Fail(DISP_E_OVERFLOW);
      return number.intValue;
    }
    if (std::isinf(number.value)) Fail(DISP_E_OVERFLOW);
    return IntegerFromDouble(number.value, lo, hi);
  }
  Fail(DISP_E_TYPEMISMATCH);
}

double ToDouble(const COleVariant& v) {
  if (v.vt == VT_EMPTY) return 0.0;
  if (IsIntegerType(v.vt)) return static_cast<double>(v.intVal);
  if (IsFloatingType(v.vt)) return v.dblVal;
  if (v.vt == VT_BSTR) {
    NumberText number;
    if (!ParseNumber(v.strVal.str(), number)) Fail(DISP_E_TYPEMISMATCH);
    if (std::isinf(number.value)) Fail(DISP_E_OVERFLOW);
    return number.value;
  }
  Fail(DISP_E_TYPEMISMATCH);
}

// ASCII only: the process locale must not decide what "true" reads as.
bool EqualsNoCase(const std::string& text, const char* word) {
  const size_t n = std::strlen(word);
  if (text.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    char w = word[i];
    if (w >= 'A' && w <= 'Z') w = static_cast<char>(w - 'A' + 'a');
    if (c != w) return false;
  }
  return true;
}

bool ToBool(const COleVariant& v) {
  if (v.vt == VT_BSTR) {
    const std::string text = Trimmed(v.strVal.str());
    if (EqualsNoCase(text, "True")) return true;
    if (EqualsNoCase(text, "False")) return false;
  }
  if (v.vt == VT_EMPTY) return false;
  if (IsIntegerType(v.vt)) return v.intVal != 0;
  return ToDouble(v) != 0.0;
}

std::string NumberToText(double value, const char* format) {
  if (value == 0.0) value = 0.0;  // no "-0"
  return orv::FormatC(format, value);
}

CString ToText(const COleVariant& v) {
  switch (v.vt) {
    case VT_EMPTY:
      return CString();
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_UI1:
      return CString(orv::FormatC("%lld", static_cast<long long>(v.intVal)));
    case VT_BOOL:
      return CString(v.intVal != 0 ? "True" : "False");
    case VT_R4:
      return CString(NumberToText(v.dblVal, "%.7G"));
    case VT_R8:
    case VT_CY:
      return CString(NumberToText(v.dblVal, "%.15G"));
    case VT_DATE: {
      const COleDateTime date(v.dblVal);
      if (date.GetYear() < 0) Fail(DISP_E_OVERFLOW);
      return date.Format();
    }
    default:
      Fail(DISP_E_TYPEMISMATCH);
  }
}

}  // namespace

COleVariant::COleVariant(short value, VARTYPE type) : vt(VT_I2), intVal(value) {
  if (type != VT_I2) ChangeType(type);
}

COleVariant::COleVariant(long value, VARTYPE type) : vt(VT_I8), intVal(value) {
  if (type == VT_I8) return;
  // A long of this system may hold more than the 32 bits of the stored type.
  if (value < INT32_MIN || value > INT32_MAX) Fail(DISP_E_OVERFLOW);
  vt = VT_I4;
  if (type != VT_I4) ChangeType(type);
}

COleVariant::COleVariant(long long value, VARTYPE type)
    : vt(VT_I8), intVal(static_cast<std::int64_t>(value)) {
  if (type != VT_I8) ChangeType(type);
}

COleVariant::COleVariant(BYTE value) : vt(VT_UI1), intVal(value) {}

COleVariant::COleVariant(float value) : vt(VT_R4), dblVal(value) {}

COleVariant::COleVariant(double value, VARTYPE type) : vt(VT_R8), dblVal(value) {
  if (type != VT_R8) ChangeType(type);
}

COleVariant::COleVariant(const char* text) : vt(VT_BSTR), strVal(text) {}

COleVariant::COleVariant(const CString& text) : vt(VT_BSTR), strVal(text) {}

COleVariant::COleVariant(const COleDateTime& date) : vt(VT_DATE), dblVal(date.m_dt) {}

COleVariant COleVariant::Null() {
  COleVariant v;
  v.vt = VT_NULL;
  return v;
}

void COleVariant::ChangeType(VARTYPE type) {
  if (type == vt) return;
  if (vt == VT_NULL) Fail(DISP_E_TYPEMISMATCH);
  COleVariant result;
  result.vt = type;
  switch (type) {
    case VT_I2:
      result.intVal = ToInteger(*this, INT16_MIN, INT16_MAX);
      break;
    case VT_I4:
      result.intVal = ToInteger(*this, INT32_MIN, INT32_MAX);
      break;
    case VT_I8:
      result.intVal = ToInteger(*this, INT64_MIN, INT64_MAX);
      break;
    case VT_UI1:
      result.intVal = ToInteger(*this, 0, 255);
      break;
    case VT_BOOL:
      result.intVal = ToBool(*this) ? -1 : 0;
      break;
    case VT_R4: {
      const double value = ToDouble(*this);
      if (std::fabs(value) > FLT_MAX) Fail(DISP_E_OVERFLOW);
      result.dblVal = static_cast<float>(value);
      break;
    }
    case VT_R8:
      result.dblVal = ToDouble(*this);
      break;
    case VT_CY: {
      const double value = ToDouble(*this);
      if (!(std::fabs(value) <= kCurrencyLimit)) Fail(DISP_E_OVERFLOW);
      result.dblVal = RoundHalfEven(value * 10000.0) / 10000.0;
      break;
    }
    case VT_DATE: {
      if (vt == VT_BSTR) {
        COleDateTime date;
        if (!date.ParseDateTime(strVal)) Fail(DISP_E_TYPEMISMATCH);
        result.dblVal = date.m_dt;
        break;
      }
      const double value = ToDouble(*this);
      if (!(value > kDateLow && value < kDateHigh)) Fail(DISP_E_OVERFLOW);
      result.dblVal = value;
      break;
    }
    case VT_BSTR:
      result.strVal = ToText(*this);
      break;
    default:
      Fail(DISP_E_TYPEMISMATCH);
  }
  *this = result;
}

bool operator==(const COleVariant& a, const COleVariant& b) {
  if (a.vt != b.vt) return false;
  switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR:
      return a.strVal == b.strVal;
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return a.dblVal == b.dblVal;
    default:
      return a.intVal == b.intVal;
  }
}
