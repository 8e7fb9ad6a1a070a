// The user's and the system's folders after the XDG base-directory and
// user-directory conventions, in place of the special folders of the shell.
// Paths come without a trailing '/'; empty when no home folder is known.
#pragma once

#include <string>

namespace orv {

// $HOME, else the home folder of the user's account.
std::string HomeFolder();
// $XDG_CONFIG_HOME (when absolute), else ~/.config.
std::string XdgConfigHome();
// $XDG_DATA_HOME (when absolute), else ~/.local/share.
std::string XdgDataHome();
// The first absolute entry of $XDG_CONFIG_DIRS, else /etc/xdg.
std::string XdgConfigDir();
// The first absolute entry of $XDG_DATA_DIRS, else /usr/local/share.
std::string XdgDataDir();
// A folder of user-dirs.dirs in the config home (name: "DESKTOP",
// "DOCUMENTS", ...), "$HOME/..." expanded; else the fallback below home.
std::string XdgUserDir(const char* name, const char* fallback);
// True when path names an existing folder (symbolic links followed).
bool IsFolder(const std::string& path);

}  // namespace orv
