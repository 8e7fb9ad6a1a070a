#include "DPUCalcVar.h"

#include <cstring>

CDPUCalcVar::CDPUCalcVar() { Clear(); }

CDPUCalcVar::~CDPUCalcVar() = default;

CDPUCalcVar::CDPUCalcVar(const CDPUCalcVar& src) { *this = src; }

CDPUCalcVar& CDPUCalcVar::operator=(const CDPUCalcVar& src) {
  std::memcpy(m_Name, src.m_Name, sizeof m_Name);
  m_Value = src.m_Value;
  std::memcpy(m_Reserved, src.m_Reserved, sizeof m_Reserved);
  return *this;
}

void CDPUCalcVar::Clear() {
  std::memset(m_Name, 0, sizeof m_Name);
  m_Value = 0.0;
  std::memset(m_Reserved, 0, sizeof m_Reserved);
}

void CDPUCalcVar::SetName(const char* name) {
  std::memset(m_Name, 0, sizeof m_Name);
  if (name) std::strncpy(m_Name, name, sizeof m_Name - 1);
}
