#include <string>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "GuiTest.h"
#include "MessageDialog.h"
#include "UiModule.h"
#include "UiTestSupport.h"
#include "WinApp.h"

using namespace uitest;

TEST(MessageDialogStyle, ButtonsIconsAndDefaults) {
  struct Case {
    UINT type;
    long style;
  } cases[] = {
      {MB_OK, wxOK},
      {MB_OK | MB_ICONINFORMATION, wxOK | wxICON_INFORMATION},
      {MB_OKCANCEL | MB_ICONHAND, wxOK | wxCANCEL | wxICON_ERROR},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3, wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING},
      {MB_RETRYCANCEL, wxOK | wxCANCEL},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::MessageDialogStyle(c.type), c.style | wxCENTRE) << c.type;

  struct Answer {
    UINT type;
    int wx;
    int answer;
  } answers[] = {
      {MB_OK, wxID_OK, IDOK},           {MB_OK, wxID_CANCEL, IDOK},
      {MB_YESNO, wxID_YES, IDYES},      {MB_YESNO, wxID_CANCEL, IDNO},
      {MB_OKCANCEL, wxID_CANCEL, IDCANCEL}, {MB_RETRYCANCEL, wxID_OK, IDRETRY},
      {MB_ABORTRETRYIGNORE, wxID_YES, IDABORT}, {MB_ABORTRETRYIGNORE, wxID_NO, IDRETRY},
      {MB_ABORTRETRYIGNORE, wxID_CANCEL, IDIGNORE},
  };
  for (const auto& a : answers) EXPECT_EQ(orv::AnswerFromDialog(a.type, a.wx), a.answer) << a.type << " " << a.wx;
}

TEST(MessageDialogLabels, AbortRetryIgnoreTakeThePlacesOfTheToolkitsButtons) {
  using orv::MessageDialogLabels;
  EXPECT_EQ(MessageDialogLabels(MB_YESNO).yes, orv::IDS_UI_BUTTON_YES);
  EXPECT_EQ(MessageDialogLabels(MB_YESNOCANCEL).cancel, orv::IDS_UI_BUTTON_CANCEL);
  EXPECT_EQ(MessageDialogLabels(MB_RETRYCANCEL).ok, orv::IDS_UI_BUTTON_RETRY);
  const orv::MessageButtonLabels abort = MessageDialogLabels(MB_ABORTRETRYIGNORE);
  EXPECT_EQ(abort.yes, orv::IDS_UI_BUTTON_ABORT);
  EXPECT_EQ(abort.no, orv::IDS_UI_BUTTON_RETRY);
  EXPECT_EQ(abort.cancel, orv::IDS_UI_BUTTON_IGNORE);
}

namespace {

// What a shown message box holds, as the user sees it.
struct ShownBox {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;  // labels as shown, sorted
  bool icon = false;                 // a picture is drawn beside the text
};

ShownBox Read(wxDialog* dialog) {
  ShownBox box;
  box.title = dialog->GetTitle().utf8_string();
  std::vector<wxWindow*> windows(dialog->GetChildren().begin(), dialog->GetChildren().end());
  for (size_t k = 0; k < windows.size(); ++k) {
    wxWindow* window = windows[k];
    for (wxWindow* child : window->GetChildren()) windows.push_back(child);
    if (auto* button = dynamic_cast<wxButton*>(window)) box.buttons.push_back(button->GetLabelText().utf8_string());
    if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(window))
      box.icon = box.icon || (bitmap->GetBitmap().IsOk() && bitmap->GetBitmap().GetWidth() >= 16);
    if (auto* label = dynamic_cast<wxStaticText*>(window))
      box.text += (box.text.empty() ? "" : "\n") + label->GetLabel().utf8_string();
  }
  std::sort(box.buttons.begin(), box.buttons.end());
  return box;
}

// A box the desktop draws itself (not the layer's own) is closed, so the
// test fails instead of waiting for ever.
bool CloseDesktopBox() {
  bool closed = false;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) {
    if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
    gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
    closed = true;
  }
  g_list_free(windows);
  return closed;
}

// Reads the next message box that shows, saves the screen when a picture
// name is given, and clicks the button with that label.
void AnswerNextBox(ShownBox& seen, const std::string& label, const std::string& picture = "") {
  wxTheApp->CallAfter([&seen, label, picture] {
    wxDialog* dialog = nullptr;
    const bool shown = orv::test::WaitFor([&] {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* candidate = dynamic_cast<wxDialog*>(window);
        if (candidate && candidate->IsModal() && candidate->IsShown()) dialog = candidate;
      }
      return dialog != nullptr || CloseDesktopBox();
    });
    if (!dialog) {
      ADD_FAILURE() << (shown ? "the desktop's own box showed" : "no box showed");
      return;
    }
    orv::test::Pump(100);
    seen = Read(dialog);
    if (!picture.empty()) orv::test::SaveScreenshot(orv::test::ScreenshotPath(picture));
    for (wxWindow* child : dialog->GetChildren()) {
      auto* button = dynamic_cast<wxButton*>(child);
      if (button && button->GetLabelText().utf8_string() == label) {
        orv::test::ClickAt(button, button->GetSize().x / 2, button->GetSize().y / 2);
        return;
      }
    }
    ADD_FAILURE() << "no button " << label;
    dialog->EndModal(wxID_CANCEL);
  });
}

}  // namespace

// The box shows the icon asked for, and its buttons speak the program's
// language whatever the desktop's is.
TEST_F(UiTest, TheRealMessageBoxShowsItsIconAndButtonsInTheProgramsLanguage) {
  CWinApp app("Titr");
  orv::SetProgramApp(&app);
  orv::InstallMessageDialogPrompt();
  wxFrame owner(nullptr, wxID_ANY, wxString::FromUTF8("owner"), wxPoint(0, 0), wxSize(500, 300));
  owner.Show();
  orv::test::Pump(50);
  {
    orv::SetUILanguage(orv::UILanguage::Japanese);
    orv::SetACP(932);
    ShownBox seen;
    AnswerNextBox(seen, "いいえ(N)", "message-box-question-ja");
    // "キャンセルしますか？" in code page 932
    const int result =
        AfxMessageBox("\x83\x4c\x83\x83\x83\x93\x83\x5a\x83\x8b\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48",
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(result, IDNO);
    EXPECT_EQ(seen.text, "キャンセルしますか？");
    EXPECT_EQ(seen.title, "Titr");
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"いいえ(N)", "はい(Y)"}));
    EXPECT_TRUE(seen.icon);

    AnswerNextBox(seen, "キャンセル");
    EXPECT_EQ(AfxMessageBox("x", MB_YESNOCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"いいえ(N)", "はい(Y)", "キャンセル"}));
    EXPECT_TRUE(seen.icon);
  }
  orv::SetUILanguage(orv::UILanguage::English);
  orv::SetACP(1252);
  struct Case {
    UINT type;
    const char* click;
    int answer;
    std::vector<std::string> buttons;
    bool icon;
  };
  const Case cases[] = {
      {MB_YESNO, "Yes", IDYES, {"No", "Yes"}, false},
      {MB_OK | MB_ICONINFORMATION, "OK", IDOK, {"OK"}, true},
      {MB_OKCANCEL | MB_ICONSTOP, "Cancel", IDCANCEL, {"Cancel", "OK"}, true},
      {MB_RETRYCANCEL | MB_ICONEXCLAMATION, "Retry", IDRETRY, {"Cancel", "Retry"}, true},
      {MB_ABORTRETRYIGNORE, "Ignore", IDIGNORE, {"Abort", "Ignore", "Retry"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    ShownBox seen;
    AnswerNextBox(seen, c.click);
    EXPECT_EQ(AfxMessageBox("again?", c.type), c.answer);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.icon, c.icon);
  }
  orv::SetPrompt(nullptr);
  orv::SetProgramApp(nullptr);
}


// A message naming a file shows the code-page text and the name, a UTF-8
// path, right in both languages.
TEST_F(UiTest, AMessageNamingAFileShowsTheName) {
  CWinApp app("Titr");
  orv::SetProgramApp(&app);
  orv::InstallMessageDialogPrompt();
  const std::string path = "/data/\xE8\xA9\xA6\xE6\x96\x99_UTF8.csv";  // 試料
  struct Case {
    UINT codePage;
    std::string format;  // code-page bytes
    std::string shown;
  } cases[] = {
      {1252, "The file cannot be opened.\n( ", "The file cannot be opened.\n( "},
      // "ファイルを開けません。" in code page 932.
      {932, "\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0\x8A\x4A\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x81\x42\n( ",
       "ファイルを開けません。\n( "},
  };
  for (const Case& c : cases) {
    orv::SetACP(c.codePage);
    ShownBox seen;
    AnswerNextBox(seen, "OK");
    orv::FileNameMessageBox((c.format + path + " )").c_str(), {CString(path.c_str())}, MB_OK);
    EXPECT_EQ(seen.text, c.shown + path + " )");
  }
  orv::SetPrompt(nullptr);
  orv::SetProgramApp(nullptr);
  orv::ResetLocaleSettings();
}
