// The import drive dialog as a user meets it, in both languages: every kind
// of volume with its picture beside its text, in the closed box and in the
// opened list, the item chosen last time preselected, another one picked
// with the keyboard in the closed box or in the opened list, and what OK
// hands back. Pictures of the opened list.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <map>

#include "DriveList.h"
#include "DrivePictures.h"
#include "GuiTest.h"
#include "ImportDriveDlg.h"
#include "ListBuild.h"
#include "ListProgramStrings.h"
#include "MessageBox.h"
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
  void TearDown() override { CImportDriveDlg::SetVolumeSource(nullptr); }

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

}  // namespace
}  // namespace orv::test
