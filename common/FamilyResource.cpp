#include "FamilyResource.h"

#include "QVariant.h"

namespace orv {

const CString& LoadFamilyText(ModuleState& library, UINT offset, UINT n, CString& buffer) {
  ORV_MANAGE_STATE(library);
  buffer = CQVariant::LoadStringA(offset + n);
  return buffer;
}

}  // namespace orv
