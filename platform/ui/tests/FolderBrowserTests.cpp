// The folder browser, driven as a user drives it: it starts at the folder
// named, shows folders only, and answers the folder chosen.
#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/dirctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CodePage.h"
#include "DesktopServices.h"
#include "FolderBrowser.h"
#include "StandardDialogTestSupport.h"
#include "TestSupport.h"
#include "UiTestSupport.h"

using dialogtest::Child;
using dialogtest::WhenShown;

namespace {

class FolderBrowserTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    std::filesystem::create_directories(folder_.File("start/sub"));
    std::filesystem::create_directories(folder_.File("other"));
    std::ofstream(folder_.File("start/notes.txt")) << "a file";
    orv::InstallFolderBrowser();
  }
  void TearDown() override { orv::SetFolderBrowser(nullptr); }

  // The names below the tree's selected folder, as the tree lists them.
  static std::vector<std::string> Listed(wxGenericDirCtrl* tree) {
    wxTreeCtrl* items = tree->GetTreeCtrl();
    const wxTreeItemId selected = items->GetSelection();
    items->Expand(selected);
    std::vector<std::string> names;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = items->GetFirstChild(selected, cookie); child.IsOk();
         child = items->GetNextChild(selected, cookie))
      names.push_back(items->GetItemText(child).utf8_string());
    return names;
  }

  orv::test::TempFolder folder_{"orv-folder-browser"};
};

TEST_F(FolderBrowserTest, StartsAtTheFolderNamedShowsFoldersOnlyAndAnswersTheChoice) {
  std::string startField, treePath, title;
  std::vector<std::string> listed;
  const std::string other = folder_.File("other");
  WhenShown(L"folder", [&](wxDialog* dialog) {
    auto* tree = Child<wxGenericDirCtrl>(dialog, L"tree");
    auto* field = Child<wxTextCtrl>(dialog, L"folder");
    startField = field->GetValue().utf8_string();
    treePath = tree->GetPath().utf8_string();
    listed = Listed(tree);
    for (wxWindow* child : dialog->GetChildren())
      if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel() == L"Result folder")
        title = "shown";
    orv::test::Pump(100);
    orv::test::SaveScreenshot(orv::test::ScreenshotPath("folder-browser-en"));
    dialogtest::TypeInto(field, other.c_str());
    orv::test::PressKey(WXK_RETURN);
  });
  CString folder(folder_.File("start").c_str());
  ASSERT_TRUE(orv::BrowseForFolder(folder, "Result folder", nullptr));
  EXPECT_EQ(folder, CString(other));
  EXPECT_EQ(startField, folder_.File("start"));
  EXPECT_EQ(treePath, folder_.File("start"));
  EXPECT_EQ(listed, std::vector<std::string>{"sub"});  // no file
  EXPECT_EQ(title, "shown");
}

TEST_F(FolderBrowserTest, ChoosingInTheTreeFillsTheFieldAndCancelKeepsTheFolder) {
  std::string field;
  WhenShown(L"folder", [&](wxDialog* dialog) {
    Child<wxGenericDirCtrl>(dialog, L"tree")->SetPath(wxString::FromUTF8(folder_.File("start/sub")));
    orv::test::Pump(50);
    field = Child<wxTextCtrl>(dialog, L"folder")->GetValue().utf8_string();
    orv::test::PressKey(WXK_RETURN);
  });
  CString folder(folder_.File("start").c_str());
  ASSERT_TRUE(orv::BrowseForFolder(folder, "", nullptr));
  EXPECT_EQ(field, folder_.File("start/sub"));
  EXPECT_EQ(folder, CString(folder_.File("start/sub")));

  WhenShown(L"folder", [](wxDialog*) { orv::test::PressKey(WXK_ESCAPE); });
  EXPECT_FALSE(orv::BrowseForFolder(folder, "", nullptr));
  EXPECT_EQ(folder, CString(folder_.File("start/sub")));
}

TEST_F(FolderBrowserTest, AFolderThatIsNotThereKeepsTheBrowserOpen) {
  orv::ScriptedPrompt prompt({IDOK});
  bool openAfter = false;
  const std::string missing = folder_.File("missing");
  WhenShown(L"folder", [&](wxDialog* dialog) {
    auto* field = Child<wxTextCtrl>(dialog, L"folder");
    field->ChangeValue(wxString::FromUTF8(missing));
    orv::test::Focus(field);
    orv::test::PressKey(WXK_RETURN);
    openAfter = dialog->IsModal() && dialog->IsShown();
    field->ChangeValue(wxString::FromUTF8(folder_.Path() + "/other/"));
    orv::test::PressKey(WXK_RETURN);
  });
  CString folder;
  ASSERT_TRUE(orv::BrowseForFolder(folder, "", nullptr));
  EXPECT_TRUE(openAfter);
  EXPECT_EQ(prompt.Texts(), std::vector<CString>{CString("The folder " + missing + " does not exist.")});
  EXPECT_EQ(folder, CString(folder_.File("other")));  // without the trailing slash
}

// Folder names as the file system writes them, in both languages. A UTF-8
// name shows right and comes back as its bytes, whether it was named at the
// start, typed (the non-ASCII part handed over as an input method commits
// it) or chosen in the tree; a name written through code page 932 shows
// through the code page and, confirmed as it stands, comes back with its
// own bytes.
TEST_F(FolderBrowserTest, FolderNamesShowRightAndComeBackWithTheirOwnBytes) {
  const std::string utf8Sample = "\xE8\xA9\xA6\xE6\x96\x99";  // 試料
  const std::string cp932Sample = "\x8E\x8E\x97\xBF";        // 試料 in code page 932
  const std::string card = "\xE3\x82\xAB\xE3\x83\xBC\xE3\x83\x89";  // カード
  const std::string umlaut = "K\xC3\xA4rte";
  for (const std::string& name : {utf8Sample, cp932Sample, card, umlaut})
    std::filesystem::create_directories(folder_.File("names/" + name));
  std::filesystem::create_directories(folder_.File("tree/" + card));
  enum Action { kConfirm, kType, kTree };
  struct Case {
    orv::UILanguage language;
    std::string start;  // bytes
    Action action;
    std::string typed;  // ASCII typed, then a committed word (UTF-8)
    std::string shown;  // the field before OK
    std::string chosen;
  } cases[] = {
      {orv::UILanguage::English, "names/" + utf8Sample, kConfirm, "", "names/" + utf8Sample, "names/" + utf8Sample},
      {orv::UILanguage::Japanese, "names/" + utf8Sample, kConfirm, "", "names/" + utf8Sample, "names/" + utf8Sample},
      {orv::UILanguage::Japanese, "names/" + cp932Sample, kConfirm, "", "names/" + utf8Sample, "names/" + cp932Sample},
      {orv::UILanguage::English, "names/" + cp932Sample, kConfirm, "", "names/\xC5\xBD\xC5\xBD\xE2\x80\x94\xC2\xBF",
       "names/" + cp932Sample},
      {orv::UILanguage::English, "", kType, umlaut, "names/" + umlaut, "names/" + umlaut},
      {orv::UILanguage::Japanese, "", kType, card, "names/" + card, "names/" + card},
      {orv::UILanguage::English, "tree", kTree, "", "tree/" + card, "tree/" + card},
      {orv::UILanguage::Japanese, "tree", kTree, "", "tree/" + card, "tree/" + card},
  };
  orv::ScriptedPrompt prompt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    orv::SetUILanguage(c.language);
    orv::SetACP(c.language == orv::UILanguage::Japanese ? 932 : 1252);
    std::string shown;
    WhenShown(L"folder", [&](wxDialog* dialog) {
      auto* field = Child<wxTextCtrl>(dialog, L"folder");
      if (c.action == kType) {
        dialogtest::TypeInto(field, folder_.File("names/").c_str());
        field->WriteText(wxString::FromUTF8(c.typed));
      } else if (c.action == kTree) {
        // A click on the folder below the one the tree starts at.
        wxTreeCtrl* items = Child<wxGenericDirCtrl>(dialog, L"tree")->GetTreeCtrl();
        const wxTreeItemId start = items->GetSelection();
        items->Expand(start);
        wxTreeItemIdValue cookie;
        const wxTreeItemId child = items->GetFirstChild(start, cookie);
        EXPECT_TRUE(child.IsOk());
        if (child.IsOk()) {
          items->EnsureVisible(child);
          orv::test::Pump(50);
          wxRect box;
          items->GetBoundingRect(child, box, true);
          orv::test::ClickAt(items, box.x + box.width / 2, box.y + box.height / 2);
        }
        orv::test::Focus(field);
      }
      shown = field->GetValue().utf8_string();
      orv::test::PressKey(WXK_RETURN);
      // A refused folder keeps the browser open.
      if (dialog->IsModal() && dialog->IsShown()) orv::test::PressKey(WXK_ESCAPE);
    });
    CString folder(c.start.empty() ? "" : folder_.File(c.start).c_str());
    EXPECT_TRUE(orv::BrowseForFolder(folder, "", nullptr));
    EXPECT_EQ(shown, folder_.File(c.shown));
    EXPECT_EQ(folder.str(), folder_.File(c.chosen));
  }
  EXPECT_TRUE(prompt.Texts().empty());
  orv::ResetLocaleSettings();
}

}  // namespace
