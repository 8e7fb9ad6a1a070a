// The function-rights list of a titrator family, built from the family's
// table: each function with its id, the string id of its name in the
// family library's table, and whether only managers may use it by default.
#pragma once

#include <span>

#include "FunctionSecurity.h"
#include "ModuleState.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv {

struct FamilyFunction {
  int id;
  UINT nameId;
  bool managerOnly;
};

// Empties the list and appends the functions in table order, each named from
// the string table in force and at level 0.
void FillFunctionList(CFunctionSecurity& security, std::span<const FamilyFunction> functions);
// The default levels: 1 for every function open to all, the manager flag
// (after a maker was made a manager) for the others.
void SetFunctionDefaults(CFunctionSecurity& security, std::span<const FamilyFunction> functions);

// The rights class of a family: its list is the family's table, named from
// the family library's string table, and its defaults those of
// SetFunctionDefaults. The constructor builds the list (every level 0).
class FamilyFunctionSecurity : public CFunctionSecurity {
 public:
  FamilyFunctionSecurity(ModuleState& (*library)(), int machineId, UINT machineNameId,
                         std::span<const FamilyFunction> functions);
  FamilyFunctionSecurity(const FamilyFunctionSecurity& src) = default;
  FamilyFunctionSecurity& operator=(const FamilyFunctionSecurity& src) = default;
  ~FamilyFunctionSecurity() override;

  void InitializeFunctionInfo() override;
  int GetMachineID() const override;
  // The family's name from the library's table.
  CString GetMachineName() const override;
  void SetFunctionParameter() override;

 private:
  ModuleState& (*library_)();
  int machineId_;
  UINT machineNameId_;
  std::span<const FamilyFunction> functions_;
};

}  // namespace orv
