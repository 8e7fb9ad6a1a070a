#include "DriveList.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace orv::list {
namespace {

constexpr UINT IDS_REMOVABLE = 2003;
constexpr UINT IDS_NETWORK = 2005;
constexpr UINT IDS_CD = 2006;
constexpr UINT IDS_RAM = 2007;
constexpr UINT IDS_BROWSE = 2009;
constexpr UINT IDS_FOLDER = 2010;
constexpr UINT IDS_ITEM = 3000;

// A mounts field with its octal escapes (\040 blank, \011 tab, \012, \134)
// turned back into the characters.
std::string Unescape(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string::npos) {
        out.push_back(static_cast<char>(std::stoi(digits, nullptr, 8)));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

bool Below(const std::string& path, const std::string& folder) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            path[folder.size()] == '/');
}

struct Kind {
  UINT nameId;
  int image;
};

Kind KindOf(const std::string& fsType) {
  static const std::set<std::string> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs"};
  if (fsType == "iso9660" || fsType == "udf") return {IDS_CD, kImageCd};
  if (network.count(fsType)) return {IDS_NETWORK, kImageNetwork};
  if (fsType == "tmpfs" || fsType == "ramfs") return {IDS_RAM, kImageRam};
  return {IDS_REMOVABLE, kImageRemovable};
}

CString ItemText(UINT nameId, const CString& root) {
  CString name;
  name.LoadString(nameId);
  CString text;
  text.Format(IDS_ITEM, name.GetString(), root.GetString());
  return text;
}

bool IsFolder(const CString& path) {
  struct stat info {};
  return !path.IsEmpty() && ::stat(path.GetString(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::vector<DriveItem> DrivesFromMounts(const std::string& mountsText) {
  std::vector<DriveItem> items;
  std::set<std::string> seen;
  std::istringstream lines(mountsText);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, mountPoint, fsType;
    if (!(fields >> device >> mountPoint >> fsType)) continue;
    const std::string root = Unescape(mountPoint);
    if (!Below(root, "/media") && !Below(root, "/run/media") && !Below(root, "/mnt")) continue;
    // A folder mounted over twice shows the volume on top once.
    if (!seen.insert(root).second) {
      for (DriveItem& item : items)
        if (item.root == root.c_str()) {
          const Kind kind = KindOf(fsType);
          item = {ItemText(kind.nameId, root.c_str()), root.c_str(), kind.image};
        }
      continue;
    }
    const Kind kind = KindOf(fsType);
    items.push_back({ItemText(kind.nameId, root.c_str()), root.c_str(), kind.image});
  }
  return items;
}

std::vector<DriveItem> MountedDrives() {
  std::ifstream in("/proc/mounts");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DrivesFromMounts(text);
}

DriveItem FolderItem(const CString& folder) { return {ItemText(IDS_FOLDER, folder), folder, kImageFixed}; }

DriveItem BrowseItem() {
  CString text;
  text.LoadString(IDS_BROWSE);
  return {text, CString(), kImageFolder};
}

CString DriveRootFromText(const CString& itemText) {
  const int open = itemText.Find("  (");
  if (open < 0 || itemText.GetLength() < open + 4 || itemText[itemText.GetLength() - 1] != ')') return CString();
  return itemText.Mid(open + 3, itemText.GetLength() - open - 4);
}

std::vector<DriveItem> DriveDialogItems(const std::vector<DriveItem>& volumes, const CString& lastText) {
  std::vector<DriveItem> items = volumes;
  const CString last = DriveRootFromText(lastText);
  bool listed = false;
  for (const DriveItem& item : volumes) listed = listed || item.root == last;
  if (!listed && IsFolder(last) && lastText == FolderItem(last).text) items.push_back(FolderItem(last));
  items.push_back(BrowseItem());
  return items;
}

}  // namespace orv::list
