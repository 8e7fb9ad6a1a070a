// The drives a memory card can be read from. There are no drive letters
// here: a "drive" is a mounted volume where removable media and network
// shares are mounted (/media, /run/media, /mnt), named by its mount folder,
// or any folder the user picks that holds a copy of a card.
#pragma once

#include <string>
#include <vector>

#include "OrvString.h"

namespace orv::list {

// Images of the drive bitmap, by drive kind.
enum DriveImage { kImageFloppy = 0, kImageFixed = 1, kImageRemovable = 2, kImageCd = 3, kImageNetwork = 4,
                  kImageRam = 5, kImageFolder = -1 };

struct DriveItem {
  CString text;  // "Removable Disk  (/media/lab/CARD)"
  CString root;  // the mount folder; empty for the entry that opens the folder browser
  int image = kImageRemovable;
};

// The volumes of a /proc/mounts text, in its order, each once: those mounted
// at or below /media, /run/media and /mnt, with the name of their kind
// (strings 2003 and 2005 to 2007) in the item text (string 3000).
std::vector<DriveItem> DrivesFromMounts(const std::string& mountsText);
// The same of the running system.
std::vector<DriveItem> MountedDrives();

// A folder item ("Folder  (/home/lab/card copy)") of a folder the user chose.
DriveItem FolderItem(const CString& folder);
// The entry that opens the folder browser (string 2009).
DriveItem BrowseItem();

// The root an item text names: what stands in its parentheses, from the two
// blanks and the opening parenthesis after the kind's name up to the text's
// last character, the closing parenthesis. Empty for any other text.
CString DriveRootFromText(const CString& itemText);

// The dialog's items: the volumes, then the folder chosen last time (by the
// text kept from then) while that folder still exists and is no volume of
// the list, then the browser entry.
std::vector<DriveItem> DriveDialogItems(const std::vector<DriveItem>& volumes, const CString& lastText);

}  // namespace orv::list
