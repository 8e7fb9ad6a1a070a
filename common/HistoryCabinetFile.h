// CHistoryCabinetFile keeps every registered version of one file in a single
// cabinet file; CHistoryRenewInfo is the archived record of one change.
//
// Cabinet (integers 32-bit little-endian):
//   0  "HCF1" | latest version header offset | version count | GUID (16)
//   28 byte sum of bytes 0-27 | 32 CRC-32 of bytes 0-27
//   36 version 1, 2, ...: "CVH1" | number | size | byte sum | CRC-32 | bytes
// Versions are only appended; each carries the checks of its own bytes, so a
// damaged version fails its own extraction and no other.
#pragma once

#include <memory>

#include "Guid.h"
#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "QFile.h"

struct _CAB_VERSIONHEADER {
  char magic[4];  // "CVH1"
  DWORD version;
  DWORD size;
  DWORD sum;
  DWORD crc;
};

namespace orv {

struct CabFileHeader {
  char magic[4];  // "HCF1"
  DWORD latestOffset;
  DWORD versionCount;
  GUID guid;
  DWORD sum;
  DWORD crc;
};

constexpr DWORD kCabFileHeaderSize = 36;
constexpr DWORD kCabVersionHeaderSize = 20;

}  // namespace orv

class CHistoryCabinetFile {
 public:
  CHistoryCabinetFile();
  // A copy carries the header (identity and count) with a closed cabinet file
  // of its own; an open cabinet file belongs to one object only.
  CHistoryCabinetFile(const CHistoryCabinetFile& other);
  CHistoryCabinetFile& operator=(const CHistoryCabinetFile& other);
  virtual ~CHistoryCabinetFile();

  void Initialize();
  // Creates (or empties) the cabinet and its folders; the header is written
  // with the first registration.
  int Create(const char* path);
  int Open(const char* path, int readOnly);
  int Close();

  int RegistNewVersion(const char* path);
  // Write a stored version out; the destination is replaced only when the
  // bytes match the version's checks.
  int GetLatestVersionFile(const char* destination);
  int GetVersionFile(DWORD version, const char* destination);
  DWORD GetLatestVersion() const { return m_header.versionCount; }
  CGuid GetGUID() const { return CGuid(m_header.guid); }

 protected:
  void InitCabFileHeader();
  int ReadCabFileHeader();
  void InitCabVerHeader(_CAB_VERSIONHEADER* header);
  int UpdateCabFileHeader();

 private:
  bool IsOpen() const { return m_pFile && m_pFile->IsOpen(); }
  bool ReadVersionHeader(ULONGLONG offset, _CAB_VERSIONHEADER& header);
  int ExtractVersion(const _CAB_VERSIONHEADER& header, const char* destination);

  std::unique_ptr<CQFile> m_pFile;
  orv::CabFileHeader m_header;
  bool m_bReadOnly = false;  // opened for reading only: nothing to register into
};

class CHistoryRenewInfo : public CObject {
  ORV_DECLARE_SERIAL(CHistoryRenewInfo)

 public:
  CHistoryRenewInfo();
  CHistoryRenewInfo(const CHistoryRenewInfo& other) = default;
  CHistoryRenewInfo& operator=(const CHistoryRenewInfo& other) = default;
  ~CHistoryRenewInfo() override = default;

  void InitParameter();
  void Serialize(CArchive& ar) override;

  void SetRenewDateTime(const COleDateTime& value) { m_RenewDateTime = value; }
  const COleDateTime& GetRenewDateTime() const { return m_RenewDateTime; }
  void SetFileName(const CString& value) { m_strFileName = value; }
  const CString& GetFileName() const { return m_strFileName; }
  void SetOperator(const CString& value) { m_strOperator = value; }
  const CString& GetOperator() const { return m_strOperator; }
  void SetComment(const CString& value) { m_strComment = value; }
  const CString& GetComment() const { return m_strComment; }

  int operator==(const CHistoryRenewInfo& other) const;
  int operator!=(const CHistoryRenewInfo& other) const { return !(*this == other); }

 private:
  COleDateTime m_RenewDateTime;
  CString m_strFileName;
  CString m_strOperator;
  CString m_strComment;
};
