// The import drive dialog as a user meets it, in both languages: every kind
// of volume with its picture beside its text, in the closed box and in the
// opened list, the item chosen last time preselected, another one picked
// with the keyboard in the closed box or in the opened list, and what OK
// hands back. Pictures of the opened list.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpcbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <map>

#include "DialogTemplate.h"
#include "DialogWatch.h"
#include "DriveList.h"
#include "DrivePictures.h"
#include "GuiTest.h"
#include "ImportDriveDlg.h"
#include "KFImportCard.h"
#include "ListBuild.h"
#include "ListProgramStrings.h"
#include "ListProgramTest.h"
#include "MessageBox.h"
#include "PTImportCard.h"
#include "TestSupport.h"
#include "ModalDialogTest.h"

namespace orv::test {
namespace {

const bool kKf = list::ThisBuild().kf;

const char kMounts[] =
    "/dev/sda1 / ext4 rw 0 0\n"
    "/dev/sdb1 /media/lab/CARD vfat rw,nosuid 0 0\n"
    "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
    "//server/lab /mnt/share cifs rw 0 0\n"
    "tmpfs /mnt/ram tmpfs rw 0 0\n";

// A colour of the image that no other image of the list holds, the one it
// holds most of; 0 when there is none.
std::uint32_t OwnColour(const CImageList& images, int image) {
  std::map<std::uint32_t, int> counts;
  for (std::uint32_t pixel : images.ImagePixels(image))
    if (pixel >> 24) ++counts[pixel];
  for (int other = 0; other < images.GetImageCount(); ++other)
    if (other != image)
      for (std::uint32_t pixel : images.ImagePixels(other)) counts.erase(pixel);
  std::uint32_t best = 0;
  int most = 0;
  for (const auto& [pixel, count] : counts)
    if (count > most) best = pixel, most = count;
  return best;
}

// The pointer onto the prompt, off the combo box: the toolkit lightens the
// pictures of the control under the pointer.
void PointerOffTheBox(CImportDriveDlg& dialog) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(dialog.GetDlgItem(CImportDriveDlg::IDC_PROMPT)->GetWx()->GetScreenPosition() + wxPoint(2, 2));
  Pump(60);
}

// Where the combo box shows that image's own colour on the screen.
wxRect Shown(CImportDriveDlg& dialog, int image) {
  const std::uint32_t colour = OwnColour(dialog.m_imageList, image);
  EXPECT_NE(colour, 0u) << image;
  return FindColourBounds(dialog.m_ctlDrive.GetWx(), static_cast<unsigned char>(colour >> 16),
                          static_cast<unsigned char>(colour >> 8), static_cast<unsigned char>(colour));
}

// What the user finds preset, the key pressed (in the closed box or in the
// list opened with a click) and what OK hands back.
struct Pick {
  std::string language;
  std::string preset;
  std::vector<int> images;  // of the items, top down
  int presetPos;
  bool inOpenList;
  int key;
  int pickedPos;
  std::string pickedText;
  std::string root;
};

class ImportDriveDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    CImportDriveDlg::RegisterResources(list::ProgramModuleState(), kKf);
    CImportDriveDlg::SetVolumeSource([] { return list::DrivesFromMounts(kMounts); });
  }
  void TearDown() override {
    CImportDriveDlg::SetVolumeSource(nullptr);
    Watches().clear();
  }

  static void PickAnotherDrive(const Pick& pick) {
    CImportDriveDlg dialog;
    dialog.m_strSelText = pick.preset.c_str();
    std::vector<int> images;
    int preset = -2, picked = -2;
    bool presetShown = false, pickedShown = false;
    wxRect presetAfter;
    WhenModalShows([&](wxWindow*) {
      for (int i = 0; i < dialog.m_ctlDrive.GetCount(); ++i) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY | CBEIF_INDENT;
        item.iItem = i;
        EXPECT_TRUE(dialog.m_ctlDrive.GetItem(&item));
        EXPECT_EQ(item.iSelectedImage, item.iImage);
        EXPECT_EQ(item.iOverlay, item.iImage);
        EXPECT_EQ(item.iIndent, 0);
        images.push_back(item.iImage);
      }
      preset = dialog.m_ctlDrive.GetCurSel();
      const int presetImage = preset >= 0 ? images[static_cast<std::size_t>(preset)] : -1;
      const int pickedImage = images[static_cast<std::size_t>(pick.pickedPos)];
      // The closed box shows the preset item's picture, then the picked one's
      // in its place.
      PointerOffTheBox(dialog);
      presetShown = WaitFor([&] { return !Shown(dialog, presetImage).IsEmpty(); }, 2000);
      EXPECT_LE(Shown(dialog, presetImage).width, list::kDrivePictureSize);
      Focus(dialog.m_ctlDrive.GetWx());
      const std::string picture = std::string("import-drive-list-") + (kKf ? "kf-" : "pt-") + pick.language;
      const wxSize size = dialog.m_ctlDrive.GetWx()->GetClientSize();
      if (pick.inOpenList) {
        ClickAt(dialog.m_ctlDrive.GetWx(), size.x / 2, size.y / 2);
        Pump(400);
        SaveScreenshot(ScreenshotPath(picture));
        PressKey(pick.key);
        PressKey(WXK_RETURN);
      } else {
        PressKey(pick.key);
        ClickAt(dialog.m_ctlDrive.GetWx(), size.x / 2, size.y / 2);
        Pump(400);
        SaveScreenshot(ScreenshotPath(picture));
        PressKey(WXK_ESCAPE);
      }
      PointerOffTheBox(dialog);
      pickedShown = WaitFor([&] { return !Shown(dialog, pickedImage).IsEmpty(); }, 2000);
      picked = dialog.m_ctlDrive.GetCurSel();
      presetAfter = Shown(dialog, presetImage);
      ClickControl(dialog, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(images, pick.images);
    EXPECT_EQ(preset, pick.presetPos);
    EXPECT_TRUE(presetShown);
    EXPECT_EQ(picked, pick.pickedPos);
    EXPECT_TRUE(pickedShown);
    EXPECT_TRUE(presetAfter.IsEmpty());
    EXPECT_EQ(dialog.m_nSelPos, pick.pickedPos);
    EXPECT_EQ(dialog.m_strSelText.str(), pick.pickedText);
    EXPECT_EQ(dialog.m_strDriveRoot.str(), pick.root);
  }

  ProgramStrings strings_;
};

// What the closed box shows of its item, as the screen shows it.
std::string Shown(CComboBoxEx& combo, int index) {
  return dynamic_cast<wxComboBox*>(combo.GetWx())->GetString(static_cast<unsigned>(index)).utf8_string();
}

// The folder browser: the dialog with the folder field.
bool IsFolderBrowser(CWnd& dialog) { return dialog.GetWx()->FindWindow(wxString(L"folder")) != nullptr; }

// Runs the dialog with the text of last time preset, as a user who just
// confirms it: which item was preselected and what the screen shows of
// item; a picture of the dialog when named.
struct Confirmed {
  INT_PTR answer = 0;
  int preset = -2;
  std::string shown;
};
Confirmed ConfirmPreset(CImportDriveDlg& dialog, const CString& preset, int item, const std::string& picture = {}) {
  Confirmed confirmed;
  dialog.m_strSelText = preset;
  WhenModalShows([&](wxWindow*) {
    confirmed.preset = dialog.m_ctlDrive.GetCurSel();
    confirmed.shown = Shown(dialog.m_ctlDrive, item);
    if (!picture.empty()) {
      Pump(100);
      SaveScreenshot(ScreenshotPath(picture));
    }
    ClickControl(dialog, IDOK);
  });
  confirmed.answer = dialog.DoModal();
  return confirmed;
}

const std::string kCard = "\xE3\x82\xAB\xE3\x83\xBC\xE3\x83\x89";  // カード, as the file system writes it

// The disc of last time; one down in the closed box: the network drive.
TEST_F(ImportDriveDialog, PicturesShowAndTheKeyboardPicksAnotherDrive) {
  PickAnotherDrive({"en", "Compact Disc  (/media/cdrom)", {2, 3, 4, 5, -1}, 1, false, WXK_DOWN, 2,
                    "Network Drive  (/mnt/share)", "/mnt/share"});
}

// The folder of last time (a fixed disk's picture) after the volumes; one up
// in the opened list: the RAM disk.
TEST_F(ImportDriveDialog, PicturesShowAndTheOpenedListPicksAnotherDriveInJapanese) {
  ProgramStrings::Use(UILanguage::Japanese);
  TempFolder copy("orv-card copy");
  const std::string folder = FromUtf8("フォルダ  (") + copy.Path() + ")";
  PickAnotherDrive({"ja", folder, {2, 3, 4, 5, 1, -1}, 4, true, WXK_UP, 3, FromUtf8("RAM ディスク  (/mnt/ram)"),
                    "/mnt/ram"});
}

// A card mounted at a folder whose name has Japanese characters, in both
// languages: its item shows the folder as the file system names it, the
// text kept from last time preselects it, and OK hands back the folder's
// own bytes and the item's text as it was made.
TEST_F(ImportDriveDialog, AVolumeAtAFolderWithJapaneseCharactersShowsAndHandsBackItsFolder) {
  const std::string root = "/media/lab/" + kCard;
  for (UILanguage language : {UILanguage::English, UILanguage::Japanese}) {
    ProgramStrings::Use(language);
    const std::string name = language == UILanguage::Japanese ? "ja" : "en";
    CImportDriveDlg::SetVolumeSource([root] { return list::DrivesFromMounts("/dev/sdb1 " + root + " vfat rw 0 0\n"); });
    const CString itemText = list::DrivesFromMounts("/dev/sdb1 " + root + " vfat rw 0 0\n").at(0).text;
    CImportDriveDlg dialog;
    const Confirmed confirmed = ConfirmPreset(
        dialog, itemText, 0, std::string("import-drive-japanese-folder-") + (kKf ? "kf-" : "pt-") + name);
    ASSERT_EQ(confirmed.answer, IDOK);
    EXPECT_EQ(confirmed.preset, 0) << name;
    EXPECT_EQ(confirmed.shown, ByLanguage("Removable Disk", "リムーバブル ディスク") + "  (" + root + ")") << name;
    EXPECT_EQ(dialog.m_nSelPos, 0) << name;
    EXPECT_EQ(dialog.m_strSelText, itemText) << name;
    EXPECT_EQ(dialog.m_strDriveRoot.str(), root) << name;
  }
}

// The entry that opens the folder browser, taken as a user takes it: one
// down from the drive of last time, OK, and a folder name typed into the
// browser (its Japanese or accented part handed over as an input method
// commits it). The folder comes back with its UTF-8 bytes; the next time it
// is listed under its own name and preselected.
TEST_F(ImportDriveDialog, OtherFolderTakesAFolderNameTypedIntoTheBrowser) {
  TempFolder copies("orv-card copies");
  struct Case {
    UILanguage language;
    std::string folder;  // UTF-8, below copies
  } cases[] = {{UILanguage::English, "K\xC3\xA4rte"}, {UILanguage::Japanese, kCard}};
  for (const Case& c : cases) {
    ProgramStrings::Use(c.language);
    SCOPED_TRACE(c.folder);
    const std::string folder = copies.File(c.folder);
    std::filesystem::create_directories(folder);
    std::vector<CString> prompts;
    SetPrompt([&](const MessageBoxRequest& request) {
      prompts.push_back(request.text);
      return IDOK;
    });

    CImportDriveDlg dialog;
    dialog.m_strSelText = FromUtf8(ByLanguage("RAM Disk", "RAM ディスク") + "  (/mnt/ram)").c_str();
    int browseItem = -2;
    WhenModalShows([&](wxWindow*) {
      Focus(dialog.m_ctlDrive.GetWx());
      PressKey(WXK_DOWN);
      browseItem = dialog.m_ctlDrive.GetCurSel();
      WhenDialogShows(IsFolderBrowser, [&](CWnd& browser) {
        wxTextCtrl& field = *dynamic_cast<wxTextCtrl*>(browser.GetWx()->FindWindow(wxString(L"folder")));
        Focus(&field);
        PressKey('A', wxMOD_CONTROL);
        TypeText((copies.Path() + "/").c_str());
        field.WriteText(wxString::FromUTF8(c.folder));
        Pump(50);
        PressKey(WXK_RETURN);
        // A refused folder keeps the browser open.
        if (browser.GetWx()->IsShown()) PressKey(WXK_ESCAPE);
      });
      ClickControl(dialog, IDOK);
      if (dialog.GetWx() && dialog.GetWx()->IsShown()) ClickControl(dialog, IDCANCEL);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    SetPrompt(nullptr);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(browseItem, 4);  // after the four volumes
    EXPECT_EQ(dialog.m_nSelPos, 4);
    EXPECT_EQ(dialog.m_strDriveRoot.str(), folder);
    const CString itemText = list::FolderItem(folder.c_str()).text;
    EXPECT_EQ(dialog.m_strSelText, itemText);

    CImportDriveDlg again;
    const Confirmed confirmed = ConfirmPreset(again, itemText, 4);
    ASSERT_EQ(confirmed.answer, IDOK);
    EXPECT_EQ(confirmed.preset, 4);
    EXPECT_EQ(confirmed.shown, ByLanguage("Folder", "フォルダ") + "  (" + folder + ")");
    EXPECT_EQ(again.m_strDriveRoot.str(), folder);
  }
}

// The whole import from a card whose folder has a Japanese name, in both
// languages: the drive of last time is found, the card's results are
// counted and converted, and the drive's text is stored as it was made.
class ProgramImportFromAJapaneseFolder : public ListProgramTest {
 protected:
  void TearDown() override {
    CImportDriveDlg::SetVolumeSource(nullptr);
    SetPrompt(nullptr);
    ListProgramTest::TearDown();
  }

  void Import(UILanguage language) {
    UseLanguage(language);
    const std::string root = card_.File(kCard);
    std::filesystem::create_directories(root);
    kKf ? kfimport::WriteFullCard(root) : ptimport::WriteFullCard(root);
    const CString itemText = FromUtf8(ByLanguage("Removable Disk", "リムーバブル ディスク") + "  (").c_str() +
                             CString(root.c_str()) + ")";
    CImportDriveDlg::SetVolumeSource([itemText, root] {
      return std::vector<list::DriveItem>{{itemText, root.c_str(), list::kImageRemovable}};
    });
    CPrivateProfile(ini_.c_str(), 0).Set("CFConvert", "SelDriveStr", itemText);
    ASSERT_NE(Start(), nullptr);
    const int rowsBefore = List().GetItemCount();
    std::vector<std::string> asked;
    SetPrompt([&](const MessageBoxRequest& request) {
      asked.push_back(request.text.GetString());
      return (request.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    WhenModalShows([](wxWindow* drive) { ClickControl(*CWnd::FromHandle(drive), IDOK); });
    Frame()->RouteCommand(list::ThisBuild().importCommand);
    Pump(100);

    CString question;
    question.Format(17002, kKf ? 7 : 9);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0], question.GetString());
    EXPECT_GT(List().GetItemCount(), rowsBefore);
    CPrivateProfile ini(ini_.c_str(), 0);
    EXPECT_EQ(ini.Get("CFConvert", "SelDrivePos", -9), 0);
    EXPECT_EQ(ini.Get("CFConvert", "SelDriveStr", ""), itemText);
  }

  TempFolder card_{"orv-card"};
};

TEST_F(ProgramImportFromAJapaneseFolder, InEnglish) { Import(UILanguage::English); }
TEST_F(ProgramImportFromAJapaneseFolder, InJapanese) { Import(UILanguage::Japanese); }

}  // namespace
}  // namespace orv::test
