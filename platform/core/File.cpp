#include "File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The most one read() passes on Linux; a larger request reads short.
constexpr UINT kLargestSingleRead = 0x7FFFF000;

const char* CauseName(int cause) {
  static const char* const names[] = {
      "none",         "genericException", "fileNotFound",     "badPath",
      "tooManyOpenFiles", "accessDenied", "invalidFile",      "removeCurrentDir",
      "directoryFull", "badSeek",         "hardIO",           "sharingViolation",
      "lockViolation", "diskFull",        "endOfFile"};
  if (cause >= 0 && cause < static_cast<int>(sizeof names / sizeof names[0])) return names[cause];
  return "unknown";
}

// Whether path is absolute and already in normal form: no empty, "." or
// ".." component and no trailing '/' (the root aside).
bool IsNormalAbsolute(std::string_view path) {
  if (path.empty() || path[0] != '/') return false;
  if (path.size() == 1) return true;
  if (path.back() == '/') return false;
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string AbsolutePath(const char* path) {
  // Most paths come absolute and normal; they are taken as they are.
  if (IsNormalAbsolute(path)) return path;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec) return path;
  std::string out = p.lexically_normal().string();
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// Position of the name in a path; both separators count.
size_t NameStart(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? 0 : slash + 1;
}

int LockFor(UINT flags) {
  const UINT share = flags & 0x70;
  const bool writes = (flags & 3) != CFile::modeRead;
  switch (share) {
    case CFile::shareDenyNone:
      return LOCK_SH;
    case CFile::shareDenyWrite:
      return writes ? LOCK_EX : LOCK_SH;
    default:  // shareCompat, shareExclusive, shareDenyRead
      return LOCK_EX;
  }
}

}  // namespace

CString orv::FullPath(const char* path) {
  if (!path || !*path) return CString();
  return CString(AbsolutePath(path));
}

// ---------------------------------------------------------------------------
// CFileException

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {
  std::string text = std::string("file error: ") + CauseName(cause);
  if (!m_strFileName.IsEmpty()) text += std::string(" (") + m_strFileName.GetString() + ")";
  if (osError > 0) text += std::string(": ") + std::strerror(osError);
  SetMessage(std::move(text));
}

int CFileException::OsErrorToException(LONG osError) {
  switch (osError) {
    case 0:
      return none;
    case ENOENT:
      return fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
      return accessDenied;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return badPath;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return diskFull;
    case EWOULDBLOCK:
      return sharingViolation;
    case EIO:
      return hardIO;
    case EBADF:
      return invalidFile;
    case EBUSY:
      return removeCurrentDir;
    default:
      return genericException;
  }
}

void CFileException::ThrowOsError(LONG osError, const char* fileName) {
  throw CFileException(OsErrorToException(osError), osError, fileName);
}

void CFileException::Throw(int cause, LONG osError, const char* fileName) {
  throw CFileException(cause, osError, fileName);
}

// ---------------------------------------------------------------------------
// CFile

CFile::CFile(const char* fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) throw error;
}

CFile::~CFile() {
  if (m_fd >= 0) ::close(m_fd);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  auto fail = [&](int cause, int osError) {
    if (error) *error = CFileException(cause, osError, fileName);
    return FALSE;
  };
  if (m_fd >= 0) return fail(CFileException::genericException, -1);
  if (!fileName || !*fileName) return fail(CFileException::badPath, ENOENT);

  const UINT access = openFlags & 3;
  if (access == 3) return fail(CFileException::genericException, EINVAL);
  const bool truncate = (openFlags & modeCreate) && !(openFlags & modeNoTruncate);

  // O_TRUNC would empty a file another process holds before its lock refuses
  // us, so truncation waits until the lock is ours. O_NONBLOCK keeps a FIFO
  // from hanging the open; only regular files are accepted below.
  int oflags = O_CLOEXEC | O_NONBLOCK;
  if (access == modeWrite)
    oflags |= O_WRONLY;
  else if (access == modeReadWrite || truncate)
    oflags |= O_RDWR;
  else
    oflags |= O_RDONLY;
  if (openFlags & modeCreate) oflags |= O_CREAT;

  int fd;
  do {
    fd = ::open(fileName, oflags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int err = errno;
    return fail(CFileException::OsErrorToException(err), err);
  }

  // Reads by position refuse every file but a regular one (or a device that
  // reads like one) by themselves, at the first Read.
  const bool byPosition = (openFlags & osReadByPosition) && access == modeRead &&
                          !(openFlags & modeCreate);
  struct stat st {};
  if (!byPosition && ::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return fail(CFileException::OsErrorToException(err), err);
  }
  if (!byPosition && !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(CFileException::accessDenied, S_ISDIR(st.st_mode) ? EISDIR : EACCES);
  }

  int rc;
  do {
    rc = ::flock(fd, LockFor(openFlags) | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  // A file system without locks (ENOLCK, EOPNOTSUPP) cannot enforce share
  // modes; the open proceeds rather than locking the user out of the data.
  if (rc != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL) {
    const int err = errno;
    ::close(fd);
    return fail(err == EWOULDBLOCK ? CFileException::sharingViolation
                                   : CFileException::OsErrorToException(err),
                err);
  }

  // O_NONBLOCK stays set: it changes nothing for a regular file's reads and
  // writes, and the descriptor never leaves the object.

  if (truncate && ::ftruncate(fd, 0) != 0) {
    const int err = errno;
    ::close(fd);
    return fail(CFileException::OsErrorToException(err), err);
  }

  m_fd = fd;
  m_openFlags = openFlags;
  m_readAt = byPosition ? 0 : -1;
  m_strFileName = CString(AbsolutePath(fileName));
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (m_fd < 0) CFileException::Throw(CFileException::invalidFile, EBADF, m_strFileName);
  auto* p = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const UINT want = count - done;
    const ssize_t n = m_readAt >= 0 ? ::pread(m_fd, p + done, want, static_cast<off_t>(m_readAt))
                                    : ::read(m_fd, p + done, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      // A pipe or terminal (no positions) or a folder: not a file to read.
      if (m_readAt >= 0 && (errno == ESPIPE || errno == EISDIR))
        CFileException::Throw(CFileException::accessDenied, errno, m_strFileName);
      CFileException::ThrowOsError(errno, m_strFileName);
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
    if (m_readAt >= 0) m_readAt += n;
    // Only regular files open (or, read by position, what reads like one),
    // and one reads short only at its end: no second call just to hear
    // that. A request above what the system passes in one call goes on.
    if (static_cast<UINT>(n) < want && want <= kLargestSingleRead) break;
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  if (m_fd < 0) CFileException::Throw(CFileException::invalidFile, EBADF, m_strFileName);
  if ((m_openFlags & 3) == modeRead)
    CFileException::Throw(CFileException::accessDenied, EBADF, m_strFileName);
  const auto* p = static_cast<const char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::write(m_fd, p + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      CFileException::ThrowOsError(errno, m_strFileName);
    }
    if (n == 0) CFileException::Throw(CFileException::diskFull, ENOSPC, m_strFileName);
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  if (m_fd < 0) CFileException::Throw(CFileException::invalidFile, EBADF, m_strFileName);
  int whence;
  switch (from) {
    case begin:
      whence = SEEK_SET;
      break;
    case current:
      whence = SEEK_CUR;
      break;
    case end:
      whence = SEEK_END;
      break;
    default:
      CFileException::Throw(CFileException::badSeek, EINVAL, m_strFileName);
  }
  // Under reads by position the system's own position stays unused.
  if (m_readAt >= 0 && whence == SEEK_CUR) {
    offset += m_readAt;
    whence = SEEK_SET;
  }
  const off_t pos = ::lseek(m_fd, static_cast<off_t>(offset), whence);
  if (pos < 0) {
    const int err = errno;
    CFileException::Throw(err == EINVAL ? CFileException::badSeek
                                        : CFileException::OsErrorToException(err),
                          err, m_strFileName);
  }
  if (m_readAt >= 0) m_readAt = pos;
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetPosition() const {
  if (m_fd < 0) CFileException::Throw(CFileException::invalidFile, EBADF, m_strFileName);
  if (m_readAt >= 0) return static_cast<ULONGLONG>(m_readAt);
  const off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
  if (pos < 0) CFileException::ThrowOsError(errno, m_strFileName);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  if (m_fd < 0) CFileException::Throw(CFileException::invalidFile, EBADF, m_strFileName);
  struct stat st {};
  if (::fstat(m_fd, &st) != 0) CFileException::ThrowOsError(errno, m_strFileName);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength) {
  if (m_fd < 0) CFileException::Throw(CFileException::invalidFile, EBADF, m_strFileName);
  if (newLength > static_cast<ULONGLONG>(std::numeric_limits<off_t>::max()))
    CFileException::Throw(CFileException::badSeek, EINVAL, m_strFileName);
  if (::ftruncate(m_fd, static_cast<off_t>(newLength)) != 0) {
    const int err = errno;
    CFileException::Throw(err == EINVAL ? CFileException::accessDenied
                                        : CFileException::OsErrorToException(err),
                          err, m_strFileName);
  }
}

void CFile::Flush() {
  if (m_fd < 0 || (m_openFlags & 3) == modeRead) return;
  if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
    CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Close() {
  if (m_fd < 0) return;
  const int fd = m_fd;
  m_fd = -1;
  m_readAt = -1;
  // Linux releases the descriptor even when close() reports an error, so it
  // is never retried; a write-back error still reaches the caller.
  if (::close(fd) != 0 && errno != EINTR) CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Abort() {
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
  m_readAt = -1;
}

CString CFile::GetFileName() const {
  const std::string& path = m_strFileName.str();
  return CString(path.substr(NameStart(path)));
}

CString CFile::GetFileTitle() const {
  std::string name = GetFileName().str();
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return CString(name);
}

BOOL CFile::GetStatus(const char* fileName, CFileStatus& status) {
  if (!fileName || !*fileName) return FALSE;
  struct stat st {};
  if (::stat(fileName, &st) != 0) return FALSE;
  status.m_ctime = CTime(st.st_ctime);
  status.m_mtime = CTime(st.st_mtime);
  status.m_atime = CTime(st.st_atime);
  status.m_size = S_ISDIR(st.st_mode) ? 0 : static_cast<ULONGLONG>(st.st_size);
  BYTE attr = normal;
  if (S_ISDIR(st.st_mode)) attr |= directory;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attr |= readOnly;
  status.m_szFullName = CString(AbsolutePath(fileName));
  const std::string& full = status.m_szFullName.str();
  std::string name = full.substr(NameStart(full));
  if (name.size() > 1 && name[0] == '.' && name != "..") attr |= hidden;
  status.m_attribute = attr;
  status.m_padding = 0;
  return TRUE;
}

void CFile::Remove(const char* fileName) {
  if (!fileName || !*fileName) CFileException::Throw(CFileException::badPath, ENOENT, fileName);
  if (::unlink(fileName) != 0) CFileException::ThrowOsError(errno, fileName);
}

void CFile::Rename(const char* oldName, const char* newName) {
  if (!oldName || !*oldName || !newName || !*newName)
    CFileException::Throw(CFileException::badPath, ENOENT, oldName);
  if (::renameat2(AT_FDCWD, oldName, AT_FDCWD, newName, RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS) CFileException::ThrowOsError(errno, oldName);
  // The file system cannot rename without replacing: check first instead.
  struct stat st {};
  if (::lstat(newName, &st) == 0) CFileException::ThrowOsError(EEXIST, oldName);
  if (::rename(oldName, newName) != 0) CFileException::ThrowOsError(errno, oldName);
}

// ---------------------------------------------------------------------------
// CMemFile

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes ? growBytes : 1024) {}

CMemFile::CMemFile(const void* data, UINT size) : m_growBytes(1024) { Attach(data, size); }

BOOL CMemFile::Open(const char* fileName, UINT, CFileException* error) {
  if (error) *error = CFileException(CFileException::genericException, -1, fileName);
  return FALSE;
}

UINT CMemFile::Read(void* buffer, UINT count) {
  if (m_pos >= m_data.size() || count == 0) return 0;
  const size_t n = std::min<size_t>(count, m_data.size() - m_pos);
  std::memcpy(buffer, m_data.data() + m_pos, n);
  m_pos += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  const size_t endPos = m_pos + count;
  if (endPos > std::numeric_limits<UINT>::max())
    CFileException::Throw(CFileException::diskFull, ENOSPC);
  if (endPos > m_data.size()) {
    Reserve(endPos);
    m_data.resize(endPos);
  }
  std::memcpy(m_data.data() + m_pos, buffer, count);
  m_pos = endPos;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base;
  switch (from) {
    case begin:
      base = 0;
      break;
    case current:
      base = static_cast<LONGLONG>(m_pos);
      break;
    case end:
      base = static_cast<LONGLONG>(m_data.size());
      break;
    default:
      CFileException::Throw(CFileException::badSeek, EINVAL);
  }
  const LONGLONG limit = std::numeric_limits<UINT>::max();
  if ((offset < 0 && base + offset < 0) || (offset > 0 && offset > limit - base))
    CFileException::Throw(CFileException::badSeek, EINVAL);
  m_pos = static_cast<size_t>(base + offset);
  return m_pos;
}

void CMemFile::SetLength(ULONGLONG newLength) {
  if (newLength > std::numeric_limits<UINT>::max())
    CFileException::Throw(CFileException::diskFull, ENOSPC);
  Reserve(static_cast<size_t>(newLength));
  m_data.resize(static_cast<size_t>(newLength));
  if (m_pos > m_data.size()) m_pos = m_data.size();
}

void CMemFile::Close() {
  m_data.clear();
  m_data.shrink_to_fit();
  m_pos = 0;
}

void CMemFile::Attach(const void* data, UINT size) {
  const auto* p = static_cast<const BYTE*>(data);
  m_data.assign(p, p + (p ? size : 0));
  m_pos = 0;
}

std::vector<BYTE> CMemFile::Detach() {
  std::vector<BYTE> out;
  out.swap(m_data);
  m_pos = 0;
  return out;
}

void CMemFile::Reserve(size_t size) {
  if (size <= m_data.capacity()) return;
  const size_t steps = (size + m_growBytes - 1) / m_growBytes;
  m_data.reserve(std::max(steps * m_growBytes, m_data.capacity() * 2));
}
