// The KF family's function rights: the functions of the KF titration and
// analysis programs that a user may or may not use, with their names and
// default permissions. The user store learns the family from it.
#pragma once

#include "FunctionSecurity.h"

class CWDXFunctionSecurity : public CFunctionSecurity {
 public:
  // The list with every permission 0: the defaults come only once a maker or
  // manager flag is set.
  CWDXFunctionSecurity();
  CWDXFunctionSecurity(const CWDXFunctionSecurity& src) = default;
  ~CWDXFunctionSecurity() override;
  CWDXFunctionSecurity& operator=(const CWDXFunctionSecurity& src) = default;

  // The eleven functions, names from the library's table, all at 0.
  void InitializeFunctionInfo() override;
  // 2, the KF family.
  int GetMachineID() const override;
  // The family's name from the library's table.
  CString GetMachineName() const override;
  // A maker is a manager too; the functions open to all get 1, the
  // manager's functions the manager flag.
  void SetFunctionParameter() override;
};
