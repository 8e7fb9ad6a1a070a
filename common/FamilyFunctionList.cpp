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

}  // namespace orv
