#include "HistoryCabinetFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "Exception.h"
#include "SharedFileReplace.h"

namespace {

constexpr char kCabMagic[4] = {'H', 'C', 'F', '1'};
constexpr char kVersionMagic[4] = {'C', 'V', 'H', '1'};
constexpr DWORD kCheckedHeaderBytes = 28;
constexpr UINT kCopyBlock = 65536;

void HeaderToBytes(const orv::CabFileHeader& h, BYTE* out) {
  std::memcpy(out, h.magic, 4);
  orv::PutLE32(out + 4, h.latestOffset);
  orv::PutLE32(out + 8, h.versionCount);
  orv::GuidToBytes(h.guid, out + 12);
  orv::PutLE32(out + 28, h.sum);
  orv::PutLE32(out + 32, h.crc);
}

orv::CabFileHeader HeaderFromBytes(const BYTE* in) {
  orv::CabFileHeader h;
  std::memcpy(h.magic, in, 4);
  h.latestOffset = orv::GetLE32(in + 4);
  h.versionCount = orv::GetLE32(in + 8);
  h.guid = orv::GuidFromBytes(in + 12);
  h.sum = orv::GetLE32(in + 28);
  h.crc = orv::GetLE32(in + 32);
  return h;
}

void VersionHeaderToBytes(const _CAB_VERSIONHEADER& h, BYTE* out) {
  std::memcpy(out, h.magic, 4);
  orv::PutLE32(out + 4, h.version);
  orv::PutLE32(out + 8, h.size);
  orv::PutLE32(out + 12, h.sum);
  orv::PutLE32(out + 16, h.crc);
}

// The byte sum and CRC-32 of a whole file; false when it cannot be read.
bool FileChecks(CQFile& file, DWORD& sum, DWORD& crc) {
  return file.GetFileSum(&sum, 0) && file.GetFileCRC(&crc, 0);
}

}  // namespace

CHistoryCabinetFile::CHistoryCabinetFile() : m_pFile(std::make_unique<CQFile>()) {
  InitCabFileHeader();
}

CHistoryCabinetFile::CHistoryCabinetFile(const CHistoryCabinetFile& other)
    : m_pFile(std::make_unique<CQFile>()), m_header(other.m_header) {}

CHistoryCabinetFile& CHistoryCabinetFile::operator=(const CHistoryCabinetFile& other) {
  if (this != &other) {
    Close();
    m_header = other.m_header;
  }
  return *this;
}

CHistoryCabinetFile::~CHistoryCabinetFile() {
  if (m_pFile) m_pFile->Abort();
}

void CHistoryCabinetFile::Initialize() {
  Close();
  InitCabFileHeader();
}

void CHistoryCabinetFile::InitCabFileHeader() {
  m_header = orv::CabFileHeader{};
  std::memcpy(m_header.magic, kCabMagic, 4);
  m_header.guid = CGuid::CreateNewGuid();
}

void CHistoryCabinetFile::InitCabVerHeader(_CAB_VERSIONHEADER* header) {
  if (!header) return;
  *header = _CAB_VERSIONHEADER{};
  std::memcpy(header->magic, kVersionMagic, 4);
}

int CHistoryCabinetFile::Create(const char* path) {
  if (!m_pFile || !path || !*path) return 0;
  Close();
  const CString folder = CQFile::GetFolderFromPath(path);
  if (!folder.IsEmpty()) CQFile::CreateDirectories(folder);
  InitCabFileHeader();
  m_bReadOnly = false;
  return m_pFile->Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite)
             ? 1
             : 0;
}

int CHistoryCabinetFile::Open(const char* path, int readOnly) {
  if (!m_pFile || !path || !*path) return 0;
  Close();
  const UINT access = readOnly ? CFile::modeRead : CFile::modeReadWrite;
  if (!m_pFile->Open(path, access | CFile::shareDenyWrite)) return 0;
  m_bReadOnly = readOnly != 0;
  if (!ReadCabFileHeader()) {
    m_pFile->Abort();
    return 0;
  }
  return 1;
}

int CHistoryCabinetFile::Close() {
  if (!m_pFile) return 0;
  try {
    m_pFile->Close();
    return 1;
  } catch (const CException&) {
    return 0;
  }
}

int CHistoryCabinetFile::ReadCabFileHeader() {
  if (IsOpen()) {
    try {
      BYTE bytes[orv::kCabFileHeaderSize];
      m_pFile->SeekToBegin();
      DWORD sum = 0, crc = 0;
      if (m_pFile->Read(bytes, sizeof bytes) == sizeof bytes &&
          std::memcmp(bytes, kCabMagic, 4) == 0 &&
          m_pFile->GetFileSum(&sum, kCheckedHeaderBytes) &&
          m_pFile->GetFileCRC(&crc, kCheckedHeaderBytes)) {
        const orv::CabFileHeader header = HeaderFromBytes(bytes);
        if (header.sum == sum && header.crc == crc) {
          m_header = header;
          return 1;
        }
      }
    } catch (const CException&) {
    }
  }
  InitCabFileHeader();
  return 0;
}

int CHistoryCabinetFile::UpdateCabFileHeader() {
  if (!IsOpen()) return 0;
  try {
    BYTE bytes[orv::kCabFileHeaderSize];
    HeaderToBytes(m_header, bytes);
    m_pFile->SeekToBegin();
    m_pFile->Write(bytes, sizeof bytes);
    DWORD sum = 0, crc = 0;
    if (!m_pFile->GetFileSum(&sum, kCheckedHeaderBytes) ||
        !m_pFile->GetFileCRC(&crc, kCheckedHeaderBytes))
      return 0;
    m_header.sum = sum;
    m_header.crc = crc;
    HeaderToBytes(m_header, bytes);
    m_pFile->SeekToBegin();
    m_pFile->Write(bytes, sizeof bytes);
    return 1;
  } catch (const CException&) {
    return 0;
  }
}

int CHistoryCabinetFile::RegistNewVersion(const char* path) {
  if (!IsOpen() || m_bReadOnly || !path || !*path) return 0;
  CQFile source;
  if (!source.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return 0;

  _CAB_VERSIONHEADER version;
  InitCabVerHeader(&version);
  ULONGLONG cabinetLength = 0;
  try {
    const ULONGLONG size = source.GetLength();
    cabinetLength = m_pFile->GetLength();
    const ULONGLONG start = m_header.versionCount == 0 ? orv::kCabFileHeaderSize : cabinetLength;
    // Offsets and sizes are 32-bit in the cabinet: what they cannot reach
    // is refused rather than stored with a wrapped offset.
    if (cabinetLength > 0xFFFFFFFFu || start + orv::kCabVersionHeaderSize + size > 0xFFFFFFFFu ||
        m_header.versionCount == 0xFFFFFFFFu)
      return 0;
    version.size = static_cast<DWORD>(size);
    if (!FileChecks(source, version.sum, version.crc)) return 0;
  } catch (const CException&) {
    return 0;
  }

  // A copy of the cabinet as it was, put back should the registration fail
  // half way.
  const CString backup = CQFile::GetTempFilePath("hcf");
  if (backup.IsEmpty()) return 0;
  try {
    m_pFile->SeekToBegin();
    m_pFile->ReadToFile(backup, static_cast<DWORD>(cabinetLength));
  } catch (const CException&) {
    ::unlink(backup);
    return 0;
  }

  const orv::CabFileHeader saved = m_header;
  try {
    if (m_header.versionCount == 0) {
      m_header.latestOffset = orv::kCabFileHeaderSize;
      if (!UpdateCabFileHeader()) CFileException::Throw(CFileException::genericException);
    } else {
      m_header.latestOffset = static_cast<DWORD>(cabinetLength);
      m_pFile->Seek(static_cast<LONGLONG>(cabinetLength), CFile::begin);
    }
    ++m_header.versionCount;
    version.version = m_header.versionCount;
    BYTE bytes[orv::kCabVersionHeaderSize];
    VersionHeaderToBytes(version, bytes);
    m_pFile->Write(bytes, sizeof bytes);
    // Copied while the source is still held against writers, so the bytes
    // stored are the bytes the checks were taken of.
    m_pFile->WriteFromFile(path, 0, version.size);
    source.Close();
    if (!UpdateCabFileHeader()) CFileException::Throw(CFileException::genericException);
  } catch (const CException&) {
    source.Abort();
    // The header in memory goes back with the file, so the next
    // registration gets the number this one would have had.
    m_header = saved;
    bool restored = false;
    try {
      m_pFile->SeekToBegin();
      m_pFile->WriteFromFile(backup, 0, 0xFFFFFFFFu);
      m_pFile->SetLength(cabinetLength);
      restored = true;
    } catch (const CException&) {
    }
    // A copy that could not be put back is the only intact one: kept.
    if (restored) ::unlink(backup);
    return 0;
  }
  ::unlink(backup);
  return 1;
}

bool CHistoryCabinetFile::ReadVersionHeader(ULONGLONG offset, _CAB_VERSIONHEADER& header) {
  BYTE bytes[orv::kCabVersionHeaderSize];
  m_pFile->Seek(static_cast<LONGLONG>(offset), CFile::begin);
  if (m_pFile->Read(bytes, sizeof bytes) != sizeof bytes) return false;
  std::memcpy(header.magic, bytes, 4);
  header.version = orv::GetLE32(bytes + 4);
  header.size = orv::GetLE32(bytes + 8);
  header.sum = orv::GetLE32(bytes + 12);
  header.crc = orv::GetLE32(bytes + 16);
  return true;
}

int CHistoryCabinetFile::ExtractVersion(const _CAB_VERSIONHEADER& header,
                                        const char* destination) {
  orv::SharedFileReplacer out;
  if (!out.Open(destination, CFile::shareDenyWrite, false)) return 0;
  try {
    std::vector<BYTE> block(kCopyBlock);
    for (DWORD left = header.size; left > 0;) {
      const UINT want = std::min<DWORD>(left, kCopyBlock);
      const UINT got = m_pFile->Read(block.data(), want);
      if (got != want || !out.Write(block.data(), got)) return 0;
      left -= got;
    }
    CQFile written;
    DWORD sum = 0, crc = 0;
    if (!written.Open(out.TempPath().c_str(), CFile::modeRead | CFile::shareDenyNone) ||
        !FileChecks(written, sum, crc))
      return 0;
    written.Abort();
    if (sum != header.sum || crc != header.crc) return 0;
    return out.Commit() ? 1 : 0;
  } catch (const CException&) {
    return 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

int CHistoryCabinetFile::GetLatestVersionFile(const char* destination) {
  if (!IsOpen() || m_header.versionCount == 0 || !destination || !*destination) return 0;
  try {
    _CAB_VERSIONHEADER header;
    if (!ReadVersionHeader(m_header.latestOffset, header)) return 0;
    return ExtractVersion(header, destination);
  } catch (const CException&) {
    return 0;
  }
}

int CHistoryCabinetFile::GetVersionFile(DWORD version, const char* destination) {
  if (!IsOpen() || version == 0 || version > m_header.versionCount || !destination ||
      !*destination)
    return 0;
  try {
    // Each step moves on by at least a version header, so the walk ends at
    // the end of the file whatever the sizes say.
    for (ULONGLONG offset = orv::kCabFileHeaderSize;;) {
      _CAB_VERSIONHEADER header;
      if (!ReadVersionHeader(offset, header) || header.version > m_header.versionCount)
        return 0;
      if (header.version == version) return ExtractVersion(header, destination);
      offset += orv::kCabVersionHeaderSize + ULONGLONG{header.size};
    }
  } catch (const CException&) {
    return 0;
  }
}

// ---- CHistoryRenewInfo ----

ORV_IMPLEMENT_SERIAL(CHistoryRenewInfo, CObject, 0)

namespace {
constexpr const char* kRenewInfoTag = "HistoryRenewInfo";
constexpr const char* kRenewInfoVersion = "1.00";
}  // namespace

CHistoryRenewInfo::CHistoryRenewInfo() { InitParameter(); }

void CHistoryRenewInfo::InitParameter() {
  m_RenewDateTime = COleDateTime(2001, 1, 1, 0, 0, 0);
  m_strFileName.Empty();
  m_strOperator.Empty();
  m_strComment.Empty();
}

void CHistoryRenewInfo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << CString(kRenewInfoTag) << CString(kRenewInfoVersion) << m_RenewDateTime
       << m_strFileName << m_strOperator << m_strComment;
    return;
  }
  CString tag, version;
  ar >> tag >> version;
  if (tag.Compare(kRenewInfoTag) != 0 || version.Compare(kRenewInfoVersion) != 0) return;
  COleDateTime renew;
  CString fileName, op, comment;
  ar >> renew >> fileName >> op >> comment;
  m_RenewDateTime = renew;
  m_strFileName = fileName;
  m_strOperator = op;
  m_strComment = comment;
}

int CHistoryRenewInfo::operator==(const CHistoryRenewInfo& other) const {
  return m_RenewDateTime.GetStatus() == other.m_RenewDateTime.GetStatus() &&
                 static_cast<double>(m_RenewDateTime) ==
                     static_cast<double>(other.m_RenewDateTime) &&
                 m_strFileName.Compare(other.m_strFileName) == 0 &&
                 m_strOperator.Compare(other.m_strOperator) == 0 &&
                 m_strComment.Compare(other.m_strComment) == 0
             ? 1
             : 0;
}
