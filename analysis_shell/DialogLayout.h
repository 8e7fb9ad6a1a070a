// A dialog template written row by row: labels, edits, combo boxes,
// buttons, check boxes and group boxes at positions in dialog units, with
// texts in the language of the string tables.
#pragma once

#include <string>

#include "Controls.h"
#include "DialogTemplate.h"
#include "MessageBox.h"

namespace orv::shell {

// Builds a template's items; positions and sizes in dialog units.
class Layout {
 public:
  Layout(const char* english, const char* japanese, int cx, int cy) {
    t.caption = ByLanguage(english, japanese);
    t.cx = cx;
    t.cy = cy;
  }
  Layout& Label(int id, const std::string& text, int x, int y, int cx, DWORD style = 0) {
    return Add(ControlKind::Static, id, text, x, y + 2, cx, 10, WS_VISIBLE | SS_NOPREFIX | style);
  }
  Layout& Edit(int id, int x, int y, int cx, DWORD style = 0) {
    return Add(ControlKind::Edit, id, "", x, y, cx, 12, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | style,
               WS_EX_CLIENTEDGE);
  }
  Layout& Combo(int id, int x, int y, int cx, DWORD style = 0) {
    return Add(ControlKind::ComboBox, id, "", x, y, cx, 80, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | style);
  }
  Layout& Button(int id, const std::string& text, int x, int y, int cx = 50, DWORD style = 0) {
    return Add(ControlKind::Button, id, text, x, y, cx, 14, WS_VISIBLE | WS_TABSTOP | style);
  }
  Layout& Check(int id, const std::string& text, int x, int y, int cx) {
    return Add(ControlKind::Button, id, text, x, y, cx, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX);
  }
  Layout& Group(int id, const std::string& text, int x, int y, int cx, int cy) {
    return Add(ControlKind::Button, id, text, x, y, cx, cy, WS_VISIBLE | BS_GROUPBOX);
  }
  Layout& Add(ControlKind kind, int id, const std::string& text, int x, int y, int cx, int cy, DWORD style,
              DWORD exStyle = 0) {
    t.items.push_back({kind, id, text, x, y, cx, cy, style, exStyle});
    return *this;
  }
  // OK and Cancel side by side, OK the default button.
  Layout& OkCancel(const std::string& ok, int x, int y) {
    Button(IDOK, ok, x, y, 50, BS_DEFPUSHBUTTON);
    return Button(IDCANCEL, ByLanguage("Cancel", "キャンセル"), x + 55, y);
  }

  DialogTemplate t;
};

inline std::string Text(const char* english, const char* japanese) { return ByLanguage(english, japanese); }
inline std::string Numbered(const char* english, const char* japanese, int n, const char* tail = "") {
  return ByLanguage(english, japanese) + std::to_string(n) + tail;
}

}  // namespace orv::shell
