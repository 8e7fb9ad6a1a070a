// What the layer knows of each toolkit window it made or wrapped: its CWnd
// objects, the control id and styles the suite gave it. Used by the window,
// control and dialog code of the layer only.
#pragma once

#include <memory>

#include "UiTypes.h"

class CWnd;
class wxWindow;

namespace orv::detail {

struct WindowEntry {
  CWnd* permanent = nullptr;
  std::unique_ptr<CWnd> temporary;
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  int limitText = 0;  // edit controls: 0 none
  bool hooked = false;
};

WindowEntry* FindEntry(const wxWindow* window);
// Makes the entry (and its clean-up when the window goes) on first use.
WindowEntry& EnsureEntry(wxWindow* window);

}  // namespace orv::detail
