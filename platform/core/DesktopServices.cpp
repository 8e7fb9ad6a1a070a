#include "DesktopServices.h"

#include <sys/stat.h>

#include <mutex>

#include "Process.h"

namespace orv {
namespace {

std::mutex g_mutex;
FolderBrowser g_browser;
ScreenQuery g_screen;

}  // namespace

FolderBrowser SetFolderBrowser(FolderBrowser browser) {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::swap(g_browser, browser);
  return browser;
}

bool BrowseForFolder(CString& folder, const CString& title, CWnd* owner) {
  FolderBrowser browser;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    browser = g_browser;
  }
  return browser && browser(folder, title, owner);
}

ScreenQuery SetScreenQuery(ScreenQuery query) {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::swap(g_screen, query);
  return query;
}

bool QueryScreen(ScreenGeometry& geometry) {
  ScreenQuery query;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    query = g_screen;
  }
  return query && query(geometry);
}

}  // namespace orv

namespace orv {

int ShellOpenDocument(const std::string& path) {
  constexpr int kFileNotFound = 2;
  constexpr int kNoAssociation = 31;
  constexpr int kOpened = 42;
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return kFileNotFound;
  ProcessOptions options;
  options.wait = true;
  options.hidden = true;
  options.searchPath = true;
  // xdg-open may run the viewer in its own place: a viewer still open after
  // this long counts as opened.
  options.waitLimitMs = 3000;
  const ProcessResult result = StartProcess("xdg-open", {path}, options);
  if (!result.started) return kNoAssociation;
  return result.running || result.exitCode == 0 ? kOpened : kNoAssociation;
}

}  // namespace orv
