// The function-rights list of a titrator family, built from the family's
// table: each function with its id, the string id of its name in the
// family library's table, and whether only managers may use it by default.
#pragma once

#include <span>

#include "FunctionSecurity.h"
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

}  // namespace orv
