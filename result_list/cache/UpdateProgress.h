// What the cache refresh shows while it reads the data folder: a window that
// names the document being read. The refresh makes one when its outermost
// scan starts and drops it at the end; without a display nothing is shown.
#pragma once

#include <functional>
#include <memory>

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

}  // namespace orv
