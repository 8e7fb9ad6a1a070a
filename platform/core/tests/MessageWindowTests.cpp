#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
#include <string>

#include "MessageWindow.h"
#include "ProcessTestSupport.h"

namespace {

using orv::test::ForkChild;
using orv::test::PipeSignal;
using orv::test::ScopedRuntimeDir;
using orv::test::WaitChild;

// A child's handle comes back through a pipe as its eight hex digits.
class HandlePipe {
 public:
  HandlePipe() {
    if (::pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~HandlePipe() {
    for (int fd : fds_)
      if (fd >= 0) ::close(fd);
  }
  void Send(DWORD handle) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(handle));
    (void)!::write(fds_[1], text, 8);
  }
  DWORD Receive() {
    char text[9] = {};
    size_t have = 0;
    while (have < 8) {
      const ssize_t got = ::read(fds_[0], text + have, 8 - have);
      if (got <= 0) return 0;
      have += static_cast<size_t>(got);
    }
    return static_cast<DWORD>(std::strtoul(text, nullptr, 16));
  }

 private:
  int fds_[2];
};

std::set<DWORD> OpenWindows() {
  std::set<DWORD> handles;
  orv::EnumMessageWindows([&](DWORD handle) {
    handles.insert(handle);
    return true;
  });
  return handles;
}

// Another program's window: posted messages arrive in order, a sent message
// is answered, the title can be read and the window is enumerated; once the
// program ended, its handle reaches no one.
TEST(MessageWindowTest, AnotherProgramIsReachedByHandleAndTitle) {
  ScopedRuntimeDir dir;
  HandlePipe handlePipe;
  PipeSignal done;
  const pid_t child = ForkChild([&] {
    orv::MessageWindow window;
    if (!window.Create("Sample - Analysis program")) return 10;
    handlePipe.Send(window.Handle());
    // Two posted messages, then a sent one answered with their sum.
    orv::MessageWindow::Received first, second, sent;
    if (!window.Receive(first, 5000) || first.IsSent() || first.message.message != 0x8001) return 11;
    if (!window.Receive(second, 5000) || second.IsSent() || second.message.message != 0x8002) return 12;
    if (!window.Receive(sent, 5000) || !sent.IsSent()) return 13;
    const auto sum = static_cast<std::intptr_t>(first.message.wParam) + second.message.lParam;
    if (!sent.Reply(sum + sent.message.lParam)) return 14;
    // A sent message dropped without an answer fails at the sender.
    orv::MessageWindow::Received dropped;
    if (!window.Receive(dropped, 5000) || !dropped.IsSent()) return 15;
    dropped = orv::MessageWindow::Received();
    return done.Wait(5000) ? 0 : 16;
  });
  const DWORD handle = handlePipe.Receive();
  ASSERT_NE(handle, 0u);

  std::string title;
  ASSERT_TRUE(orv::GetMessageWindowTitle(handle, title, 1024));
  EXPECT_EQ(title, "Sample - Analysis program");
  EXPECT_TRUE(orv::GetMessageWindowTitle(handle, title, 6));
  EXPECT_EQ(title, "Sample");
  EXPECT_EQ(OpenWindows(), std::set<DWORD>{handle});

  EXPECT_TRUE(orv::PostWindowMessage(handle, {0x8001, 40, 0}));
  EXPECT_TRUE(orv::PostWindowMessage(handle, {0x8002, 0, -2}));
  std::intptr_t result = 0;
  EXPECT_TRUE(orv::SendWindowMessage(handle, {0x8003, 0, 100}, result, 5000));
  EXPECT_EQ(result, 138);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(orv::SendWindowMessage(handle, {0x8004, 0, 0}, result, 20000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  done.Notify();
  EXPECT_EQ(WaitChild(child), 0);

  EXPECT_FALSE(orv::PostWindowMessage(handle, {0x8001, 0, 0}));
  EXPECT_FALSE(orv::SendWindowMessage(handle, {0x8001, 0, 0}, result, 1000));
  EXPECT_FALSE(orv::GetMessageWindowTitle(handle, title, 1024));
  EXPECT_TRUE(OpenWindows().empty());
}

TEST(MessageWindowTest, AnUnansweredSendEndsAtTheTimeLimit) {
  ScopedRuntimeDir dir;
  orv::MessageWindow window;
  ASSERT_TRUE(window.Create("Busy"));
  std::intptr_t result = 7;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(orv::SendWindowMessage(window.Handle(), {1, 2, 3}, result, 200));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_EQ(result, 7);
  // The message still waits in the queue; its late answer goes nowhere.
  orv::MessageWindow::Received late;
  ASSERT_TRUE(window.Receive(late, 0));
  EXPECT_TRUE(late.IsSent());
  EXPECT_FALSE(late.Reply(1));
  EXPECT_FALSE(window.Receive(late, 50));
}

// Datagrams that are not messages of the suite, also ones carrying several
// descriptors, are dropped; the next proper message still arrives.
TEST(MessageWindowTest, ForeignDatagramsAreDropped) {
  ScopedRuntimeDir dir;
  orv::MessageWindow window;
  ASSERT_TRUE(window.Create("Target"));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  char path[sizeof address.sun_path];
  std::snprintf(path, sizeof path, "%s/orvane/wnd-%08X.sock", dir.Path().c_str(),
                static_cast<unsigned>(window.Handle()));
  std::strcpy(address.sun_path, path);
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(::send(fd, "short", 5, 0), 5);
  unsigned char wrongMagic[24] = {1, 2, 3, 4};
  EXPECT_EQ(::send(fd, wrongMagic, sizeof wrongMagic, 0), 24);
  ::close(fd);
  EXPECT_TRUE(orv::PostWindowMessage(window.Handle(), {0x400, 5, 6}));
  orv::MessageWindow::Received received;
  ASSERT_TRUE(window.Receive(received, 1000));
  EXPECT_EQ(received.message.message, 0x400u);
  EXPECT_EQ(received.message.wParam, 5u);
  EXPECT_EQ(received.message.lParam, 6);
  EXPECT_FALSE(window.Receive(received, 0));
}

TEST(MessageWindowTest, HandlesAreNonzeroAndDistinctAndTitlesChange) {
  ScopedRuntimeDir dir;
  orv::MessageWindow a, b;
  ASSERT_TRUE(a.Create("A"));
  ASSERT_TRUE(b.Create("B"));
  EXPECT_NE(a.Handle(), 0u);
  EXPECT_NE(a.Handle(), b.Handle());
  EXPECT_FALSE(a.Create("again"));
  EXPECT_TRUE(b.SetTitle("B renamed"));
  std::string title;
  ASSERT_TRUE(orv::GetMessageWindowTitle(b.Handle(), title, 1024));
  EXPECT_EQ(title, "B renamed");
  EXPECT_EQ(OpenWindows(), (std::set<DWORD>{a.Handle(), b.Handle()}));
  const DWORD closed = a.Handle();
  a.Close();
  EXPECT_EQ(a.Handle(), 0u);
  EXPECT_FALSE(orv::PostWindowMessage(closed, {}));
  EXPECT_FALSE(orv::PostWindowMessage(0, {}));
  EXPECT_EQ(OpenWindows(), std::set<DWORD>{b.Handle()});
  EXPECT_EQ(orv::MessageWindowHandle(orv::MessageWindowHwnd(b.Handle())), b.Handle());
}

}  // namespace
