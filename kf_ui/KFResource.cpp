#include "KFResource.h"

#include "Corla6KF10.h"
#include "FamilyResource.h"

namespace {
constexpr UINT kFamilyTextBase = 10000;
}  // namespace

CString CKFResource::m_szLoadStringBuf;

const CString& CKFResource::LoadStringA(UINT n) {
  return orv::LoadFamilyText(orv::Corla6Kf10ModuleState(), kFamilyTextBase, n, m_szLoadStringBuf);
}
