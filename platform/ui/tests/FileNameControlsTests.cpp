// File-system names where they meet the toolkit: an item naming a folder,
// an edit holding a path and a title naming a file, in both languages, with
// a UTF-8 name and one written through code page 932.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bmpcbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "ControlWindows.h"
#include "Controls.h"
#include "GuiTest.h"
#include "UiTestSupport.h"
#include "WxText.h"

using namespace uitest;

namespace {

const std::string kUtf8Sample = "\xE8\xA9\xA6\xE6\x96\x99";  // 試料
const std::string kCp932Sample = "\x8E\x8E\x97\xBF";        // 試料 in code page 932
const std::string kUtf8Card = "\xE3\x82\xAB\xE3\x83\xBC\xE3\x83\x89";  // カード
// "リムーバブル ディスク" in code page 932 and in UTF-8.
const std::string kRemovableCp932 = "\x83\x8A\x83\x80\x81\x5B\x83\x6F\x83\x75\x83\x8B \x83\x66\x83\x42\x83\x58\x83\x4E";
const std::string kRemovableUtf8 = "リムーバブル ディスク";

struct Language {
  orv::UILanguage language;
  UINT codePage;
};
const Language kLanguages[] = {{orv::UILanguage::English, 1252}, {orv::UILanguage::Japanese, 932}};

class FileNameControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(frame.Attach(new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("names"))));
    frame.ShowWindow(SW_SHOW);
  }
  void TearDown() override { orv::ResetLocaleSettings(); }
  static void Use(const Language& l) {
    orv::SetUILanguage(l.language);
    orv::SetACP(l.codePage);
  }
  CWnd frame;
};

std::string Utf8(const wxString& text) { return text.utf8_string(); }

}  // namespace

// A drive item's text: the kind's name in the code page, the folder's name
// as the file system has it. It shows both right and comes back as given,
// and the search for the text chosen last time finds it.
TEST_F(FileNameControlsTest, AnItemNamingAFolderShowsItAndComesBackAsGiven) {
  struct Case {
    Language language;
    std::string kind;       // code-page bytes
    std::string kindShown;  // UTF-8
    std::string folder;     // file-system bytes
    std::string folderShown;
  } cases[] = {
      {kLanguages[0], "Removable Disk", "Removable Disk", "/media/lab/" + kUtf8Card, "/media/lab/" + kUtf8Card},
      {kLanguages[1], kRemovableCp932, kRemovableUtf8, "/media/lab/" + kUtf8Card, "/media/lab/" + kUtf8Card},
      {kLanguages[1], kRemovableCp932, kRemovableUtf8, "/media/" + kCp932Sample, "/media/" + kUtf8Sample},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folderShown + " " + std::to_string(c.language.codePage));
    Use(c.language);
    CComboBoxEx combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 300, 100), &frame, 12));
    const std::string text = c.kind + "  (" + c.folder + ")";
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT;
    item.iItem = 0;
    item.pszText = const_cast<LPTSTR>("Local Disk  (/)");
    ASSERT_EQ(combo.InsertItem(&item), 0);
    item.iItem = 1;
    item.pszText = const_cast<LPTSTR>(text.c_str());
    ASSERT_EQ(combo.InsertItem(&item, {CString(c.folder.c_str())}), 1);

    EXPECT_EQ(Utf8(dynamic_cast<wxComboBox*>(combo.GetWx())->GetString(1)), c.kindShown + "  (" + c.folderShown + ")");
    CString back;
    combo.GetLBText(1, back);
    EXPECT_EQ(back.str(), text);
    char buffer[256] = {};
    item.mask = CBEIF_TEXT;
    item.iItem = 1;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    ASSERT_TRUE(combo.GetItem(&item));
    EXPECT_EQ(std::string(buffer), text);
    EXPECT_EQ(combo.FindStringExact(-1, text.c_str()), 1);
    combo.DestroyWindow();
  }
}

// An edit that holds a path: the name shows by the file-name rule; left as
// it was it comes back with its own bytes, typed it comes back in UTF-8.
// A plain edit keeps handing back code-page text.
TEST_F(FileNameControlsTest, AnEditHoldingAPathHandsBackTheNamesBytes) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.codePage);
    Use(language);
    wxWindow* window = orv::detail::CreateControlWindow(orv::ControlKind::FileNameEdit, frame.GetWx(), 20, wxString(),
                                                        wxRect(5, 5, 300, 24), WS_VISIBLE, 0);
    CWnd edit;
    ASSERT_TRUE(edit.Attach(window));
    auto* text = dynamic_cast<wxTextCtrl*>(window);
    ASSERT_NE(text, nullptr);
    for (const auto& [bytes, shown] : {std::pair{"/data/" + kUtf8Sample, "/data/" + kUtf8Sample},
                                       std::pair{"/data/" + kCp932Sample, "/data/" + std::string(language.codePage == 932 ? kUtf8Sample : "\xC5\xBD\xC5\xBD\xE2\x80\x94\xC2\xBF")}}) {
      edit.SetWindowText(bytes.c_str());
      EXPECT_EQ(Utf8(text->GetValue()), shown);
      CString back;
      edit.GetWindowText(back);
      EXPECT_EQ(back.str(), bytes);
    }
    // What an input method hands the field when the user confirms a word.
    text->ChangeValue(wxString::FromUTF8("/media/"));
    text->SetInsertionPointEnd();
    text->WriteText(wxString::FromUTF8("K\xC3\xA4rte"));
    CString typed;
    edit.GetWindowText(typed);
    EXPECT_EQ(typed.str(), "/media/K\xC3\xA4rte");
    edit.DestroyWindow();
  }
  Use(kLanguages[0]);
  CEdit plain;
  ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(5, 40, 300, 64), &frame, 21));
  plain.SetWindowText("/media/K\xE4rte");
  dynamic_cast<wxTextCtrl*>(plain.GetWx())->ChangeValue(wxString::FromUTF8("K\xC3\xA4rte"));
  CString code;
  plain.GetWindowText(code);
  EXPECT_EQ(code.str(), "K\xE4rte");
}

// A title that names a document: the program's part in the code page, the
// document's file name as the file system has it.
TEST_F(FileNameControlsTest, ATitleNamingAFileShowsTheNameAndComesBackAsGiven) {
  Use(kLanguages[1]);
  // "解析" in code page 932.
  const std::string title = kUtf8Sample + "_UTF8.tda - \x89\xF0\x90\xCD";
  orv::SetWindowTextWithNames(frame, title.c_str(), {CString((kUtf8Sample + "_UTF8.tda").c_str())});
  EXPECT_EQ(Utf8(dynamic_cast<wxFrame*>(frame.GetWx())->GetTitle()), kUtf8Sample + "_UTF8.tda - 解析");
  CString back;
  frame.GetWindowText(back);
  EXPECT_EQ(back.str(), title);
}
