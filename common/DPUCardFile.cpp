#include "DPUCardFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "DPUDirInfo.h"
#include "DPUNumber.h"
#include "NumText.h"

namespace {

constexpr std::size_t kBlockSize = 512;
constexpr std::size_t kChecksummedBytes = 40;

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]);
    const unsigned char y = static_cast<unsigned char>(b[i]);
    const unsigned char lx = x >= 'A' && x <= 'Z' ? x + 32 : x;
    const unsigned char ly = y >= 'A' && y <= 'Z' ? y + 32 : y;
    if (lx != ly) return false;
  }
  return true;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

void DPUSwapNumber(void* bytes, int size) {
  if (size != 2 && size != 4 && size != 6 && size != 8) return;
  if (!orv::dpu::HostIsLittleEndian()) return;
  auto* p = static_cast<unsigned char*>(bytes);
  std::reverse(p, p + size);
}

unsigned char* DPUSwapUTF16(void* bytes, int count) {
  auto* p = static_cast<unsigned char*>(bytes);
  if (count <= 0) return p;
  if (orv::dpu::HostIsLittleEndian()) {
    for (int i = 0; i < count; ++i) std::swap(p[2 * i], p[2 * i + 1]);
  }
  return p + 2 * count;
}

void DPUDescrambleText(void* bytes, int count) {
  auto* p = static_cast<unsigned char*>(bytes);
  for (int i = 0; i < count; ++i) p[i] ^= DPU_SCRAMBLE_KEY;
}

namespace orv::dpu {

std::u16string ReadUtf16BE(const unsigned char* p, int chars) {
  std::u16string text;
  for (int i = 0; i < chars; ++i) {
    const char16_t ch = static_cast<char16_t>((p[2 * i] << 8) | p[2 * i + 1]);
    if (ch == 0) break;
    text.push_back(ch);
  }
  return text;
}

std::string ResolvePathNoCase(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;
  std::string resolved = path[0] == '/' ? "/" : "";
  std::size_t pos = resolved.size();
  while (pos <= path.size()) {
    std::size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    const std::string part = path.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty()) continue;
    std::string candidate = Join(resolved, part);
    if (part != "." && part != ".." && !fs::exists(candidate, ec)) {
      // The first match in name order, so that the answer does not depend on
      // the order the folder lists its entries in.
      std::string match;
      fs::directory_iterator it(resolved.empty() ? "." : resolved, ec);
      for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EqualNoCase(name, part) && (match.empty() || name < match)) match = name;
      }
      if (match.empty()) return path;
      candidate = Join(resolved, match);
    }
    resolved = candidate;
  }
  return resolved;
}

std::vector<std::string> ListCardFiles(const std::string& folder, const std::string& extension,
                                       std::size_t limit) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(ResolvePathNoCase(folder), ec), end;
       !ec && it != end && names.size() < limit; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || name.size() < extension.size() ||
        !EqualNoCase(name.substr(name.size() - extension.size()), extension))
      continue;
    std::error_code statusError;
    if (!fs::is_regular_file(it->status(statusError)) || statusError) continue;
    names.push_back(name);
  }
  return names;
}

long ReadWholeFile(const std::string& path, const char* mode, unsigned char* buffer,
                   std::size_t capacity) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (!file) {
    const std::string resolved = ResolvePathNoCase(path);
    if (resolved != path) file = std::fopen(resolved.c_str(), mode);
  }
  if (!file) return -1;
  std::size_t total = 0;
  for (;;) {
    if (total == capacity) {
      unsigned char extra = 0;
      const bool more = std::fread(&extra, 1, 1, file) == 1;
      std::fclose(file);
      return more ? kFileTooLarge : static_cast<long>(total);
    }
    const std::size_t want = std::min(kBlockSize, capacity - total);
    const std::size_t got = std::fread(buffer + total, 1, want, file);
    total += got;
    if (got < want) break;
  }
  std::fclose(file);
  return static_cast<long>(total);
}

double CardHeader::VersionNumber() const {
  char text[5] = {};
  std::memcpy(text, version, 4);
  return orv::AtoF(text);
}

int CardHeader::VersionDigit() const {
  return version[0] >= '0' && version[0] <= '9' ? version[0] - '0' : 0;
}

CardHeader ReadHeader(const unsigned char* file) {
  CardHeader header;
  std::memcpy(header.model, file + 12, sizeof header.model);
  std::memcpy(header.version, file + 20, sizeof header.version);
  header.word1 = ReadBE16(file + 34);
  header.word2 = ReadBE16(file + 36);
  header.count = ReadBE16(file + 38);
  header.checksum = ReadBE32(file + 40);
  for (std::size_t i = 0; i < kChecksummedBytes; ++i) {
    header.sum +=
        static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(file[i])));
  }
  return header;
}

bool CardFolderName(const CDPUWString& folder, std::string& narrowed) {
  narrowed.clear();
  for (const char16_t* p = folder.GetText(); *p; ++p) {
    const unsigned char byte = static_cast<unsigned char>(*p & 0xFF);
    if (byte < 0x20 || byte == 0x7F || byte == '/' || byte == '\\' || byte == ':') return false;
    narrowed.push_back(static_cast<char>(byte));
  }
  if (narrowed.empty() || narrowed == "." || narrowed.find("..") != std::string::npos) {
    return false;
  }
  return true;
}

FieldLists::FieldLists(const CDPUFieldTable& table) {
  std::vector<DPUFieldDesc> later;
  for (int i = 1; i < table.GetCount(); ++i) {
    const DPUFieldDesc& field = table.GetEntry(i);
    if (field.level == 0) {
      if (field.recordSet == 1) m_lists[0].push_back(field);
    } else if (field.level > 0) {
      later.push_back(field);
    }
  }
  for (int level = 1; level <= kMaxLevels; ++level) {
    const bool present = std::any_of(later.begin(), later.end(),
                                     [&](const DPUFieldDesc& f) { return f.level == level; });
    if (!present) break;
    for (const DPUFieldDesc& field : later) {
      if (field.level == level && field.recordSet == 1) m_lists[level].push_back(field);
    }
    m_levelCount = level;
  }
}

std::size_t FieldLists::ByteSize(int level) const {
  if (level < 0 || level > kMaxLevels) return 0;
  std::size_t size = 0;
  for (const DPUFieldDesc& field : m_lists[level]) size += field.size;
  return size;
}

std::size_t FieldLists::BodySize(int versionDigit) const {
  std::size_t size = ByteSize(0);
  for (int level = 1; level <= m_levelCount && versionDigit >= level + 1; ++level) {
    size += ByteSize(level);
  }
  return size;
}

void StoreField(const DPUFieldDesc& field, unsigned char* source) {
  switch (field.kind) {
    case DPU_FIELD_RAW:
      std::memcpy(field.member, source, field.size);
      break;
    case DPU_FIELD_UTF16: {
      std::u16string text;
      for (int i = 0; i < field.size / 2; ++i) {
        char16_t ch = 0;
        std::memcpy(&ch, source + 2 * i, sizeof ch);
        if (ch == 0) break;
        text.push_back(ch);
      }
      *static_cast<CDPUWString*>(field.member) = text.c_str();
      break;
    }
    case DPU_FIELD_TEXT8:
    case DPU_FIELD_SCRAMBLED: {
      std::size_t length = 0;
      while (length < field.size && source[length]) ++length;
      if (field.kind == DPU_FIELD_SCRAMBLED) {
        DPUDescrambleText(source, static_cast<int>(length));
        length = 0;
        while (length < field.size && source[length]) ++length;
      }
      const std::string bytes(reinterpret_cast<const char*>(source), length);
      std::u16string text(length + 1, 0);
      DPUAsciiToWStr(text.data(), bytes.c_str());
      *static_cast<CDPUWString*>(field.member) = text.c_str();
      break;
    }
    default:
      break;
  }
}

void DecodeField(const DPUFieldDesc& field, unsigned char* source) {
  if (field.kind == DPU_FIELD_RAW) DPUSwapNumber(source, field.size);
  if (field.kind == DPU_FIELD_UTF16) DPUSwapUTF16(source, field.size / 2);
  StoreField(field, source);
}

int ReadRecordFile(const std::string& path, const char* model, const FieldLists& lists,
                   unsigned char* buffer, std::size_t capacity) {
  const long length = ReadWholeFile(path, "rb", buffer, capacity);
  if (length == -1) return DPU_READ_NOT_OPENED;
  if (length < static_cast<long>(kHeaderSize)) return DPU_READ_BAD_LENGTH;
  const CardHeader header = ReadHeader(buffer);
  if (std::memcmp(header.model, model, sizeof header.model) != 0) return DPU_READ_BAD_HEADER;
  if (header.VersionNumber() > 2.0) return DPU_READ_TOO_NEW;
  const int digit = header.VersionDigit();
  // A short file is refused before any field is stored, so no member is ever
  // filled from bytes that the file does not hold.
  if (static_cast<std::size_t>(length) < kHeaderSize + lists.BodySize(digit)) {
    return DPU_READ_BAD_LENGTH;
  }
  const int result = header.ChecksumPasses() ? DPU_READ_OK : DPU_READ_BAD_HEADER;
  unsigned char* cursor = buffer + kHeaderSize;
  for (int level = 0; level <= lists.GetLevelCount(); ++level) {
    if (level > 0 && digit < level + 1) break;
    for (const DPUFieldDesc& field : lists.GetList(level)) {
      DecodeField(field, cursor);
      cursor += field.size;
    }
  }
  return result;
}

int ReadDirInfoFile(const std::string& path, CDPUDirInfo& info, unsigned char* buffer,
                    std::size_t capacity) {
  const long length = ReadWholeFile(path, "rb", buffer, capacity);
  if (length == -1) return DPU_READ_NOT_OPENED;
  if (length < static_cast<long>(kDirInfoSize)) return DPU_READ_BAD_LENGTH;
  const CardHeader header = ReadHeader(buffer);
  if (!header.ChecksumPasses()) return DPU_READ_BAD_HEADER;
  info.m_HeaderWord1 = header.word1;
  info.m_HeaderWord2 = header.word2;
  info.m_FolderCount = std::clamp<std::int16_t>(header.count, 0, kListingEntries);
  for (short i = 0; i < kListingEntries; ++i) {
    const unsigned char* entry = buffer + kHeaderSize + kDirEntrySize * static_cast<std::size_t>(i);
    CDPUDirEntry& target = info.GetEntry(i);
    target.m_Date = ReadBEDouble(entry);
    target.m_Title = ReadUtf16BE(entry + 8, 20).c_str();
    target.m_FolderName = ReadUtf16BE(entry + 48, 12).c_str();
  }
  return DPU_READ_OK;
}

}  // namespace orv::dpu
