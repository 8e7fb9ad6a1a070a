// What the cache refresh shows while it reads the data folder: a window that
// names the document being read. The refresh makes one when its outermost
// scan starts and drops it at the end; without a display nothing is shown.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace orv {

class UpdateProgress {
 public:
  virtual ~UpdateProgress() = default;
  // The document about to be read (its name without the folder); the window
  // then handles the messages waiting for it, so it stays drawn.
  virtual void ShowFileName(const char* name) = 0;
};

using UpdateProgressFactory = std::function<std::unique_ptr<UpdateProgress>()>;

// The refresh without a display.
class HeadlessUpdateProgress : public UpdateProgress {
 public:
  void ShowFileName(const char*) override {}
};

// Names shown at the pace a user can read them: a name is drawn when the last
// one drawn is kInterval old, the names between are passed over, and the
// last name of all is drawn at the end (Finish). Drawing each of thousands of
// documents would cost the refresh more than reading them.
class PacedUpdateProgress : public UpdateProgress {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kInterval = std::chrono::milliseconds(80);

  void ShowFileName(const char* name) final;
  // Draws the name passed over last, if any; the owner calls it before the
  // window goes.
  void Finish();

 protected:
  // Draws the name and handles the messages waiting for the window.
  virtual void Draw(const char* name) = 0;

 private:
  std::string waiting_;
  bool isWaiting_ = false;
  bool drawn_ = false;
  Clock::time_point lastDrawn_;
};

}  // namespace orv
