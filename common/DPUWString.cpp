#include "DPUWString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <new>
#include <string>

#include "CodePage.h"
#include "DPUWFormat.h"

namespace {

// A new buffer holds the text and this many characters more.
constexpr std::size_t kSlack = 32;
// Reserve moves into a buffer this much larger than asked for.
constexpr std::size_t kReserveSlack = 128;

std::size_t Length(const char16_t* text) {
  return text ? std::char_traits<char16_t>::length(text) : 0;
}

}  // namespace

CDPUWString::CDPUWString() : m_buffer(new char16_t[kSlack]), m_capacity(kSlack - 1) {
  m_buffer[0] = 0;
}

CDPUWString::CDPUWString(const CDPUWString& src) : CDPUWString(src.m_buffer) {}

CDPUWString::CDPUWString(const char16_t* text) {
  const std::size_t length = Length(text);
  m_buffer = new char16_t[length + kSlack];
  m_capacity = length + kSlack - 1;
  std::char_traits<char16_t>::copy(m_buffer, text ? text : u"", length);
  m_buffer[length] = 0;
}

CDPUWString::~CDPUWString() { delete[] m_buffer; }

CDPUWString& CDPUWString::operator=(const char16_t* text) {
  const std::size_t length = Length(text);
  if (length > m_capacity) {
    // The new buffer is filled before the old one goes, so a text taken from
    // this string itself stays readable.
    char16_t* buffer = new char16_t[length + kSlack];
    std::char_traits<char16_t>::copy(buffer, text, length);
    buffer[length] = 0;
    delete[] m_buffer;
    m_buffer = buffer;
    m_capacity = length + kSlack - 1;
    return *this;
  }
  if (text) std::char_traits<char16_t>::move(m_buffer, text, length);
  m_buffer[length] = 0;
  return *this;
}

CDPUWString& CDPUWString::operator=(const CDPUWString& src) {
  if (this != &src) *this = src.m_buffer;
  return *this;
}

CDPUWString& CDPUWString::operator+=(char16_t ch) {
  const char16_t text[2] = {ch, 0};
  return *this += text;
}

CDPUWString& CDPUWString::operator+=(const char16_t* text) {
  const std::size_t added = Length(text);
  if (added == 0) return *this;
  // The text may lie in this string's own buffer, which Reserve may replace.
  const std::u16string copy(text, added);
  const std::size_t old = Length(m_buffer);
  if (!Reserve(static_cast<int>(std::min<std::size_t>(old + added + kSlack, INT32_MAX)))) {
    throw std::bad_alloc();
  }
  std::char_traits<char16_t>::copy(m_buffer + old, copy.data(), added);
  m_buffer[old + added] = 0;
  return *this;
}

void CDPUWString::Format(const char16_t* format, ...) {
  char16_t work[kFormatBufferSize];
  va_list args;
  va_start(args, format);
  DPUWVSPrintf(work, kFormatBufferSize, format, args);
  va_end(args);
  *this = work;
}

int CDPUWString::Reserve(int n) {
  if (n < 0 || static_cast<std::size_t>(n) < m_capacity) return 1;
  return Regrow(static_cast<std::size_t>(n) + kReserveSlack) ? 1 : 0;
}

bool CDPUWString::Regrow(std::size_t size) {
  char16_t* buffer = new (std::nothrow) char16_t[size];
  if (!buffer) return false;
  const std::size_t length = Length(m_buffer);
  std::char_traits<char16_t>::copy(buffer, m_buffer, length);
  buffer[length] = 0;
  delete[] m_buffer;
  m_buffer = buffer;
  m_capacity = size - 1;
  return true;
}

void DPUDashText(CDPUWString& out, int count, int decimals) {
  std::u16string text(static_cast<std::size_t>(std::max(count, 0)), u'-');
  if (decimals > 0) {
    text += u'.';
    text.append(static_cast<std::size_t>(decimals), u'-');
  }
  out = text.c_str();
}

int DPUWStrLen(const char16_t* text) { return static_cast<int>(Length(text)); }

char16_t* DPUWStrCpy(char16_t* dst, const char16_t* src) {
  const std::size_t length = Length(src);
  if (length) std::char_traits<char16_t>::move(dst, src, length);
  dst[length] = 0;
  return dst;
}

char16_t* DPUWStrNCpy(char16_t* dst, const char16_t* src, int n) {
  std::size_t length = 0;
  if (src) {
    const std::size_t limit = n > 0 ? static_cast<std::size_t>(n) : 0;
    while (length < limit && src[length]) ++length;
    std::char_traits<char16_t>::move(dst, src, length);
  }
  dst[length] = 0;
  return dst;
}

char16_t* DPUWStrCat(char16_t* dst, const char16_t* src) {
  DPUWStrCpy(dst + Length(dst), src);
  return dst;
}

char16_t* DPUAsciiToWStr(char16_t* dst, const char* src) {
  std::size_t i = 0;
  for (; src && src[i]; ++i) {
    dst[i] = static_cast<char16_t>(static_cast<std::int16_t>(static_cast<signed char>(src[i])));
  }
  dst[i] = 0;
  return dst;
}

char* DPUWStrToAscii(char* dst, const char16_t* src) {
  std::size_t i = 0;
  for (; src && src[i]; ++i) dst[i] = static_cast<char>(src[i] & 0xFF);
  dst[i] = 0;
  return dst;
}

CString DPUWStrToText(const CDPUWString& text) {
  return CString(orv::FromUtf16(std::u16string_view(text.GetText())));
}

int DPUWStrCmp(const char16_t* a, const char16_t* b) {
  static const char16_t kEmpty[] = u"";
  if (!a) a = kEmpty;
  if (!b) b = kEmpty;
  for (;; ++a, ++b) {
    if (*a != *b) {
      if (!*a) return -1;
      if (!*b) return 1;
      return static_cast<unsigned>(*a) < static_cast<unsigned>(*b) ? -1 : 1;
    }
    if (!*a) return 0;
  }
}
