// The logon dialog that a user store shows for CSystemSetting::LogonWithDialog:
// user name and password, the password hidden as it is typed.
#pragma once

#include "Dialog.h"

namespace orv {

class LogonDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 30001;  // in the common library's resources
  static constexpr int kNameEdit = 1001;
  static constexpr int kPasswordEdit = 1002;

  explicit LogonDialog(CWnd* parent = nullptr);
  // The password does not outlive the dialog in memory.
  ~LogonDialog() override;

  INT_PTR DoModal() override;

  CString m_strName;
  CString m_strPassword;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// Asks for a user name and password; false when the user cancelled.
bool AskLogon(CString& name, CString& password, CWnd* parent = nullptr);

}  // namespace orv
