// The KF family's function rights: the functions of the KF titration and
// analysis programs that a user may or may not use, with their names and
// default permissions. The user store learns the family from it.
#pragma once

#include "FamilyFunctionList.h"

// The eleven functions, named from the library's table, all at 0 after
// construction: the defaults come only once a maker or manager flag is set
// (a maker is a manager too; the functions open to all get 1, the
// manager's functions the manager flag). GetMachineID answers 2, the
// KF family; GetMachineName the family's name from the library's table.
class CWDXFunctionSecurity : public orv::FamilyFunctionSecurity {
 public:
  CWDXFunctionSecurity();
  CWDXFunctionSecurity(const CWDXFunctionSecurity& src) = default;
  ~CWDXFunctionSecurity() override;
  CWDXFunctionSecurity& operator=(const CWDXFunctionSecurity& src) = default;
};
