#include "CheckDatafile.h"

#include <algorithm>
#include <new>
#include <vector>

#include "Exception.h"

namespace {

// The record with an empty name, and the least file that can hold a block.
constexpr DWORD kRecordFixed = 21;
constexpr DWORD kMinBlock = 4 + kRecordFixed + 12;

// The file's length when the block's 32-bit offsets can address it.
bool LengthOf(CQFile* file, DWORD& length) {
  const ULONGLONG full = file->GetLength();
  if (full > 0xFFFFFFFFu) return false;
  length = static_cast<DWORD>(full);
  return true;
}

bool ReadExact(CQFile* file, void* buffer, UINT count) {
  return file->Read(buffer, count) == count;
}

bool ReadLE32At(CQFile* file, ULONGLONG offset, DWORD& value) {
  BYTE bytes[4];
  file->Seek(static_cast<LONGLONG>(offset), CFile::begin);
  if (!ReadExact(file, bytes, sizeof bytes)) return false;
  value = orv::GetLE32(bytes);
  return true;
}

// One of the stored checks against the CRC-32 or byte sum of the first
// length - 12 bytes; the file position is kept.
template <typename Compute>
int CheckStored(CQFile* file, DWORD fieldOffsetFromEnd, Compute compute) {
  if (!file) return 0;
  try {
    const ULONGLONG position = file->GetPosition();
    DWORD length = 0, stored = 0, actual = 0;
    const bool ok = LengthOf(file, length) && length >= kMinBlock &&
                    ReadLE32At(file, length - fieldOffsetFromEnd, stored) &&
                    compute(length - 12, &actual) && stored == actual;
    file->Seek(static_cast<LONGLONG>(position), CFile::begin);
    return ok ? 1 : 0;
  } catch (const CException&) {
    return 0;
  }
}

}  // namespace

CCheckDatafile::CCheckDatafile() { InitializeData(); }

void CCheckDatafile::InitializeData() {
  m_bCheckFilename = 1;
  m_strFilename.Empty();
  m_nVersion = 0;
  m_guid.SetNull();
}

int CCheckDatafile::operator==(const CCheckDatafile& other) const {
  if (m_bCheckFilename && m_strFilename.Compare(other.m_strFilename) != 0) return 0;
  return m_nVersion == other.m_nVersion && m_guid == other.m_guid ? 1 : 0;
}

int CCheckDatafile::CheckCRC(CQFile* file) {
  return CheckStored(file, 12, [&](DWORD n, DWORD* r) { return file->GetFileCRC(r, n) != 0; });
}

int CCheckDatafile::CheckSUM(CQFile* file) {
  return CheckStored(file, 8, [&](DWORD n, DWORD* r) { return file->GetFileSum(r, n) != 0; });
}

int CCheckDatafile::CheckSize(CQFile* file) {
  if (!file) return 0;
  try {
    const ULONGLONG position = file->GetPosition();
    DWORD length = 0, blockSize = 0, recordLength = 0;
    // 64-bit sums: a forged record length must not wrap around to a match.
    const bool ok = LengthOf(file, length) && length >= kMinBlock &&
                    ReadLE32At(file, length - 4, blockSize) &&
                    blockSize >= kRecordFixed + 12 && blockSize <= length - 4 &&
                    ReadLE32At(file, length - 4 - blockSize, recordLength) &&
                    ULONGLONG{recordLength} + 12 == blockSize;
    file->Seek(static_cast<LONGLONG>(position), CFile::begin);
    return ok ? 1 : 0;
  } catch (const CException&) {
    return 0;
  }
}

int CCheckDatafile::IsPackData(CQFile* file) {
  return CheckCRC(file) && CheckSUM(file) && CheckSize(file) ? 1 : 0;
}

void CCheckDatafile::SeekAddDataTop(CQFile* file, DWORD* size) {
  const ULONGLONG length = file->GetLength();
  DWORD blockSize = 0;
  if (length < 4 || !ReadLE32At(file, length - 4, blockSize) || blockSize > length - 4)
    CFileException::Throw(CFileException::badSeek, -1, file->GetFilePath());
  file->Seek(static_cast<LONGLONG>(length - 4 - blockSize), CFile::begin);
  if (size) *size = blockSize;
}

int CCheckDatafile::AddFileInfo(CQFile* file, DWORD* size) {
  if (!file) return 0;
  try {
    m_strFilename = CQFile::GetFilenameFromPath(file->GetFilePath());
    const DWORD n = static_cast<DWORD>(m_strFilename.GetLength());
    const DWORD recordLength = n + kRecordFixed;
    std::vector<BYTE> record(4 + recordLength);
    orv::PutLE32(record.data(), recordLength);
    std::copy(m_strFilename.GetString(), m_strFilename.GetString() + n, record.begin() + 4);
    record[4 + n] = 0;
    orv::PutLE32(record.data() + 5 + n, static_cast<DWORD>(m_nVersion));
    orv::GuidToBytes(static_cast<GUID>(m_guid), record.data() + 9 + n);
    file->Write(record.data(), static_cast<UINT>(record.size()));
    if (size) *size = recordLength + 4;
    return 1;
  } catch (const CException&) {
    return 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

int CCheckDatafile::UpdatePackData(CQFile* file) {
  if (!file) return 0;
  // What lies from here to the end (the old block of a restamp) is put back
  // when the new block cannot be written whole, so the data keeps its check.
  std::vector<BYTE> previous;
  ULONGLONG start = 0;
  try {
    start = file->GetPosition();
    const ULONGLONG length = file->GetLength();
    if (length > start) {
      if (length - start > 0x100000) return 0;  // no block is that long
      previous.resize(static_cast<size_t>(length - start));
      if (!ReadExact(file, previous.data(), static_cast<UINT>(previous.size()))) return 0;
      file->Seek(static_cast<LONGLONG>(start), CFile::begin);
    }
  } catch (const CException&) {
    return 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }

  try {
    DWORD recordSize = 0;
    if (!AddFileInfo(file, &recordSize)) throw CFileException(CFileException::genericException);
    const ULONGLONG checked = start + recordSize;
    if (checked > 0xFFFFFFFFu - GetCheckSize())
      throw CFileException(CFileException::diskFull);  // beyond the block's 32-bit offsets
    DWORD crc = 0, sum = 0;
    if (!file->GetFileCRC(&crc, static_cast<DWORD>(checked)) ||
        !file->GetFileSum(&sum, static_cast<DWORD>(checked)))
      throw CFileException(CFileException::hardIO);
    BYTE checks[12];
    orv::PutLE32(checks, crc);
    orv::PutLE32(checks + 4, sum);
    orv::PutLE32(checks + 8, recordSize + 8);  // S = L + 12
    file->Seek(static_cast<LONGLONG>(checked), CFile::begin);
    file->Write(checks, sizeof checks);
    file->SetLength(checked + sizeof checks);
    return 1;
  } catch (const CException&) {
  }
  try {
    file->Seek(static_cast<LONGLONG>(start), CFile::begin);
    if (!previous.empty()) file->Write(previous.data(), static_cast<UINT>(previous.size()));
    file->SetLength(start + previous.size());
  } catch (const CException&) {
  }
  return 0;
}

int CCheckDatafile::PackNewData(CQFile* file) {
  if (!file) return 0;
  try {
    file->SeekToEnd();
  } catch (const CException&) {
    return 0;
  }
  CCheckDatafile record;
  record.m_nVersion = 1;
  record.m_guid = CGuid::CreateNewGuid();
  return record.UpdatePackData(file);
}

int CCheckDatafile::PackUpdateData(CQFile* file, int isNew) {
  if (!file) return 0;
  try {
    if (isNew) {
      if (IsPackData(file)) return 0;
      file->SeekToEnd();
      if (m_guid.IsNull()) m_guid = CGuid::CreateNewGuid();
    } else {
      if (!ReadPackData(file)) return 0;
      SeekAddDataTop(file, nullptr);
    }
  } catch (const CException&) {
    return 0;
  }
  ++m_nVersion;
  return UpdatePackData(file);
}

int CCheckDatafile::ReadPackData(CQFile* file) {
  if (!file) return 0;
  try {
    const ULONGLONG position = file->GetPosition();
    if (!IsPackData(file)) return 0;
    DWORD blockSize = 0;
    SeekAddDataTop(file, &blockSize);
    BYTE lengthBytes[4];
    std::vector<BYTE> record(blockSize - 12);
    const bool read = ReadExact(file, lengthBytes, sizeof lengthBytes) &&
                      ReadExact(file, record.data(), static_cast<UINT>(record.size()));
    file->Seek(static_cast<LONGLONG>(position), CFile::begin);
    if (!read) return 0;
    // The name ends at the first zero byte; version and GUID follow it.
    size_t end = 0;
    while (end < record.size() && record[end] != 0) ++end;
    if (end + 1 + 4 + orv::kGuidBytes > record.size()) return 0;
    m_strFilename = CString(reinterpret_cast<const char*>(record.data()), static_cast<int>(end));
    m_nVersion = static_cast<int>(orv::GetLE32(record.data() + end + 1));
    m_guid = orv::GuidFromBytes(record.data() + end + 5);
    if (m_bCheckFilename &&
        m_strFilename.Compare(CQFile::GetFilenameFromPath(file->GetFilePath())) != 0)
      return 0;
    return 1;
  } catch (const CException&) {
    return 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}
