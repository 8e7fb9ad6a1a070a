// The drives of the import dialog from mount tables: which volumes show,
// their item texts and pictures in both languages, the root an item text
// names, the folder chosen last time, and the pictures themselves.
#include <gtest/gtest.h>

#include "CodePage.h"
#include "DrivePictures.h"
#include "DriveList.h"
#include "ImageList.h"
#include "ListBuild.h"
#include "ListProgramStrings.h"
#include "TestSupport.h"

namespace orv::test {
namespace {

class ListDriveList : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;
  static void Use(UILanguage language) { orv::test::ProgramStrings::Use(language); }
};

struct Listed {
  std::string text;
  std::string root;
  int image;
  bool operator==(const Listed&) const = default;
};

std::vector<Listed> Items(const std::vector<list::DriveItem>& items) {
  std::vector<Listed> out;
  for (const auto& item : items) out.push_back({item.text.GetString(), item.root.GetString(), item.image});
  return out;
}

const char kMounts[] =
    "sysfs /sys sysfs rw,nosuid,nodev,noexec,relatime 0 0\n"
    "proc /proc proc rw,nosuid,nodev,noexec,relatime 0 0\n"
    "/dev/sda1 / ext4 rw,relatime 0 0\n"
    "/dev/sdb1 /media/lab/CARD vfat rw,nosuid,nodev,uid=1000 0 0\n"
    "/dev/sdc1 /run/media/lab/CF\\040CARD\\134x exfat rw,nosuid 0 0\n"
    "/dev/sr0 /media/cdrom iso9660 ro,nosuid 0 0\n"
    "//server/lab /mnt/share cifs rw,relatime 0 0\n"
    "tmpfs /mnt/ram tmpfs rw 0 0\n"
    "/dev/sdd1 /mediafiles ext4 rw 0 0\n"
    "/dev/sde1 /mnt ext4 rw 0 0\n"
    "tmpfs /run/user/1000 tmpfs rw 0 0\n"
    "broken line\n"
    "\n"
    // A folder mounted over shows the volume on top, once.
    "//nas/cards /media/lab/CARD cifs rw 0 0\n";

TEST_F(ListDriveList, RemovableAndNetworkVolumesFromTheMountTable) {
  const std::vector<Listed> english = {
      {"Network Drive  (/media/lab/CARD)", "/media/lab/CARD", 4},
      {"Removable Disk  (/run/media/lab/CF CARD\\x)", "/run/media/lab/CF CARD\\x", 2},
      {"Compact Disc  (/media/cdrom)", "/media/cdrom", 3},
      {"Network Drive  (/mnt/share)", "/mnt/share", 4},
      {"RAM Disk  (/mnt/ram)", "/mnt/ram", 5},
      {"Removable Disk  (/mnt)", "/mnt", 2},
  };
  std::vector<Listed> items = Items(list::DrivesFromMounts(kMounts));
  ASSERT_EQ(items.size(), english.size());
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], english[i]) << i;
  for (const Listed& item : items) EXPECT_EQ(list::DriveRootFromText(item.text.c_str()), item.root.c_str());

  Use(UILanguage::Japanese);
  items = Items(list::DrivesFromMounts(kMounts));
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(ToUtf8(items[1].text.c_str()), "リムーバブル ディスク  (/run/media/lab/CF CARD\\x)");
  EXPECT_EQ(ToUtf8(items[2].text.c_str()), "CD-ROM  (/media/cdrom)");
  EXPECT_EQ(ToUtf8(items[3].text.c_str()), "ネットワーク ドライブ  (/mnt/share)");
  EXPECT_EQ(items[3].root, "/mnt/share");
  EXPECT_TRUE(list::DrivesFromMounts("").empty());
}

TEST_F(ListDriveList, TheRootStandsInTheParentheses) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Removable Disk  (/media/a (1))", "/media/a (1)"},
      {"Folder  (/home/lab/copy  (old))", "/home/lab/copy  (old)"},
      {"Local Disk  (C:)", "C:"},
      {"Removable Disk (/media/a)", ""},
      {"Removable Disk  (/media/a", ""},
      {"Other folder...", ""},
      {"", ""},
  };
  for (const auto& [text, root] : cases) EXPECT_EQ(list::DriveRootFromText(text), root) << text;
}

TEST_F(ListDriveList, TheFolderChosenLastTimeStaysWhileItExists) {
  TempFolder copy("orv-card copy");
  const std::vector<list::DriveItem> volumes = list::DrivesFromMounts("/dev/sdb1 /media/lab/CARD vfat rw 0 0\n");
  const std::string folderText = "Folder  (" + copy.Path() + ")";
  struct Case {
    std::string last;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"", {"Removable Disk  (/media/lab/CARD)", "Other folder..."}},
      {folderText, {"Removable Disk  (/media/lab/CARD)", folderText, "Other folder..."}},
      {"Folder  (" + copy.Path() + "/gone)", {"Removable Disk  (/media/lab/CARD)", "Other folder..."}},
      // A volume's own text brings no folder item.
      {"Removable Disk  (/media/lab/CARD)", {"Removable Disk  (/media/lab/CARD)", "Other folder..."}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    for (const auto& item : list::DriveDialogItems(volumes, c.last.c_str())) texts.push_back(item.text.GetString());
    EXPECT_EQ(texts, c.texts) << c.last;
  }
  EXPECT_TRUE(list::BrowseItem().root.IsEmpty());
  // A folder shows a fixed disk's picture, the browse entry none.
  EXPECT_EQ(list::FolderItem(copy.Path().c_str()).image, list::kImageFixed);
  EXPECT_EQ(list::BrowseItem().image, list::kImageFolder);
}

// Bitmap 150 gives six 16-pixel pictures, each drawn inside its own square
// (a clear edge all round, so none runs into its neighbour), each with
// enough to see and no two alike.
TEST_F(ListDriveList, SixDrivePicturesEachInItsOwnSquare) {
  list::RegisterDrivePictures(list::ProgramModuleState());
  CImageList images;
  ASSERT_TRUE(images.Create(list::IDB_DRIVES, 16, 8, RGB(255, 255, 255)));
  ASSERT_EQ(images.GetImageCount(), 6);
  EXPECT_EQ(images.GetImageSize(), CSize(16, 16));
  for (int i = 0; i < 6; ++i) {
    const std::vector<std::uint32_t> pixels = images.ImagePixels(i);
    int seen = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool opaque = (pixels[static_cast<std::size_t>(y * 16 + x)] >> 24) != 0;
        seen += opaque;
        if (x == 0 || y == 0 || x == 15 || y == 15) {
          EXPECT_FALSE(opaque) << "picture " << i << " at " << x << "," << y;
        }
      }
    EXPECT_GE(seen, 80) << "picture " << i;
    for (int j = 0; j < i; ++j) EXPECT_NE(images.ImagePixels(j), pixels) << j << " and " << i;
  }
}

}  // namespace
}  // namespace orv::test
