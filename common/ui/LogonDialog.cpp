#include "LogonDialog.h"

#include <mutex>

#include "DataExchange.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "ORVLIB10.h"

namespace orv {

namespace {

DialogTemplate LogonTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Logon", "ログオン");
  t.cx = 186;
  t.cy = 62;
  t.items = {
      {ControlKind::Static, IDC_STATIC, ByLanguage("User name:", "ユーザー名:"), 7, 9, 50, 8, WS_VISIBLE},
      {ControlKind::Edit, LogonDialog::kNameEdit, "", 60, 7, 119, 14, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
      {ControlKind::Static, IDC_STATIC, ByLanguage("Password:", "パスワード:"), 7, 27, 50, 8, WS_VISIBLE},
      {ControlKind::Edit, LogonDialog::kPasswordEdit, "", 60, 25, 119, 14,
       WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD},
      {ControlKind::Button, IDOK, "OK", 75, 43, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 129, 43, 50, 14, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

void Wipe(CString& secret) {
  // Through a volatile pointer: the clearing of memory about to be freed
  // must not be optimised away.
  volatile char* bytes = secret.str().data();
  for (size_t i = 0; i < secret.str().size(); ++i) bytes[i] = 0;
  secret.Empty();
}

}  // namespace

LogonDialog::LogonDialog(CWnd* parent) : CDialog(kTemplateId, parent) {}

LogonDialog::~LogonDialog() { Wipe(m_strPassword); }

INT_PTR LogonDialog::DoModal() {
  ORVLIB10_MANAGE_STATE();
  static std::once_flag registered;
  std::call_once(registered, [] { RegisterDialogTemplate(OrvLib10ModuleState(), kTemplateId, LogonTemplate); });
  return CDialog::DoModal();
}

void LogonDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kNameEdit, m_strName);
  DDX_Text(dx, kPasswordEdit, m_strPassword);
}

bool AskLogon(CString& name, CString& password, CWnd* parent) {
  LogonDialog dialog(parent);
  dialog.m_strName = name;
  if (dialog.DoModal() != IDOK) return false;
  name = dialog.m_strName;
  password = dialog.m_strPassword;
  return true;
}

}  // namespace orv
