#include "TdocPT83VariableList.h"

#include "QVariant.h"

namespace {
constexpr const char* kClassName = "CTdocPT83VariableList";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83VariableList)

CTdocPT83VariableList& CTdocPT83VariableList::operator=(const CTdocPT83VariableList& src) {
  IMPDPUPT83_MANAGE_STATE();
  m_RoundUpFlag = src.m_RoundUpFlag;
  m_RoundUpDigit = src.m_RoundUpDigit;
  for (int i = 0; i < kVariableCount; ++i) m_Variables[i] = src.m_Variables[i];
  return *this;
}

void CTdocPT83VariableList::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  m_RoundUpFlag = 1;
  m_RoundUpDigit = 8;
  for (CTdocPT83Variable& variable : m_Variables) variable.InitParameter();
}

double CTdocPT83VariableList::Rounded(double value) const {
  if (m_RoundUpFlag == 0) return value;
  return CQVariant::fround(value, m_RoundUpDigit, 0);
}

CTdocPT83Variable CTdocPT83VariableList::GetCalcVar(short index) const {
  return orv::tdoc::ElementAt(m_Variables, index);
}

void CTdocPT83VariableList::SetCalcVar(short index, const CTdocPT83Variable& variable) {
  orv::tdoc::SetElementAt(m_Variables, index, variable);
}

CTdocPT83Variable CTdocPT83VariableList::GetCalcVarIndex(int index) const {
  return GetCalcVar(static_cast<short>(index));
}

void CTdocPT83VariableList::SetCalcVarIndex(int index, CTdocPT83Variable variable) {
  if (index < 0 || index >= kVariableCount) return;
  variable.SetValue(Rounded(variable.GetValue()));
  m_Variables[index] = variable;
}

void CTdocPT83VariableList::SetCalcVarValueIndex(int index, double value) {
  if (index < 0 || index >= kVariableCount) return;
  m_Variables[index].SetValue(Rounded(value));
}

int CTdocPT83VariableList::FindCalcVar(const char* name) const {
  return orv::tdoc::FindByName(m_Variables, name);
}

int CTdocPT83VariableList::GetCalcVarAtName(const char* name, CTdocPT83Variable* out) const {
  const int index = FindCalcVar(name);
  if (index < 0) return 0;
  if (out != nullptr) *out = m_Variables[index];
  return 1;
}

int CTdocPT83VariableList::SetCalcVarAtName(const char* name, CTdocPT83Variable variable) {
  const int index = FindCalcVar(name);
  if (index < 0) return 0;
  SetCalcVarIndex(index, variable);
  return 1;
}

int CTdocPT83VariableList::GetUseVariableCount() const { return orv::tdoc::CountUsed(m_Variables); }

void CTdocPT83VariableList::ClearUseFlag() { orv::tdoc::ClearUsed(m_Variables); }

void CTdocPT83VariableList::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  orv::tdoc::SerializeVariableList(ar, *this, kClassName);
}
