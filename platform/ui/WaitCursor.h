// CWaitCursor: the busy pointer over every window of the program while the
// object lives (objects nest); Release ends it early, before a message box
// the user must answer with the normal pointer.
#pragma once

class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  void Release();

 private:
  bool m_shown = false;
  bool m_toolkit = false;  // the toolkit's busy pointer was set
};

namespace orv {

// Whether a wait cursor is in force (kept without a running toolkit as well).
bool IsWaitCursorShown();

}  // namespace orv
