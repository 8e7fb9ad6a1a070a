#include "QVariant.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "CodePage.h"
#include "NumText.h"

namespace {

// Sizes of the number conversions' work buffers (100 bytes with terminator
// and the appended ".000").
constexpr int kIntTextMax = 99;
constexpr int kDoubleTextMax = 95;

// The leading bytes of text, at most limit and never past its terminator.
std::string LeadingBytes(const char* text, int length, int limit) {
  if (text == nullptr || length <= 0) return std::string();
  const size_t n = strnlen(text, static_cast<size_t>(std::min(length, limit)));
  return std::string(text, n);
}

int Sign(int compare) { return compare < 0 ? -1 : (compare > 0 ? 1 : 0); }

// Splits a text into the part before its trailing run of ASCII digits and
// that run.
size_t TrailingDigitsStart(std::string_view text) {
  size_t pos = text.size();
  while (pos > 0 && text[pos - 1] >= '0' && text[pos - 1] <= '9') --pos;
  return pos;
}

int CompareWithTrailingNumbers(const char* a, const char* b, bool noCase) {
  const std::string_view sa(a ? a : "");
  const std::string_view sb(b ? b : "");
  auto compare = [noCase](std::string_view x, std::string_view y) {
    return Sign(noCase ? orv::MbsCompareNoCase(x, y) : orv::MbsCompare(x, y));
  };
  if (compare(sa, sb) == 0) return 0;
  const size_t cutA = TrailingDigitsStart(sa);
  const size_t cutB = TrailingDigitsStart(sb);
  const int prefix = compare(sa.substr(0, cutA), sb.substr(0, cutB));
  if (prefix != 0) return prefix;
  const std::string digitsA(sa.substr(cutA));
  const std::string digitsB(sb.substr(cutB));
  const int na = CQVariant::StrToInt(digitsA.c_str(), static_cast<int>(digitsA.size()));
  const int nb = CQVariant::StrToInt(digitsB.c_str(), static_cast<int>(digitsB.size()));
  return na > nb ? 1 : (na < nb ? -1 : 0);
}

// Whole seconds of a time value as a 32-bit integer; out-of-range values are
// clamped and NaN reads as 0 rather than being undefined.
int WholeSeconds(double value) {
  const double s = std::floor(value);
  if (std::isnan(s)) return 0;
  if (s <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (s >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(s);
}

CString FromStd(std::string text) { return CString(std::move(text)); }

}  // namespace

// --- Object ---------------------------------------------------------------

CQVariant::CQVariant() : m_type(typeNone), m_value{} { m_value.d = 0.0; }

CQVariant::CQVariant(const CQVariant& other)
    : m_type(other.m_type),
      m_value(other.m_value),
      m_strValue(other.m_strValue),
      m_dateValue(other.m_dateValue) {}

CQVariant::~CQVariant() = default;

CQVariant& CQVariant::operator=(const CQVariant& other) {
  if (this == &other) return *this;
  m_type = other.m_type;
  switch (other.m_type) {
    case typeBool: m_value.b = other.m_value.b; break;
    case typeInt: m_value.i = other.m_value.i; break;
    case typeFloat: m_value.f = other.m_value.f; break;
    case typeDouble: m_value.d = other.m_value.d; break;
    case typeString: m_strValue = other.m_strValue; break;
    case typeDateTime: m_dateValue = other.m_dateValue; break;
    default: break;
  }
  return *this;
}

CQVariant& CQVariant::operator=(bool value) {
  m_type = typeBool;
  m_value.b = value;
  return *this;
}

CQVariant& CQVariant::operator=(int value) {
  m_type = typeInt;
  m_value.i = value;
  return *this;
}

CQVariant& CQVariant::operator=(float value) {
  m_type = typeFloat;
  m_value.f = value;
  return *this;
}

CQVariant& CQVariant::operator=(double value) {
  m_type = typeDouble;
  m_value.d = value;
  return *this;
}

CQVariant& CQVariant::operator=(const CString& value) {
  m_type = typeString;
  m_strValue = value;
  return *this;
}

CQVariant& CQVariant::operator=(const char* value) { return *this = CString(value); }

CQVariant& CQVariant::operator=(const COleDateTime& value) {
  m_type = typeDateTime;
  m_dateValue = value;
  return *this;
}

BOOL CQVariant::operator==(const CQVariant& other) const {
  if (m_type != other.m_type) return FALSE;
  switch (m_type) {
    case typeBool: return m_value.b == other.m_value.b;
    case typeInt: return m_value.i == other.m_value.i;
    case typeFloat: return m_value.f == other.m_value.f;
    case typeDouble: return m_value.d == other.m_value.d;
    case typeString: return orv::MbsCompare(m_strValue.str(), other.m_strValue.str()) == 0;
    case typeDateTime:
      return m_dateValue.GetStatus() == other.m_dateValue.GetStatus() &&
             m_dateValue.m_dt == other.m_dateValue.m_dt;
    default: return FALSE;
  }
}

template <typename T>
static BOOL EqualsValue(const CQVariant& self, const T& value) {
  CQVariant other;
  other = value;
  return self == other;
}

BOOL CQVariant::operator==(bool value) const { return EqualsValue(*this, value); }
BOOL CQVariant::operator==(int value) const { return EqualsValue(*this, value); }
BOOL CQVariant::operator==(float value) const { return EqualsValue(*this, value); }
BOOL CQVariant::operator==(double value) const { return EqualsValue(*this, value); }
BOOL CQVariant::operator==(const CString& value) const { return EqualsValue(*this, value); }
BOOL CQVariant::operator==(const char* value) const { return EqualsValue(*this, CString(value)); }
BOOL CQVariant::operator==(const COleDateTime& value) const { return EqualsValue(*this, value); }

int CQVariant::ChangeType(int /*type*/) { return 0; }

// --- Rounding and number text ----------------------------------------------

double CQVariant::fround(double value, int n, int mode) {
  const double sign = value < 0 ? -1.0 : 1.0;
  if (n >= 0) {
    const double scaled = std::floor(std::fabs(std::pow(10.0, n + 1.0) * value) + 0.01);
    // 2^63: beyond it (and for NaN or infinity) the whole-number step is undefined.
    if (!(scaled < 9223372036854775808.0)) return value;
    const long long v = static_cast<long long>(scaled);
    long long q = v / 10;
    const long long d = v % 10;
    if (mode == 0) {
      if (d >= 5) ++q;
    } else if (mode > 0) {
      if (d != 0) ++q;
    }
    if (n == 0) return static_cast<double>(q) * sign;
    return std::pow(10.0, -n) * static_cast<double>(q) * sign;
  }
  // Past 10^308 the power is infinite; that many places round everything to 0.
  double m = 1.0;
  for (long long k = 0; k < -static_cast<long long>(n) && k < 309; ++k) m *= 10.0;
  const double a = std::fabs(value);
  if (std::isinf(m)) return 0.0 * sign;
  double r;
  if (mode < 0) {
    r = std::floor(a / m);
  } else if (mode == 0) {
    r = std::floor(a / m + 0.5);
  } else {
    r = std::ceil(a / m);
  }
  return r * m * sign;
}

CString CQVariant::DoubleToStr(double value, int n, int mode) {
  double r = fround(value, n, mode);
  // A negative value rounded to zero keeps its sign in fround; its text
  // shows none.
  if (r == 0.0) r = 0.0;
  if (n > 0) return FromStd(orv::FormatC("%.*f", n, r));
  const double whole = std::trunc(r);
  if (whole >= static_cast<double>(INT_MIN) && whole <= static_cast<double>(INT_MAX)) {
    return FromStd(orv::FormatC("%d", static_cast<int>(whole)));
  }
  return FromStd(orv::FormatC("%.0f", whole));
}

void CQVariant::DoubleToStr(double value, char* buffer, int length, int n) {
  std::string text(1, value < 0 ? '-' : ' ');
  text += orv::FormatC("%.*f", std::max(n, 0), std::fabs(value));
  strncopy(buffer, text.c_str(), length);
}

CString CQVariant::IntToStr(int value) { return FromStd(orv::FormatC("%d", value)); }

CString CQVariant::IntToStr(int value, int width) {
  if (width <= 0) return CString();
  width = std::min(width, kIntTextMax);
  const std::string text = orv::FormatC("%*d", width, value);
  return FromStd(text.substr(text.size() - static_cast<size_t>(width)));
}

int CQVariant::StrToInt(const CString& text) { return StrToInt(text, text.GetLength()); }

int CQVariant::StrToInt(const char* text, int length) {
  const std::string work = LeadingBytes(text, length, kIntTextMax);
  if (work.empty()) return 0;
  if (work[0] == '-') {
    const int magnitude = orv::AtoI(work.c_str() + 1);
    return magnitude == INT_MIN ? INT_MAX : -magnitude;
  }
  return orv::AtoI(work.c_str());
}

double CQVariant::StrToDouble(const CString& text) {
  return StrToDouble(text, text.GetLength());
}

double CQVariant::StrToDouble(const char* text, int length) {
  // The original appended "000" (or ".000") before reading. Behind the
  // digits of a number such zeros change nothing; behind an exponent they
  // would multiply it ("1.5e3" read as 1.5e3000), so none are appended.
  const std::string work = LeadingBytes(text, length, kDoubleTextMax);
  if (work.empty()) return 0.0;
  if (work[0] == '-') return -orv::AtoF(work.c_str() + 1);
  return orv::AtoF(work.c_str());
}

void CQVariant::strncopy(char* destination, const char* source, int n) {
  if (destination == nullptr || n < 0) return;
  orv::MbsNCopy(destination, source ? source : "", static_cast<size_t>(n));
  destination[n] = '\0';
}

void CQVariant::float2asc(float value, char* out) {
  static const char kDigits[] = "0123456789ABCDEF";
  unsigned char bytes[sizeof(float)];
  std::memcpy(bytes, &value, sizeof bytes);
  for (size_t k = 0; k < sizeof bytes; ++k) {
    out[2 * k] = kDigits[bytes[k] >> 4];
    out[2 * k + 1] = kDigits[bytes[k] & 0x0F];
  }
}

float CQVariant::asc2float(const char* text) {
  unsigned char bytes[sizeof(float)] = {};
  for (size_t k = 0; k < sizeof bytes && text != nullptr; ++k) {
    bytes[k] = static_cast<unsigned char>(hex2int(text));
    // A short text ends the reading; the missing bytes stay 0.
    if (text[0] == '\0' || text[1] == '\0') break;
    text += 2;
  }
  float value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

int CQVariant::hex2int(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  return hex1int(text[0]) * 16 + hex1int(text[1]);
}

int CQVariant::hex1int(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

CString CQVariant::DoubleToTimeStr(double value) {
  const int s = WholeSeconds(value);
  return FromStd(orv::FormatC("%d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60));
}

CString CQVariant::DoubleToTimeH2Str(double value) {
  const int s = WholeSeconds(value);
  return FromStd(orv::FormatC("%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60));
}

CString CQVariant::DoubleToDatetimeStr(double value) {
  const int s = WholeSeconds(value);
  std::string text;
  if (s / 86400 > 0) text = orv::FormatC("%d ", s / 86400);
  text += orv::FormatC("%d:%02d:%02d", (s % 86400) / 3600, (s % 3600) / 60, s % 60);
  return FromStd(std::move(text));
}

// --- Texts -------------------------------------------------------------------

int CQVariant::Check2Byte1(char c) {
  if (orv::GetACP() != 932) return 0;
  const unsigned char b = static_cast<unsigned char>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

CString CQVariant::MBLeft(const char* text, int n) {
  if (text == nullptr || n <= 0) return CString();
  const size_t length = std::strlen(text);
  if (length <= static_cast<size_t>(n)) return CString(text);
  int taken = 0;
  while (taken < n) {
    if (Check2Byte1(text[taken])) {
      if (n - taken < 2) break;
      taken += 2;
    } else {
      taken += 1;
    }
  }
  return CString(text, taken);
}

int CQVariant::StrCmp(const char* a, const char* b) {
  return CompareWithTrailingNumbers(a, b, false);
}

int CQVariant::StrCmpi(const char* a, const char* b) {
  return CompareWithTrailingNumbers(a, b, true);
}

CString CQVariant::CutLastValue(const char* text) {
  const std::string_view s(text ? text : "");
  return CString(s.substr(0, TrailingDigitsStart(s)));
}

CTime CQVariant::MaxCTime(const CTime& a, const CTime& b) {
  return CTime(std::max(a.GetYear(), b.GetYear()), std::max(a.GetMonth(), b.GetMonth()),
               std::max(a.GetDay(), b.GetDay()), std::max(a.GetHour(), b.GetHour()),
               std::max(a.GetMinute(), b.GetMinute()), std::max(a.GetSecond(), b.GetSecond()),
               -1);
}

namespace {
CString QuotedForCSV(std::string_view s, std::string_view quoteIfAny) {
  if (s.find_first_of(quoteIfAny) == std::string_view::npos) return CString(s);
  std::string quoted = "\"";
  for (char c : s) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return FromStd(std::move(quoted));
}
}  // namespace

CString CQVariant::STRtoCSV(const char* text) {
  // Line breaks are quoted too: an unquoted one would split the CSV row.
  return QuotedForCSV(text ? text : "", ",\"*/\r\n");
}

CString CQVariant::STRtoCSV(const char* text, const char* delimiter) {
  std::string quoteIfAny = ",\"*/\r\n";
  if (delimiter) quoteIfAny += delimiter;
  return QuotedForCSV(text ? text : "", quoteIfAny);
}

CString CQVariant::ExponentialDigit3to2(double value) {
  std::string text = orv::FormatExponent3(value, 12, 3, true);
  if (text.size() >= 3 && text[text.size() - 3] == '0') text.erase(text.size() - 3, 1);
  return FromStd(std::move(text));
}

CString CQVariant::Split(CString& text, char separator) {
  const int pos = text.Find(separator);
  if (pos < 0) {
    CString field = text;
    text.Empty();
    return field;
  }
  CString field = text.Left(pos);
  text = text.Mid(pos + 1);
  return field;
}

void CQVariant::Trim(CString& text) { text.Trim(); }

CString CQVariant::GetDAOSQLQuate(const char* text, int quote) {
  CString result(text);
  result.Replace("'", "''");
  if (quote) result = "'" + result + "'";
  return result;
}

CString CQVariant::LoadStringA(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

int CQVariant::VersionCmp(const char* a, const char* b) {
  CString restA(a);
  CString restB(b);
  restA.Replace('.', ',');
  restB.Replace('.', ',');
  for (;;) {
    Trim(restA);
    Trim(restB);
    if (restA.IsEmpty() && restB.IsEmpty()) return 0;
    CString fieldA = Split(restA, ',');
    CString fieldB = Split(restB, ',');
    Trim(fieldA);
    Trim(fieldB);
    const int na = StrToInt(fieldA);
    const int nb = StrToInt(fieldB);
    if (na > nb) return 1;
    if (na < nb) return -1;
  }
}

void CQVariant::Limit(int& value, int minimum, int maximum, int defaultValue) {
  if (value < minimum || value > maximum) value = defaultValue;
}

// --- Database field values -------------------------------------------------

CString CQVariant::VarToStr(COleVariant value) {
  if (value.IsNull()) return CString();
  value.ChangeType(VT_BSTR);
  return value.strVal;
}

// Fields arrive as code-page text already, so the wide form reads the same.
CString CQVariant::VarToBStr(COleVariant value) { return VarToStr(std::move(value)); }

int CQVariant::VarToInt(COleVariant value) {
  value.ChangeType(VT_I4);
  return static_cast<int>(value.intVal);
}

double CQVariant::VarToDouble(COleVariant value) {
  value.ChangeType(VT_R8);
  return value.dblVal;
}

CString CQVariant::NoNumericStr(int places, int decimals) {
  std::string text(static_cast<size_t>(std::max(places, 0)), '-');
  if (decimals > 0) {
    text += '.';
    text.append(static_cast<size_t>(decimals), '-');
  }
  return FromStd(std::move(text));
}

CString CQVariant::EmptyToNull(const char* text) {
  if (text == nullptr || *text == '\0') return CString("NULL");
  return CString(text);
}

CString CQVariant::NoNumericToNull(const char* text) {
  const std::string_view s(text ? text : "");
  if (s.empty()) return CString(s);
  size_t start = 0;
  if (s.size() > 1 && (s[0] == '+' || s[0] == '-')) start = 1;
  for (size_t k = start; k < s.size(); ++k) {
    if (!((s[k] >= '0' && s[k] <= '9') || s[k] == '.')) return CString("NULL");
  }
  return CString(s);
}
