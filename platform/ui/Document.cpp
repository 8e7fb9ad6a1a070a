#include "Document.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "Archive.h"
#include "AtomicFile.h"
#include "DocTemplate.h"
#include "DocWinApp.h"
#include "File.h"
#include "FileDialog.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "MessageBox.h"
#include "UiModule.h"
#include "View.h"

namespace orv {

CString SaveLoadFailureText(const char* path, const std::exception* e, bool saving) {
  UINT id = saving ? IDS_UI_FAILED_TO_SAVE_DOC : IDS_UI_FAILED_TO_OPEN_DOC;
  if (const auto* file = dynamic_cast<const CFileException*>(e)) {
    switch (file->m_cause) {
      case CFileException::fileNotFound:
      case CFileException::badPath:
        id = IDS_UI_INVALID_PATH;
        break;
      case CFileException::diskFull:
        id = IDS_UI_DISK_FULL;
        break;
      case CFileException::accessDenied:
      case CFileException::sharingViolation:
      case CFileException::lockViolation:
        id = saving ? IDS_UI_ACCESS_WRITE : IDS_UI_ACCESS_READ;
        break;
      case CFileException::endOfFile:
        if (!saving) id = IDS_UI_INVALID_FORMAT;
        break;
      default:
        break;
    }
  } else if (dynamic_cast<const CArchiveException*>(e)) {
    if (!saving) id = IDS_UI_INVALID_FORMAT;
  }
  return FormatPlatformUiString(id, path);
}

}  // namespace orv

CDocument::CDocument() {
  OnCommandId(ID_FILE_SAVE, [this] { OnFileSave(); });
  OnCommandId(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
}

CDocument::~CDocument() {
  for (CView* view : m_viewList) view->m_pDocument = nullptr;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR title) {
  m_strTitle = title;
  for (CView* view : m_viewList) {
    if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
  }
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToMRU) {
  m_strPathName = path;
  const std::string& full = m_strPathName.str();
  const size_t slash = full.rfind('/');
  SetTitle(CString(slash == std::string::npos ? full : full.substr(slash + 1)));
  if (addToMRU) {
    if (CDocWinApp* app = AfxGetDocApp()) app->AddToRecentFileList(m_strPathName);
  }
}

void CDocument::AddView(CView* view) {
  if (!view || std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end()) return;
  m_viewList.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  auto it = std::find(m_viewList.begin(), m_viewList.end(), view);
  if (it == m_viewList.end()) return;
  m_viewList.erase(it);
  view->m_pDocument = nullptr;
  OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const {
  return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& position) const {
  const auto index = reinterpret_cast<std::uintptr_t>(position);
  if (index == 0 || index > m_viewList.size()) {
    position = nullptr;
    return nullptr;
  }
  CView* view = m_viewList[index - 1];
  position = index < m_viewList.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
  return view;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  // A copy: a view may close itself while it updates.
  const std::vector<CView*> views = m_viewList;
  for (CView* view : views) {
    if (view != sender && std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end())
      view->OnUpdate(sender, hint, hintObject);
  }
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path) {
  CFile file;
  CFileException error;
  if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ReportSaveLoadException(path, &error, FALSE, 0);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag(TRUE);  // dirty while it loads: a failure leaves it so
  try {
    CArchive ar(&file, CArchive::load);
    Serialize(ar);
    ar.Close();
  } catch (const std::exception& e) {
    file.Abort();
    DeleteContents();
    ReportSaveLoadException(path, &e, FALSE, 0);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path) {
  try {
    CMemFile memory;
    {
      CArchive ar(&memory, CArchive::store);
      Serialize(ar);
      ar.Close();
    }
    const std::vector<BYTE> bytes = memory.Detach();
    if (!path || !orv::WriteFileAtomically(
                     path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
      const CFileException error(errno == ENOSPC ? CFileException::diskFull : CFileException::accessDenied, errno,
                                 path);
      throw error;
    }
  } catch (const std::exception& e) {
    ReportSaveLoadException(path, &e, TRUE, 0);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  const BOOL autoDelete = m_bAutoDelete;
  // The frames go first; their views leave this document as they go.
  m_bAutoDelete = FALSE;
  std::vector<CFrameWnd*> frames;
  for (CView* view : m_viewList) {
    CFrameWnd* frame = view->GetParentFrame();
    if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
  }
  for (CFrameWnd* frame : frames) frame->DestroyWindow();
  m_bAutoDelete = autoDelete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

void CDocument::ReportSaveLoadException(LPCTSTR path, const std::exception* e, BOOL saving, UINT defaultId) {
  CString text = orv::SaveLoadFailureText(path, e, saving != FALSE);
  if (defaultId && (e == nullptr || (!dynamic_cast<const CFileException*>(e) &&
                                     !dynamic_cast<const CArchiveException*>(e))))
    text = orv::FormatPlatformUiString(defaultId, path);
  orv::FileNameMessageBox(text, {CString(path)}, MB_ICONEXCLAMATION);
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame) {
  (void)frame;
  return SaveModified();
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
  if (name.IsEmpty()) name = orv::LoadProgramString(AFX_IDS_UNTITLED, orv::IDS_UI_UNTITLED);
  const CString prompt = orv::FormatPlatformUiString(orv::IDS_UI_ASK_TO_SAVE, name);
  switch (orv::FileNameMessageBox(prompt, {m_strPathName}, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      return DoFileSave();
    default:
      return TRUE;
  }
}

BOOL CDocument::DoSave(LPCTSTR path, BOOL replace) {
  CString newName = path ? CString(path) : CString();
  if (newName.IsEmpty()) {
    newName = m_strPathName;
    if (newName.IsEmpty()) newName = m_strTitle;
    CDocWinApp* app = AfxGetDocApp();
    if (!app || !app->DoPromptFileName(newName, 0, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT,
                                       FALSE, m_pDocTemplate))
      return FALSE;
  }
  if (!OnSaveDocument(newName)) return FALSE;
  if (replace) SetPathName(newName);
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString());
}

void CDocument::OnChangedViewList() {
  if (m_viewList.empty() && m_bAutoDelete) OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }

void CDocument::Serialize(CArchive& ar) { (void)ar; }
