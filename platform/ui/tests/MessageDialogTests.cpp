#include <string>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include "GuiTest.h"
#include "MessageBoxAnswerer.h"
#include "MessageDialog.h"
#include "UiTestSupport.h"
#include "WinApp.h"

using namespace uitest;

TEST(MessageDialogStyle, ButtonsIconsAndDefaults) {
  struct Case {
    UINT type;
    long style;
  } cases[] = {
      {MB_OK, wxOK | wxICON_NONE},
      {MB_OK | MB_ICONINFORMATION, wxOK | wxICON_INFORMATION},
      {MB_OKCANCEL | MB_ICONHAND, wxOK | wxCANCEL | wxICON_ERROR},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3, wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING},
      {MB_RETRYCANCEL, wxOK | wxCANCEL | wxICON_NONE},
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

TEST_F(UiTest, TheRealMessageBoxShowsTheCodePageTextAndAnswers) {
  orv::SetACP(932);
  CWinApp app("Titr");
  orv::SetProgramApp(&app);
  orv::InstallMessageDialogPrompt();
  {
    orv::test::MessageBoxAnswerer answer(wxID_NO);
    // "キャンセルしますか？" in code page 932
    const int result =
        AfxMessageBox("\x83\x4c\x83\x83\x83\x93\x83\x5a\x83\x8b\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48",
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(result, IDNO);
    EXPECT_EQ(answer.text, "キャンセルしますか？");
    EXPECT_EQ(answer.title, "Titr");
  }
  {
    orv::test::MessageBoxAnswerer answer(wxID_YES);
    EXPECT_EQ(AfxMessageBox("again?", MB_YESNO), IDYES);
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
    DialogAnswerer answer(GTK_RESPONSE_OK);
    orv::FileNameMessageBox((c.format + path + " )").c_str(), {CString(path.c_str())}, MB_OK);
    EXPECT_EQ(answer.text, c.shown + path + " )");
  }
  orv::SetPrompt(nullptr);
  orv::SetProgramApp(nullptr);
  orv::ResetLocaleSettings();
}
