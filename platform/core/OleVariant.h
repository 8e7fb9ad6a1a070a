// COleVariant: the tagged value that database fields arrive in (null,
// integers, doubles, texts, dates, booleans, currency as a double), with the
// conversions the suite asks of it. A conversion that cannot be made throws
// COleException.
#pragma once

#include <cstdint>
#include <exception>

#include "OleDateTime.h"
#include "OrvString.h"

typedef unsigned short VARTYPE;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_NULL = 1;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R4 = 4;
constexpr VARTYPE VT_R8 = 5;
constexpr VARTYPE VT_CY = 6;
constexpr VARTYPE VT_DATE = 7;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_UI1 = 17;
constexpr VARTYPE VT_I8 = 20;

// A failed conversion; m_sc is the status code of the failure.
class COleException : public std::exception {
 public:
  explicit COleException(long sc) : m_sc(sc) {}
  const char* what() const noexcept override { return "COleException"; }
  long m_sc;
};
constexpr long DISP_E_TYPEMISMATCH = static_cast<long>(0x80020005L);
constexpr long DISP_E_OVERFLOW = static_cast<long>(0x8002000AL);

class COleVariant {
 public:
  COleVariant() = default;  // VT_EMPTY
  COleVariant(const COleVariant&) = default;
  COleVariant& operator=(const COleVariant&) = default;
  COleVariant(short value, VARTYPE vt = VT_I2);  // VT_I2 or VT_BOOL
  // VT_I4, VT_BOOL or VT_I8 (std::int64_t is a long on this system); for the
  // others a value beyond 32 bits throws DISP_E_OVERFLOW.
  COleVariant(long value, VARTYPE vt = VT_I4);
  COleVariant(int value) : COleVariant(static_cast<long>(value)) {}  // NOLINT
  COleVariant(long long value, VARTYPE vt);                           // VT_I8
  COleVariant(BYTE value);                                            // NOLINT VT_UI1
  COleVariant(float value);                                           // NOLINT VT_R4
  COleVariant(double value, VARTYPE vt = VT_R8);                      // VT_R8 or VT_CY
  COleVariant(const char* text);                                      // NOLINT VT_BSTR
  COleVariant(const CString& text);                                   // NOLINT VT_BSTR
  COleVariant(const COleDateTime& date);                              // NOLINT VT_DATE
  static COleVariant Null();

  VARTYPE Type() const { return vt; }
  bool IsNull() const { return vt == VT_NULL; }
  bool IsEmpty() const { return vt == VT_EMPTY; }
  void Clear() { *this = COleVariant(); }

  // Changes the value to the type in place; throws COleException when the
  // value cannot be converted (a text that is no number, an overflow).
  // Numbers become text in the C locale with up to 15 significant digits (7
  // for VT_R4, "%G" style); a date becomes "YYYY/MM/DD HH:MM:SS" (its date or
  // time alone when the other part is zero); a boolean becomes "True"/"False"
  // and reads from them (case ignored) or from a number text.
  // Text to number: the whole text (blanks around it allowed) must be a
  // decimal number in the C locale, else DISP_E_TYPEMISMATCH. Text to date:
  // COleDateTime::ParseDateTime's forms. Non-integers round half to even on
  // the way to an integer type; a value outside the target's range gives
  // DISP_E_OVERFLOW (true, stored as -1, does not fit VT_UI1). VT_EMPTY
  // converts to 0, false or ""; VT_NULL converts to nothing. VT_CY keeps four
  // decimals. Other target types give DISP_E_TYPEMISMATCH.
  void ChangeType(VARTYPE type);

  // Values as stored (valid for the matching vt only).
  VARTYPE vt = VT_EMPTY;
  std::int64_t intVal = 0;  // VT_I2, VT_I4, VT_I8, VT_UI1, VT_BOOL (-1 true, 0 false)
  double dblVal = 0.0;      // VT_R4, VT_R8, VT_CY, VT_DATE
  CString strVal;           // VT_BSTR, code-page text
};

bool operator==(const COleVariant& a, const COleVariant& b);
