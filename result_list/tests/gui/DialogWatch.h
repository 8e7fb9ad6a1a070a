// Runs steps on a dialog once it shows, found by what it holds: a timer
// looks for it, so the test goes on to what opens it. The watches live
// until the test clears them (Watches().clear()).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "Wnd.h"

namespace orv::test {

// Runs steps on the first shown dialog that match accepts, once it shows.
// A timer looks every 20 ms without waiting in between, so a modal run
// that is about to end (the caller's own dialog) can end, and a dialog that
// opens only after it (the next modal run) is found too.
class DialogWatch : public wxTimer {
 public:
  DialogWatch(std::function<bool(CWnd&)> match, std::function<void(CWnd&)> steps)
      : m_match(std::move(match)), m_steps(std::move(steps)) {
    StartOnce(20);
  }
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      CWnd* wnd = dialog && dialog->IsShown() ? CWnd::FromHandle(dialog) : nullptr;
      if (wnd && m_match(*wnd)) {
        m_steps(*wnd);
        return;
      }
    }
    if (++m_turns > 500) {
      ADD_FAILURE() << "the dialog did not show";
      return;
    }
    StartOnce(20);
  }

 private:
  std::function<bool(CWnd&)> m_match;
  std::function<void(CWnd&)> m_steps;
  int m_turns = 0;
};

inline std::vector<std::unique_ptr<DialogWatch>>& Watches() {
  static std::vector<std::unique_ptr<DialogWatch>> watches;
  return watches;
}

inline void WhenDialogShows(std::function<bool(CWnd&)> match, std::function<void(CWnd&)> steps) {
  Watches().push_back(std::make_unique<DialogWatch>(std::move(match), std::move(steps)));
}

}  // namespace orv::test
