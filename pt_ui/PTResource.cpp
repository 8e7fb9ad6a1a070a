#include "PTResource.h"

#include "Corla6PT10.h"
#include "QVariant.h"

namespace {
constexpr UINT kFamilyTextBase = 26000;
}  // namespace

CString CPTResource::m_szLoadStringBuf;

const CString& CPTResource::LoadStringA(UINT n) {
  CORLA6PT10_MANAGE_STATE();
  m_szLoadStringBuf = CQVariant::LoadStringA(kFamilyTextBase + n);
  return m_szLoadStringBuf;
}
