// The option dialog in the running result list of each build, typed into
// and clicked: OK refused for a missing folder, Create with its question,
// the folder browser, the new folder used from the next refresh on.
// Screenshots of the three dialogs in Japanese.
#include <filesystem>

#include <wx/textctrl.h>

#include "FolderBrowser.h"
#include "ListDialogs.h"
#include "ListFilterDialogs.h"
#include "ListProgramTest.h"
#include "ResultListIds.h"

namespace orv::test {
namespace {

constexpr int kFolderEdit = 1016;
constexpr int kBrowse = 1019;
constexpr int kCreate = 3;

class OptionDialogTest : public ListProgramTest {
 protected:
  // The edit's text replaced as a user does it: everything deleted, typed.
  static void Retype(CWnd& dialog, const std::string& text) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.GetDlgItem(kFolderEdit)->GetWx());
    Focus(edit);
    PressKey(WXK_END);
    for (long n = edit->GetLastPosition(); n > 0; --n) PressKey(WXK_BACK);
    TypeText(text.c_str());
    Pump(30);
  }
  // The browser is modal: its script waits in the queue until the click
  // has opened it (a mouse click would be pumped before).
  static void PressBrowse(CWnd& dialog) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kBrowse), BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(kBrowse)->m_hWnd));
    Pump(30);
  }
  static CString EditText(CWnd& dialog) {
    CString text;
    dialog.GetDlgItem(kFolderEdit)->GetWindowText(text);
    return text;
  }
};

TEST_F(OptionDialogTest, NewFolderMadeChosenAndUsedAtTheNextRefresh) {
  ASSERT_NE(Start(), nullptr);
  const int fileField = list::ThisBuild().fileNameField;
  const std::vector<std::string> before = Column(fileField);
  ASSERT_FALSE(before.empty());
  const std::string fresh = dir_.File("new/Results");
  ScriptedPrompt prompt({IDOK, IDNO, IDYES});
  WhenDialogShows("Option", [&](CWnd& dialog) {
    EXPECT_EQ(EditText(dialog), data_.c_str());
    ScreenshotOf(dialog, std::string("CorlaAnalyze") + kBuild + "-option-en");
    Retype(dialog, fresh);
    // Not there yet: OK refused.
    ClickOn(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    ASSERT_EQ(prompt.Texts(), (std::vector<CString>{"The specified folder cannot be found."}));
    // Create, No: nothing made; Create, Yes: made.
    ClickOn(dialog, kCreate);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    ClickOn(dialog, kCreate);
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
    ASSERT_EQ(prompt.Texts().size(), 3u);
    EXPECT_EQ(prompt.Texts()[1], (fresh + "\n\nDo you want to make the above folder? Yes?").c_str());
    // Create on an existing folder asks nothing.
    ClickOn(dialog, kCreate);
    EXPECT_EQ(prompt.Texts().size(), 3u);
    ClickOn(dialog, IDOK);
    EXPECT_FALSE(IsOpen(dialog));
  });
  Frame()->RouteCommand(ID_SETUP_OPTION);
  EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("Option", "MeasDataFolder", ""), fresh.c_str());
  // The list is not refreshed by the dialog; the next refresh scans the
  // new, empty folder.
  EXPECT_EQ(Column(fileField), before);
  Frame()->RouteCommand(ID_VIEW_REFRESH);
  EXPECT_TRUE(Column(fileField).empty());
}

TEST_F(OptionDialogTest, BrowseReplacesTheTextAndCancelKeepsTheSetting) {
  InstallFolderBrowser();
  ASSERT_NE(Start(), nullptr);
  const std::string other = dir_.File("other");
  std::filesystem::create_directories(other);
  WhenDialogShows("Option", [&](CWnd& dialog) {
    // A cancelled browser changes nothing.
    WhenNextModalShows(dialog.GetWx(), [](wxDialog* browser) {
      EXPECT_NE(wxWindow::FindWindowByName(L"folder", browser), nullptr);
      PressKey(WXK_ESCAPE);
    });
    PressBrowse(dialog);
    EXPECT_EQ(EditText(dialog), data_.c_str());
    // A folder typed into the browser and taken with Enter.
    WhenNextModalShows(dialog.GetWx(), [&](wxDialog* browser) {
      auto* path = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(L"folder", browser));
      ASSERT_NE(path, nullptr);
      Focus(path);
      PressKey(WXK_END);
      for (long n = path->GetLastPosition(); n > 0; --n) PressKey(WXK_BACK);
      TypeText(other.c_str());
      PressKey(WXK_RETURN);
    });
    PressBrowse(dialog);
    EXPECT_EQ(EditText(dialog), other.c_str());
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_SETUP_OPTION);
  EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("Option", "MeasDataFolder", ""), data_.c_str());
}

// A data folder named as the file system writes it, in both languages: a
// UTF-8 name, and in Japanese one written through code page 932. The field
// shows it right and OK keeps its bytes.
TEST_F(OptionDialogTest, AFolderNamedAsTheFileSystemWritesItShowsAndIsKept) {
  const std::string utf8Sample = "\xE8\xA9\xA6\xE6\x96\x99";  // 試料
  struct Case {
    UILanguage language;
    std::string folder;
    std::string shown;
  } cases[] = {
      {UILanguage::English, dir_.File(utf8Sample), dir_.File(utf8Sample)},
      {UILanguage::Japanese, dir_.File(utf8Sample), dir_.File(utf8Sample)},
      {UILanguage::Japanese, dir_.File("\x8E\x8E\x97\xBF_CP932"), dir_.File(utf8Sample + "_CP932")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    std::filesystem::create_directories(c.folder);
    UseLanguage(c.language);
    CPrivateProfile(ini_.c_str(), 0).Set("Option", "MeasDataFolder", c.folder.c_str());
    ASSERT_NE(Start(), nullptr);
    ScriptedPrompt prompt;
    std::string shown;
    WhenDialogShows(c.language == UILanguage::Japanese ? "オプション" : "Option", [&](CWnd& dialog) {
      shown = dynamic_cast<wxTextCtrl*>(dialog.GetDlgItem(kFolderEdit)->GetWx())->GetValue().utf8_string();
      ClickOn(dialog, IDOK);
      EXPECT_FALSE(IsOpen(dialog));
    });
    Frame()->RouteCommand(ID_SETUP_OPTION);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("Option", "MeasDataFolder", ""), c.folder.c_str());
    Stop();
  }
}

TEST_F(OptionDialogTest, DialogsInJapanese) {
  UseLanguage(UILanguage::Japanese);
  ASSERT_NE(Start(), nullptr);
  const std::string prefix = std::string("CorlaAnalyze") + kBuild;
  WhenDialogShows("抽出条件", [&](CWnd& dialog) {
    ScreenshotOf(dialog, prefix + "-condition-ja");
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_DATA_CONDITION);
  WhenDialogShows("表示順序の設定", [&](CWnd& dialog) {
    EXPECT_EQ(ToUtf8(ListBoxTexts(dialog, 1038)[0]), kKf ? "機種名" : "サンプル名");
    ScreenshotOf(dialog, prefix + "-display-order-ja");
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_VIEW_CUSTOMIZE);
  ScriptedPrompt prompt;
  WhenDialogShows("オプション", [&](CWnd& dialog) {
    Retype(dialog, dir_.File("missing"));
    ClickOn(dialog, IDOK);
    ScreenshotOf(dialog, prefix + "-option-ja");
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_SETUP_OPTION);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(ToUtf8(prompt.Texts()[0].str()), "指定されたフォルダが見つかりません。");
}

}  // namespace
}  // namespace orv::test
