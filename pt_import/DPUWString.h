// The UTF-16 text of the control unit's records, and the placeholder text of
// a number that is not set.
#pragma once

#include <cstddef>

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
