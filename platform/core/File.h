// CFile: a binary file with the framework's open flags and exceptions, and
// CMemFile, the same interface over a growable memory buffer.
//
// Share modes are emulated among the suite's processes with flock() on the
// opened descriptor (advisory: programs outside the suite are not held off):
//
//   share flag        read-only open   open with write access
//   shareExclusive    LOCK_EX          LOCK_EX
//   shareCompat       LOCK_EX          LOCK_EX   (the framework treats it as exclusive)
//   shareDenyRead     LOCK_EX          LOCK_EX   (flock has no "deny readers only")
//   shareDenyWrite    LOCK_SH          LOCK_EX
//   shareDenyNone     LOCK_SH          LOCK_SH
//
// So two readers denying writes both get in, any exclusive open is refused
// while another open holds the file and vice versa, and a writer denying
// writes keeps every other writer out. The price of two lock kinds: a writer
// with shareDenyWrite also keeps out readers that would have shared with it,
// and two shareDenyNone opens never refuse each other. A refused lock is a
// CFileException::sharingViolation, which the callers' retry loops expect.
// Locks of distinct opens conflict also within one process.
#pragma once

#include <vector>

#include "Exception.h"
#include "OrvString.h"
#include "OrvTime.h"
#include "OrvTypes.h"

class CFileException : public CException {
 public:
  enum {
    none = 0,
    genericException = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };

  explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr);

  // The cause for an errno value.
  static int OsErrorToException(LONG osError);
  [[noreturn]] static void ThrowOsError(LONG osError, const char* fileName = nullptr);
  [[noreturn]] static void Throw(int cause, LONG osError = -1, const char* fileName = nullptr);

  int m_cause;
  LONG m_lOsError;  // errno, -1 when none
  CString m_strFileName;
};

struct CFileStatus {
  CTime m_ctime;  // time of the last status change
  CTime m_mtime;
  CTime m_atime;
  ULONGLONG m_size = 0;
  BYTE m_attribute = 0;  // CFile::Attribute bits
  BYTE m_padding = 0;
  CString m_szFullName;  // absolute path
};

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
    // Reading only: reads go by position (pread), so a folder, pipe or
    // terminal cannot be read at all - its first Read throws accessDenied -
    // and Open spares the file-type check's system call. Nothing can hang:
    // the descriptor is non-blocking.
    osReadByPosition = 0x00100000,
  };
  // hidden: the name begins with '.'; readOnly: nobody has write permission.
  enum Attribute : BYTE {
    normal = 0x00,
    readOnly = 0x01,
    hidden = 0x02,
    system = 0x04,
    volume = 0x08,
    directory = 0x10,
    archive = 0x20,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens or throws CFileException.
  CFile(const char* fileName, UINT openFlags);
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // FALSE when the file does not open; the reason goes to *error when given.
  // typeText and typeBinary change nothing: a CFile moves bytes as they are.
  // Only regular files open: a folder is accessDenied (with osReadByPosition,
  // at the first Read instead). The descriptor is never
  // handed to programs the suite starts (they would hold its lock).
  virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);

  // Bytes read; fewer than count only at the end of the file.
  virtual UINT Read(void* buffer, UINT count);
  // Writes all bytes or throws (diskFull when the disk fills up).
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG newLength);
  // Writes what the system buffers to the disk.
  virtual void Flush();
  virtual void Close();
  // Closes without reporting errors.
  virtual void Abort();

  virtual CString GetFilePath() const { return m_strFileName; }
  // The name behind the last '/' or '\'.
  virtual CString GetFileName() const;
  // The name without its extension.
  virtual CString GetFileTitle() const;

  // FALSE when nothing exists at path. Works for files and folders.
  static BOOL GetStatus(const char* fileName, CFileStatus& status);
  static void Remove(const char* fileName);
  // Refuses to replace an existing target, as the framework does.
  static void Rename(const char* oldName, const char* newName);

  bool IsOpen() const { return m_fd >= 0; }

 protected:
  CString m_strFileName;

 private:
  int m_fd = -1;
  UINT m_openFlags = 0;
  // The position of the next Read under osReadByPosition, else -1.
  LONGLONG m_readAt = -1;
};

namespace orv {

// The absolute, normal form of a path, a relative one taken from the current
// folder: the name an open file gives itself (CFile::GetFilePath). An empty
// path stays empty.
CString FullPath(const char* path);

}  // namespace orv

class CMemFile : public CFile {
 public:
  explicit CMemFile(UINT growBytes = 1024);
  // A file holding a copy of the bytes, positioned at the start.
  CMemFile(const void* data, UINT size);

  BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override { return m_pos; }
  ULONGLONG GetLength() const override { return m_data.size(); }
  void SetLength(ULONGLONG newLength) override;
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }

  // Replaces the contents with a copy of the bytes; the position goes to the start.
  void Attach(const void* data, UINT size);
  // Hands the contents over and leaves the file empty.
  std::vector<BYTE> Detach();

 private:
  void Reserve(size_t size);

  std::vector<BYTE> m_data;
  size_t m_pos = 0;
  UINT m_growBytes;
};
