// CWDXFileNameDlg: asks for the name of a file to be made in a folder with
// a given extension, refusing an empty name, characters a file name cannot
// hold and a name whose file exists. The caller fills it, runs DoModal and
// reads back Filename: the typed name without its extension. The window is
// the library's dialog 148, in the library's language and texts.
#pragma once

#include "OrvString.h"

class CWDXFileNameDlg {
 public:
  CWDXFileNameDlg();
  CWDXFileNameDlg(const CWDXFileNameDlg& src) = default;
  CWDXFileNameDlg& operator=(const CWDXFileNameDlg& src) = default;
  virtual ~CWDXFileNameDlg();

  // 1 (OK) or 2 (Cancel). The strings are copied back either way: after
  // Cancel they hold what the dialog last took from its edit box (the
  // proposed name when OK was never pressed).
  virtual int DoModal();

  void SetFolder(const CString& value) { m_Folder = value; }
  void SetFilename(const CString& value) { m_Filename = value; }
  // Without the dot; compared exactly with the typed name's extension in
  // lower case.
  void SetFileExt(const CString& value) { m_FileExt = value; }
  // Empty keeps the dialog's own caption and prompt.
  void SetTitle(const CString& value) { m_Title = value; }
  void SetMessage(const CString& value) { m_Message = value; }
  // Carried for the caller; the dialog does not use them.
  void SetComment(const CString& value) { m_Comment = value; }
  void SetInputComment(const int& value) { m_InputComment = value; }

  const CString& GetFolder() const { return m_Folder; }
  const CString& GetFilename() const { return m_Filename; }
  const CString& GetFileExt() const { return m_FileExt; }
  const CString& GetTitle() const { return m_Title; }
  const CString& GetMessageA() const { return m_Message; }
  const CString& GetComment() const { return m_Comment; }
  const int& GetInputComment() const { return m_InputComment; }

 private:
  CString m_Folder;
  CString m_Filename;
  CString m_FileExt;
  CString m_Title;
  CString m_Message;
  int m_InputComment = 0;
  CString m_Comment;
};
