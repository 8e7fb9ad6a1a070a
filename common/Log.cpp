#include "Log.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "DebugOutput.h"
#include "File.h"
#include "OrvTime.h"

namespace {

constexpr auto kRetryLimit = std::chrono::seconds(10);
constexpr auto kFilePause = std::chrono::milliseconds(1);
constexpr auto kLockPause = std::chrono::milliseconds(10);

void AppendDump(std::string& entry, const unsigned char* data, int length) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string hex;
  std::string chars;
  for (int i = 0; i < length; ++i) {
    hex += kHex[data[i] >> 4];
    hex += kHex[data[i] & 0xF];
    hex += ' ';
    chars += static_cast<char>(data[i]);
    if ((i + 1) % 16 == 0 || i + 1 == length) {
      entry += hex;
      entry += ' ';
      entry += chars;
      entry += "\r\n";
      hex.clear();
      chars.clear();
    }
  }
}

}  // namespace

CString CLog::m_szLogFile;
int CLog::m_nLogLevel = 0;
char CLog::m_szMessageBuffer[1024] = {};
const char* CLog::m_szLockKeyword = nullptr;
orv::NamedMutex* CLog::m_hMessageBuffer = nullptr;

CLog::~CLog() = default;

void CLog::SetLogFile(const char* path) { m_szLogFile = path; }

void CLog::SetLogLevel(int level) { m_nLogLevel = level; }

void CLog::LogOut(int level, const char* text, const void* data, int length) {
  const CTime now = CTime::GetCurrentTime();
  const auto start = std::chrono::steady_clock::now();
  if (level > m_nLogLevel || m_szLogFile.IsEmpty()) return;

  const CString path = m_szLogFile;
  CFile file;
  CFileException error;
  while (!file.Open(path, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate |
                              CFile::shareExclusive,
                    &error)) {
    // Only another writer's hold comes free by waiting; a missing folder or
    // a refused file would stall the caller for nothing.
    if (error.m_cause != CFileException::sharingViolation) return;
    if (std::chrono::steady_clock::now() - start >= kRetryLimit) return;
    std::this_thread::sleep_for(kFilePause);
  }

  const CString line = now.Format("[%Y/%m/%d %H:%M:%S],") + (text ? text : "") + "\r\n";
  std::string entry(line.GetString(), static_cast<size_t>(line.GetLength()));
  if (data) AppendDump(entry, static_cast<const unsigned char*>(data), length);
  try {
    // One write per entry: the exclusive open already keeps other writers out.
    file.SeekToEnd();
    file.Write(entry.data(), static_cast<UINT>(entry.size()));
    OutputDebugString(line);
    file.Close();
  } catch (const CException&) {
    file.Abort();
  }
}

void CLog::SetLockKeyword(const char* name) { m_szLockKeyword = name; }

int CLog::LockMessageBuffer() {
  if (!m_szLockKeyword || !*m_szLockKeyword) return 0;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    auto mutex = std::make_unique<orv::NamedMutex>();
    bool existed = false;
    if (!mutex->Create(m_szLockKeyword, &existed)) return 0;
    // Whoever made the mutex holds the buffer until its handle closes.
    if (!existed) {
      m_hMessageBuffer = mutex.release();
      return 1;
    }
    mutex.reset();
    if (std::chrono::steady_clock::now() - start >= kRetryLimit) return 0;
    std::this_thread::sleep_for(kLockPause);
  }
}

void CLog::UnlockMessageBuffer() {
  orv::NamedMutex* held = m_hMessageBuffer;
  m_hMessageBuffer = nullptr;
  delete held;
}

char* CLog::GetMessageBuffer() { return m_szMessageBuffer; }

int CLog::GetMessageBufferSize() { return static_cast<int>(sizeof m_szMessageBuffer); }
