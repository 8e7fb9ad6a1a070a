#include "TdocPT95VariableList.h"

namespace {
constexpr const char* kClassName = "CTdocPT95VariableList";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95VariableList)

CTdocPT95VariableList& CTdocPT95VariableList::operator=(const CTdocPT95VariableList& src) {
  IMPDPUPT83_MANAGE_STATE();
  m_RoundUpFlag = src.m_RoundUpFlag;
  m_RoundUpDigit = src.m_RoundUpDigit;
  for (int i = 0; i < kVariableCount; ++i) m_Variables[i] = src.m_Variables[i];
  return *this;
}

void CTdocPT95VariableList::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  m_RoundUpFlag = 1;
  m_RoundUpDigit = 8;
  for (CTdocPT95Variable& variable : m_Variables) variable.InitParameter();
}

CTdocPT95Variable CTdocPT95VariableList::GetCalcVar(short index) const {
  return orv::tdoc::ElementAt(m_Variables, index);
}

void CTdocPT95VariableList::SetCalcVar(short index, const CTdocPT95Variable& variable) {
  orv::tdoc::SetElementAt(m_Variables, index, variable);
}

CTdocPT95Variable CTdocPT95VariableList::GetCalcVarIndex(int index) const {
  return GetCalcVar(static_cast<short>(index));
}

void CTdocPT95VariableList::SetCalcVarIndex(int index, const CTdocPT95Variable& variable) {
  SetCalcVar(static_cast<short>(index), variable);
}

void CTdocPT95VariableList::SetCalcVarValueIndex(int index, const CString& value) {
  if (index < 0 || index >= kVariableCount) return;
  m_Variables[index].SetValue(value);
}

int CTdocPT95VariableList::FindCalcVar(const char* name) const {
  return orv::tdoc::FindByName(m_Variables, name);
}

int CTdocPT95VariableList::GetCalcVarAtName(const char* name, CTdocPT95Variable* out) const {
  const int index = FindCalcVar(name);
  if (index < 0) return 0;
  if (out != nullptr) *out = m_Variables[index];
  return 1;
}

int CTdocPT95VariableList::SetCalcVarAtName(const char* name, const CTdocPT95Variable& variable) {
  const int index = FindCalcVar(name);
  if (index < 0) return 0;
  m_Variables[index] = variable;
  return 1;
}

int CTdocPT95VariableList::GetUseVariableCount() const { return orv::tdoc::CountUsed(m_Variables); }

void CTdocPT95VariableList::ClearUseFlag() { orv::tdoc::ClearUsed(m_Variables); }

void CTdocPT95VariableList::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  orv::tdoc::SerializeVariableList(ar, *this, kClassName);
}
