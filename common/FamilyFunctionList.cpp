#include "FamilyFunctionList.h"

#include "QVariant.h"

namespace orv {

void FillFunctionList(CFunctionSecurity& security, std::span<const FamilyFunction> functions) {
  security.CFunctionSecurity::InitializeFunctionInfo();
  for (const FamilyFunction& function : functions)
    security.AddFunctionInfo(CFunctionInfo(function.id, CQVariant::LoadStringA(function.nameId), 0));
}

void SetFunctionDefaults(CFunctionSecurity& security, std::span<const FamilyFunction> functions) {
  security.CFunctionSecurity::SetFunctionParameter();
  const int managed = security.GetManagerParameter() != 0 ? 1 : 0;
  for (const FamilyFunction& function : functions)
    security.SetFunctionSecurity(function.id, function.managerOnly ? managed : 1);
}

FamilyFunctionSecurity::FamilyFunctionSecurity(ModuleState& (*library)(), int machineId,
                                               UINT machineNameId,
                                               std::span<const FamilyFunction> functions)
    : library_(library), machineId_(machineId), machineNameId_(machineNameId),
      functions_(functions) {
  // The base built its own (empty) list before this class's override was in
  // force; now the family's list is built.
  Initialize();
}

FamilyFunctionSecurity::~FamilyFunctionSecurity() = default;

void FamilyFunctionSecurity::InitializeFunctionInfo() {
  ORV_MANAGE_STATE(library_());
  FillFunctionList(*this, functions_);
}

int FamilyFunctionSecurity::GetMachineID() const { return machineId_; }

CString FamilyFunctionSecurity::GetMachineName() const {
  ORV_MANAGE_STATE(library_());
  return CQVariant::LoadStringA(machineNameId_);
}

void FamilyFunctionSecurity::SetFunctionParameter() { SetFunctionDefaults(*this, functions_); }

}  // namespace orv
