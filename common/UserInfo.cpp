#include "UserInfo.h"

CUserInfo::CUserInfo() { Initialize(); }

CUserInfo::CUserInfo(const CUserInfo& src) = default;

CUserInfo::~CUserInfo() = default;

CUserInfo& CUserInfo::operator=(const CUserInfo& src) = default;

void CUserInfo::Initialize() {
  Username.Empty();
  UserFullname.Empty();
  Password.Empty();
  Security.Initialize();
}
