// The KF library's file-name dialog under the window harness: what the
// caller's strings do to it, each refused name in the library's words, the
// name that passes coming back without its extension, Cancel, and the
// dialog in both languages (screenshots/WDXFileNameDlg-*.png).
#include "WDXFileNameDlg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CodePage.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "ModalDialogTest.h"
#include "TestSupport.h"
#include "WinApp.h"
#include "Wnd.h"

namespace {

using orv::test::Caption;
using orv::test::WhenModalDialogShows;

constexpr int kPrompt = 1011;
constexpr int kNameEdit = 6000;

const char* const kCharacterMessage =
    "You cannot use following characters for folder name or filename.\n \\  /  :  ,  ;  *  ?  \"\"  <  >  |";
const char* const kExistsMessage = "The file already exists.\nDefine other filename.";

CString Text(CWnd& dialog, int id) { return orv::test::ControlText(dialog, id); }
void Type(CWnd& dialog, const char* text) { orv::test::SetControlText(dialog, kNameEdit, text); }
void PressOk(CWnd& dialog) { orv::test::PressButton(dialog, IDOK); }
void PressCancel(CWnd& dialog) { orv::test::PressButton(dialog, IDCANCEL); }

orv::ModuleState& Program() {
  static orv::ModuleState program("KF ui test program", nullptr, 0);
  return program;
}

class WDXFileNameDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orv::SetProgramApp(&app_);
    std::ofstream(dir_ / "exists.csv") << "x";
    std::ofstream(dir_ / "data.txt.csv") << "x";
  }
  void TearDown() override { orv::SetProgramApp(nullptr); }
  CWDXFileNameDlg Dialog() const {
    CWDXFileNameDlg d;
    d.SetFolder(dir_.Path().c_str());
    d.SetFileExt("csv");
    return d;
  }

  orv::test::TempFolder dir_;
  orv::test::ProgramScope program_{Program()};
  CWinApp app_{"KF Test Program"};
};

}  // namespace

// The proposed name, caption and prompt are the caller's; Enter in the name
// takes OK, and Filename comes back without the extension.
TEST_F(WDXFileNameDlgTest, TheCallersStringsAndTheNameWithoutItsExtension) {
  CString shownName, shownCaption, shownPrompt;
  WhenModalDialogShows([&](CWnd& dialog) {
    shownName = Text(dialog, kNameEdit);
    shownCaption = Caption(dialog);
    shownPrompt = Text(dialog, kPrompt);
    orv::test::Focus(dialog.GetDlgItem(kNameEdit)->GetWx());
    orv::test::PressKey(WXK_RETURN);
  });
  CWDXFileNameDlg d = Dialog();
  d.SetFilename("result");
  d.SetTitle("Store in CSV format");
  d.SetMessage("Enter CSV format filename.");
  d.SetComment("carried");
  d.SetInputComment(1);
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(d.GetFilename(), "result");
  EXPECT_EQ(shownName, "result");
  EXPECT_EQ(shownCaption, "Store in CSV format");
  EXPECT_EQ(shownPrompt, "Enter CSV format filename.");
  EXPECT_EQ(d.GetComment(), "carried");
  EXPECT_EQ(d.GetInputComment(), 1);
  EXPECT_EQ(d.GetFolder(), dir_.Path().c_str());

  // The required extension in capitals is the extension: nothing added.
  // Blanks around the name go before the checks.
  struct Case {
    const char* typed;
    const char* filename;
  };
  for (const Case c : {Case{"data.CSV", "data"}, Case{"  new one  ", "new one"}, Case{"log.csv.txt", "log.csv.txt"}}) {
    SCOPED_TRACE(c.typed);
    CString shownAfterOk;
    WhenModalDialogShows([&](CWnd& dialog) {
      Type(dialog, c.typed);
      PressOk(dialog);
      shownAfterOk = Text(dialog, kNameEdit);
    });
    CWDXFileNameDlg again = Dialog();
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.GetFilename(), c.filename);
    EXPECT_EQ(shownAfterOk, c.filename);
  }
}

// Each refusal keeps the dialog open with the library's message in an
// information box. data.txt exists as data.txt.csv: the name tested is
// the typed one with ".csv" added.
TEST_F(WDXFileNameDlgTest, RefusedNamesKeepTheDialogOpen) {
  orv::ScriptedPrompt prompt;
  WhenModalDialogShows([&](CWnd& dialog) {
    for (const char* refused : {"", "   ", "da:ta", "a\"b", "a|b", "exists", " exists.csv ", "data.txt"}) {
      Type(dialog, refused);
      PressOk(dialog);
      EXPECT_TRUE(dialog.IsWindowVisible()) << refused;
    }
    Type(dialog, "data.tx");
    PressOk(dialog);
  });
  CWDXFileNameDlg d = Dialog();
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(d.GetFilename(), "data.tx");
  ASSERT_EQ(prompt.Texts(),
            (std::vector<CString>{"Filename is not entered.", "Filename is not entered.", kCharacterMessage,
                                  kCharacterMessage, kCharacterMessage, kExistsMessage, kExistsMessage,
                                  kExistsMessage}));
  for (const auto& request : prompt.Requests()) EXPECT_EQ(request.type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

// Cancel answers 2 and gives back what the dialog last took from its edit
// box; a refused OK had taken the typed text.
TEST_F(WDXFileNameDlgTest, CancelKeepsTheStrings) {
  WhenModalDialogShows([](CWnd& dialog) {
    Type(dialog, "typed but not taken");
    PressCancel(dialog);
  });
  CWDXFileNameDlg d = Dialog();
  d.SetFilename("proposed");
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_EQ(d.GetFilename(), "proposed");

  orv::ScriptedPrompt prompt;
  WhenModalDialogShows([](CWnd& dialog) {
    Type(dialog, "exists");
    PressOk(dialog);
    PressCancel(dialog);
  });
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_EQ(d.GetFilename(), "exists");
  EXPECT_EQ(prompt.Texts().size(), 1u);
}

TEST_F(WDXFileNameDlgTest, TheDialogInBothLanguages) {
  struct Expected {
    const char* caption;
    const char* prompt;
    const char* cancel;
    const char* emptyMessage;
    const char* existsMessage;
  };
  const Expected english{"Input filename", "Please input filename.", "Cancel", "Filename is not entered.",
                         kExistsMessage};
  const Expected japanese{"ファイル名の入力", "ファイル名を入力してください", "キャンセル",
                          "ファイル名が入力されていません。",
                          "指定されたファイルは既に存在します。\n違うファイル名を指定してください。"};
  for (bool inJapanese : {false, true}) {
    if (inJapanese) {
      orv::SetUILanguage(orv::UILanguage::Japanese);
      orv::SetACP(932);
    }
    const Expected& expected = inJapanese ? japanese : english;
    const std::string name = std::string("WDXFileNameDlg-") + (inJapanese ? "ja" : "en");
    SCOPED_TRACE(name);
    orv::ScriptedPrompt prompt;
    std::string caption, promptText, cancel;
    WhenModalDialogShows([&](CWnd& dialog) {
      caption = orv::ToUtf8(Caption(dialog).GetString());
      promptText = orv::ToUtf8(Text(dialog, kPrompt).GetString());
      cancel = orv::ToUtf8(Text(dialog, IDCANCEL).GetString());
      orv::test::Pump(200);
      EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath(name)));
      PressOk(dialog);
      Type(dialog, "exists");
      PressOk(dialog);
      PressCancel(dialog);
    });
    CWDXFileNameDlg d = Dialog();
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, expected.caption);
    EXPECT_EQ(promptText, expected.prompt);
    EXPECT_EQ(cancel, expected.cancel);
    ASSERT_EQ(prompt.Requests().size(), 2u);
    EXPECT_EQ(orv::ToUtf8(prompt.Requests()[0].text.GetString()), expected.emptyMessage);
    EXPECT_EQ(orv::ToUtf8(prompt.Requests()[1].text.GetString()), expected.existsMessage);
  }
}
