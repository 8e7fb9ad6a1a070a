// The PT family's function rights: the functions of the titration and
// analysis programs that a user may or may not use, with their names and
// default permissions. The user store learns the family from it.
#pragma once

#include "FunctionSecurity.h"

class CPTXFunctionSecurity : public CFunctionSecurity {
 public:
  // The list with every permission 0: the defaults come only once a maker or
  // manager flag is set.
  CPTXFunctionSecurity();
  CPTXFunctionSecurity(const CPTXFunctionSecurity& src) = default;
  ~CPTXFunctionSecurity() override;
  CPTXFunctionSecurity& operator=(const CPTXFunctionSecurity& src) = default;

  // The seventeen functions, names from the library's table, all at 0.
  void InitializeFunctionInfo() override;
  // 3, the PT family.
  int GetMachineID() const override;
  // The family's name from the library's table.
  CString GetMachineName() const override;
  // A maker is a manager too; the functions open to all get 1, the
  // manager's functions the manager flag.
  void SetFunctionParameter() override;
};
