// The PT family's function rights: the functions of the titration and
// analysis programs that a user may or may not use, with their names and
// default permissions. The user store learns the family from it.
#pragma once

#include "FamilyFunctionList.h"

// The seventeen functions, named from the library's table, all at 0 after
// construction: the defaults come only once a maker or manager flag is set
// (a maker is a manager too; the functions open to all get 1, the
// manager's functions the manager flag). GetMachineID answers 3, the
// PT family; GetMachineName the family's name from the library's table.
class CPTXFunctionSecurity : public orv::FamilyFunctionSecurity {
 public:
  CPTXFunctionSecurity();
  CPTXFunctionSecurity(const CPTXFunctionSecurity& src) = default;
  ~CPTXFunctionSecurity() override;
  CPTXFunctionSecurity& operator=(const CPTXFunctionSecurity& src) = default;
};
