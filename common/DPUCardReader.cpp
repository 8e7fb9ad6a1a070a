#include "DPUCardReader.h"

#include <algorithm>
#include <cstring>

#include "DPUDirInfo.h"
#include "DPUNumber.h"

namespace {

const char* FolderWord(short kind, bool sampleFolder) {
  switch (kind) {
    case CDPUCardReader::kMethod:
      return "METHOD";
    case CDPUCardReader::kMeasData:
      return "MEASDATA";
    case CDPUCardReader::kSample:
      return sampleFolder ? "SAMPLE" : nullptr;
    default:
      return nullptr;
  }
}

const char* Extension(short kind) {
  switch (kind) {
    case CDPUCardReader::kMethod:
      return "MTD";
    case CDPUCardReader::kMeasData:
      return "OMD";
    case CDPUCardReader::kSample:
      return "SPL";
    default:
      return nullptr;
  }
}

}  // namespace

CDPUCardReader::CDPUCardReader(const CDPUFieldTable& table, const Layout& layout)
    : m_layout(layout), m_lists(table), m_buffer(layout.bufferSize) {}

CDPUCardReader::~CDPUCardReader() = default;

int CDPUCardReader::SetDataRoot(const char* root) {
  m_root = root ? root : "";
  return static_cast<int>(m_root.size()) + 1;
}

int CDPUCardReader::BuildFolderPath(short kind, std::string& out) const {
  out = m_root + "/" + m_layout.unitFolder + "/";
  const char* word = FolderWord(kind, m_layout.sampleFolder);
  if (!word) return 1;
  out += word;
  return 0;
}

int CDPUCardReader::BuildFileName(short kind, int number, std::string& out) {
  char digits[4];
  DPUFormatFixed(digits, static_cast<unsigned int>(number), 3);
  out = std::string(digits) + ".";
  const char* extension = Extension(kind);
  if (!extension) return 1;
  out += extension;
  return 0;
}

long CDPUCardReader::ReadWholeFile(const char* path, const char* mode) {
  return orv::dpu::ReadWholeFile(path ? path : "", mode, m_buffer.data(), m_buffer.size());
}

bool CDPUCardReader::BuildMeasFolder(const CDPUWString& folder, std::string& out) const {
  std::string name;
  if (!orv::dpu::CardFolderName(folder, name)) return false;
  BuildFolderPath(kMeasData, out);
  out += "/" + name;
  return true;
}

int CDPUCardReader::ReadDirInfo(short kind, CDPUDirInfo& info) {
  std::string path;
  BuildFolderPath(kind, path);
  return orv::dpu::ReadDirInfoFile(path + "/DIRINFO", info, m_buffer.data(), m_buffer.size());
}

int CDPUCardReader::ReadFileInfo(CDPUWString folder, CDPUFileInfo& info) {
  using namespace orv::dpu;
  std::string path;
  if (!BuildMeasFolder(folder, path)) return DPU_READ_NOT_OPENED;
  const long length = ReadWholeFile((path + "/FILEINFO").c_str(), "rb");
  if (length == -1) return DPU_READ_NOT_OPENED;
  // A listing shorter than its entries is refused, never decoded from what
  // the buffer held before.
  if (length < static_cast<long>(FileInfoSize())) return DPU_READ_BAD_LENGTH;
  const CardHeader header = ReadHeader(m_buffer.data());
  if (!header.ChecksumPasses()) return DPU_READ_BAD_HEADER;
  const short entries = std::min(m_layout.fileEntries, info.GetEntryCount());
  info.m_FileCount = std::clamp<std::int16_t>(header.count, 0, entries);
  for (short i = 0; i < entries; ++i) {
    const unsigned char* p =
        m_buffer.data() + kHeaderSize + m_layout.fileEntrySize * static_cast<std::size_t>(i);
    CDPUFileEntry& entry = info.GetEntry(i);
    entry.m_Word1 = ReadBE16(p);
    entry.m_Word2 = ReadBE16(p + 2);
    entry.m_ShortText = ReadUtf16BE(p + 4, 12).c_str();
    entry.m_Date = ReadBEDouble(p + 28);
    entry.m_Word3 = ReadBE16(p + 36);
    entry.m_Word4 = ReadBE16(p + 38);
    entry.m_LongText = ReadUtf16BE(p + 40, 20).c_str();
    if (m_layout.longText2) entry.m_LongText2 = ReadUtf16BE(p + 80, 20).c_str();
  }
  return DPU_READ_OK;
}

int CDPUCardReader::ReadResultFile(CDPUWString folder, short number) {
  std::string path;
  if (!BuildMeasFolder(folder, path)) return DPU_READ_NOT_OPENED;
  std::string name;
  BuildFileName(kMeasData, number, name);
  return orv::dpu::ReadRecordFile(path + "/" + name, m_layout.model, m_lists, m_buffer.data(),
                                  m_buffer.size());
}

CDPUCardReader::Layout CDPUKFFileReader::KFLayout(const char* unitFolder, const char* model) {
  Layout layout{unitFolder, {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, CDPUFileInfo::kKFEntries, 120,
                true, false, kBufferSize};
  std::memcpy(layout.model, model, std::min<std::size_t>(std::strlen(model), 8));
  return layout;
}

CDPUKFFileReader::CDPUKFFileReader(const CDPUFieldTable& table, const char* unitFolder,
                                   const char* model)
    : CDPUCardReader(table, KFLayout(unitFolder, model)) {}
