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
  if (name == nullptr) return -1;
  for (int i = 0; i < kVariableCount; ++i)
    if (m_Variables[i].GetName().str() == name) return i;
  return -1;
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

int CTdocPT83VariableList::GetUseVariableCount() const {
  int count = 0;
  for (const CTdocPT83Variable& variable : m_Variables)
    if (variable.GetUseFlag() != 0) ++count;
  return count;
}

void CTdocPT83VariableList::ClearUseFlag() {
  for (CTdocPT83Variable& variable : m_Variables) variable.SetUseFlag(0);
}

// RoundUpFlag travels as one byte, RoundUpDigit as 4 bytes; then the 100
// variables, each with its own header.
void CTdocPT83VariableList::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    orv::tdoc::StoreFlagByte(ar, m_RoundUpFlag);
    orv::tdoc::StoreShort(ar, m_RoundUpDigit);
    for (CTdocPT83Variable& variable : m_Variables) variable.Serialize(ar);
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"},
                        [&](CTdocPT83VariableList& loaded, const CString&) {
                          loaded.m_RoundUpFlag = orv::tdoc::LoadFlagByte(ar);
                          loaded.m_RoundUpDigit = orv::tdoc::LoadShort(ar);
                          for (CTdocPT83Variable& variable : loaded.m_Variables)
                            variable.Serialize(ar);
                        });
}
