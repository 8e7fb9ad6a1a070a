// Number text independent of the process locale. GTK and other libraries set a
// locale at start-up; stored and printed numbers must not follow it, so every
// conversion here works in the C locale.
#pragma once

#include <cstdarg>
#include <string>

#include "OrvTypes.h"

namespace orv {

// printf-style formatting in the C locale.
std::string FormatC(const char* format, ...) ORV_PRINTF_FORMAT(1, 2);
std::string VFormatC(const char* format, va_list args);

// strtod in the C locale; *end (when given) points behind the text read.
double StrToDoubleC(const char* text, const char** end = nullptr);
// The decimal number that begins at text: [sign] digits [. digits]
// [e [sign] digits], with digits on at least one side of the point; an
// exponent mark without digits is not part of it. Answers where the number
// ends, text itself when none begins there.
const char* ScanDecimal(const char* text);
// atof of a decimal number: leading blanks skipped, then as far as the text
// forms a decimal number (ScanDecimal); 0 when none is readable. Texts such
// as "nan", "inf" or "0x10" are no decimal numbers: they read as 0 (the
// last as far as its "0").
double AtoF(const char* text);
// atoi/atol: leading blanks and a sign, then digits up to the first other
// character; 0 when nothing is readable. Values beyond 32 bits wrap as the
// original runtime's did not define; they are clamped here.
int AtoI(const char* text);
long long AtoLL(const char* text);
// strtol in the C locale with a base (0, 10 or 16 as the callers use).
long StrToLongC(const char* text, const char** end, int base);

// The original C runtime printed "%E"/"%e" with a three-digit exponent
// (1.235E+005). Formats value with the given width, precision and case in that
// form; flags may hold '-', '+', ' ', '0' as in printf.
std::string FormatExponent3(double value, int width, int precision, bool upper,
                            const char* flags = "");

// RAII: the calling thread works in the C locale while the object lives.
class CLocaleScope {
 public:
  CLocaleScope();
  ~CLocaleScope();
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  void* previous_;
};

}  // namespace orv
