#include "NumText.h"

#include <locale.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace orv {
namespace {

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace

CLocaleScope::CLocaleScope() : previous_(uselocale(CLocale())) {}
CLocaleScope::~CLocaleScope() { uselocale(static_cast<locale_t>(previous_)); }

std::string VFormatC(const char* format, va_list args) {
  CLocaleScope scope;
  char small[256];
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::vector<char> big(static_cast<size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), format, args);
  return std::string(big.data(), static_cast<size_t>(n));
}

std::string FormatC(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = VFormatC(format, args);
  va_end(args);
  return out;
}

double StrToDoubleC(const char* text, const char** end) {
  char* stop = nullptr;
  double value = strtod_l(text, &stop, CLocale());
  if (end) *end = stop;
  return value;
}

const char* ScanDecimal(const char* text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  int digits = 0;
  while (digit(*p)) ++p, ++digits;
  if (*p == '.') {
    ++p;
    while (digit(*p)) ++p, ++digits;
  }
  if (digits == 0) return text;
  if (*p == 'e' || *p == 'E') {
    const char* e = p + 1;
    if (*e == '+' || *e == '-') ++e;
    if (digit(*e)) {
      while (digit(*e)) ++e;
      p = e;
    }
  }
  return p;
}

double AtoF(const char* text) {
  if (!text) return 0.0;
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const char* end = ScanDecimal(text);
  if (end == text) return 0.0;
  // strtod reads exactly the decimal number, nothing the scan did not take.
  return strtod_l(std::string(text, end).c_str(), nullptr, CLocale());
}

long long AtoLL(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  unsigned long long value = 0;
  bool overflow = false;
  while (*p >= '0' && *p <= '9') {
    if (value > (ULLONG_MAX - 9) / 10) overflow = true;
    if (!overflow) value = value * 10 + static_cast<unsigned>(*p - '0');
    ++p;
  }
  if (overflow || value > static_cast<unsigned long long>(LLONG_MAX))
    return negative ? LLONG_MIN : LLONG_MAX;
  long long v = static_cast<long long>(value);
  return negative ? -v : v;
}

int AtoI(const char* text) {
  long long v = AtoLL(text);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

long StrToLongC(const char* text, const char** end, int base) {
  char* stop = nullptr;
  long value = strtol_l(text, &stop, base, CLocale());
  if (end) *end = stop;
  return value;
}

std::string FormatExponent3(double value, int width, int precision, bool upper,
                            const char* flags) {
  std::string fmt = "%";
  fmt += flags ? flags : "";
  fmt += "." + std::to_string(precision < 0 ? 6 : precision) + (upper ? "E" : "e");
  std::string text;
  {
    CLocaleScope scope;
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, fmt.c_str(), value);
    text = buffer;
  }
  // Widen a two-digit exponent to three digits: the C library writes at least
  // two, the original runtime always three.
  if (std::isfinite(value)) {
    size_t e = text.find_last_of(upper ? 'E' : 'e');
    if (e != std::string::npos && e + 1 < text.size()) {
      size_t digits = text.size() - (e + 2);
      if (digits == 2) text.insert(e + 2, "0");
    }
  }
  bool left = flags && std::strchr(flags, '-');
  bool zero = flags && std::strchr(flags, '0') && !left;
  if (static_cast<int>(text.size()) < width) {
    size_t pad = static_cast<size_t>(width) - text.size();
    if (left) {
      text.append(pad, ' ');
    } else if (zero && std::isfinite(value)) {
      size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+' || text[0] == ' ')) ? 1 : 0;
      text.insert(at, pad, '0');
    } else {
      text.insert(0, pad, ' ');
    }
  }
  return text;
}

}  // namespace orv
