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

}  // namespace
