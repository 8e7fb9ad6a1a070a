// The outside user store: connection, logon, users, passwords and function
// rights of the document-archive system. Programs implement it and hand a
// pointer to CSystemSetting, keeping it owned; the library only calls it.
#pragma once

#include "FunctionSecurity.h"
#include "OrvString.h"
#include "UserInfo.h"

class CArchivonConnectInterface {
 public:
  virtual ~CArchivonConnectInterface() = default;

  virtual int Connect() = 0;
  // Nonzero while connected.
  virtual int IsConnect() = 0;
  // The store's own logon dialog; nonzero when a user logged on.
  virtual int LogonDialog() = 0;
  // Nonzero when the store accepted name and password; the user is then
  // logged on in the store.
  virtual int Logon(const char* name, const char* password) = 0;
  // Fills the record of the logged-on user: id, names, password, rights.
  virtual int GetLogonUserInfo(CUserInfo* user) = 0;
  // The user that the logon dialog logged on.
  virtual CString GetLogonUserName() = 0;

  virtual int IsAutoLogon() = 0;
  virtual int SetAutoLogon(int autoLogon) = 0;
  virtual CString GetAutoLogonUserName() = 0;
  virtual CString GetAutoLogonPassword() = 0;
  virtual int SetAutoLogonUser(const char* name) = 0;

  // Nonzero when the user exists; the record is then filled.
  virtual int GetUserInfo(const char* name, CUserInfo* user) = 0;
  virtual int ReloadUserList() = 0;
  virtual int GetUserCount() = 0;
  virtual CString GetUserName(int index) = 0;
  // Stores the user's rights.
  virtual int SaveFunctionSecurity(const CUserInfo& user) = 0;
  // Adds the user, or stores it when it exists.
  virtual int AddUserInfo(const CUserInfo& user) = 0;
  virtual int DeleteUserInfo(const char* name) = 0;

  // A program family hands in its function list: the store learns the
  // family's machine id and name and its functions.
  virtual int RegisterFunctionSecurity(const CFunctionSecurity& security) = 0;
};
