// CQFile: the suite's file class (a CFile with a temporary-file mode, block
// copies, a byte search and the file checksums) and the static path and file
// helpers every program uses.
//
// Paths: '/' is the separator; the helpers that split a path also split at
// '\', so Windows-style paths from settings still work, and joining adds '/'
// unless the folder already ends with either. Characters are those of the
// active code page: a '\' that is the trail byte of a double-byte character
// is no separator.
//
// Checksums (also stored in the secured file formats): the CRC-32 is
// CRC-32/BZIP2 (polynomial 0x04C11DB7 most significant bit first, register
// starting at 0xFFFFFFFF, result complemented; "123456789" gives 0xFC891918);
// the byte sum is the 32-bit wrapping sum of the bytes, with 0 reported as 1.
#pragma once

#include <array>

#include "File.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CWnd;

class CQFile : public CFile {
 public:
  enum : DWORD {
    errorTempFile = 0x1001,   // the temporary file was not created
    errorCloseTo = 0x1002,    // the copy of CloseTo failed
    errorDeleteTo = 0x1003,   // the deletion after CloseTo / CloseToDestroy failed
  };

  CQFile();
  ~CQFile() override;

  // Closes, and deletes the file when it was created to be deleted on close.
  void Close() override;

  // A new temporary file in the temporary folder, open for reading and
  // writing with others denied writing. 0 (last error errorTempFile) on failure.
  int CreateTempFile(const char* prefix, int deleteOnClose);
  // Closes, copies the file over destination (crash-safe) and deletes it.
  // 1 also when not open.
  int CloseTo(const char* destination);
  // Closes and deletes the file; 1 also when not open.
  int CloseToDestroy();
  int IsOpen() const { return CFile::IsOpen() ? 1 : 0; }
  DWORD GetLastError() const { return m_dwLastError; }
  // The one fixed text of the original library, whatever the code.
  static CString GetErrorMessage(DWORD code);

  // 1 when the byte sequence occurs in the file; the position is then behind
  // the first occurrence, otherwise unchanged. An empty sequence is not found.
  int Find(const void* bytes, DWORD length);
  // CRC-32 / byte sum of the first length bytes (0: the whole file); the
  // position is kept. 0 when reading fails.
  int GetFileCRC(DWORD* result, DWORD length);
  int GetFileSum(DWORD* result, DWORD length);

  // Appends count bytes (0xFFFFFFFF: up to the end) of the file at source,
  // from offset on, at this file's position. File errors pass as CFileException.
  virtual void WriteFromFile(const char* source, UINT offset, DWORD count);
  // Writes count bytes from this file's position over the start of the
  // existing file destination. File errors pass as CFileException.
  virtual void ReadToFile(const char* destination, DWORD count);

  // --- Paths --------------------------------------------------------------
  static CString BuildFilePath(const char* folder, const char* name);
  static CString BuildFileName(const char* name, const char* extension);
  static CString GetFolderFromPath(const char* path);
  static CString GetFilenameFromPath(const char* path);
  static CString GetFileExt(const char* path);
  static CString GetFileShortExt(const char* path);
  static CString DeleteFileExt(const char* path);

  // Modules: null is the running program. The ini of a program is its path
  // with ".ini"; of a library lib<name>.so, <name>.ini beside it.
  static CString GetModuleFilePath(HMODULE module);
  static CString GetModuleIniFile(HMODULE module);
  static CString GetModuleFolder(HMODULE module);
  static int GetCurrentDirectoryA(CString& folder);

  // $TMPDIR (else /tmp) with a trailing '/'.
  static CString GetTempFolder();
  // A new, empty, uniquely named file (prefix, six characters, ".tmp");
  // empty on failure.
  static CString GetTempFilePath(const char* prefix);
  static CString GetTempFilename(const char* folder, const char* prefix);
  // The user's configuration folder ($XDG_CONFIG_HOME, ~/.config) with '/'.
  static CString GetAppDataFolder();
  // The autostart folder of the XDG desktop: the system's for all users,
  // else the user's.
  static CString GetStartupFolder(int allUsers);

  static int IsExist(const char* path);
  // 0 also for a file of 4 GiB or more, whose size does not fit.
  static int GetFileSize(const char* path, DWORD* size);
  static int IsCorrectFilename(const char* name);
  static int IsDots(const char* name);
  static int IsCanOverwrite(const char* path);
  // Creates every missing folder of the path (the current folder is never
  // changed); 1 when all exist afterwards.
  static int CreateDirectories(const char* path);
  // Removes the folder with everything in it (symbolic links are removed,
  // never followed); 1 also when it does not exist.
  static int DelTree(const char* folder);
  // Deletes the files matching the wildcards (* and ?, letter case ignored,
  // "*.*" for all) of the pattern's last part; 0 when a deletion failed.
  static int DeleteFiles(const char* pattern);
  // Renames, else (another file system, a source folder that cannot be
  // written) copies and deletes the source; 0 also when overwrite is 0 and
  // the destination exists.
  static int MoveFileA(const char* source, const char* destination, int overwrite);
  // 0 moved now; -2 when it cannot be moved now (this system offers no
  // restart-time replacement); temporary receives an empty text.
  static int MoveFileReboot(const char* source, const char* destination, char* temporary,
                            int size);
  // Deletes the file now, whatever tryNow says (a file in use can be deleted
  // here): 0 when it is gone, -2 when it cannot be deleted.
  static int DeleteFileReboot(const char* path, int tryNow);
  static int CompareFile(const char* pathA, const char* pathB);
  static int GetFileCRC(const char* path, DWORD* result, DWORD length);
  static int GetFileSum(const char* path, DWORD* result, DWORD length);

  // Shell links do not exist on this system: E_NOTIMPL.
  static long CreateShortcut(const char* target, const char* linkPath, const char* description);
  // Deletes the link file (".lnk" appended unless present); 1 when deleted.
  static int DeleteShortcut(const char* linkPath);
  // Programs here carry no version resources: 0, out unchanged.
  static int GetFileVersion(const char* path, CString* out);
  static int GetVersionInfo(const char* path, const char* key, CString* out);

  // The desktop's folder browser (see DesktopServices.h); 0 when cancelled.
  static int SelectFolderDialog(CString& folder, const char* title, CWnd* owner);
  static int SelectFolderDialog(CString& folder, UINT titleId, CWnd* owner);

  // The CRC table: entry i is the register after shifting i through eight
  // steps of the polynomial.
  static const std::array<DWORD, 256> CRCTable;
  // The root-folder template of a drive letter on the original system.
  static const char* const pRootFolderStr;

 protected:
  static CString Append(const char* first, const char* second, char separator);

  DWORD m_dwLastError = 0;
  int m_bDeleteOnClose = 0;
};
