#include "MessageWindow.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "AtomicFile.h"
#include "NamedObject.h"

namespace orv {

namespace {

constexpr std::uint32_t kMagic = 0x574D524F;  // "ORMW"
constexpr std::size_t kPacketSize = 24;
constexpr int kMaxCreateTries = 16;
constexpr std::size_t kMaxTitleBytes = 4096;

struct Packet {
  std::uint32_t magic;
  std::uint32_t message;
  std::uint64_t wParam;
  std::int64_t lParam;
};
static_assert(sizeof(Packet) == kPacketSize);

void CloseKeepErrno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

// The checked folder of the named objects; empty (errno set) when it cannot
// be had.
std::string Folder() {
  const std::string path = ObjectFolderPath();
  const int fd = OpenObjectFolder(path);
  if (fd < 0) return std::string();
  ::close(fd);
  return path;
}

std::string BaseName(DWORD handle) {
  char name[16];
  std::snprintf(name, sizeof name, "wnd-%08X", static_cast<unsigned>(handle));
  return name;
}

bool ParseBaseName(const char* entry, DWORD& handle) {
  const std::string_view name(entry);
  constexpr std::string_view prefix = "wnd-";
  constexpr std::string_view suffix = ".sock";
  if (name.size() != prefix.size() + 8 + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
    return false;
  std::uint32_t value = 0;
  for (char c : name.substr(prefix.size(), 8)) {
    // Upper-case hex only, as BaseName writes it.
    const bool decimal = c >= '0' && c <= '9';
    if (!decimal && !(c >= 'A' && c <= 'F')) return false;
    value = (value << 4) | static_cast<std::uint32_t>(decimal ? c - '0' : c - 'A' + 10);
  }
  if (value == 0) return false;
  handle = static_cast<DWORD>(value);
  return true;
}

bool MakeAddress(const std::string& path, sockaddr_un& address, socklen_t& length) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(address.sun_path, path.data(), path.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return true;
}

std::string SocketPath(const std::string& folder, DWORD handle) {
  return folder + "/" + BaseName(handle) + ".sock";
}

std::string TitlePath(const std::string& folder, DWORD handle) {
  return folder + "/" + BaseName(handle) + ".title";
}

// A datagram socket connected to the window; -1 (errno set) when no window
// is open under the path (ECONNREFUSED for one left by an ended program).
int ConnectTo(const std::string& path) {
  sockaddr_un address;
  socklen_t length = 0;
  if (!MakeAddress(path, address, length)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    CloseKeepErrno(fd);
    return -1;
  }
  return fd;
}

int ConnectToHandle(DWORD handle) {
  if (handle == 0) {
    errno = ENOENT;
    return -1;
  }
  const std::string folder = Folder();
  if (folder.empty()) return -1;
  return ConnectTo(SocketPath(folder, handle));
}

void Encode(const WindowMessage& message, unsigned char* bytes) {
  const Packet packet{kMagic, message.message, static_cast<std::uint64_t>(message.wParam),
                      static_cast<std::int64_t>(message.lParam)};
  std::memcpy(bytes, &packet, kPacketSize);
}

// Sends the packet, with replyFd attached when it is not -1.
bool SendPacket(int fd, const WindowMessage& message, int replyFd) {
  unsigned char bytes[kPacketSize];
  Encode(message, bytes);
  iovec io{bytes, kPacketSize};
  msghdr header{};
  header.msg_iov = &io;
  header.msg_iovlen = 1;
  alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(int))];
  if (replyFd >= 0) {
    std::memset(control, 0, sizeof control);
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* cm = CMSG_FIRSTHDR(&header);
    cm->cmsg_level = SOL_SOCKET;
    cm->cmsg_type = SCM_RIGHTS;
    cm->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(cm), &replyFd, sizeof(int));
  }
  ssize_t sent;
  do {
    sent = ::sendmsg(fd, &header, MSG_DONTWAIT | MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(kPacketSize);
}

// Waits for fd to become readable; false on time-out (ETIMEDOUT) or error.
bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline, bool unlimited) {
  for (;;) {
    int wait = -1;
    if (!unlimited) {
      // Rounded up: a wait cut to whole milliseconds would end before the limit.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    pollfd p{fd, POLLIN, 0};
    const int rc = ::poll(&p, 1, wait);
    if (rc > 0) return true;
    if (rc == 0 && !unlimited && std::chrono::steady_clock::now() < deadline) continue;
    if (rc == 0) {
      errno = ETIMEDOUT;
      return false;
    }
    if (errno != EINTR) return false;
  }
}

bool ReadTitle(const std::string& path, std::string& title, std::size_t maxBytes) {
  title.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  // A window whose title file is not written yet has an empty title.
  if (fd < 0) return errno == ENOENT;
  std::vector<char> buffer(std::min(maxBytes, kMaxTitleBytes));
  std::size_t have = 0;
  while (have < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + have, buffer.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  ::close(fd);
  title.assign(buffer.data(), have);
  // A title ends at its first NUL, as the window texts did.
  const std::size_t nul = title.find('\0');
  if (nul != std::string::npos) title.resize(nul);
  return true;
}

}  // namespace

// --- Received ---------------------------------------------------------------------

MessageWindow::Received::~Received() { Drop(); }

MessageWindow::Received::Received(Received&& other) noexcept
    : message(other.message), reply_(other.reply_) {
  other.reply_ = -1;
}

MessageWindow::Received& MessageWindow::Received::operator=(Received&& other) noexcept {
  if (this != &other) {
    Drop();
    message = other.message;
    reply_ = other.reply_;
    other.reply_ = -1;
  }
  return *this;
}

void MessageWindow::Received::Drop() {
  if (reply_ >= 0) ::close(reply_);
  reply_ = -1;
}

bool MessageWindow::Received::Reply(std::intptr_t result) {
  if (reply_ < 0) return false;
  const std::int64_t value = static_cast<std::int64_t>(result);
  ssize_t sent;
  do {
    sent = ::send(reply_, &value, sizeof value, MSG_DONTWAIT | MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  Drop();
  return sent == static_cast<ssize_t>(sizeof value);
}

// --- MessageWindow ----------------------------------------------------------------

bool MessageWindow::Create(std::string_view title) {
  if (IsOpen()) {
    errno = EINVAL;
    return false;
  }
  const std::string folder = Folder();
  if (folder.empty()) return false;
  std::random_device random;
  for (int attempt = 0; attempt < kMaxCreateTries; ++attempt) {
    const DWORD handle = static_cast<DWORD>(random());
    if (handle == 0) continue;
    const std::string path = SocketPath(folder, handle);
    sockaddr_un address;
    socklen_t length = 0;
    if (!MakeAddress(path, address, length)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
      const int error = errno;
      ::close(fd);
      if (error != EADDRINUSE) {
        errno = error;
        return false;
      }
      // A socket that nobody listens on was left by an ended program: its
      // handle is free again. A live one keeps it; another handle is tried.
      const int probe = ConnectTo(path);
      if (probe >= 0) {
        ::close(probe);
      } else if (errno == ECONNREFUSED) {
        ::unlink(path.c_str());
        ::unlink(TitlePath(folder, handle).c_str());
      }
      continue;
    }
    fd_ = fd;
    handle_ = handle;
    socketPath_ = path;
    titlePath_ = TitlePath(folder, handle);
    if (!SetTitle(title)) {
      const int error = errno;
      Close();
      errno = error;
      return false;
    }
    return true;
  }
  errno = EADDRINUSE;
  return false;
}

void MessageWindow::Close() {
  if (fd_ < 0) return;
  ::unlink(socketPath_.c_str());
  ::unlink(titlePath_.c_str());
  ::close(fd_);
  fd_ = -1;
  handle_ = 0;
  socketPath_.clear();
  titlePath_.clear();
}

bool MessageWindow::SetTitle(std::string_view title) {
  if (!IsOpen()) {
    errno = EINVAL;
    return false;
  }
  return WriteFileAtomically(titlePath_, title.substr(0, std::min(title.size(), kMaxTitleBytes)));
}

bool MessageWindow::Receive(Received& received, int timeoutMs) {
  received.Drop();
  if (!IsOpen()) {
    errno = EINVAL;
    return false;
  }
  const bool unlimited = timeoutMs < 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(unlimited ? 0 : timeoutMs);
  for (;;) {
    unsigned char bytes[kPacketSize + 1];
    iovec io{bytes, sizeof bytes};
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(4 * sizeof(int))];
    msghdr header{};
    header.msg_iov = &io;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    const ssize_t got = ::recvmsg(fd_, &header, MSG_CMSG_CLOEXEC);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
      if (!WaitReadable(fd_, deadline, unlimited)) return false;
      continue;
    }
    // Every descriptor that came along is ours to close, wanted or not.
    std::vector<int> descriptors;
    for (cmsghdr* cm = CMSG_FIRSTHDR(&header); cm != nullptr; cm = CMSG_NXTHDR(&header, cm)) {
      if (cm->cmsg_level != SOL_SOCKET || cm->cmsg_type != SCM_RIGHTS) continue;
      const std::size_t count = (cm->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      for (std::size_t i = 0; i < count; ++i) {
        int fd;
        std::memcpy(&fd, CMSG_DATA(cm) + i * sizeof(int), sizeof fd);
        descriptors.push_back(fd);
      }
    }
    Packet packet{};
    const bool valid = got == static_cast<ssize_t>(kPacketSize) && (header.msg_flags & MSG_TRUNC) == 0 &&
                       descriptors.size() <= 1;
    if (valid) std::memcpy(&packet, bytes, kPacketSize);
    if (!valid || packet.magic != kMagic) {
      for (int fd : descriptors) ::close(fd);
      continue;
    }
    received.message.message = packet.message;
    received.message.wParam = static_cast<std::uintptr_t>(packet.wParam);
    received.message.lParam = static_cast<std::intptr_t>(packet.lParam);
    received.reply_ = descriptors.empty() ? -1 : descriptors.front();
    return true;
  }
}

// --- Senders ------------------------------------------------------------------------

bool PostWindowMessage(DWORD handle, const WindowMessage& message) {
  const int fd = ConnectToHandle(handle);
  if (fd < 0) return false;
  const bool sent = SendPacket(fd, message, -1);
  CloseKeepErrno(fd);
  return sent;
}

bool SendWindowMessage(DWORD handle, const WindowMessage& message, std::intptr_t& result, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  const int fd = ConnectToHandle(handle);
  if (fd < 0) return false;
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    CloseKeepErrno(fd);
    return false;
  }
  const bool sent = SendPacket(fd, message, pair[1]);
  CloseKeepErrno(fd);
  // Only the receiver holds the answering end now: when it goes unanswered,
  // the waiting end reads the end of the stream.
  CloseKeepErrno(pair[1]);
  if (!sent) {
    CloseKeepErrno(pair[0]);
    return false;
  }
  std::int64_t value = 0;
  std::size_t have = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&value);
  while (have < sizeof value) {
    if (!WaitReadable(pair[0], deadline, timeoutMs < 0)) {
      CloseKeepErrno(pair[0]);
      return false;
    }
    const ssize_t got = ::recv(pair[0], bytes + have, sizeof value - have, MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      if (got == 0) errno = ECONNRESET;
      CloseKeepErrno(pair[0]);
      return false;
    }
    have += static_cast<std::size_t>(got);
  }
  ::close(pair[0]);
  result = static_cast<std::intptr_t>(value);
  return true;
}

bool GetMessageWindowTitle(DWORD handle, std::string& title, std::size_t maxBytes) {
  title.clear();
  const int fd = ConnectToHandle(handle);
  if (fd < 0) return false;
  ::close(fd);
  const std::string folder = Folder();
  return !folder.empty() && ReadTitle(TitlePath(folder, handle), title, maxBytes);
}

void EnumMessageWindows(const std::function<bool(DWORD handle)>& callback) {
  const std::string folder = Folder();
  if (folder.empty()) return;
  // The handles are collected first: the callback may open or close windows.
  std::vector<DWORD> handles;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      DWORD handle = 0;
      if (ParseBaseName(entry->d_name, handle)) handles.push_back(handle);
    }
    ::closedir(dir);
  }
  for (DWORD handle : handles) {
    const int fd = ConnectTo(SocketPath(folder, handle));
    if (fd < 0) continue;
    ::close(fd);
    if (!callback(handle)) return;
  }
}

}  // namespace orv
