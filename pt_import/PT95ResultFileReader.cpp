#include "PT95ResultFileReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "DPUCardFile.h"
#include "NumText.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kModelFolder = "PT-95";
// Line 2 of a result file: any character, then these four bytes (code page
// 932 half-width katakana), compared as bytes whatever the code page.
constexpr unsigned char kMarker[4] = {0xB5, 0xD9, 0xCA, 0xDE};
constexpr const char* kEndOfData = "%ORV%";

// Reads a file as the text-mode reads of the instrument's original reader
// did: a carriage return before a line feed is dropped, and each read takes
// at most kPieceSize characters up to and including the line feed.
class PieceReader {
 public:
  explicit PieceReader(std::FILE* file) : m_file(file) {}

  // The next piece; false at the end of the file (or after a read error)
  // with nothing read.
  bool Next(std::string& piece) {
    piece.clear();
    while (piece.size() < CPT95ResultFileReader::kPieceSize) {
      const int c = Get();
      if (c == EOF) break;
      if (c == '\r' && Peek() == '\n') continue;
      piece.push_back(static_cast<char>(c));
      if (c == '\n') break;
    }
    return !piece.empty();
  }

 private:
  int Peek() {
    if (m_pos == m_end && !Fill()) return EOF;
    return m_buffer[m_pos];
  }
  int Get() {
    const int c = Peek();
    if (c != EOF) ++m_pos;
    return c;
  }
  bool Fill() {
    if (m_done) return false;
    m_pos = 0;
    m_end = std::fread(m_buffer, 1, sizeof m_buffer, m_file);
    if (m_end == 0) m_done = true;
    return m_end > 0;
  }

  std::FILE* m_file;
  unsigned char m_buffer[65536];
  std::size_t m_pos = 0;
  std::size_t m_end = 0;
  bool m_done = false;
};

// A group or index token: base 16 as strtol reads it (leading blanks, a sign,
// a "0x" prefix), the whole token being the number; an empty token is 0.
bool ParseHexToken(const char* token, long& value) {
  const char* end = nullptr;
  value = orv::StrToLongC(token, &end, 16);
  return end && *end == '\0';
}

// Stores a value into the field of row at index as the row's kind says,
// never beyond the field's width.
void StoreValue(PT95_RESULT_IMAGE& image, const PT95_GROUP_RULE& row, long index,
                const char* value) {
  const std::size_t offset = static_cast<std::size_t>(row.FieldOffset(static_cast<int>(index)));
  const std::size_t width = static_cast<std::size_t>(row.width);
  if (offset + width > PT95_RESULT_IMAGE::kSize) return;
  unsigned char* field = image.bytes + offset;
  const std::size_t length = std::strlen(value);
  if (row.IsText()) {
    // A shorter text leaves the tail of an earlier one behind it.
    std::memcpy(field, value, std::min(length, width));
    return;
  }
  // A lone last digit makes no pair and is not stored.
  const std::size_t pairs = std::min(length / 2, width);
  for (std::size_t k = 0; k < pairs; ++k)
    field[k] = CPT95ResultFileReader::HexPairToByte(value + 2 * k);
}

// One data line after the file's version is known.
void StoreLine(PT95_RESULT_IMAGE& image, std::uint16_t version, int group, long index,
               const char* value) {
  using orv::pt95::RuleFor;
  const PT95_GROUP_RULE* row = RuleFor(group, version);
  if (!row || row->kind == PT95_KIND_NOT_STORED) return;
  const int at = row->FieldOffset(static_cast<int>(index));
  switch (group) {
    case 99:
      // Older files carry no usable value: automatic simulation off, end
      // sense on.
      if (version < 2) {
        image.bytes[PT95_RESULT_IMAGE::kAutoSimuOffset] = 0;
        image.bytes[at] = 1;
        return;
      }
      break;
    case 140:
      // The line's presence sets the result's display digits.
      image.bytes[at] = 4;
      return;
    case 145:
      if (version < 3) {
        image.bytes[at] = 0;
        return;
      }
      break;
    default:
      break;
  }
  StoreValue(image, *row, index, value);
  if (group == 61 && version >= 2 && index == 0)
    image.bytes[PT95_RESULT_IMAGE::kAutoSimuOffset] = image.bytes[at];
}

}  // namespace

CPT95ResultFileReader::CPT95ResultFileReader() = default;

CPT95ResultFileReader::~CPT95ResultFileReader() = default;

void CPT95ResultFileReader::SetDataRoot(const char* root) { m_root = root ? root : ""; }

void CPT95ResultFileReader::GetModelFolder(std::string& out) const {
  out = m_root + "/" + kModelFolder;
}

int CPT95ResultFileReader::ListResultFiles() {
  m_names.clear();
  // No card chosen yet: nothing to list (not the file system's own root).
  if (m_root.empty()) return 0;
  std::string folder;
  GetModelFolder(folder);
  m_names = orv::dpu::ListCardFiles(folder, ".pdf", kMaxFiles);
  return GetFileCount();
}

std::string CPT95ResultFileReader::GetFileName(int position) const {
  return position >= 0 && position < GetFileCount() ? m_names[static_cast<std::size_t>(position)]
                                                    : std::string();
}

int CPT95ResultFileReader::ReadResultFile(short position, PT95_RESULT_IMAGE& image) {
  image.Clear();
  if (position < 0 || position >= GetFileCount()) return kNotOpened;
  std::string folder;
  GetModelFolder(folder);
  const std::string path = orv::dpu::ResolvePathNoCase(folder + "/" + GetFileName(position));
  // Only a regular file is read: a special file could block the read.
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return kNotOpened;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return kNotOpened;

  PieceReader reader(file);
  std::string piece;
  reader.Next(piece);  // line 1
  reader.Next(piece);  // line 2 carries the marker
  const char* line = piece.c_str();
  if (std::strlen(line) < 5 || std::memcmp(line + 1, kMarker, sizeof kMarker) != 0) {
    std::fclose(file);
    return kNotResultFile;
  }

  bool versionKnown = false;
  std::uint16_t version = 0;
  char groupToken[kTokenSize];
  char indexToken[kTokenSize];
  char value[kTokenSize];
  while (reader.Next(piece)) {
    // A piece is read as a text: a zero byte ends it.
    line = piece.c_str();
    if (std::strncmp(line, kEndOfData, std::strlen(kEndOfData)) == 0) break;
    if (line[0] != '%') continue;
    long group = 0;
    long index = 0;
    const char* rest = SplitToken(line + 1, '-', groupToken, kTokenSize);
    if (!rest || !ParseHexToken(groupToken, group) || group < 0 || group > orv::pt95::kLastGroup)
      continue;
    rest = SplitToken(rest, '=', indexToken, kTokenSize);
    if (!rest || !ParseHexToken(indexToken, index) || index < 0) continue;
    if (versionKnown) {
      const PT95_GROUP_RULE* row = orv::pt95::RuleFor(static_cast<int>(group), version);
      if (row ? index >= row->count : index != 0) continue;
    }
    if (!SplitToken(rest, '\n', value, kTokenSize)) continue;
    if (!versionKnown) {
      // Every line up to the first of group 0 carries the version; the
      // group-0 line's value is the one that stays.
      version = static_cast<std::uint16_t>(orv::StrToLongC(value, nullptr, 16) & 0xFFFF);
      image.SetVersion(version);
      versionKnown = group == 0;
      continue;
    }
    StoreLine(image, version, static_cast<int>(group), index, value);
  }
  // Files before version 3 carry no preamplifier kind: theirs is kind 3.
  if (image.GetVersion() < 3) {
    const PT95_GROUP_RULE* preamp = orv::pt95::LayoutRule(orv::pt95::kLastGroup);
    image.bytes[preamp->offset] = 3;
  }
  std::fclose(file);
  return kRead;
}

const char* CPT95ResultFileReader::SplitToken(const char* source, char separator, char* token,
                                              std::size_t size) {
  if (!source) return nullptr;
  const char* found = std::strchr(source, separator);
  if (!found || separator == '\0') return nullptr;
  const std::size_t length = static_cast<std::size_t>(found - source);
  if (length >= size) return nullptr;
  std::memcpy(token, source, length);
  token[length] = '\0';
  return found + 1;
}

unsigned char CPT95ResultFileReader::HexPairToByte(const char* pair) {
  // Unsigned arithmetic: a character outside the digits wraps, it never
  // overflows.
  auto digit = [](char c) {
    const unsigned code = static_cast<unsigned char>(c);
    return code < ':' ? code - '0' : code - 55u;
  };
  return static_cast<unsigned char>(((digit(pair[0]) << 4) + digit(pair[1])) & 0xFFu);
}
