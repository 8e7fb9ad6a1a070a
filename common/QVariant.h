// CQVariant: a small tagged value and the suite's conversions between numbers
// and text, among them the rounding rule of every displayed, printed, exported
// and stored result (fround). Number text is always C-locale text: a process
// locale with a decimal comma changes nothing here.
#pragma once

#include "OleDateTime.h"
#include "OleVariant.h"
#include "OrvString.h"
#include "OrvTime.h"
#include "OrvTypes.h"

class CQVariant {
 public:
  enum {
    typeNone = 0,
    typeBool = 1,
    typeInt = 2,
    typeFloat = 3,
    typeDouble = 4,
    typeString = 5,
    typeDateTime = 6,
  };

  CQVariant();
  CQVariant(const CQVariant& other);
  virtual ~CQVariant();

  // Each assignment writes the type and the field of the new type only; the
  // other fields keep what they held.
  CQVariant& operator=(const CQVariant& other);
  CQVariant& operator=(bool value);
  CQVariant& operator=(int value);
  CQVariant& operator=(float value);
  CQVariant& operator=(double value);
  CQVariant& operator=(const CString& value);
  // A literal would otherwise convert to bool ahead of CString.
  CQVariant& operator=(const char* value);
  CQVariant& operator=(const COleDateTime& value);

  // 1 when equal, else 0; values of different types are never equal.
  BOOL operator==(const CQVariant& other) const;
  BOOL operator==(bool value) const;
  BOOL operator==(int value) const;
  BOOL operator==(float value) const;
  BOOL operator==(double value) const;
  BOOL operator==(const CString& value) const;
  BOOL operator==(const char* value) const;
  BOOL operator==(const COleDateTime& value) const;

  // Conversion between types is not offered: changes nothing, returns 0.
  int ChangeType(int type);
  int GetType() const { return m_type; }

  // --- Rounding and number text -------------------------------------------
  // Rounds |value| to n decimals (n below 0: to tens, hundreds ...) and keeps
  // the sign. mode 0 rounds half up, below 0 cuts, above 0 rounds up; with
  // n >= 0 only the one digit behind the n-th decimal decides. NaN, infinity
  // and magnitudes whose scaled value leaves the 64-bit range come back
  // unchanged (nothing is left to round at that size).
  static double fround(double value, int n, int mode);
  // fround, then n decimals; n of 0 or less prints a whole number. A rounded
  // value outside the 32-bit range prints in full instead of wrapping.
  static CString DoubleToStr(double value, int n, int mode);
  // Sign character ('-' or blank) and |value| with n decimals by the C
  // library's own rounding (n below 0 counts as 0), copied with strncopy:
  // buffer holds length + 1.
  static void DoubleToStr(double value, char* buffer, int length, int n);
  static CString IntToStr(int value);
  // Right-aligned in width and cut to its rightmost width characters (widths
  // above 99 are taken as 99, the size of the work buffer).
  static CString IntToStr(int value, int width);
  // Texts are read up to 99 (StrToInt) and 95 (StrToDouble) bytes; anything
  // behind is ignored. Non-numbers read as far as they form a number, else 0.
  static int StrToInt(const CString& text);
  static int StrToInt(const char* text, int length);
  static double StrToDouble(const CString& text);
  static double StrToDouble(const char* text, int length);

  // At most n bytes, never a lead byte without its trail byte, the rest of the
  // n bytes zero; destination[n] becomes 0 (destination holds n + 1 bytes).
  static void strncopy(char* destination, const char* source, int n);

  // The float's bytes in memory order as eight upper-case hex digits, no
  // terminator; asc2float reads them back.
  static void float2asc(float value, char* out);
  static float asc2float(const char* text);
  static int hex2int(const char* text);
  static int hex1int(char c);

  // Seconds as h:mm:ss, hh:mm:ss, and [d ]h:mm:ss.
  static CString DoubleToTimeStr(double value);
  static CString DoubleToTimeH2Str(double value);
  static CString DoubleToDatetimeStr(double value);

  // --- Texts -------------------------------------------------------------
  // Nonzero for a lead byte of a double-byte character (code page 932 only).
  static int Check2Byte1(char c);
  static CString MBLeft(const char* text, int n);
  // -1, 0, 1; trailing numbers compare as numbers (A9 < A10, A01 == A1).
  static int StrCmp(const char* a, const char* b);
  static int StrCmpi(const char* a, const char* b);
  static CString CutLastValue(const char* text);
  static CTime MaxCTime(const CTime& a, const CTime& b);
  static CString STRtoCSV(const char* text);
  // The same, also quoting a text that holds the delimiter in use (a tab, a
  // blank, a semicolon), so no delimiter splits a field.
  static CString STRtoCSV(const char* text, const char* delimiter);
  static CString ExponentialDigit3to2(double value);
  static CString Split(CString& text, char separator);
  static void Trim(CString& text);
  static CString GetDAOSQLQuate(const char* text, int quote);
  // Through the module state in force at the call; never switches it.
  static CString LoadStringA(UINT id);
  static int VersionCmp(const char* a, const char* b);
  static void Limit(int& value, int minimum, int maximum, int defaultValue);

  // --- Database field values (conversion errors pass as COleException) ---
  static CString VarToStr(COleVariant value);
  static CString VarToBStr(COleVariant value);
  static int VarToInt(COleVariant value);
  static double VarToDouble(COleVariant value);

  static CString NoNumericStr(int places, int decimals);
  static CString EmptyToNull(const char* text);
  static CString NoNumericToNull(const char* text);

  // The value's fields; only the one of m_type is meaningful.
  int m_type;
  union {
    bool b;
    int i;
    float f;
    double d;
  } m_value;
  CString m_strValue;
  COleDateTime m_dateValue;
};
