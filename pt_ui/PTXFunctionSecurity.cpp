#include "PTXFunctionSecurity.h"

#include "Corla6PT10.h"

namespace {

constexpr int kMachineId = 3;
constexpr UINT IDS_MACHINE_NAME = 10001;

// Ids 10000 to 10307 belong to the titration programs, 20000 to 20202 to the
// analysis program; the first of each group permits the program at all.
constexpr orv::FamilyFunction kFunctions[] = {
    {10000, 10101, false}, {10101, 10102, false}, {10201, 10103, false}, {10202, 10104, false},
    {10203, 10105, true},  {10301, 10106, true},  {10302, 10107, true},  {10303, 10108, true},
    {10304, 10109, true},  {10305, 10110, true},  {10306, 10111, true},  {10307, 10112, true},
    {20000, 10113, false}, {20101, 10114, true},  {20102, 10115, false}, {20201, 10116, true},
    {20202, 10117, true},
};

}  // namespace

CPTXFunctionSecurity::CPTXFunctionSecurity()
    : FamilyFunctionSecurity(orv::Corla6Pt10ModuleState, kMachineId, IDS_MACHINE_NAME, kFunctions) {}

CPTXFunctionSecurity::~CPTXFunctionSecurity() = default;
