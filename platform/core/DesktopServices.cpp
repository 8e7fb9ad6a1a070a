#include "DesktopServices.h"

#include <mutex>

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
