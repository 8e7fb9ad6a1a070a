#include "DPUFileReader.h"

#include <algorithm>

#include "DPUDirInfo.h"
#include "DPUNumber.h"

namespace {

constexpr const char* kUnitFolder = "PT83";
// The model text of a PT-83 result file header.
constexpr char kResultModel[8] = {'P', 'T', '-', '8', '3', ' ', ' ', ' '};
constexpr std::size_t kFileEntrySize = 80;

const char* FolderWord(short kind) {
  switch (kind) {
    case CDPUFileReader::kMethod:
      return "METHOD";
    case CDPUFileReader::kMeasData:
      return "MEASDATA";
    case CDPUFileReader::kSample:
      return "SAMPLE";
    default:
      return nullptr;
  }
}

const char* Extension(short kind) {
  switch (kind) {
    case CDPUFileReader::kMethod:
      return "MTD";
    case CDPUFileReader::kMeasData:
      return "OMD";
    case CDPUFileReader::kSample:
      return "SPL";
    default:
      return nullptr;
  }
}

}  // namespace

CDPUFileEntry::CDPUFileEntry(CDPUTextTable*, int) { Clear(); }

CDPUFileEntry::~CDPUFileEntry() = default;

void CDPUFileEntry::Clear() {
  m_Word1 = 0;
  m_Word2 = 1;
  m_ShortText.Empty();
  m_Date = 0.0;
  m_Word3 = 1;
  m_Word4 = 1;
  m_LongText.Empty();
}

CDPUFileInfo::CDPUFileInfo(CDPUTextTable* text, int guard) : m_Entries(text, guard) { Clear(); }

CDPUFileInfo::~CDPUFileInfo() = default;

void CDPUFileInfo::Clear() {
  m_FileCount = 0;
  m_Entries.Clear();
}

CDPUFileEntry& CDPUFileInfo::GetEntry(short index) {
  return index >= 0 && index < kEntries ? m_Entries[static_cast<std::size_t>(index)] : m_Entries[0];
}

CDPUFileReader::CDPUFileReader(const CDPUFieldTable& table)
    : m_lists(table), m_buffer(kBufferSize) {}

CDPUFileReader::~CDPUFileReader() = default;

int CDPUFileReader::SetDataRoot(const char* root) {
  m_root = root ? root : "";
  return static_cast<int>(m_root.size()) + 1;
}

int CDPUFileReader::BuildFolderPath(short kind, std::string& out) const {
  out = m_root + "/" + kUnitFolder + "/";
  const char* word = FolderWord(kind);
  if (!word) return 1;
  out += word;
  return 0;
}

int CDPUFileReader::BuildFileName(short kind, int number, std::string& out) {
  char digits[4];
  DPUFormatFixed(digits, static_cast<unsigned int>(number), 3);
  out = std::string(digits) + ".";
  const char* extension = Extension(kind);
  if (!extension) return 1;
  out += extension;
  return 0;
}

long CDPUFileReader::ReadWholeFile(const char* path, const char* mode) {
  return orv::dpu::ReadWholeFile(path ? path : "", mode, m_buffer.data(), m_buffer.size());
}

bool CDPUFileReader::BuildMeasFolder(const CDPUWString& folder, std::string& out) const {
  std::string name;
  if (!orv::dpu::CardFolderName(folder, name)) return false;
  BuildFolderPath(kMeasData, out);
  out += "/" + name;
  return true;
}

int CDPUFileReader::ReadDirInfo(short kind, CDPUDirInfo& info) {
  std::string path;
  BuildFolderPath(kind, path);
  return orv::dpu::ReadDirInfoFile(path + "/DIRINFO", info, m_buffer.data(), m_buffer.size());
}

int CDPUFileReader::ReadFileInfo(CDPUWString folder, CDPUFileInfo& info) {
  using namespace orv::dpu;
  std::string path;
  if (!BuildMeasFolder(folder, path)) return DPU_READ_NOT_OPENED;
  const long length = ReadWholeFile((path + "/FILEINFO").c_str(), "rb");
  if (length == -1) return DPU_READ_NOT_OPENED;
  if (length < static_cast<long>(kFileInfoSize)) return DPU_READ_BAD_LENGTH;
  const CardHeader header = ReadHeader(m_buffer.data());
  if (!header.ChecksumPasses()) return DPU_READ_BAD_HEADER;
  info.m_FileCount = std::clamp<std::int16_t>(header.count, 0, CDPUFileInfo::kEntries);
  for (short i = 0; i < CDPUFileInfo::kEntries; ++i) {
    const unsigned char* p =
        m_buffer.data() + kHeaderSize + kFileEntrySize * static_cast<std::size_t>(i);
    CDPUFileEntry& entry = info.GetEntry(i);
    entry.m_Word1 = ReadBE16(p);
    entry.m_Word2 = ReadBE16(p + 2);
    entry.m_ShortText = ReadUtf16BE(p + 4, 12).c_str();
    entry.m_Date = ReadBEDouble(p + 28);
    entry.m_Word3 = ReadBE16(p + 36);
    entry.m_Word4 = ReadBE16(p + 38);
    entry.m_LongText = ReadUtf16BE(p + 40, 20).c_str();
  }
  return DPU_READ_OK;
}

int CDPUFileReader::ReadResultFile(CDPUWString folder, short number) {
  std::string path;
  if (!BuildMeasFolder(folder, path)) return DPU_READ_NOT_OPENED;
  std::string name;
  BuildFileName(kMeasData, number, name);
  return orv::dpu::ReadRecordFile(path + "/" + name, kResultModel, m_lists, m_buffer.data(),
                                  m_buffer.size());
}
