// The print dialog and the folder browser under test: the modal dialog that
// shows, its controls by window name, and choices made as the user makes
// them. The tests of the common library's print command use them too.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <functional>

#include "GuiTest.h"

namespace dialogtest {

// The modal dialog shown now that holds a window named childName.
inline wxDialog* ShownDialogWith(const wchar_t* childName) {
  for (wxWindow* top : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(top);
    if (dialog && dialog->IsShown() && dialog->IsModal() && dialog->FindWindow(childName)) return dialog;
  }
  return nullptr;
}

template <typename T>
T* Child(wxWindow* dialog, const wchar_t* name) {
  return dynamic_cast<T*>(dialog->FindWindow(name));
}

// Runs script with the dialog once the modal dialog holding childName is
// shown and has the focus; a dialog that does not come fails the test, and
// one that came but was left open is cancelled, so no test waits for ever.
inline void WhenShown(const wchar_t* childName, std::function<void(wxDialog*)> script) {
  wxTheApp->CallAfter([childName, script] {
    wxDialog* dialog = nullptr;
    const bool shown = orv::test::WaitFor([&] {
      dialog = ShownDialogWith(childName);
      wxWindow* focus = wxWindow::FindFocus();
      return dialog && focus && wxGetTopLevelParent(focus) == dialog;
    }, 5000);
    if (!shown) {
      ADD_FAILURE() << "the dialog did not show with the focus";
      if (dialog) dialog->EndModal(wxID_CANCEL);
      return;
    }
    script(dialog);
    if (ShownDialogWith(childName) == dialog && dialog->IsModal()) {
      orv::test::Pump(50);
      if (ShownDialogWith(childName) == dialog) dialog->EndModal(wxID_CANCEL);
    }
  });
}

// Chooses the item as a user does: the choice changes and tells its owner.
inline bool Choose(wxChoice* choice, const wxString& item) {
  const int index = choice ? choice->FindString(item) : wxNOT_FOUND;
  if (index == wxNOT_FOUND) return false;
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetInt(index);
  event.SetString(item);
  event.SetEventObject(choice);
  choice->ProcessWindowEvent(event);
  return true;
}

// Replaces the text of an edit field by typing it, as a user does.
inline void TypeInto(wxWindow* field, const char* ascii) {
  orv::test::Focus(field);
  orv::test::PressKey('A', wxMOD_CONTROL);
  orv::test::TypeText(ascii);
}

}  // namespace dialogtest
