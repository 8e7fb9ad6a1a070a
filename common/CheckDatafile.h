// CCheckDatafile: a check block at the end of a data file that ties the file
// to its own name, counts its versions, gives it an identity (GUID) and
// detects damage by the CRC-32 and byte sum of everything before it.
//
// Block (integers 32-bit little-endian, n the name's length in bytes):
//   L = n + 21 | name, 0 | version | GUID (16) | CRC-32 | byte sum | S = L + 12
// The CRC-32 and sum cover the file from offset 0 to the end of the GUID;
// the block is n + 37 bytes and ends the file.
#pragma once

#include "Guid.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "QFile.h"

class CCheckDatafile {
 public:
  CCheckDatafile();
  CCheckDatafile(const CCheckDatafile& other) = default;
  CCheckDatafile& operator=(const CCheckDatafile& other) = default;
  virtual ~CCheckDatafile() = default;

  void InitializeData();
  void EnableCheckFilename(int check) { m_bCheckFilename = check; }

  CString GetFilename() const { return m_strFilename; }
  int GetVersion() const { return m_nVersion; }
  CGuid GetGUID() const { return m_guid; }

  // Appends a first block (version 1, a new GUID) at the end of the file.
  static int PackNewData(CQFile* file);
  // isNew nonzero: appends a block to a file that carries none. Zero:
  // restamps the valid block with the next version.
  int PackUpdateData(CQFile* file, int isNew);
  static int IsPackData(CQFile* file);
  // Reads the record of a valid block; the file position is kept.
  int ReadPackData(CQFile* file);

  int operator==(const CCheckDatafile& other) const;
  int operator!=(const CCheckDatafile& other) const { return !(*this == other); }

 protected:
  int AddFileInfo(CQFile* file, DWORD* size);
  int UpdatePackData(CQFile* file);
  static int CheckCRC(CQFile* file);
  static int CheckSUM(CQFile* file);
  static int CheckSize(CQFile* file);
  static void SeekAddDataTop(CQFile* file, DWORD* size);
  static DWORD GetCheckSize() { return 12; }
  static DWORD GetCheckPos(DWORD length) { return length - GetCheckSize(); }

 private:
  int m_bCheckFilename;
  CString m_strFilename;
  int m_nVersion;
  CGuid m_guid;
};
