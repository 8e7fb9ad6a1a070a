// Texts of the common library's own string table: instrument model names by
// machine id and unit texts by unit code.
#pragma once

#include "OrvString.h"

class CORVResource {
 public:
  CORVResource() = default;
  virtual ~CORVResource() = default;

  static CString GetStrMachineName(int machineId);
  static CString GetStrUnit(int unitCode);
};
