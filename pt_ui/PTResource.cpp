#include "PTResource.h"

#include "Corla6PT10.h"
#include "FamilyResource.h"

namespace {
constexpr UINT kFamilyTextBase = 26000;
}  // namespace

CString CPTResource::m_szLoadStringBuf;

const CString& CPTResource::LoadStringA(UINT n) {
  return orv::LoadFamilyText(orv::Corla6Pt10ModuleState(), kFamilyTextBase, n, m_szLoadStringBuf);
}
