// CFileDialog: the file-open and save-as dialogs of the framework, over the
// toolkit's file dialog. Tests (and any code that must not block) install a
// handler that answers in its place, as the print dialog does.
#pragma once

#include <functional>

#include "OrvString.h"
#include "UiTypes.h"

class CWnd;

// Flags
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog;

namespace orv {
// Shows the dialog in its place: fills m_strPathName (and may change the
// folder) and answers IDOK or IDCANCEL.
using FileDialogHandler = std::function<int(CFileDialog& dialog)>;
// Installs the handler and answers the one it replaced; an empty handler
// restores the toolkit's dialog.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
}  // namespace orv

class CFileDialog {
 public:
  // filter: "Name|pattern;pattern|...||" as the framework writes it; null or
  // empty: all files.
  explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                       CWnd* parent = nullptr);
  virtual ~CFileDialog() = default;

  // IDOK with the chosen path, IDCANCEL. The dialog starts in m_strInitialDir,
  // else in the process's current folder.
  virtual INT_PTR DoModal();

  CString GetPathName() const { return m_strPathName; }
  CString GetFileName() const;

  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  CString m_strFilter;
  CString m_strTitle;
  CString m_strInitialDir;
  CString m_strPathName;  // initial name in, chosen path out
  DWORD m_dwFlags;
  CWnd* m_pParentWnd;
};
