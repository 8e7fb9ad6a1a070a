#include "HtmlHelp.h"

#include <sys/stat.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>
#include <wx/module.h>

#include "ModulePath.h"
#include "Wnd.h"
#include "WxText.h"

namespace {

std::mutex g_hookMutex;
orv::HtmlHelpHook& Hook() {
  static orv::HtmlHelpHook hook;
  return hook;
}

// One viewer per help book, alive until the toolkit ends.
std::map<std::string, std::unique_ptr<wxHtmlHelpController>>& Viewers() {
  static std::map<std::string, std::unique_ptr<wxHtmlHelpController>> viewers;
  return viewers;
}

class HtmlHelpModule : public wxModule {
 public:
  bool OnInit() override { return true; }
  void OnExit() override { Viewers().clear(); }

 private:
  wxDECLARE_DYNAMIC_CLASS(HtmlHelpModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(HtmlHelpModule, wxModule);

bool IsFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

wxHtmlHelpController* ViewerFor(const std::string& book) {
  auto& viewers = Viewers();
  auto it = viewers.find(book);
  if (it != viewers.end()) return it->second.get();
  auto viewer = std::make_unique<wxHtmlHelpController>();
  if (!viewer->AddBook(wxFileName(orv::ToolkitFileName(CString(book))))) return nullptr;
  return viewers.emplace(book, std::move(viewer)).first->second.get();
}

// The help context id of the caller control in the table; 0 when absent.
DWORD ContextOf(HWND caller, DWORD_PTR data) {
  const auto* table = reinterpret_cast<const DWORD*>(data);
  CWnd* control = CWnd::FromHandle(caller);
  if (table == nullptr || control == nullptr) return 0;
  const DWORD id = static_cast<DWORD>(control->GetDlgCtrlID());
  for (; table[0] != 0; table += 2)
    if (table[0] == id) return table[1];
  return 0;
}

}  // namespace

HWND HtmlHelpA(HWND caller, const char* file, UINT command, DWORD_PTR data) {
  const CString name(file);
  orv::HtmlHelpHook hook;
  {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    hook = Hook();
  }
  if (hook) return hook(caller, name, command, data);
  std::string book = name.str();
  std::string topic;
  if (const size_t at = book.find("::"); at != std::string::npos) {
    topic = book.substr(at + 2);
    book.erase(at);
  }
  if (!IsFile(book)) return nullptr;
  // A book the viewer cannot read shows nothing, and no message of the toolkit.
  wxLogNull quiet;
  wxHtmlHelpController* viewer = ViewerFor(book);
  if (viewer == nullptr) return nullptr;
  bool shown = false;
  if (command == HH_DISPLAY_TOPIC) {
    shown = topic.empty() ? viewer->DisplayContents() : viewer->Display(orv::ToWx(CString(topic)));
  } else if (command == HH_TP_HELP_WM_HELP) {
    const DWORD context = ContextOf(caller, data);
    shown = context != 0 && viewer->Display(static_cast<int>(context));
  }
  return shown ? static_cast<HWND>(viewer->GetFrame()) : nullptr;
}

namespace orv {

void SetHtmlHelpHook(HtmlHelpHook hook) {
  std::lock_guard<std::mutex> lock(g_hookMutex);
  Hook() = std::move(hook);
}

CString GetAppHelpFilePath() { return CString(RemoveFileExt(ModuleFilePath(nullptr)) + ".htb"); }

BOOL SendHelpOnF1(CWnd& target, const MSG* msg) {
  if (msg == nullptr || msg->message != WM_KEYDOWN || msg->wParam != VK_F1 || !target.m_hWnd) return FALSE;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) return FALSE;
  HWND item = msg->hwnd ? msg->hwnd : target.m_hWnd;
  CWnd* itemWnd = CWnd::FromHandle(item);
  HELPINFO info{};
  info.cbSize = sizeof info;
  info.iContextType = HELPINFO_WINDOW;
  info.iCtrlId = itemWnd ? itemWnd->GetDlgCtrlID() : 0;
  info.hItemHandle = item;
  target.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  return TRUE;
}

}  // namespace orv
