// Messages between the suite's programs by window handle and window title.
//
// The original platform let a program post or send a message to another
// program's window through a handle that the programs kept in shared
// memory, and find other programs' windows by their titles. Desktop windows
// on Linux offer neither, so a program that wants to be reached opens a
// message window instead: a datagram socket in the folder of the named
// objects (NamedObject.h; only this user can reach it) under a random 32-bit
// handle, never 0, that fits the 32-bit handle fields of the shared records.
// Its title lies beside it, so that others can look for it by title.
//
// A posted message is queued without waiting. A sent message carries one end
// of a socket pair on which the receiver answers; the sender waits for the
// answer up to a time limit, and learns at once when the receiver ends or
// drops the message unanswered. A handle whose program has ended reaches no
// one: posting and sending to it fail.
//
// A program hands Descriptor() to its event loop and calls Receive when it
// is readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "OrvTypes.h"

namespace orv {

struct WindowMessage {
  UINT message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

class MessageWindow {
 public:
  // A message taken from the window. A sent message that is dropped without
  // Reply fails at its sender.
  class Received {
   public:
    Received() = default;
    ~Received();
    Received(Received&& other) noexcept;
    Received& operator=(Received&& other) noexcept;
    Received(const Received&) = delete;
    Received& operator=(const Received&) = delete;

    WindowMessage message;
    bool IsSent() const { return reply_ >= 0; }
    // Answers a sent message; false for a posted one, an answered one, or
    // when the sender no longer waits.
    bool Reply(std::intptr_t result);

   private:
    friend class MessageWindow;
    void Drop();
    int reply_ = -1;
  };

  MessageWindow() = default;
  ~MessageWindow() { Close(); }
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // Opens the window with a new handle; false with errno set.
  bool Create(std::string_view title);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // 0 while closed.
  DWORD Handle() const { return handle_; }
  // Title bytes as the suite keeps texts (code page).
  bool SetTitle(std::string_view title);
  // Readable while a message waits; -1 while closed.
  int Descriptor() const { return fd_; }
  // The next message within timeoutMs (negative: no limit); false when none
  // came. Malformed datagrams are dropped.
  bool Receive(Received& received, int timeoutMs);

 private:
  int fd_ = -1;
  DWORD handle_ = 0;
  std::string socketPath_;
  std::string titlePath_;
};

// Handles travel through the suite's code as window handles do.
inline HWND MessageWindowHwnd(DWORD handle) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}
inline DWORD MessageWindowHandle(HWND hwnd) {
  return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(hwnd));
}

// Queues the message; false when no open window has the handle or its queue
// is full.
bool PostWindowMessage(DWORD handle, const WindowMessage& message);
// Delivers the message and waits up to timeoutMs (negative: no limit) for
// the answer; false when it cannot be delivered or no answer came.
bool SendWindowMessage(DWORD handle, const WindowMessage& message, std::intptr_t& result,
                       int timeoutMs);
// The title of an open window, cut to maxBytes; false when none is open
// under the handle.
bool GetMessageWindowTitle(DWORD handle, std::string& title, std::size_t maxBytes);
// Calls callback with every open window's handle, in no fixed order, until
// it answers false.
void EnumMessageWindows(const std::function<bool(DWORD handle)>& callback);

}  // namespace orv
