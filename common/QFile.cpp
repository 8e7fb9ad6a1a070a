#include "QFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "CodePage.h"
#include "DesktopServices.h"
#include "ModulePath.h"
#include "SystemInfo.h"
#include "XdgFolders.h"

namespace {

constexpr UINT kBlock = 1024;

constexpr std::array<DWORD, 256> MakeCrcTable() {
  std::array<DWORD, 256> table{};
  for (DWORD i = 0; i < 256; ++i) {
    DWORD r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  return table;
}
constexpr std::array<DWORD, 256> kCrcTable = MakeCrcTable();

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Index of the last '/' or '\' that is a character of its own (not the trail
// byte of a double-byte character), or -1.
int LastSeparator(const CString& path) {
  return std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
}

bool EndsWithChar(const CString& text, char ch) {
  return !text.IsEmpty() && text.ReverseFind(ch) == text.GetLength() - 1;
}

bool EndsWithSeparator(const CString& text) {
  return EndsWithChar(text, '/') || EndsWithChar(text, '\\');
}

// The components of a path split at '/' and '\' (double-byte aware).
std::vector<std::string> SplitComponents(const char* path) {
  std::vector<std::string> parts;
  std::string part;
  const UINT cp = orv::GetACP();
  for (size_t i = 0; path[i];) {
    const auto c = static_cast<unsigned char>(path[i]);
    if (orv::IsLeadByte(c, cp) && path[i + 1]) {
      part.append(path + i, 2);
      i += 2;
      continue;
    }
    if (IsSeparator(static_cast<char>(c))) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += static_cast<char>(c);
    }
    ++i;
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// Reads the first length bytes (0: all) of an open file from its start and
// hands them to consume; the position is restored. 0 on a file error.
template <typename Consume>
int ReadFromStart(CFile& file, DWORD length, Consume consume) {
  try {
    const ULONGLONG position = file.GetPosition();
    file.SeekToBegin();
    const ULONGLONG wanted = length ? length : file.GetLength();
    BYTE block[kBlock];
    for (ULONGLONG done = 0; done < wanted;) {
      const UINT n = file.Read(block, static_cast<UINT>(std::min<ULONGLONG>(kBlock, wanted - done)));
      if (n == 0) break;
      consume(block, n);
      done += n;
    }
    file.Seek(static_cast<LONGLONG>(position), CFile::begin);
    return 1;
  } catch (const CException&) {
    return 0;
  }
}

// A copy that replaces destination only once it is complete.
bool CopyWholeFile(const char* source, const char* destination, bool overwrite) {
  struct stat st {};
  if (!overwrite && ::stat(destination, &st) == 0) return false;
  const int in = ::open(source, O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{in};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  orv::AtomicFileWriter writer;
  if (!writer.Open(destination)) return false;
  std::vector<char> buffer(65536);
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    if (!writer.Write(buffer.data(), static_cast<size_t>(n))) return false;
  }
  return writer.Commit();
}

bool RemoveTree(const std::string& folder) {
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return errno == ENOENT;
  // A link is removed itself: what it points to is not part of the tree.
  if (S_ISLNK(st.st_mode)) return ::unlink(folder.c_str()) == 0;
  if (!S_ISDIR(st.st_mode)) return false;
  // The names are read first, so no folder stays open while sub-folders are
  // removed (a deep tree would run out of descriptors).
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        names.emplace_back(entry->d_name);
    ::closedir(dir);
  } else {
    return false;
  }
  for (const auto& name : names) {
    const std::string path = folder + "/" + name;
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) continue;
      return false;
    }
    if (S_ISDIR(st.st_mode) ? !RemoveTree(path) : ::unlink(path.c_str()) != 0) return false;
  }
  return ::rmdir(folder.c_str()) == 0 || errno == ENOENT;
}

unsigned char Fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

// '*' any run of characters, '?' one, letter case ignored.
bool WildcardMatch(const char* pattern, const char* name) {
  const char* starPattern = nullptr;
  const char* starName = nullptr;
  while (*name) {
    if (*pattern == '*') {
      starPattern = ++pattern;
      starName = name;
    } else if (*pattern == '?' ||
               (*pattern && Fold(static_cast<unsigned char>(*pattern)) ==
                                Fold(static_cast<unsigned char>(*name)))) {
      ++pattern;
      ++name;
    } else if (starPattern) {
      pattern = starPattern;
      name = ++starName;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

// As on the original system, "name.*" also matches a name without any
// extension, so "*.*" matches every name.
bool MatchesFileWildcard(const std::string& pattern, const char* name) {
  if (WildcardMatch(pattern.c_str(), name)) return true;
  return pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
         WildcardMatch(pattern.substr(0, pattern.size() - 2).c_str(), name);
}

bool SameFile(const char* a, const char* b) {
  struct stat sa {}, sb {};
  return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

const std::array<DWORD, 256> CQFile::CRCTable = kCrcTable;
const char* const CQFile::pRootFolderStr = "C:\\";

CQFile::CQFile() = default;

CQFile::~CQFile() {
  try {
    Close();
  } catch (...) {
    // A destructor cannot report; the descriptor is released either way.
  }
}

void CQFile::Close() {
  const int deleteIt = m_bDeleteOnClose;
  m_bDeleteOnClose = 0;
  if (!CFile::IsOpen()) return;
  const CString path = GetFilePath();
  try {
    CFile::Close();
  } catch (...) {
    if (deleteIt) ::unlink(path);
    throw;
  }
  if (deleteIt) ::unlink(path);
}

int CQFile::CreateTempFile(const char* prefix, int deleteOnClose) {
  const CString path = GetTempFilePath(prefix);
  if (path.IsEmpty() ||
      !Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite)) {
    if (!path.IsEmpty()) ::unlink(path);
    m_dwLastError = errorTempFile;
    return 0;
  }
  m_bDeleteOnClose = deleteOnClose;
  return 1;
}

int CQFile::CloseTo(const char* destination) {
  if (!CFile::IsOpen()) {
    m_bDeleteOnClose = 0;
    return 1;
  }
  const CString path = GetFilePath();
  try {
    CFile::Close();
  } catch (const CException&) {
    // What was written may not have reached the disk: not copied.
    m_dwLastError = errorCloseTo;
    return 0;
  }
  // Already where it should go: copying it onto itself and deleting it
  // would lose it.
  if (destination && SameFile(path, destination)) {
    m_bDeleteOnClose = 0;
    return 1;
  }
  if (!destination || !CopyWholeFile(path, destination, true)) {
    m_dwLastError = errorCloseTo;
    return 0;
  }
  if (::unlink(path) != 0) {
    m_dwLastError = errorDeleteTo;
    return 0;
  }
  m_bDeleteOnClose = 0;
  return 1;
}

int CQFile::CloseToDestroy() {
  if (!CFile::IsOpen()) {
    m_bDeleteOnClose = 0;
    return 1;
  }
  const CString path = GetFilePath();
  Abort();
  if (::unlink(path) != 0) {
    m_dwLastError = errorDeleteTo;
    return 0;
  }
  m_bDeleteOnClose = 0;
  return 1;
}

CString CQFile::GetErrorMessage(DWORD) {
  return CString(orv::FromUtf8("不明なエラーです。"));
}

int CQFile::Find(const void* bytes, DWORD length) {
  if (!bytes || length == 0) return 0;
  const BYTE* pattern = static_cast<const BYTE*>(bytes);
  try {
    const ULONGLONG position = GetPosition();
    SeekToBegin();
    // The bytes read so far, behind the part that can no longer hold the
    // start of a match; base is the offset of window[0].
    std::vector<BYTE> window;
    ULONGLONG base = 0;
    std::vector<BYTE> block(64 * kBlock);
    for (;;) {
      const UINT n = Read(block.data(), static_cast<UINT>(block.size()));
      if (n == 0) break;
      window.insert(window.end(), block.begin(), block.begin() + n);
      const auto it = std::search(window.begin(), window.end(), pattern, pattern + length);
      if (it != window.end()) {
        Seek(static_cast<LONGLONG>(base + static_cast<ULONGLONG>(it - window.begin()) + length),
             CFile::begin);
        return 1;
      }
      if (window.size() >= length) {
        const size_t drop = window.size() - (length - 1);
        window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(drop));
        base += drop;
      }
    }
    Seek(static_cast<LONGLONG>(position), CFile::begin);
    return 0;
  } catch (const CException&) {
    return 0;
  }
}

int CQFile::GetFileCRC(DWORD* result, DWORD length) {
  if (!result) return 0;
  DWORD reg = 0xFFFFFFFFu;
  if (!ReadFromStart(*this, length, [&](const BYTE* p, UINT n) {
        for (UINT i = 0; i < n; ++i) reg = (reg << 8) ^ kCrcTable[((reg >> 24) ^ p[i]) & 0xFF];
      }))
    return 0;
  *result = reg ^ 0xFFFFFFFFu;
  return 1;
}

int CQFile::GetFileSum(DWORD* result, DWORD length) {
  if (!result) return 0;
  DWORD sum = 0;
  if (!ReadFromStart(*this, length, [&](const BYTE* p, UINT n) {
        for (UINT i = 0; i < n; ++i) sum += p[i];
      }))
    return 0;
  *result = sum ? sum : 1;
  return 1;
}

void CQFile::WriteFromFile(const char* source, UINT offset, DWORD count) {
  CFile in(source, CFile::modeRead | CFile::shareDenyNone);
  if (offset) in.Seek(offset, CFile::begin);
  ULONGLONG remaining = count;
  if (count == 0xFFFFFFFFu) {
    const ULONGLONG length = in.GetLength();
    remaining = length > offset ? length - offset : 0;
  }
  BYTE block[kBlock];
  while (remaining) {
    const UINT n = in.Read(block, static_cast<UINT>(std::min<ULONGLONG>(kBlock, remaining)));
    if (n == 0) CFileException::Throw(CFileException::endOfFile, -1, source);
    Write(block, n);
    remaining -= n;
  }
  in.Close();
}

void CQFile::ReadToFile(const char* destination, DWORD count) {
  CFile out(destination, CFile::modeWrite | CFile::shareDenyWrite);
  BYTE block[kBlock];
  for (DWORD remaining = count; remaining;) {
    const UINT n = Read(block, std::min<UINT>(kBlock, remaining));
    if (n == 0) CFileException::Throw(CFileException::endOfFile, -1, GetFilePath());
    out.Write(block, n);
    remaining -= n;
  }
  out.Close();
}

// --- Paths -------------------------------------------------------------------

CString CQFile::BuildFilePath(const char* folder, const char* name) {
  const CString f(folder);
  if (f.IsEmpty()) return CString(name);
  return EndsWithSeparator(f) ? f + name : f + "/" + name;
}

CString CQFile::BuildFileName(const char* name, const char* extension) {
  const CString n(name);
  if (n.IsEmpty()) return n;
  return EndsWithChar(n, '.') ? n + extension : n + "." + extension;
}

CString CQFile::GetFolderFromPath(const char* path) {
  const CString p(path);
  const int at = LastSeparator(p);
  return at < 0 ? p : p.Left(at);
}

CString CQFile::GetFilenameFromPath(const char* path) {
  const CString p(path);
  const int at = LastSeparator(p);
  return at < 0 ? p : p.Mid(at + 1);
}

CString CQFile::GetFileExt(const char* path) {
  const CString p(path);
  for (int i = p.GetLength() - 1; i >= 1; --i)
    if (p[i] == '.') return p.Mid(i + 1);
  return p;
}

CString CQFile::GetFileShortExt(const char* path) {
  const CString p(path);
  const int last = p.GetLength() - 1;
  for (int i = last; i >= 1 && i >= last - 3; --i)
    if (p[i] == '.') return p.Mid(i + 1);
  return CString();
}

CString CQFile::DeleteFileExt(const char* path) {
  return CString(orv::RemoveFileExt(path ? path : ""));
}

CString CQFile::GetModuleFilePath(HMODULE module) {
  return CString(orv::ModuleFilePath(module));
}

CString CQFile::GetModuleIniFile(HMODULE module) {
  const std::string path = orv::ModuleFilePath(module);
  return path.empty() ? CString() : CString(orv::ModuleIniPath(path));
}

CString CQFile::GetModuleFolder(HMODULE module) {
  const CString path = GetModuleFilePath(module);
  return path.IsEmpty() ? path : GetFolderFromPath(path);
}

int CQFile::GetCurrentDirectoryA(CString& folder) {
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) return 0;
  folder = buffer;
  return 1;
}

CString CQFile::GetTempFolder() {
  const char* env = std::getenv("TMPDIR");
  CString folder(env && env[0] == '/' ? env : "/tmp");
  if (!EndsWithChar(folder, '/')) folder += '/';
  return folder;
}

CString CQFile::GetTempFilePath(const char* prefix) {
  return GetTempFilename(GetTempFolder(), prefix);
}

CString CQFile::GetTempFilename(const char* folder, const char* prefix) {
  CString path(folder && *folder ? folder : ".");
  if (!EndsWithSeparator(path)) path += '/';
  path += prefix;
  path += "XXXXXX.tmp";
  std::vector<char> buffer(path.GetString(), path.GetString() + path.GetLength() + 1);
  const int fd = ::mkostemps(buffer.data(), 4, O_CLOEXEC);
  if (fd < 0) return CString();
  ::close(fd);
  return CString(buffer.data());
}

CString CQFile::GetAppDataFolder() {
  CString folder(orv::XdgConfigHome());
  if (!folder.IsEmpty() && !EndsWithSeparator(folder)) folder += '/';
  return folder;
}

CString CQFile::GetStartupFolder(int allUsers) {
  if (allUsers > 0 && CSystemInfo::IsWinNT()) return CSystemInfo::GetStartupCommonDirectory();
  return CSystemInfo::GetStartupLocalDirectory();
}

int CQFile::IsExist(const char* path) {
  CFileStatus status;
  return CFile::GetStatus(path, status) ? 1 : 0;
}

int CQFile::GetFileSize(const char* path, DWORD* size) {
  CFileStatus status;
  if (!size || !CFile::GetStatus(path, status) || status.m_size > 0xFFFFFFFFull) return 0;
  *size = static_cast<DWORD>(status.m_size);
  return 1;
}

int CQFile::IsCorrectFilename(const char* name) {
  return CString(name).FindOneOf("\\/:,;*?\"<>|") >= 0 ? 0 : 1;
}

int CQFile::IsDots(const char* name) {
  return name && (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) ? 1 : 0;
}

int CQFile::IsCanOverwrite(const char* path) {
  if (!IsExist(path)) return 1;
  CFile file;
  if (!file.Open(path, CFile::modeWrite)) return 0;
  file.Abort();
  return 1;
}

int CQFile::CreateDirectories(const char* path) {
  if (!path) return 0;
  std::string current = IsSeparator(path[0]) ? "/" : "";
  for (const auto& part : SplitComponents(path)) {
    current += part;
    struct stat st {};
    if (::stat(current.c_str(), &st) != 0) {
      if (::mkdir(current.c_str(), 0777) != 0 &&
          !(errno == EEXIST && ::stat(current.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        return 0;
    } else if (!S_ISDIR(st.st_mode)) {
      return 0;
    }
    current += '/';
  }
  return 1;
}

int CQFile::DelTree(const char* folder) {
  if (!folder || !*folder) return 0;
  return RemoveTree(folder) ? 1 : 0;
}

int CQFile::DeleteFiles(const char* pattern) {
  const CString p(pattern);
  const int at = LastSeparator(p);
  const std::string folder = at < 0 ? "." : (at == 0 ? "/" : p.Left(at).str());
  const std::string wildcard = at < 0 ? p.str() : p.Mid(at + 1).str();
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (MatchesFileWildcard(wildcard, entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  int result = 1;
  for (const auto& name : names) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (::unlink(path.c_str()) != 0) result = 0;
  }
  return result;
}

int CQFile::MoveFileA(const char* source, const char* destination, int overwrite) {
  if (!source || !*source || !destination || !*destination) return 0;
  struct stat st {};
  if (::stat(source, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  // A destination without a folder lies in the current folder: nothing to create.
  const CString dest(destination);
  if (LastSeparator(dest) >= 0) {
    const CString folder = GetFolderFromPath(dest);
    if (!folder.IsEmpty() && !CreateDirectories(folder)) return 0;
  }
  // Moving a file onto itself must not end in deleting it.
  if (SameFile(source, destination)) return 1;
  if (!overwrite) {
    // The check and the rename are one step, so a file that appears
    // meanwhile is not replaced either.
    if (::renameat2(AT_FDCWD, source, AT_FDCWD, destination, RENAME_NOREPLACE) == 0) return 1;
    if (errno == EEXIST) return 0;
  } else if (::rename(source, destination) == 0) {
    return 1;
  }
  // A rename fails across file systems, and also when the source's folder
  // cannot be written though the file can be read: the move is then a copy,
  // and the source's deletion may fail unreported.
  if (!CopyWholeFile(source, destination, overwrite != 0)) return 0;
  ::unlink(source);
  return 1;
}

int CQFile::MoveFileReboot(const char* source, const char* destination, char* temporary,
                           int size) {
  if (temporary && size > 0) temporary[0] = '\0';
  return MoveFileA(source, destination, 1) ? 0 : -2;
}

int CQFile::DeleteFileReboot(const char* path, int) {
  // Linux deletes a file in use at once, so a deletion for the next restart
  // is done now as well.
  if (!path || !*path) return -2;
  ::unlink(path);
  return IsExist(path) ? -2 : 0;
}

int CQFile::CompareFile(const char* pathA, const char* pathB) {
  try {
    CFile a, b;
    if (!a.Open(pathA, CFile::modeRead | CFile::shareDenyNone) ||
        !b.Open(pathB, CFile::modeRead | CFile::shareDenyNone) || a.GetLength() != b.GetLength())
      return 0;
    BYTE blockA[kBlock], blockB[kBlock];
    for (;;) {
      const UINT na = a.Read(blockA, kBlock);
      const UINT nb = b.Read(blockB, kBlock);
      if (na != nb || std::memcmp(blockA, blockB, na) != 0) return 0;
      if (na == 0) return 1;
    }
  } catch (const CException&) {
    return 0;
  }
}

int CQFile::GetFileCRC(const char* path, DWORD* result, DWORD length) {
  CQFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return 0;
  return file.GetFileCRC(result, length);
}

int CQFile::GetFileSum(const char* path, DWORD* result, DWORD length) {
  CQFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return 0;
  return file.GetFileSum(result, length);
}

long CQFile::CreateShortcut(const char*, const char*, const char*) { return E_NOTIMPL; }

int CQFile::DeleteShortcut(const char* linkPath) {
  CString path(linkPath);
  if (path.IsEmpty()) return 0;
  if (path.Right(4).CompareNoCase(".lnk") != 0) path += ".lnk";
  return ::unlink(path) == 0 ? 1 : 0;
}

int CQFile::GetFileVersion(const char* path, CString* out) {
  return GetVersionInfo(path, "FileVersion", out);
}

int CQFile::GetVersionInfo(const char*, const char*, CString*) { return 0; }

int CQFile::SelectFolderDialog(CString& folder, const char* title, CWnd* owner) {
  return orv::BrowseForFolder(folder, CString(title), owner) ? 1 : 0;
}

int CQFile::SelectFolderDialog(CString& folder, UINT titleId, CWnd* owner) {
  CString title;
  title.LoadString(titleId);
  return SelectFolderDialog(folder, title, owner);
}

CString CQFile::Append(const char* first, const char* second, char separator) {
  const CString f(first);
  if (f.IsEmpty()) return separator + CString(second);
  return EndsWithChar(f, separator) ? f + second : f + separator + second;
}
