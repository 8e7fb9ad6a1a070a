// CCmdUI: what an update handler sets for one command's user interface (a
// control of a dialog, later menu items and tool buttons): enabled, checked,
// its text.
#pragma once

#include "UiTypes.h"

class wxUpdateUIEvent;

class CCmdUI {
 public:
  CCmdUI(wxUpdateUIEvent* event, UINT id) : m_nID(id), m_event(event) {}
  virtual ~CCmdUI() = default;

  UINT m_nID;

  virtual void Enable(BOOL on = TRUE);
  // 0 unchecked, 1 checked.
  virtual void SetCheck(int check = 1);
  virtual void SetText(LPCTSTR text);

 private:
  wxUpdateUIEvent* m_event;
};
