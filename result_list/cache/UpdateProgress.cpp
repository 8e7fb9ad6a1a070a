#include "UpdateProgress.h"

namespace orv {

void PacedUpdateProgress::ShowFileName(const char* name) {
  const Clock::time_point now = Clock::now();
  if (drawn_ && now - lastDrawn_ < kInterval) {
    waiting_ = name ? name : "";
    isWaiting_ = true;
    return;
  }
  isWaiting_ = false;
  drawn_ = true;
  Draw(name ? name : "");
  // The pace counts from the end of drawing: a slow display slows it.
  lastDrawn_ = Clock::now();
}

void PacedUpdateProgress::Finish() {
  if (!isWaiting_) return;
  isWaiting_ = false;
  Draw(waiting_.c_str());
}

}  // namespace orv
