// The logon facade of a program over the outside user store: logon with and
// without the store's dialog, logoff, the logged-on user's rights, the user
// list, auto-logon, and where the suite's sysinfo.ini lies. The store pointer
// stays the caller's; copies share it and nothing here deletes it. Without a
// store every question answers FALSE, -1 or an empty text.
#pragma once

#include "ArchivonConnectInterface.h"
#include "OrvString.h"
#include "UserInfo.h"

class CSystemSetting {
 public:
  explicit CSystemSetting(CArchivonConnectInterface* connect);
  CSystemSetting(const CSystemSetting& src);
  virtual ~CSystemSetting();
  CSystemSetting& operator=(const CSystemSetting& src);

  CArchivonConnectInterface* GetConnectInterface() const { return m_pConnectInterface; }

  // Connects first when the store is not connected. A failed logon also
  // ends an earlier one.
  BOOL LogonWithDialog();
  BOOL LogonWithoutDialog(const char* name, const char* password);
  BOOL IsLogon() const { return m_bLogon; }
  void Logoff();

  // -1 while nobody is logged on, so callers can tell a missing logon from a
  // closed function (0).
  int GetLogonUserSecurityLevel(int functionId) const;
  int GetLogonUserManagerFlag() const;
  int GetLogonUserMakerFlag() const;

  int GetUserInfo(const char* name, CUserInfo* user);
  int ReloadUserList();
  int GetUserCount();
  CString GetUserName(int index);
  int SaveFunctionSecurity(const CUserInfo& user);
  int AddUserInfo(const CUserInfo& user);
  int DeleteUserInfo(const char* name);

  virtual int IsAutoLogon();
  virtual int SetAutoLogon(int autoLogon);
  virtual CString GetAutoLogonUserName();
  virtual CString GetAutoLogonPassword();
  virtual int SetAutoLogonUser(const char* name);

  // sysinfo.ini in the folder that the installation recorded (value
  // SystemFolder of HKEY_LOCAL_MACHINE\Software\Orvane\Common), else in the
  // running program's folder. The help files lie beside it.
  static CString GetORVSystemIniPath();

 protected:
  // Keeps the store; nobody logged on.
  void Initialize(CArchivonConnectInterface* connect);
  // A name: logged on, with the store's record of the user. NULL: logged
  // off, record emptied. TRUE.
  virtual int SetLoginUserName(const char* name);

  BOOL m_bLogon = FALSE;
  CUserInfo m_UserInfo;
  CArchivonConnectInterface* m_pConnectInterface = nullptr;

 private:
  void ConnectIfNeeded();
};
