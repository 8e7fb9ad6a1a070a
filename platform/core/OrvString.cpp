#include "OrvString.h"

#include <algorithm>
#include <cstring>

#include "CodePage.h"
#include "ModuleState.h"
#include "NumText.h"

namespace {

bool IsSpaceC(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Length in bytes of the character starting at i (2 for a complete
// double-byte character of the active code page).
size_t CharLength(const std::string& s, size_t i, UINT cp) {
  if (orv::IsLeadByte(static_cast<unsigned char>(s[i]), cp) && i + 1 < s.size()) return 2;
  return 1;
}

size_t Clamp(int value, size_t max) {
  if (value < 0) return 0;
  return std::min(static_cast<size_t>(value), max);
}

}  // namespace

namespace orv {

int MbsCompare(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  int r = n ? std::memcmp(a.data(), b.data(), n) : 0;
  if (r != 0) return r < 0 ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int MbsCompareNoCase(std::string_view a, std::string_view b) {
  UINT cp = GetACP();
  size_t i = 0;
  bool trailA = false;
  while (i < a.size() && i < b.size()) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    unsigned char fa = trailA ? ca : FoldAscii(ca);
    unsigned char fb = trailA ? cb : FoldAscii(cb);
    if (fa != fb) return fa < fb ? -1 : 1;
    // Equal bytes so far: both texts are at the same character boundary.
    trailA = !trailA && IsLeadByte(ca, cp);
    ++i;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string MbsFoldCase(std::string_view text) {
  const UINT cp = GetACP();
  std::string folded(text);
  bool trail = false;
  for (char& ch : folded) {
    const auto c = static_cast<unsigned char>(ch);
    if (!trail) ch = static_cast<char>(FoldAscii(c));
    trail = !trail && IsLeadByte(c, cp);
  }
  return folded;
}

void MbsNCopy(char* dest, const char* src, size_t n) {
  UINT cp = GetACP();
  size_t i = 0;
  while (i < n && src[i] != '\0') {
    if (IsLeadByte(static_cast<unsigned char>(src[i]), cp)) {
      if (i + 1 >= n || src[i + 1] == '\0') break;
      dest[i] = src[i];
      dest[i + 1] = src[i + 1];
      i += 2;
    } else {
      dest[i] = src[i];
      ++i;
    }
  }
  for (; i < n; ++i) dest[i] = '\0';
}

}  // namespace orv

CString::CString(const char* text, int length) {
  if (text && length > 0) s_.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat) {
  if (repeat > 0) s_.assign(static_cast<size_t>(repeat), ch);
}

int CString::Compare(const char* text) const { return orv::MbsCompare(s_, text ? text : ""); }

int CString::CompareNoCase(const char* text) const {
  return orv::MbsCompareNoCase(s_, text ? text : "");
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  size_t start = Clamp(first, s_.size());
  size_t len = Clamp(count, s_.size() - start);
  return CString(s_.substr(start, len));
}

CString CString::Left(int count) const { return CString(s_.substr(0, Clamp(count, s_.size()))); }

CString CString::Right(int count) const {
  size_t len = Clamp(count, s_.size());
  return CString(s_.substr(s_.size() - len));
}

CString CString::SpanIncluding(const char* charSet) const {
  size_t n = std::strspn(s_.c_str(), charSet ? charSet : "");
  return Left(static_cast<int>(n));
}

CString CString::SpanExcluding(const char* charSet) const {
  size_t n = std::strcspn(s_.c_str(), charSet ? charSet : "");
  return Left(static_cast<int>(n));
}

CString& CString::MakeUpper() {
  UINT cp = orv::GetACP();
  for (size_t i = 0; i < s_.size(); i += CharLength(s_, i, cp)) {
    char& c = s_[i];
    if (c >= 'a' && c <= 'z' && CharLength(s_, i, cp) == 1) c = static_cast<char>(c - 'a' + 'A');
  }
  return *this;
}

CString& CString::MakeLower() {
  UINT cp = orv::GetACP();
  for (size_t i = 0; i < s_.size(); i += CharLength(s_, i, cp)) {
    char& c = s_[i];
    if (c >= 'A' && c <= 'Z' && CharLength(s_, i, cp) == 1) c = static_cast<char>(c - 'A' + 'a');
  }
  return *this;
}

CString& CString::MakeReverse() {
  // Reverses characters, keeping each double-byte character in order.
  UINT cp = orv::GetACP();
  std::string out;
  out.reserve(s_.size());
  for (size_t i = 0; i < s_.size();) {
    size_t len = CharLength(s_, i, cp);
    out.insert(0, s_, i, len);
    i += len;
  }
  s_.swap(out);
  return *this;
}

int CString::Replace(char oldCh, char newCh) {
  int count = 0;
  UINT cp = orv::GetACP();
  for (size_t i = 0; i < s_.size(); i += CharLength(s_, i, cp)) {
    if (s_[i] == oldCh && CharLength(s_, i, cp) == 1) {
      s_[i] = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Replace(const char* oldText, const char* newText) {
  if (!oldText || !*oldText) return 0;
  std::string from(oldText);
  std::string to(newText ? newText : "");
  int count = 0;
  std::string out;
  UINT cp = orv::GetACP();
  size_t i = 0;
  while (i < s_.size()) {
    if (s_.compare(i, from.size(), from) == 0) {
      out += to;
      i += from.size();
      ++count;
    } else {
      size_t len = CharLength(s_, i, cp);
      out.append(s_, i, len);
      i += len;
    }
  }
  if (count) s_.swap(out);
  return count;
}

int CString::Remove(char ch) {
  int count = 0;
  std::string out;
  UINT cp = orv::GetACP();
  for (size_t i = 0; i < s_.size();) {
    size_t len = CharLength(s_, i, cp);
    if (len == 1 && s_[i] == ch)
      ++count;
    else
      out.append(s_, i, len);
    i += len;
  }
  s_.swap(out);
  return count;
}

int CString::Insert(int index, char ch) {
  s_.insert(Clamp(index, s_.size()), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const char* text) {
  if (text) s_.insert(Clamp(index, s_.size()), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  size_t start = Clamp(index, s_.size());
  s_.erase(start, Clamp(count, s_.size() - start));
  return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < s_.size() && IsSpaceC(static_cast<unsigned char>(s_[i]))) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = s_.size();
  while (n > 0 && IsSpaceC(static_cast<unsigned char>(s_[n - 1]))) --n;
  s_.resize(n);
  return *this;
}

CString& CString::Trim(char target) { return TrimRight(target).TrimLeft(target); }

CString& CString::TrimLeft(char target) {
  size_t i = 0;
  while (i < s_.size() && s_[i] == target) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight(char target) {
  size_t n = s_.size();
  while (n > 0 && s_[n - 1] == target) --n;
  s_.resize(n);
  return *this;
}

CString& CString::Trim(const char* targets) { return TrimRight(targets).TrimLeft(targets); }

CString& CString::TrimLeft(const char* targets) {
  if (!targets) return *this;
  size_t i = 0;
  while (i < s_.size() && std::strchr(targets, s_[i]) && s_[i] != '\0') ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight(const char* targets) {
  if (!targets) return *this;
  size_t n = s_.size();
  while (n > 0 && s_[n - 1] != '\0' && std::strchr(targets, s_[n - 1])) --n;
  s_.resize(n);
  return *this;
}

int CString::Find(char ch, int start) const {
  if (start < 0 || static_cast<size_t>(start) >= s_.size()) return -1;
  UINT cp = orv::GetACP();
  // Walk from the beginning so the start falls on a character boundary.
  for (size_t i = 0; i < s_.size(); i += CharLength(s_, i, cp)) {
    if (i < static_cast<size_t>(start)) continue;
    if (s_[i] == ch && CharLength(s_, i, cp) == 1) return static_cast<int>(i);
  }
  return -1;
}

int CString::Find(const char* sub, int start) const {
  if (!sub || start < 0 || static_cast<size_t>(start) > s_.size()) return -1;
  size_t len = std::strlen(sub);
  UINT cp = orv::GetACP();
  for (size_t i = 0; i <= s_.size(); i += (i < s_.size() ? CharLength(s_, i, cp) : 1)) {
    if (i < static_cast<size_t>(start)) continue;
    if (s_.compare(i, len, sub) == 0 && i + len <= s_.size()) return static_cast<int>(i);
    if (i == s_.size()) break;
  }
  return -1;
}

int CString::ReverseFind(char ch) const {
  UINT cp = orv::GetACP();
  int found = -1;
  for (size_t i = 0; i < s_.size(); i += CharLength(s_, i, cp))
    if (s_[i] == ch && CharLength(s_, i, cp) == 1) found = static_cast<int>(i);
  return found;
}

int CString::FindOneOf(const char* charSet) const {
  if (!charSet) return -1;
  UINT cp = orv::GetACP();
  for (size_t i = 0; i < s_.size(); i += CharLength(s_, i, cp))
    if (CharLength(s_, i, cp) == 1 && std::strchr(charSet, s_[i]) && s_[i] != '\0')
      return static_cast<int>(i);
  return -1;
}

CString CString::Tokenize(const char* tokens, int& start) const {
  if (start < 0 || !tokens) {
    start = -1;
    return CString();
  }
  size_t i = static_cast<size_t>(start);
  while (i < s_.size() && std::strchr(tokens, s_[i]) && s_[i] != '\0') ++i;
  if (i >= s_.size()) {
    start = -1;
    return CString();
  }
  size_t j = i;
  while (j < s_.size() && !(std::strchr(tokens, s_[j]) && s_[j] != '\0')) ++j;
  start = static_cast<int>(j < s_.size() ? j + 1 : j);
  return CString(s_.substr(i, j - i));
}

void CString::FormatV(const char* format, va_list args) { s_ = orv::VFormatC(format, args); }

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  s_ += orv::VFormatC(format, args);
  va_end(args);
}

void CString::Format(UINT formatId, ...) {
  CString format;
  format.LoadString(formatId);
  va_list args;
  va_start(args, formatId);
  FormatV(format.GetString(), args);
  va_end(args);
}

BOOL CString::LoadString(UINT id) {
  return orv::CurrentModuleState().LoadString(id, *this) ? TRUE : FALSE;
}

char* CString::GetBuffer(int minLength) {
  if (minLength > 0 && static_cast<size_t>(minLength) > s_.size()) {
    size_t old = s_.size();
    s_.resize(static_cast<size_t>(minLength));
    std::fill(s_.begin() + static_cast<std::ptrdiff_t>(old), s_.end(), '\0');
  }
  return s_.data();
}

char* CString::GetBufferSetLength(int length) {
  s_.resize(Clamp(length, static_cast<size_t>(INT32_MAX)));
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0)
    s_.resize(std::strlen(s_.c_str()));
  else
    s_.resize(std::min(static_cast<size_t>(newLength), s_.size()));
}
