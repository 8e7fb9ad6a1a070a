#include "AnalysisDoc.h"

#include "AnalysisShell.h"
#include "Archive.h"
#include "File.h"
#include "MessageBox.h"
#include "OperatorCtrl.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ShellIds.h"
#include "View.h"
#include "WaitCursor.h"

CAnalysisDoc::CAnalysisDoc() {
  OnCommandId(ID_FILE_SAVE, [this] { OnFileSaveConfirm(); });
  OnUpdateCommandUI(ID_FILE_SAVE, [this](CCmdUI* ui) { OnUpdateFileSave(ui); });
  OnCommandId(ID_SETUP_PERSON_RESPONSIBLE, [this] { OnPersonResponsible(); });
}

CAnalysisDoc::~CAnalysisDoc() = default;

int CAnalysisDoc::AskSaveQuestion() {
  COperatorCtrl op;
  const CString name = op.GetNowOperator();
  CString text;
  if (name.IsEmpty()) {
    text.LoadString(IDS_SAVE_QUESTION_NO_OPERATOR);
  } else {
    CString format;
    format.LoadString(IDS_SAVE_QUESTION);
    text.Format(format.GetString(), name.GetString());
  }
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

int CAnalysisDoc::AskDiscardQuestion() {
  return AfxMessageBox(IDS_DISCARD_QUESTION, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

void CAnalysisDoc::StampOperator() {
  COperatorCtrl op;
  const CString name = op.GetNowOperator();
  if (!name.IsEmpty()) SetEditOperator(name);
}

BOOL CAnalysisDoc::CanCloseFrame(CFrameWnd* frame) {
  FlushPrintOut();
  if (IsModified()) {
    if (AskSaveQuestion() == IDYES) {
      DoFileSave();
    } else {
      if (AskDiscardQuestion() != IDYES) return FALSE;
      SetModifiedFlag(FALSE);
    }
  }
  // The framework asks its own question only when a save failed.
  return CDocument::CanCloseFrame(frame);
}

BOOL CAnalysisDoc::QueryEndSession() {
  if (IsModified()) {
    if (AskSaveQuestion() == IDYES) {
      // The save has told why it failed; ending now would lose the changes.
      if (!DoFileSave()) return FALSE;
    } else {
      if (AskDiscardQuestion() != IDYES) return FALSE;
      SetModifiedFlag(FALSE);
    }
  }
  FlushPrintOut();
  return TRUE;
}

void CAnalysisDoc::OnFileSaveConfirm() {
  if (AskSaveQuestion() != IDNO) DoFileSave();
}

void CAnalysisDoc::OnUpdateFileSave(CCmdUI* cmdUI) { cmdUI->Enable(IsModified()); }

void CAnalysisDoc::OnPersonResponsible() {
  COperatorCtrl op;
  op.SelectOperator();
}

void CAnalysisDoc::SendToViews(UINT message, WPARAM wParam) {
  for (CView* view : GetViews()) view->SendMessage(message, wParam, 0);
}

void CAnalysisDoc::ReportOpenFailure(LPCTSTR path, bool cannotOpen) {
  if (cannotOpen) {
    CFileException error(CQFile::IsExist(path) ? CFileException::sharingViolation : CFileException::fileNotFound, -1,
                         path);
    ReportSaveLoadException(path, &error, FALSE, 0);
  } else {
    CArchiveException error(CArchiveException::badSchema, path);
    ReportSaveLoadException(path, &error, FALSE, 0);
  }
}

void CAnalysisDoc::ReportSaveFailure(LPCTSTR path) {
  const CFileException error(CFileException::accessDenied, -1, path);
  ReportSaveLoadException(path, &error, TRUE, 0);
}

void CAnalysisDoc::RememberFolder(LPCTSTR path) {
  CPrivateProfile ini(orv::shell::ProgramIniPath(), 0);
  ini.Set("File", "Folder", CQFile::GetFolderFromPath(path));
}

BOOL CAnalysisDoc::SaveRecord(LPCTSTR path, const std::function<int()>& save) {
  // The wait cursor goes before a failure is reported: the message is
  // answered with the normal pointer.
  CWaitCursor wait;
  int answer = -1;
  try {
    answer = save();
  } catch (const CException& e) {
    wait.Release();
    ReportSaveLoadException(path, &e, TRUE, 0);
    return FALSE;
  }
  wait.Release();
  if (answer != 0) {
    ReportSaveFailure(path);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

namespace orv::shell {

void SetPrintPageRange(CPrintInfo* info, int pages) {
  if (!info) return;
  info->SetMaxPage(static_cast<UINT>(pages));
  if (pages == 0) {
    info->SetMinPage(0);
    info->m_pPD->m_nFromPage = 0;
    info->m_pPD->m_nToPage = 0;
  }
}

}  // namespace orv::shell
