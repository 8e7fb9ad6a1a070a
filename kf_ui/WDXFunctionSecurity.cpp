#include "WDXFunctionSecurity.h"

#include "Corla6KF10.h"

namespace {

constexpr int kMachineId = 2;
constexpr UINT IDS_MACHINE_NAME = 1001;

// Ids 10000 to 10304 belong to the titration programs, 20000 to 20201 to the
// analysis programs; the first of each group permits the program at all.
constexpr orv::FamilyFunction kFunctions[] = {
    {10000, 20101, false}, {10101, 20102, false}, {10201, 20103, false}, {10301, 20105, true},
    {10302, 20106, true},  {10303, 20107, false}, {10304, 20108, false}, {20000, 20109, false},
    {20101, 20110, true},  {20102, 20111, false}, {20201, 20112, true},
};

}  // namespace

CWDXFunctionSecurity::CWDXFunctionSecurity()
    : FamilyFunctionSecurity(orv::Corla6Kf10ModuleState, kMachineId, IDS_MACHINE_NAME, kFunctions) {}

CWDXFunctionSecurity::~CWDXFunctionSecurity() = default;
