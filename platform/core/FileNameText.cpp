#include "FileNameText.h"

#include <algorithm>

#include "CodePage.h"

namespace orv {
namespace {

// Length of the well-formed UTF-8 sequence at text[i] (no overlong forms,
// no surrogates, nothing above U+10FFFF); 0 when there is none.
size_t Utf8SequenceAt(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string FileNameToUtf8(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (IsValidUtf8(part)) {
      out.append(part);
    } else {
      out += ToUtf8(part);
    }
    if (end == name.size()) break;
    out += '/';
    start = end + 1;
  }
  return out;
}

std::string TextWithNamesToUtf8(std::string_view text, const std::vector<CString>& names) {
  std::vector<std::string_view> wanted;
  for (const CString& name : names)
    if (!name.IsEmpty()) wanted.emplace_back(name.str());
  std::stable_sort(wanted.begin(), wanted.end(),
                   [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  std::string out;
  size_t run = 0;  // start of the code-page text not yet converted
  size_t i = 0;
  while (i < text.size()) {
    const auto found = std::find_if(wanted.begin(), wanted.end(),
                                    [&](std::string_view name) { return text.substr(i, name.size()) == name; });
    if (found != wanted.end()) {
      out += ToUtf8(text.substr(run, i - run));
      out += FileNameToUtf8(*found);
      i += found->size();
      run = i;
      continue;
    }
    // A name starts at a character, never inside a double-byte one.
    i += IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
  }
  out += ToUtf8(text.substr(run));
  return out;
}

}  // namespace orv
