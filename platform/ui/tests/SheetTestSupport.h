// Property sheets and help requests under test: page templates, a page that
// counts the sheet's notifications, help requests recorded instead of
// shown, and a script run while a window is shown modally. The tests of the
// common library's help dialogs use them too.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>

#include <functional>
#include <string>
#include <vector>

#include "DataExchange.h"
#include "DialogTemplate.h"
#include "GuiTest.h"
#include "HtmlHelp.h"
#include "MessageBox.h"
#include "PropertySheet.h"

namespace sheettest {

constexpr UINT kPageA = 9101;
constexpr UINT kPageB = 9102;
constexpr int kPageEdit = 1101;

inline orv::DialogTemplate PageTemplate(const char* caption, int cx) {
  orv::DialogTemplate t;
  t.caption = caption;
  t.cx = cx;
  t.cy = 60;
  t.items = {{orv::ControlKind::Edit, kPageEdit, "", 7, 7, 80, 14, WS_VISIBLE | WS_TABSTOP}};
  return t;
}

// Registers the pages "First" (kPageA) and "Second" (kPageB) with program.
inline void RegisterPageTemplates(orv::ModuleState& program) {
  orv::RegisterDialogTemplate(program, kPageA, [] { return PageTemplate("First", 120); });
  orv::RegisterDialogTemplate(program, kPageB, [] { return PageTemplate("Second", 200); });
}

struct HelpCall {
  HWND caller;
  std::string file;
  UINT command;
  DWORD_PTR data;
};

// Help requests go to calls while the object lives.
class HelpRecorder {
 public:
  HelpRecorder() {
    orv::SetHtmlHelpHook([this](HWND caller, const CString& file, UINT command, DWORD_PTR data) {
      calls.push_back({caller, file.str(), command, data});
      return static_cast<HWND>(nullptr);
    });
  }
  ~HelpRecorder() { orv::SetHtmlHelpHook(nullptr); }
  HelpRecorder(const HelpRecorder&) = delete;
  HelpRecorder& operator=(const HelpRecorder&) = delete;

  std::vector<HelpCall> calls;
};

// Runs script while the window is shown modally; answers the modal result.
template <typename Modal>
INT_PTR RunModal(Modal& modal, std::function<void()> script) {
  wxTheApp->CallAfter([&modal, script] {
    const bool shown = orv::test::WaitFor([&modal] { return modal.GetWx() && modal.GetWx()->IsShown(); });
    EXPECT_TRUE(shown) << "the window was not shown";
    if (shown) script();
    else modal.EndDialog(IDCANCEL);
  });
  return modal.DoModal();
}

inline wxWindow* Control(CWnd& parent, int id) { return parent.GetDlgItem(id)->GetWx(); }

// A page that records the sheet's notifications and may refuse them.
class CountingPage : public CPropertyPage {
 public:
  explicit CountingPage(UINT templateId) : CPropertyPage(templateId) {}
  BOOL OnKillActive() override {
    ++kills;
    return acceptLeaving && CPropertyPage::OnKillActive();
  }
  BOOL OnApply() override {
    ++applies;
    return CPropertyPage::OnApply();
  }
  BOOL OnQueryCancel() override { return acceptCancel; }
  void OnCancel() override { ++cancels; }
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kPageEdit, text); }

  CString text;
  bool acceptLeaving = true;
  bool acceptCancel = true;
  int kills = 0;
  int applies = 0;
  int cancels = 0;
};

}  // namespace sheettest
