#include "ORVResource.h"

#include "ORVLIB10.h"
#include "QVariant.h"

namespace {

constexpr UINT kUnitTableId = 2000;

// String id of a machine id; 0 when the id names no model. The ids 101-106
// are not in string-id order: the instruments of each line are listed
// volumetric, third, coulometric.
UINT MachineStringId(int machineId) {
  switch (machineId) {
    case -2: return 1001;
    case -1: return 1002;
    case 0: return 1003;
    case 1: return 1004;
    case 2: return 1005;
    case 3: return 1006;
    case 4: return 1007;
    case 5: return 1008;
    case 6: return 1009;
    case 7: return 1010;
    case 101: return 1012;
    case 102: return 1013;
    case 103: return 1011;
    case 104: return 1015;
    case 105: return 1016;
    case 106: return 1014;
    default: return 0;
  }
}

}  // namespace

CString CORVResource::GetStrMachineName(int machineId) {
  ORVLIB10_MANAGE_STATE();
  UINT id = MachineStringId(machineId);
  return id ? CQVariant::LoadStringA(id) : CString();
}

CString CORVResource::GetStrUnit(int unitCode) {
  ORVLIB10_MANAGE_STATE();
  // A negative code would wrap onto other texts of the table.
  if (unitCode < 0) return CString();
  return CQVariant::LoadStringA(kUnitTableId + static_cast<UINT>(unitCode));
}
