#include "SystemSetting.h"

#include "ORVLIB10.h"
#include "PrivateProfile.h"
#include "QFile.h"

namespace {
constexpr const char* kCommonKey = "HKEY_LOCAL_MACHINE\\Software\\Orvane\\Common";
constexpr const char* kSystemFolderValue = "SystemFolder";
constexpr const char* kSystemIniName = "sysinfo.ini";
}  // namespace

CSystemSetting::CSystemSetting(CArchivonConnectInterface* connect) { Initialize(connect); }

CSystemSetting::CSystemSetting(const CSystemSetting& src) = default;

CSystemSetting::~CSystemSetting() = default;

CSystemSetting& CSystemSetting::operator=(const CSystemSetting& src) = default;

void CSystemSetting::Initialize(CArchivonConnectInterface* connect) {
  m_pConnectInterface = connect;
  m_bLogon = FALSE;
  m_UserInfo.Initialize();
}

void CSystemSetting::ConnectIfNeeded() {
  if (m_pConnectInterface->IsConnect() == 0) m_pConnectInterface->Connect();
}

BOOL CSystemSetting::LogonWithDialog() {
  ORVLIB10_MANAGE_STATE();
  if (m_pConnectInterface == nullptr) return FALSE;
  ConnectIfNeeded();
  if (m_pConnectInterface->LogonDialog() != 0) {
    const CString name = m_pConnectInterface->GetLogonUserName();
    SetLoginUserName(name);
    return TRUE;
  }
  SetLoginUserName(nullptr);
  return FALSE;
}

BOOL CSystemSetting::LogonWithoutDialog(const char* name, const char* password) {
  ORVLIB10_MANAGE_STATE();
  if (m_pConnectInterface == nullptr) return FALSE;
  ConnectIfNeeded();
  if (name != nullptr && m_pConnectInterface->Logon(name, password ? password : "") != 0) {
    SetLoginUserName(name);
    return TRUE;
  }
  SetLoginUserName(nullptr);
  return FALSE;
}

void CSystemSetting::Logoff() { SetLoginUserName(nullptr); }

int CSystemSetting::SetLoginUserName(const char* name) {
  ORVLIB10_MANAGE_STATE();
  if (name == nullptr) {
    m_bLogon = FALSE;
    m_UserInfo.Initialize();
    return TRUE;
  }
  m_bLogon = TRUE;
  // A fresh record: a store that fails to fill it must not leave the rights
  // of the user logged on before.
  CUserInfo user;
  if (m_pConnectInterface != nullptr) m_pConnectInterface->GetLogonUserInfo(&user);
  m_UserInfo = user;
  return TRUE;
}

int CSystemSetting::GetLogonUserSecurityLevel(int functionId) const {
  return m_bLogon ? m_UserInfo.GetFunctionSecurity(functionId) : -1;
}

int CSystemSetting::GetLogonUserManagerFlag() const {
  return m_bLogon ? m_UserInfo.GetManagerFlag() : -1;
}

int CSystemSetting::GetLogonUserMakerFlag() const {
  return m_bLogon ? m_UserInfo.GetMakerFlag() : -1;
}

int CSystemSetting::GetUserInfo(const char* name, CUserInfo* user) {
  if (m_pConnectInterface == nullptr) return FALSE;
  return m_pConnectInterface->GetUserInfo(name, user);
}

int CSystemSetting::ReloadUserList() {
  if (m_pConnectInterface == nullptr) return FALSE;
  return m_pConnectInterface->ReloadUserList();
}

int CSystemSetting::GetUserCount() {
  if (m_pConnectInterface == nullptr) return -1;
  return m_pConnectInterface->GetUserCount();
}

CString CSystemSetting::GetUserName(int index) {
  if (m_pConnectInterface == nullptr) return CString();
  return m_pConnectInterface->GetUserName(index);
}

int CSystemSetting::SaveFunctionSecurity(const CUserInfo& user) {
  if (m_pConnectInterface == nullptr) return FALSE;
  return m_pConnectInterface->SaveFunctionSecurity(user);
}

int CSystemSetting::AddUserInfo(const CUserInfo& user) {
  if (m_pConnectInterface == nullptr) return FALSE;
  return m_pConnectInterface->AddUserInfo(user);
}

int CSystemSetting::DeleteUserInfo(const char* name) {
  if (m_pConnectInterface == nullptr) return FALSE;
  return m_pConnectInterface->DeleteUserInfo(name);
}

int CSystemSetting::IsAutoLogon() {
  if (m_pConnectInterface == nullptr) return FALSE;
  return m_pConnectInterface->IsAutoLogon();
}

int CSystemSetting::SetAutoLogon(int autoLogon) {
  if (m_pConnectInterface == nullptr) return FALSE;
  return m_pConnectInterface->SetAutoLogon(autoLogon);
}

CString CSystemSetting::GetAutoLogonUserName() {
  if (m_pConnectInterface == nullptr) return CString();
  return m_pConnectInterface->GetAutoLogonUserName();
}

CString CSystemSetting::GetAutoLogonPassword() {
  if (m_pConnectInterface == nullptr) return CString();
  return m_pConnectInterface->GetAutoLogonPassword();
}

int CSystemSetting::SetAutoLogonUser(const char* name) {
  if (m_pConnectInterface == nullptr) return FALSE;
  return m_pConnectInterface->SetAutoLogonUser(name);
}

CString CSystemSetting::GetORVSystemIniPath() {
  CPrivateProfile registry(kCommonKey, 1);
  CString folder = registry.Get(nullptr, kSystemFolderValue, "");
  if (folder.IsEmpty()) folder = CQFile::GetFolderFromPath(CQFile::GetModuleIniFile(nullptr));
  return CQFile::BuildFilePath(folder, kSystemIniName);
}
