// The send list dialog of both result lists, driven through "Convert list"
// as a lab user does: the stored columns, moving columns with the keyboard
// and the arrow buttons, the type switch on a typed file name, the checks of
// "Send" with the overwrite question, and the export that follows.
#include <wx/listbox.h>

#include <filesystem>
#include <fstream>

#include "ListProgramTest.h"
#include "FileDialog.h"
#include "ModalDialogTest.h"
#include "ResultListIds.h"
#include "SendListDlg.h"
#include "WxText.h"

namespace orv::test {
namespace {

std::vector<std::string> Items(CWnd& dialog, int id) {
  auto* box = dynamic_cast<wxListBox*>(dialog.GetDlgItem(id)->GetWx());
  std::vector<std::string> texts;
  for (unsigned i = 0; box && i < box->GetCount(); ++i) texts.push_back(FromWx(box->GetString(i)).str());
  return texts;
}

std::vector<int> ItemData(CWnd& dialog, int id) {
  auto* box = dynamic_cast<CListBox*>(dialog.GetDlgItem(id));
  std::vector<int> data;
  for (int i = 0; box && i < box->GetCount(); ++i) data.push_back(static_cast<int>(box->GetItemData(i)));
  return data;
}

bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

// Selects the list's item with the keyboard: Home, then Down.
void SelectWithKeys(CWnd& dialog, int id, int index) {
  Focus(dialog.GetDlgItem(id)->GetWx());
  PressKey(WXK_HOME);
  for (int k = 0; k < index; ++k) PressKey(WXK_DOWN);
  Pump(20);
}

class ListSendTest : public ListProgramTest {
 protected:
  void Store(const char* columns, const std::string& file, int type = 0) {
    CPrivateProfile ini(ini_.c_str(), 0);
    ini.Set("ResultsOutput", "OutputColumns", columns);
    ini.Set("ResultsOutput", "OutputFilename", file.c_str());
    ini.Set("ResultsOutput", "OutputType", type);
  }
  CString Stored(const char* key) { return CPrivateProfile(ini_.c_str(), 0).Get("ResultsOutput", key, "(none)"); }
  void ConvertList() { Frame()->RouteCommand(ID_FILE_CONVERT_LIST); }

  std::string out_ = dir_.File("out.txt");
};

TEST_F(ListSendTest, StoredColumnsMoveWithKeysAndArrowButtons) {
  // A column named twice and one outside the catalogue are dropped.
  Store(kKf ? "3,0,20,3,99" : "3,0,40,3,99", "");
  ASSERT_NE(Start(), nullptr);
  bool ran = false;
  WhenModalDialogShows([&](CWnd& dialog) {
    ran = true;
    EXPECT_EQ(ItemData(dialog, CSendListDlg::IDC_CHOSEN), (std::vector<int>{3, 0, kKf ? 20 : 40}));
    EXPECT_EQ(Items(dialog, CSendListDlg::IDC_CHOSEN)[1], kKf ? "Method filename" : "Method name");
    std::vector<int> available = ItemData(dialog, CSendListDlg::IDC_AVAILABLE);
    EXPECT_EQ(available.size(), kKf ? 31u : 42u);
    EXPECT_TRUE(std::is_sorted(available.begin(), available.end()));
    EXPECT_FALSE(Enabled(dialog, CSendListDlg::IDC_ADD));
    EXPECT_FALSE(Enabled(dialog, CSendListDlg::IDC_REMOVE));

    // Available: 1 2 4 5 6 ...; the fourth item is column 5.
    SelectWithKeys(dialog, CSendListDlg::IDC_AVAILABLE, 3);
    EXPECT_TRUE(Enabled(dialog, CSendListDlg::IDC_ADD));
    ClickControl(dialog, CSendListDlg::IDC_ADD);
    Pump(20);
    EXPECT_EQ(ItemData(dialog, CSendListDlg::IDC_CHOSEN), (std::vector<int>{3, 0, kKf ? 20 : 40, 5}));
    EXPECT_FALSE(Enabled(dialog, CSendListDlg::IDC_ADD));

    // Column 3 goes back between 2 and 4.
    SelectWithKeys(dialog, CSendListDlg::IDC_CHOSEN, 0);
    EXPECT_TRUE(Enabled(dialog, CSendListDlg::IDC_REMOVE));
    ClickControl(dialog, CSendListDlg::IDC_REMOVE);
    Pump(20);
    EXPECT_EQ(ItemData(dialog, CSendListDlg::IDC_CHOSEN), (std::vector<int>{0, kKf ? 20 : 40, 5}));
    available = ItemData(dialog, CSendListDlg::IDC_AVAILABLE);
    EXPECT_EQ(std::vector<int>(available.begin(), available.begin() + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(std::is_sorted(available.begin(), available.end()));

    // Save stores the cleaned list and keeps the dialog open.
    ClickControl(dialog, CSendListDlg::IDC_SAVE);
    Pump(20);
    EXPECT_EQ(Stored("OutputColumns"), kKf ? "0,20,5" : "0,40,5");
    EXPECT_TRUE(dialog.IsWindowVisible());
    ClickControl(dialog, IDCANCEL);
  });
  ConvertList();
  EXPECT_TRUE(ran);
  EXPECT_EQ(Stored("OutputColumns"), kKf ? "0,20,5" : "0,40,5");  // Cancel keeps what Save stored
  EXPECT_FALSE(std::filesystem::exists(out_));
}

TEST_F(ListSendTest, TypeSwitchChangesTheTypedNamesExtension) {
  Store("0", "");
  ASSERT_NE(Start(), nullptr);
  WhenModalDialogShows([&](CWnd& dialog) {
    Focus(dialog.GetDlgItem(CSendListDlg::IDC_FILE_NAME)->GetWx());
    TypeText("/tmp/list.txt");
    ClickControl(dialog, CSendListDlg::IDC_TYPE_ACCESS);
    Pump(20);
    EXPECT_EQ(ControlText(dialog, CSendListDlg::IDC_FILE_NAME), "/tmp/list.mdb");
    ClickControl(dialog, CSendListDlg::IDC_TYPE_TEXT);
    Pump(20);
    EXPECT_EQ(ControlText(dialog, CSendListDlg::IDC_FILE_NAME), "/tmp/list.txt");
    // Only blanks: nothing changes on screen.
    dialog.GetDlgItem(CSendListDlg::IDC_FILE_NAME)->SetWindowText("");
    Focus(dialog.GetDlgItem(CSendListDlg::IDC_FILE_NAME)->GetWx());
    TypeText("   ");
    ClickControl(dialog, CSendListDlg::IDC_TYPE_ACCESS);
    Pump(20);
    EXPECT_EQ(ControlText(dialog, CSendListDlg::IDC_FILE_NAME), "   ");
    // Browse offers the type's extension and filter, and shows the path chosen.
    CFileDialog* asked = nullptr;
    CString filter, extension;
    SetFileDialogHandler([&](CFileDialog& file) {
      asked = &file;
      filter = file.m_strFilter;
      extension = file.m_strDefExt;
      file.m_strPathName = "/tmp/chosen.mdb";
      return IDOK;
    });
    ClickControl(dialog, CSendListDlg::IDC_BROWSE);
    Pump(20);
    SetFileDialogHandler(nullptr);
    EXPECT_NE(asked, nullptr);
    EXPECT_EQ(extension, "mdb");
    EXPECT_EQ(filter, "Microsoft Access 2000 Files (*.mdb) |*.mdb||");
    EXPECT_EQ(ControlText(dialog, CSendListDlg::IDC_FILE_NAME), "/tmp/chosen.mdb");
    ClickControl(dialog, IDCANCEL);
  });
  ConvertList();
  EXPECT_EQ(Stored("OutputFilename"), "(none)");
}

TEST_F(ListSendTest, SendAsksBeforeOverwritingThenExports) {
  std::ofstream(out_) << "old";
  Store("0,9", out_);
  ASSERT_NE(Start(), nullptr);
  {
    // No chosen column: the message, and the dialog stays.
    Store("", out_);
    ScriptedPrompt prompt({IDOK});
    WhenModalDialogShows([&](CWnd& dialog) {
      ClickControl(dialog, IDOK);
      Pump(20);
      EXPECT_TRUE(dialog.IsWindowVisible());
      ClickControl(dialog, IDCANCEL);
    });
    ConvertList();
    EXPECT_EQ(prompt.Texts(), std::vector<CString>{"More than one item must be output."});
  }
  Store("0,9", out_);
  {
    // No to the overwrite question: the dialog stays, nothing stored.
    CPrivateProfile(ini_.c_str(), 0).Set("ResultsOutput", "OutputType", 0);
    ScriptedPrompt prompt({IDNO});
    WhenModalDialogShows([&](CWnd& dialog) {
      SelectWithKeys(dialog, CSendListDlg::IDC_AVAILABLE, 0);
      ClickControl(dialog, CSendListDlg::IDC_ADD);
      ClickControl(dialog, IDOK);
      Pump(20);
      EXPECT_TRUE(dialog.IsWindowVisible());
      ClickControl(dialog, IDCANCEL);
    });
    ConvertList();
    ASSERT_EQ(prompt.Requests().size(), 1u);
    EXPECT_EQ(prompt.Requests()[0].text, CString(("File \"" + out_ + "\" already exists. Do you want to override?").c_str()));
    EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(Stored("OutputColumns"), "0,9");
  }
  {
    // Yes: stored, exported, finished.
    ScriptedPrompt prompt({IDYES, IDOK});
    WhenModalDialogShows([&](CWnd& dialog) { ClickControl(dialog, IDOK); });
    ConvertList();
    EXPECT_EQ(prompt.Texts(), (std::vector<CString>{("File \"" + out_ + "\" already exists. Do you want to override?").c_str(),
                                                    kKf ? "It has been finished." : "It has been finished"}));
  }
  std::ifstream in(out_, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // One line per row of the list, in the list's order.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kKf ? 2 : 4);
  EXPECT_EQ(text.substr(0, text.find('\t')), kKf ? "HC Method" : "PT-95 Method");
}

class ListSendScreenshot : public ListSendTest, public ::testing::WithParamInterface<UILanguage> {};

TEST_P(ListSendScreenshot, DialogInBothLanguages) {
  UseLanguage(GetParam());
  Store(kKf ? "0,9,11,27,28" : "0,15,19,40,41", "/data/results/list.txt");
  ASSERT_NE(Start(), nullptr);
  WhenModalDialogShows([&](CWnd& dialog) {
    SelectWithKeys(dialog, CSendListDlg::IDC_AVAILABLE, 2);
    Pump(100);
    const std::string name = std::string("send-list-") + (kKf ? "kf-" : "pt-") +
                             (GetParam() == UILanguage::Japanese ? "ja" : "en");
    EXPECT_TRUE(SaveScreenshot(Picture(name)));
    EXPECT_GT(CountDarkPixels(dialog.GetDlgItem(CSendListDlg::IDC_CHOSEN)->GetWx()), 100);
    ClickControl(dialog, IDCANCEL);
  });
  ConvertList();
}

INSTANTIATE_TEST_SUITE_P(Languages, ListSendScreenshot,
                         ::testing::Values(UILanguage::English, UILanguage::Japanese));

}  // namespace
}  // namespace orv::test
