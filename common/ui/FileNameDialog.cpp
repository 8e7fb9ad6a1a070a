#include "FileNameDialog.h"

#include "DataExchange.h"
#include "DataExchangeChecks.h"
#include "FileNameCheck.h"
#include "MessageBox.h"
#include "QVariant.h"

namespace orv {

DialogTemplate FileNameDialogTemplate(int promptId, int nameEditId, int commentEditId) {
  DialogTemplate t;
  t.caption = ByLanguage("Input filename", "ファイル名の入力");
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.cx = 194;
  const DWORD edit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  const DWORD button = WS_VISIBLE | WS_TABSTOP;
  const std::string prompt = ByLanguage("Please input filename.", "ファイル名を入力してください");
  const std::string cancel = ByLanguage("Cancel", "キャンセル");
  if (commentEditId == 0) {
    t.cy = 95;
    t.items = {
        {ControlKind::Static, promptId, prompt, 10, 13, 175, 8, WS_VISIBLE},
        {ControlKind::FileNameEdit, nameEditId, "", 9, 35, 175, 12, edit},
        {ControlKind::Button, IDOK, "OK", 48, 66, 44, 20, button | BS_DEFPUSHBUTTON},
        {ControlKind::Button, IDCANCEL, cancel, 102, 66, 44, 20, button},
    };
    return t;
  }
  // The name above a comment of several lines, OK and Cancel below.
  t.cy = 140;
  t.items = {
      {ControlKind::Static, promptId, prompt, 10, 13, 175, 8, WS_VISIBLE},
      {ControlKind::FileNameEdit, nameEditId, "", 9, 27, 175, 12, edit},
      {ControlKind::Static, IDC_STATIC, ByLanguage("Comment:", "コメント:"), 10, 47, 175, 8, WS_VISIBLE},
      {ControlKind::Edit, commentEditId, "", 9, 58, 175, 42,
       WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN},
      {ControlKind::Button, IDOK, "OK", 48, 111, 44, 20, button | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, cancel, 102, 111, 44, 20, button},
  };
  return t;
}

FileNameDialog::FileNameDialog(const FileNameDialogSetup& setup)
    : CDialog(setup.templateId, nullptr), m_setup(setup) {}

BOOL FileNameDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
  if (!m_strMessage.IsEmpty()) {
    if (CWnd* prompt = GetDlgItem(m_setup.promptId)) prompt->SetWindowText(m_strMessage);
  }
  m_strFileName = m_strInitialName;
  UpdateData(FALSE);
  return TRUE;
}

void FileNameDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, m_setup.nameEditId, m_strFileName);
  DDV_MaxChars(dx, m_strFileName, kMaxName);
  if (m_setup.commentEditId == 0) return;
  DDX_Text(dx, m_setup.commentEditId, m_strComment);
  DDV_MaxChars(dx, m_strComment, kMaxComment);
  const CString caption = CQVariant::LoadStringA(m_setup.commentCaptionId);
  DDV_Required(dx, m_strComment, nullptr, caption);
}

void FileNameDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  CString name = m_strFileName;
  if (m_setup.trimName) name.Trim();
  const FileNameCheck check = CheckFileName(name, m_strExtension, m_strFolder);
  UINT refusal = 0;
  switch (check.problem) {
    case FileNameProblem::None: break;
    case FileNameProblem::Empty: refusal = m_setup.emptyMessageId; break;
    case FileNameProblem::ForbiddenCharacter: refusal = m_setup.characterMessageId; break;
    case FileNameProblem::Exists: refusal = m_setup.existsMessageId; break;
  }
  if (refusal != 0) {
    AfxMessageBox(refusal, MB_OK | MB_ICONINFORMATION);
    GotoDlgCtrl(GetDlgItem(m_setup.nameEditId));
    return;
  }
  m_strFileName = AcceptedName(check.completedName);
  if (CWnd* edit = GetDlgItem(m_setup.nameEditId)) edit->SetWindowText(m_strFileName);
  EndDialog(IDOK);
}

CString FileNameDialog::AcceptedName(const CString& completedName) { return completedName; }

}  // namespace orv
