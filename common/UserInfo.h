// One user of the outside user store: id, names, password and the user's
// function rights. The library only passes the password between the store
// and the caller; it never writes or shows it.
#pragma once

#include "FunctionSecurity.h"
#include "OrvString.h"

class CUserInfo {
 public:
  CUserInfo();
  CUserInfo(const CUserInfo& src);
  virtual ~CUserInfo();
  CUserInfo& operator=(const CUserInfo& src);

  // Empties the names, the password and the rights; the user id stays.
  void Initialize();

  int GetFunctionSecurity(int id) const { return Security.GetFunctionSecurity(id); }
  BOOL SetFunctionSecurity(int id, int level) { return Security.SetFunctionSecurity(id, level); }
  int GetManagerFlag() const { return Security.GetManagerParameter(); }
  int GetMakerFlag() const { return Security.GetMakerParameter(); }
  void SetManagerFlag(const int& value) { Security.SetManagerParameter(value); }
  void SetMakerFlag(const int& value) { Security.SetMakerParameter(value); }

  const int& GetUserID() const { return UserID; }
  void SetUserID(const int& value) { UserID = value; }
  const CString& GetUsername() const { return Username; }
  void SetUsername(const CString& value) { Username = value; }
  const CString& GetUserFullname() const { return UserFullname; }
  void SetUserFullname(const CString& value) { UserFullname = value; }
  const CString& GetPassword() const { return Password; }
  void SetPassword(const CString& value) { Password = value; }
  const CFunctionSecurity& GetSecurity() const { return Security; }
  void SetSecurity(const CFunctionSecurity& value) { Security = value; }

 private:
  int UserID = 0;
  CString Username;
  CString UserFullname;
  CString Password;
  CFunctionSecurity Security;
};
