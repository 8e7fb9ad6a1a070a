// The UTF-16 text of the control unit's records, the plain UTF-16 text
// functions the card layers use, and the placeholder text of a number that is
// not set.
#pragma once

#include <cstddef>

#include "OrvString.h"

class CDPUWString {
 public:
  CDPUWString();
  CDPUWString(const CDPUWString& src);
  explicit CDPUWString(const char16_t* text);
  ~CDPUWString();

  // A null text empties the string.
  CDPUWString& operator=(const char16_t* text);
  CDPUWString& operator=(const CDPUWString& src);
  CDPUWString& operator+=(char16_t ch);
  CDPUWString& operator+=(const char16_t* text);

  void Empty() { m_buffer[0] = 0; }
  // The NUL-terminated characters; valid until the string next changes.
  const char16_t* GetText() const { return m_buffer; }

  // Formats with the wide printf (DPUWFormat) and assigns the result. A
  // result longer than the work buffer (kFormatBufferSize - 1 characters) is
  // cut there.
  void Format(const char16_t* format, ...);
  static constexpr std::size_t kFormatBufferSize = 1024;

  // Makes room for n characters: 1, or 0 when memory runs out (the string
  // then keeps its old buffer).
  int Reserve(int n);

 private:
  // Replaces the buffer by one of size characters holding the current text;
  // false when memory runs out.
  bool Regrow(std::size_t size);

  char16_t* m_buffer;
  std::size_t m_capacity;  // characters, without the terminator
};

// count "-" characters, then, when decimals is above 0, "." and decimals "-".
void DPUDashText(CDPUWString& out, int count, int decimals);

// NUL-terminated UTF-16 texts. A null source counts as an empty text; the
// destination must have room for the result and its terminator.
int DPUWStrLen(const char16_t* text);
char16_t* DPUWStrCpy(char16_t* dst, const char16_t* src);
// At most n characters, always terminated (dst holds n + 1 characters).
char16_t* DPUWStrNCpy(char16_t* dst, const char16_t* src, int n);
char16_t* DPUWStrCat(char16_t* dst, const char16_t* src);
// Character by character as unsigned 16-bit values: -1 or 1 at the first
// difference, 1 (-1) when the first text is longer (shorter), 0 when equal.
int DPUWStrCmp(const char16_t* a, const char16_t* b);
// Widens 8-bit text byte by byte with sign extension (0x80-0xFF become
// 0xFF80-0xFFFF), as the instruments' firmware does.
char16_t* DPUAsciiToWStr(char16_t* dst, const char* src);
// Narrows to 8 bits by keeping the low byte of each character.
char* DPUWStrToAscii(char* dst, const char16_t* src);
// The text in the active code page, as the suite keeps texts; a character
// the code page cannot hold becomes "?".
CString DPUWStrToText(const CDPUWString& text);

inline bool operator!=(const CDPUWString& a, const CDPUWString& b) {
  return DPUWStrCmp(a.GetText(), b.GetText()) != 0;
}
