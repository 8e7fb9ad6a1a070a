#include "FileDialog.h"

#include <mutex>
#include <string>
#include <utility>

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "MessageBox.h"
#include "UiModule.h"
#include "Wnd.h"
#include "WxText.h"

namespace {

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

orv::FileDialogHandler& Handler() {
  static orv::FileDialogHandler handler;
  return handler;
}

// The framework's filter text ("Text|*.txt|All|*.*||") in the toolkit's form.
wxString WxFilter(const CString& filter) {
  CString text = filter;
  while (text.GetLength() > 0 && text[text.GetLength() - 1] == '|') text = text.Left(text.GetLength() - 1);
  if (text.IsEmpty()) text = orv::LoadPlatformUiString(orv::IDS_UI_ALL_FILES_FILTER);
  return orv::ToWx(text);
}

}  // namespace

namespace orv {

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  std::lock_guard<std::mutex> lock(HandlerMutex());
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace orv

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent)
    : m_bOpenFileDialog(openFileDialog),
      m_strDefExt(defaultExt),
      m_strFilter(filter),
      m_strPathName(fileName),
      m_dwFlags(flags),
      m_pParentWnd(parent) {}

CString CFileDialog::GetFileName() const {
  const std::string& path = m_strPathName.str();
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? m_strPathName : CString(path.substr(slash + 1));
}

INT_PTR CFileDialog::DoModal() {
  orv::FileDialogHandler handler;
  {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    handler = Handler();
  }
  if (handler) return handler(*this) == IDOK ? IDOK : IDCANCEL;

  CWnd* owner = CWnd::GetSafeOwner(m_pParentWnd);
  long style = m_bOpenFileDialog ? wxFD_OPEN : wxFD_SAVE;
  if (m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST)) style |= wxFD_FILE_MUST_EXIST;
  if (!m_bOpenFileDialog && (m_dwFlags & OFN_OVERWRITEPROMPT)) style |= wxFD_OVERWRITE_PROMPT;
  wxString folder = orv::ToolkitFileName(m_strInitialDir);
  if (folder.empty()) folder = wxFileName::GetCwd();
  wxFileDialog dialog(owner ? owner->GetWx() : nullptr, orv::ToWx(m_strTitle), folder,
                      orv::ToolkitFileName(GetFileName()), WxFilter(m_strFilter), style);
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  m_strPathName = orv::FileNameFromWx(dialog.GetPath());
  if (!m_bOpenFileDialog && !m_strDefExt.IsEmpty() && GetFileName().Find('.') < 0)
    m_strPathName += CString(".") + m_strDefExt;
  return IDOK;
}
