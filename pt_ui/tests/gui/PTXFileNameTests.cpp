#include "PTXFileName.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <fstream>
#include <functional>
#include <string>

#include "CodePage.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "ModalDialogTest.h"
#include "PtUiTestSupport.h"
#include "TestSupport.h"
#include "WinApp.h"
#include "Wnd.h"
#include "WxText.h"

namespace {

constexpr int kPrompt = 1011;
constexpr int kNameEdit = 1030;
constexpr int kCommentEdit = 1031;

// The library's own texts, which its dialog shows whatever program calls.
const char* const kCharacterMessage =
    "You cannot use following characters for folder name or filename.\n \\  /  :  ,  ;  *  ?  \"  <  >  |";

using orv::test::Caption;
// The input operation waits in the dialog's modal run while the steps run.
using orv::test::WhenModalDialogShows;

CString Text(CWnd& dialog, int id) { return orv::test::ControlText(dialog, id); }
void Type(CWnd& dialog, int id, const char* text) { orv::test::SetControlText(dialog, id, text); }
void PressOk(CWnd& dialog) { orv::test::PressButton(dialog, IDOK); }
void PressCancel(CWnd& dialog) { orv::test::PressButton(dialog, IDCANCEL); }

class PTXFileNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orv::SetProgramApp(&app_);
    std::ofstream(dir_ / "exists.csv") << "x";
  }
  void TearDown() override { orv::SetProgramApp(nullptr); }
  void UseJapanese() {
    orv::SetUILanguage(orv::UILanguage::Japanese);
    orv::SetACP(932);
  }
  CString Folder() const { return CString(dir_.Path().c_str()); }

  orv::test::TempFolder dir_;
  orv::test::ProgramScope program_{ptuitest::Program()};
  CWinApp app_{"PT Test Program"};
};

// The proposed name shows without its extension; the caption and prompt are
// the caller's; OK gives the completed name.
TEST_F(PTXFileNameTest, TheProposedNameComesBackCompleted) {
  CString shownName, shownCaption, shownPrompt;
  WhenModalDialogShows([&](CWnd& dialog) {
    shownName = Text(dialog, kNameEdit);
    shownCaption = Caption(dialog);
    shownPrompt = Text(dialog, kPrompt);
    // As the user does it: Enter in the name takes the default button.
    orv::test::Focus(dialog.GetDlgItem(kNameEdit)->GetWx());
    orv::test::PressKey(WXK_RETURN);
  });
  CPTXFileName input;
  EXPECT_EQ(input.CSVFileNameInput(Folder(), "result.csv", "Store in CSV format", "Enter CSV format filename."),
            "result.csv");
  EXPECT_EQ(shownName, "result");
  EXPECT_EQ(shownCaption, "Store in CSV format");
  EXPECT_EQ(shownPrompt, "Enter CSV format filename.");

  // Empty texts (and none) keep the template's.
  WhenModalDialogShows([&](CWnd& dialog) {
    shownCaption = Caption(dialog);
    shownPrompt = Text(dialog, kPrompt);
    PressOk(dialog);
  });
  EXPECT_EQ(input.MeasDataNameInput(Folder(), "run7", "", nullptr), "run7.pt1");
  EXPECT_EQ(shownCaption, "Input filename");
  EXPECT_EQ(shownPrompt, "Please input filename.");
}

// Each refused name keeps the dialog open with the library's message, in an
// information box; the name that passes comes back with its extension.
TEST_F(PTXFileNameTest, RefusedNamesKeepTheDialogOpen) {
  orv::ScriptedPrompt prompt;
  CString shownAfterOk;
  WhenModalDialogShows([&](CWnd& dialog) {
    for (const char* refused : {"", "da:ta", "a|b", "exists", "exists.csv"}) {
      Type(dialog, kNameEdit, refused);
      PressOk(dialog);
      EXPECT_TRUE(dialog.IsWindowVisible()) << refused;
    }
    Type(dialog, kNameEdit, "data.txt");
    PressOk(dialog);
    shownAfterOk = Text(dialog, kNameEdit);
  });
  CPTXFileName input;
  EXPECT_EQ(input.CSVFileNameInput(Folder(), "", "", ""), "data.txt.csv");
  EXPECT_EQ(shownAfterOk, "data.txt.csv");
  ASSERT_EQ(prompt.Texts(), (std::vector<CString>{"Filename is not entered.", kCharacterMessage, kCharacterMessage,
                                                  "The file already exists.\nDefine other filename.",
                                                  "The file already exists.\nDefine other filename."}));
  for (const auto& request : prompt.Requests()) EXPECT_EQ(request.type, MB_OK | MB_ICONINFORMATION);

  // Blanks are a name: they are kept as typed.
  WhenModalDialogShows([&](CWnd& dialog) {
    Type(dialog, kNameEdit, " data ");
    PressOk(dialog);
  });
  EXPECT_EQ(input.CSVFileNameInput(Folder(), "", "", ""), " data .csv");
}

TEST_F(PTXFileNameTest, ExtensionsFollowTheInputKind) {
  struct Case {
    std::function<CString(CPTXFileName&)> input;
    const char* expected;
  };
  const CString folder = Folder();
  const Case cases[] = {
      {[&](CPTXFileName& f) { return f.MethodFileNameInput(1, folder, "m.ms1", "", ""); }, "m.mc1"},
      {[&](CPTXFileName& f) { return f.MethodFileNameInput(2, folder, "m", "", ""); }, "m.ms1"},
      {[&](CPTXFileName& f) { return f.MethodFileNameInput(0, folder, "m.MS1", "", ""); }, "m.ms1"},
      {[&](CPTXFileName& f) { return f.MeasDataNameInput(folder, "d.PT1", "", ""); }, "d.pt1"},
      {[&](CPTXFileName& f) { return f.CSVFileNameInput(folder, ".csv", "", ""); }, ".csv.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    WhenModalDialogShows([](CWnd& dialog) { PressOk(dialog); });
    CPTXFileName input;
    EXPECT_EQ(c.input(input), c.expected);
  }
  // A typed name in capitals keeps them.
  WhenModalDialogShows([](CWnd& dialog) {
    Type(dialog, kNameEdit, "data.CSV");
    PressOk(dialog);
  });
  CPTXFileName input;
  EXPECT_EQ(input.CSVFileNameInput(folder, "", "", ""), "data.CSV");
}

TEST_F(PTXFileNameTest, CancelGivesNothingAndKeepsTheComment) {
  CPTXFileName input;
  input.SetComment("earlier comment");
  WhenModalDialogShows([](CWnd& dialog) {
    Type(dialog, kNameEdit, "new");
    PressCancel(dialog);
  });
  EXPECT_EQ(input.CSVFileNameInput(Folder(), "x", "", ""), "");

  // A comment of blanks is refused in the library's words; Cancel then
  // leaves the earlier comment.
  orv::ScriptedPrompt prompt;
  WhenModalDialogShows([](CWnd& dialog) {
    Type(dialog, kNameEdit, "titr");
    Type(dialog, kCommentEdit, "   ");
    PressOk(dialog);
    EXPECT_TRUE(dialog.IsWindowVisible());
    PressCancel(dialog);
  });
  EXPECT_EQ(input.MethodFileNameCommentInput(1, Folder(), "", "", ""), "");
  EXPECT_EQ(input.GetComment(), "earlier comment");
  ASSERT_EQ(prompt.Requests().size(), 1u);
  EXPECT_EQ(prompt.Requests()[0].text, "There items must be filled in.");
  EXPECT_EQ(prompt.Requests()[0].caption, "Error");
  EXPECT_EQ(prompt.Requests()[0].type & MB_ICONMASK, MB_ICONINFORMATION);

  WhenModalDialogShows([](CWnd& dialog) {
    Type(dialog, kNameEdit, "titr");
    Type(dialog, kCommentEdit, "HCl 0.1 mol/L\nblank corrected");
    PressOk(dialog);
  });
  EXPECT_EQ(input.MethodFileNameCommentInput(2, Folder(), "", "", ""), "titr.ms1");
  // A multi-line edit's text holds its line breaks as CR LF.
  EXPECT_EQ(input.GetComment(), "HCl 0.1 mol/L\r\nblank corrected");
}

// Both dialogs in both languages, kept as screenshots for looking at
// (screenshots/PTXFileName-*.png).
TEST_F(PTXFileNameTest, BothDialogsInBothLanguages) {
  struct Expected {
    const char* caption;
    const char* prompt;
    const char* cancel;
    const char* emptyMessage;
  };
  const Expected english{"Input filename", "Please input filename.", "Cancel", "Filename is not entered."};
  const Expected japanese{"ファイル名の入力", "ファイル名を入力してください", "キャンセル",
                          "ファイル名が入力されていません。"};
  for (bool inJapanese : {false, true}) {
    if (inJapanese) UseJapanese();
    const Expected& expected = inJapanese ? japanese : english;
    for (bool withComment : {false, true}) {
      const std::string name =
          std::string("PTXFileName-") + (withComment ? "comment-" : "") + (inJapanese ? "ja" : "en");
      SCOPED_TRACE(name);
      orv::ScriptedPrompt prompt;
      std::string caption, promptText, cancel;
      bool commentShown = false;
      WhenModalDialogShows([&](CWnd& dialog) {
        Type(dialog, kNameEdit, "");
        if (withComment) Type(dialog, kCommentEdit, orv::FromUtf8("コメント").c_str());
        caption = orv::ToUtf8(Caption(dialog).GetString());
        promptText = orv::ToUtf8(Text(dialog, kPrompt).GetString());
        cancel = orv::ToUtf8(Text(dialog, IDCANCEL).GetString());
        commentShown = dialog.GetDlgItem(kCommentEdit) != nullptr;
        orv::test::Pump(200);
        EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath(name)));
        PressOk(dialog);
        PressCancel(dialog);
      });
      CPTXFileName input;
      if (withComment)
        EXPECT_EQ(input.MethodFileNameCommentInput(1, Folder(), "", "", ""), "");
      else
        EXPECT_EQ(input.CSVFileNameInput(Folder(), "", "", ""), "");
      EXPECT_EQ(caption, expected.caption);
      EXPECT_EQ(promptText, expected.prompt);
      EXPECT_EQ(cancel, expected.cancel);
      EXPECT_EQ(commentShown, withComment);
      ASSERT_EQ(prompt.Requests().size(), 1u);
      EXPECT_EQ(orv::ToUtf8(prompt.Requests()[0].text.GetString()), expected.emptyMessage);
    }
  }
}

}  // namespace
