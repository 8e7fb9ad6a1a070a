#include "DPUWFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Width and precision digits beyond this are ignored: a format never needs
// more, and the count must not overflow.
constexpr int kMaxFieldDigits = 100000;
constexpr int kDefaultTextPrecision = 10000;

struct Directive {
  bool left = false;
  bool plus = false;
  bool blank = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1: none given
  bool half = false;   // "h"
};

// Digits '0'-'9' of a value and the decimal exponent of the first digit.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// Brings a finite magnitude into [1, 10) and counts the decimal exponent.
void Normalise(double& v, int& exponent) {
  exponent = 0;
  if (v == 0.0) return;
  if (v >= 10.0) {
    while (v >= 1e11) {
      v *= 1e-10;
      exponent += 10;
    }
    while (v >= 10.0) {
      v *= 0.1;
      ++exponent;
    }
  } else {
    while (v <= 1e-10) {
      v *= 1e10;
      exponent -= 10;
    }
    while (v < 1.0) {
      v *= 10.0;
      --exponent;
    }
  }
}

// Produces count digits one by one from a normalised value; the value left
// after the last digit decides the rounding. A carry out of the first digit
// makes it 1 and raises the exponent (then keepCount keeps the digit count).
Digits MakeDigits(double v, int exponent, int count, bool keepCount) {
  Digits out;
  out.exponent = exponent;
  if (count < 0) return out;  // every wanted digit lies before the first one
  out.digits.reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i < count; ++i) {
    const int digit = std::min(static_cast<int>(v), 9);
    out.digits.push_back(static_cast<char>('0' + digit));
    v = (v - digit) * 10.0;
  }
  if (v >= 5.0) {
    int i = count - 1;
    while (i >= 0 && out.digits[i] == '9') out.digits[i--] = '0';
    if (i >= 0) {
      ++out.digits[i];
    } else {
      out.digits.insert(out.digits.begin(), '1');
      ++out.exponent;
      if (keepCount) out.digits.pop_back();
    }
  }
  return out;
}

// f-style text of a finite magnitude with the given decimals.
std::string FixedText(double magnitude, int decimals, bool alternate) {
  double v = magnitude;
  int exponent = 0;
  Normalise(v, exponent);
  const Digits d = MakeDigits(v, exponent, exponent + 1 + decimals, false);
  auto at = [&](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < d.digits.size() ? d.digits[index] : '0';
  };
  std::string text;
  if (d.exponent >= 0) {
    for (int i = 0; i <= d.exponent; ++i) text.push_back(at(i));
  } else {
    text.push_back('0');
  }
  if (decimals > 0 || alternate) text.push_back('.');
  for (int j = 1; j <= decimals; ++j) text.push_back(at(d.exponent + j));
  return text;
}

std::string ExponentText(int exponent, bool upper) {
  std::string text(1, upper ? 'E' : 'e');
  text.push_back(exponent < 0 ? '-' : '+');
  const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < 2) text.push_back('0');
  return text + digits;
}

// e-style text: one digit, the point, decimals digits and the exponent.
std::string ScientificText(double magnitude, int decimals, bool alternate, bool upper) {
  double v = magnitude;
  int exponent = 0;
  Normalise(v, exponent);
  const Digits d = MakeDigits(v, exponent, 1 + decimals, true);
  std::string text(1, d.digits[0]);
  if (decimals > 0 || alternate) text.push_back('.');
  text.append(d.digits, 1, std::string::npos);
  return text + ExponentText(d.exponent, upper);
}

// g-style: e-style when the exponent (after rounding to the precision) is
// below -4 or not below the precision, else f-style; trailing zeros and a
// trailing point go unless "#" is given.
std::string GeneralText(double magnitude, int precision, bool alternate, bool upper) {
  if (precision == 0) precision = 1;
  double v = magnitude;
  int exponent = 0;
  Normalise(v, exponent);
  const int rounded = MakeDigits(v, exponent, precision, true).exponent;
  std::string text;
  std::string exponentPart;
  if (rounded < -4 || rounded >= precision) {
    text = ScientificText(magnitude, precision - 1, alternate, upper);
    const std::size_t e = text.find(upper ? 'E' : 'e');
    exponentPart = text.substr(e);
    text.erase(e);
  } else {
    text = FixedText(magnitude, precision - 1 - rounded, alternate);
  }
  if (!alternate && text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text + exponentPart;
}

std::string IntegerDigits(std::uint64_t value, unsigned base, bool upper) {
  const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string digits;
  do {
    digits.push_back(symbols[value % base]);
    value /= base;
  } while (value);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

class Writer {
 public:
  Writer(DPUWOutput output, void* data) : output_(output), data_(data) {}
  void Put(char16_t ch) {
    output_(ch, data_);
    ++count_;
  }
  void Put(const std::string& text) {
    for (char c : text) Put(static_cast<char16_t>(static_cast<unsigned char>(c)));
  }
  void Repeat(char16_t ch, int n) {
    for (int i = 0; i < n; ++i) Put(ch);
  }
  // A number: prefix (sign, "0x") and body, padded to the width.
  void Padded(const Directive& dir, const std::string& prefix, const std::string& body, bool stars,
              bool zeroAllowed) {
    const int length = static_cast<int>(prefix.size() + body.size());
    if (stars && dir.width > 0 && length > dir.width) {
      Repeat(u'*', dir.width);
      return;
    }
    const int pad = std::max(dir.width - length, 0);
    if (dir.left) {
      Put(prefix);
      Put(body);
      Repeat(u' ', pad);
    } else if (dir.zero && zeroAllowed) {
      Put(prefix);
      Repeat(u'0', pad);
      Put(body);
    } else {
      Repeat(u' ', pad);
      Put(prefix);
      Put(body);
    }
  }
  int Count() const { return count_; }

 private:
  DPUWOutput output_;
  void* data_;
  int count_ = 0;
};

std::string SignOf(bool negative, const Directive& dir) {
  if (negative) return "-";
  if (dir.plus) return "+";
  if (dir.blank) return " ";
  return "";
}

int ReadNumber(const char16_t*& f) {
  int value = 0;
  while (*f >= u'0' && *f <= u'9') {
    if (value < kMaxFieldDigits) value = value * 10 + (*f - u'0');
    ++f;
  }
  return std::min(value, kMaxFieldDigits);
}

void FormatInteger(Writer& w, const Directive& dir, char16_t conversion, va_list& args) {
  bool negative = false;
  std::uint64_t magnitude = 0;
  unsigned base = 10;
  bool upper = false;
  std::string prefix;
  switch (conversion) {
    case u'd':
    case u'i': {
      std::int64_t value = va_arg(args, int);
      if (dir.half) value = static_cast<std::int16_t>(value);
      negative = value < 0;
      magnitude = static_cast<std::uint64_t>(negative ? -value : value);
      break;
    }
    case u'p':
      magnitude = reinterpret_cast<std::uintptr_t>(va_arg(args, void*));
      base = 16;
      upper = true;
      break;
    default: {
      std::uint64_t value = va_arg(args, unsigned int);
      if (dir.half) value = static_cast<std::uint16_t>(value);
      magnitude = value;
      base = conversion == u'o' ? 8 : conversion == u'u' ? 10 : 16;
      upper = conversion == u'X';
      break;
    }
  }
  std::string digits = IntegerDigits(magnitude, base, upper);
  if (dir.precision > static_cast<int>(digits.size())) {
    digits.insert(0, static_cast<std::size_t>(dir.precision) - digits.size(), '0');
  }
  if (conversion == u'd' || conversion == u'i') {
    prefix = SignOf(negative, dir);
  } else if (dir.alternate && digits[0] != '0') {
    if (conversion == u'o') prefix = "0";
    if (conversion == u'x') prefix = "0x";
    if (conversion == u'X') prefix = "0X";
  }
  w.Padded(dir, prefix, digits, true, dir.precision < 0);
}

void FormatDouble(Writer& w, const Directive& dir, char16_t conversion, va_list& args) {
  const double value = va_arg(args, double);
  const bool upper = conversion == u'E' || conversion == u'G';
  const bool stars = conversion == u'f';
  const std::string sign = SignOf(std::signbit(value) && !std::isnan(value), dir);
  if (!std::isfinite(value)) {
    // The digit loop needs a finite value; these print as the C library does.
    std::string body = std::isnan(value) ? "nan" : "inf";
    if (upper) std::transform(body.begin(), body.end(), body.begin(), ::toupper);
    w.Padded(dir, sign, body, stars, false);
    return;
  }
  const double magnitude = std::fabs(value);
  const int precision = dir.precision < 0 ? 6 : dir.precision;
  std::string body;
  switch (conversion) {
    case u'f':
      body = FixedText(magnitude, precision, dir.alternate);
      break;
    case u'e':
    case u'E':
      body = ScientificText(magnitude, precision, dir.alternate, upper);
      break;
    default:
      body = GeneralText(magnitude, precision, dir.alternate, upper);
      break;
  }
  w.Padded(dir, sign, body, stars, true);
}

void FormatText(Writer& w, const Directive& dir, va_list& args) {
  const char16_t* text = va_arg(args, const char16_t*);
  std::u16string body;
  if (!text) {
    body = u"(null pointer)";
  } else {
    const int limit = dir.precision < 0 ? kDefaultTextPrecision : dir.precision;
    for (int i = 0; i < limit && text[i]; ++i) body.push_back(text[i]);
  }
  const int length = static_cast<int>(body.size());
  if (dir.width > 0 && length > dir.width) {
    w.Repeat(u'*', dir.width);
    return;
  }
  const int pad = std::max(dir.width - length, 0);
  if (!dir.left) w.Repeat(u' ', pad);
  for (char16_t ch : body) w.Put(ch);
  if (dir.left) w.Repeat(u' ', pad);
}

}  // namespace

int DPUWFormat(const char16_t* format, DPUWOutput output, void* data, va_list args) {
  Writer w(output, data);
  const char16_t* f = format ? format : u"";
  va_list list;
  va_copy(list, args);
  while (*f) {
    if (*f != u'%') {
      w.Put(*f++);
      continue;
    }
    ++f;
    if (*f == u'%') {
      w.Put(u'%');
      ++f;
      continue;
    }
    Directive dir;
    for (;; ++f) {
      if (*f == u'-') {
        dir.left = true;
      } else if (*f == u'+') {
        dir.plus = true;
      } else if (*f == u' ') {
        dir.blank = true;
      } else if (*f == u'#') {
        dir.alternate = true;
      } else if (*f == u'0') {
        dir.zero = true;
      } else {
        break;
      }
    }
    dir.width = ReadNumber(f);
    if (*f == u'.') {
      ++f;
      dir.precision = ReadNumber(f);
    }
    if (*f == u'h') {
      dir.half = true;
      ++f;
    } else if (*f == u'l' || *f == u'L') {
      ++f;
    }
    const char16_t conversion = *f;
    if (conversion == 0) {
      w.Put("???");
      break;
    }
    ++f;
    switch (conversion) {
      case u'd':
      case u'i':
      case u'u':
      case u'o':
      case u'x':
      case u'X':
      case u'p':
        FormatInteger(w, dir, conversion, list);
        break;
      case u'f':
      case u'e':
      case u'E':
      case u'g':
      case u'G':
        FormatDouble(w, dir, conversion, list);
        break;
      case u's':
        FormatText(w, dir, list);
        break;
      default:
        w.Put("???");
        break;
    }
  }
  va_end(list);
  return w.Count();
}

void DPUWPutChar(char16_t ch, void* cursor) {
  auto* c = static_cast<DPUWPutCursor*>(cursor);
  if (c->next < c->end) *c->next++ = ch;
}

int DPUWVSPrintf(char16_t* buffer, std::size_t size, const char16_t* format, va_list args) {
  if (!buffer || size == 0) return 0;
  DPUWPutCursor cursor{buffer, buffer + size - 1};
  DPUWFormat(format, DPUWPutChar, &cursor, args);
  *cursor.next = 0;
  return static_cast<int>(cursor.next - buffer);
}
