// CBCD: a decimal number of at most 15 significant digits, for the
// calculations where doubles would show binary rounding errors (statistics of
// decimal results, fixed-point texts). The arithmetic is the decNumber
// library's, in one context: 15 digits, exponents -383 to 384, rounding half
// up, no traps (nothing ever raises a signal), clamping on.
//
// This header does not include decNumber, so callers need neither its include
// path nor its DECNUMDIGITS setting; the value is kept as opaque bytes.
#pragma once

#include <cstddef>

#include "OrvString.h"

class CBCD;

namespace orv {

struct BCDAccess;

// The rounding modes, numbered as decNumber's enum rounding numbers them, so
// DEC_ROUND_HALF_UP and kRoundHalfUp pass alike.
enum BCDRounding : int {
  kRoundCeiling = 0,
  kRoundUp = 1,  // away from zero
  kRoundHalfUp = 2,
  kRoundHalfEven = 3,
  kRoundHalfDown = 4,
  kRoundDown = 5,  // toward zero
  kRoundFloor = 6,
};

// A decNumber of the caller's translation unit (whatever DECNUMDIGITS it
// chose, as long as it holds 15 digits).
template <typename T>
concept DecNumberLike = requires(const T& n) {
  n.digits;
  n.exponent;
  n.bits;
  n.lsu[0];
};

// Bytes of a decNumber of 15 digits; BCD.cpp checks it against the library.
inline constexpr std::size_t kBCDValueBytes = 20;

// What CBCD::GetBCDValue answers: the value, converted to the caller's
// decNumber on assignment (decNumber d = x.GetBCDValue();).
class BCDValue {
 public:
  template <DecNumberLike T>
  operator T() const {  // NOLINT: stands for the decNumber it converts to
    static_assert(sizeof(T) >= kBCDValueBytes, "the decNumber must hold 15 digits");
    T out;
    CopyTo(&out, sizeof out);
    return out;
  }

 private:
  friend class ::CBCD;
  void CopyTo(void* out, std::size_t size) const;
  alignas(4) unsigned char bytes_[kBCDValueBytes] = {};
};

}  // namespace orv

class CBCD {
 public:
  // 0 with rounding half up.
  CBCD();
  // decNumber's conversion: text that is not a number gives NaN (leading or
  // trailing blanks included); more than 15 digits are rounded.
  CBCD(const char* text);  // NOLINT: operands of text convert as in the framework
  CBCD(int value);         // NOLINT: likewise integers
  // A double would turn into an int on the way; say which text is meant.
  CBCD(double) = delete;
  template <orv::DecNumberLike T>
  CBCD(const T& value) : CBCD() {  // NOLINT: as the text and int constructors
    SetDecNumber(&value);
  }
  CBCD(const CBCD&) = default;
  CBCD& operator=(const CBCD&) = default;
  ~CBCD() = default;

  // Results are computed with this number's rounding and carry rounding half
  // up; the operand may be another number, a text, an int or a decNumber.
  CBCD operator+(const CBCD& operand) const;
  CBCD operator-(const CBCD& operand) const;
  CBCD operator*(const CBCD& operand) const;
  // x / 0 is an infinity, 0 / 0 NaN.
  CBCD operator/(const CBCD& operand) const;
  // This number becomes the result, so its rounding is half up again.
  CBCD& operator+=(const CBCD& operand);
  CBCD& operator-=(const CBCD& operand);
  CBCD& operator*=(const CBCD& operand);
  CBCD& operator/=(const CBCD& operand);

  // Numeric comparison (0, 0.0 and 0.00 are equal). A NaN compares unequal
  // to everything, itself included; every ordering with it is false.
  bool operator==(const CBCD& operand) const;
  bool operator!=(const CBCD& operand) const;
  bool operator<(const CBCD& operand) const;
  bool operator<=(const CBCD& operand) const;
  bool operator>(const CBCD& operand) const;
  bool operator>=(const CBCD& operand) const;

  // 1.0 multiplied n times by this number, rounding at each step.
  CBCD operator^(unsigned int n) const;

  static CBCD SquareRoot(CBCD value);

  // Fixed-point text with `decimals` places, right-aligned in a field of
  // width characters and cut to width when longer; out holds width + 1
  // bytes. The rounding becomes this number's until it is assigned again.
  // Infinities and NaN read "Infinity", "-Infinity" and "NaN".
  void GetString(char* out, int width, int decimals, int rounding);
  // The same text in a field of 64, blanks trimmed. A value whose whole
  // part does not fit in 64 characters keeps all its digits.
  CString GetString(int decimals, int rounding);
  // The double whose text under the result rounding rule (CQVariant::
  // DoubleToStr) is this number's text with those decimals.
  double GetDouble(int decimals, int rounding);
  // Rounds the value in place to `decimals` places (below 0 counts as 0).
  void Round(int decimals, int rounding);

  orv::BCDValue GetBCDValue() const;

 private:
  friend struct orv::BCDAccess;
  void SetDecNumber(const void* number);

  // A decNumber of 15 digits; copied in and out of the library's type.
  alignas(4) unsigned char m_value[orv::kBCDValueBytes];
  int m_rounding;
};
