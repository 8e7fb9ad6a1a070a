// CString: the suite's 8-bit text in the active code page. Bytes are kept as
// they are (documents, cards and ini files hold them); operations that look at
// characters respect the double-byte characters of code page 932.
#pragma once

#include <compare>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "OrvTypes.h"

class CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(const char* text) : s_(text ? text : "") {}  // NOLINT: implicit as in the framework
  CString(const unsigned char* text) : CString(reinterpret_cast<const char*>(text)) {}
  CString(const char* text, int length);
  CString(char ch, int repeat = 1);
  explicit CString(std::string text) : s_(std::move(text)) {}
  explicit CString(std::string_view text) : s_(text) {}

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char* text) {
    s_ = text ? text : "";
    return *this;
  }
  CString& operator=(char ch) {
    s_.assign(1, ch);
    return *this;
  }

  // Access
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  char GetAt(int index) const { return s_.at(static_cast<size_t>(index)); }
  void SetAt(int index, char ch) { s_.at(static_cast<size_t>(index)) = ch; }
  char operator[](int index) const { return GetAt(index); }
  operator const char*() const { return s_.c_str(); }  // NOLINT
  const char* GetString() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  std::string& str() { return s_; }
  // Takes count bytes read from a stream (never the text's own). Copied over
  // in place when the text already has that length, which texts of one kind
  // of record mostly keep from one document to the next; assigned otherwise.
  void AssignBytes(const char* bytes, size_t count) {
    if (count == s_.size()) {
      if (count > 0) std::memcpy(s_.data(), bytes, count);
    } else {
      s_.assign(bytes, count);
    }
  }

  // Concatenation
  CString& operator+=(const CString& other) {
    s_ += other.s_;
    return *this;
  }
  CString& operator+=(const char* text) {
    if (text) s_ += text;
    return *this;
  }
  CString& operator+=(char ch) {
    s_ += ch;
    return *this;
  }
  void Append(const char* text, int length) { s_.append(text, static_cast<size_t>(length)); }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const char* b) {
    return CString(a.s_ + (b ? b : ""));
  }
  friend CString operator+(const char* a, const CString& b) {
    return CString((a ? std::string(a) : std::string()) + b.s_);
  }
  friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }
  friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.s_); }

  // Comparison: byte-wise (unsigned), case-insensitive for ASCII letters
  // outside double-byte characters.
  int Compare(const char* text) const;
  int CompareNoCase(const char* text) const;
  int Collate(const char* text) const { return Compare(text); }
  int CollateNoCase(const char* text) const { return CompareNoCase(text); }

  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
  friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator!=(const char* a, const CString& b) { return !(a == b); }
  friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
  friend bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
  friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
  friend bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
  friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
  friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

  // Extraction (counts and positions in bytes, clamped to the text)
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char* charSet) const;
  CString SpanExcluding(const char* charSet) const;

  // Changes
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  int Replace(char oldCh, char newCh);
  int Replace(const char* oldText, const char* newText);
  int Remove(char ch);
  int Insert(int index, char ch);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  // White space is what isspace() of the C locale calls white space.
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim(char target);
  CString& TrimLeft(char target);
  CString& TrimRight(char target);
  CString& Trim(const char* targets);
  CString& TrimLeft(const char* targets);
  CString& TrimRight(const char* targets);

  // Searching: -1 when not found; never matches inside a double-byte character.
  int Find(char ch) const { return Find(ch, 0); }
  int Find(char ch, int start) const;
  int Find(const char* sub) const { return Find(sub, 0); }
  int Find(const char* sub, int start) const;
  int ReverseFind(char ch) const;
  int FindOneOf(const char* charSet) const;
  // Next token of the text from start; start becomes -1 after the last token.
  CString Tokenize(const char* tokens, int& start) const;

  // Formatting, printf-style in the C locale.
  void Format(const char* format, ...) ORV_PRINTF_FORMAT(2, 3);
  void FormatV(const char* format, va_list args);
  void AppendFormat(const char* format, ...) ORV_PRINTF_FORMAT(2, 3);
  // Format text loaded by string id from the module in force.
  void Format(UINT formatId, ...);

  // String table of the module in force; false (and the text empty) when the id
  // has no text.
  BOOL LoadString(UINT id);

  // Raw buffer access, as C functions fill texts.
  char* GetBuffer(int minLength);
  char* GetBuffer() { return GetBuffer(0); }
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

 private:
  std::string s_;
};

template <>
struct std::hash<CString> {
  size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};

namespace orv {
// Byte-wise multibyte comparisons of the active code page (unsigned bytes;
// the case-insensitive one folds ASCII letters that are not trail bytes).
int MbsCompare(std::string_view a, std::string_view b);
int MbsCompareNoCase(std::string_view a, std::string_view b);
// The text with the ASCII letters that MbsCompareNoCase folds made lower
// case: two texts compare equal without case exactly when their folded
// forms are equal (a key for look-ups).
std::string MbsFoldCase(std::string_view text);
// Copies at most n bytes, never the lead byte of a double-byte character
// without its trail byte; fills the rest of the n bytes with zero bytes.
void MbsNCopy(char* dest, const char* src, size_t n);
}  // namespace orv
