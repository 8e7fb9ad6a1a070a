// The named calculation variables that a result record keeps in a fixed
// array: whole variables and single fields by index, lookups by name, the
// rounding of values stored through the rounding setters, the use flags a
// formula sets, and the archive form. Each record family binds it to its own
// variable class, array size and library module state.
#pragma once

#include "Archive.h"
#include "ModuleState.h"
#include "OrvString.h"
#include "QVariant.h"
#include "TdocFields.h"
#include "TdocRecordMacros.h"
#include "TdocSerialize.h"

namespace orv::tdoc {

template <class Variable, int N, ModuleState& (*State)()>
class CalcVariableArray {
 public:
  static constexpr int kVariableCount = N;

  // Whole variables: an index outside the array reads variable 0 and writes
  // nothing. SetCalcVar stores as given; SetCalcVarIndex rounds the value.
  Variable GetCalcVar(short index) const;
  void SetCalcVar(short index, const Variable& variable);
  // The index is taken as a 16-bit value, as the short getter takes it.
  Variable GetCalcVarIndex(int index) const;
  void SetCalcVarIndex(int index, Variable variable);
  // Only the value changes, rounded when the list says so.
  void SetCalcVarValueIndex(int index, double value);

  // Lookups by name take the first variable of exactly that name (bytes,
  // case-sensitive) in index order. Result 1 when found, else 0 and nothing
  // changes.
  int GetCalcVarAtName(const char* name, Variable* out) const;
  int SetCalcVarAtName(const char* name, Variable variable);
  // The index of that variable, or -1.
  int FindCalcVar(const char* name) const;

  int GetRoundUpFlag() const { return m_RoundUpFlag; }
  void SetRoundUpFlag(const int& value) { m_RoundUpFlag = value; }
  short GetRoundUpDigit() const { return m_RoundUpDigit; }
  void SetRoundUpDigit(const short& value) { m_RoundUpDigit = value; }

  // How many variables the formulas evaluated so far referred to.
  int GetUseVariableCount() const;
  void ClearUseFlag();

 protected:
  // The pieces of the owning class's InitParameter, operator= and Serialize.
  void InitVariables();
  void CopyVariables(const CalcVariableArray& src);
  // RoundUpFlag as one byte, RoundUpDigit as 4 bytes, then every variable
  // with its own header.
  void StoreVariables(CArchive& ar);
  // Loading goes through LoadVariableList (TdocFields.h).
  template <typename List>
  friend void LoadVariableList(CArchive& ar, List& list, const char* className);

  double Rounded(double value) const;

  int m_RoundUpFlag = 1;
  short m_RoundUpDigit = 8;
  Variable m_Variables[N];
};

template <class Variable, int N, ModuleState& (*State)()>
Variable CalcVariableArray<Variable, N, State>::GetCalcVar(short index) const {
  ORV_MANAGE_STATE(State());
  return ElementAt(m_Variables, index);
}

template <class Variable, int N, ModuleState& (*State)()>
void CalcVariableArray<Variable, N, State>::SetCalcVar(short index, const Variable& variable) {
  ORV_MANAGE_STATE(State());
  SetElementAt(m_Variables, index, variable);
}

template <class Variable, int N, ModuleState& (*State)()>
Variable CalcVariableArray<Variable, N, State>::GetCalcVarIndex(int index) const {
  return GetCalcVar(static_cast<short>(index));
}

template <class Variable, int N, ModuleState& (*State)()>
void CalcVariableArray<Variable, N, State>::SetCalcVarIndex(int index, Variable variable) {
  ORV_MANAGE_STATE(State());
  if (index < 0 || index >= N) return;
  variable.SetValue(Rounded(variable.GetValue()));
  m_Variables[index] = variable;
}

template <class Variable, int N, ModuleState& (*State)()>
void CalcVariableArray<Variable, N, State>::SetCalcVarValueIndex(int index, double value) {
  ORV_MANAGE_STATE(State());
  if (index < 0 || index >= N) return;
  m_Variables[index].SetValue(Rounded(value));
}

template <class Variable, int N, ModuleState& (*State)()>
int CalcVariableArray<Variable, N, State>::FindCalcVar(const char* name) const {
  if (name == nullptr) return -1;
  for (int i = 0; i < N; ++i)
    if (m_Variables[i].GetName().str() == name) return i;
  return -1;
}

template <class Variable, int N, ModuleState& (*State)()>
int CalcVariableArray<Variable, N, State>::GetCalcVarAtName(const char* name, Variable* out) const {
  ORV_MANAGE_STATE(State());
  const int index = FindCalcVar(name);
  if (index < 0) return 0;
  if (out != nullptr) *out = m_Variables[index];
  return 1;
}

template <class Variable, int N, ModuleState& (*State)()>
int CalcVariableArray<Variable, N, State>::SetCalcVarAtName(const char* name, Variable variable) {
  ORV_MANAGE_STATE(State());
  const int index = FindCalcVar(name);
  if (index < 0) return 0;
  SetCalcVarIndex(index, variable);
  return 1;
}

template <class Variable, int N, ModuleState& (*State)()>
int CalcVariableArray<Variable, N, State>::GetUseVariableCount() const {
  ORV_MANAGE_STATE(State());
  int count = 0;
  for (const Variable& variable : m_Variables)
    if (variable.GetUseFlag() != 0) ++count;
  return count;
}

template <class Variable, int N, ModuleState& (*State)()>
void CalcVariableArray<Variable, N, State>::ClearUseFlag() {
  ORV_MANAGE_STATE(State());
  for (Variable& variable : m_Variables) variable.SetUseFlag(0);
}

template <class Variable, int N, ModuleState& (*State)()>
void CalcVariableArray<Variable, N, State>::InitVariables() {
  m_RoundUpFlag = 1;
  m_RoundUpDigit = 8;
  for (Variable& variable : m_Variables) variable.InitParameter();
}

template <class Variable, int N, ModuleState& (*State)()>
void CalcVariableArray<Variable, N, State>::CopyVariables(const CalcVariableArray& src) {
  m_RoundUpFlag = src.m_RoundUpFlag;
  m_RoundUpDigit = src.m_RoundUpDigit;
  for (int i = 0; i < N; ++i) m_Variables[i] = src.m_Variables[i];
}

template <class Variable, int N, ModuleState& (*State)()>
void CalcVariableArray<Variable, N, State>::StoreVariables(CArchive& ar) {
  StoreFlagByte(ar, m_RoundUpFlag);
  StoreShort(ar, m_RoundUpDigit);
  for (Variable& variable : m_Variables) variable.Serialize(ar);
}

template <class Variable, int N, ModuleState& (*State)()>
double CalcVariableArray<Variable, N, State>::Rounded(double value) const {
  if (m_RoundUpFlag == 0) return value;
  return CQVariant::fround(value, m_RoundUpDigit, 0);
}

}  // namespace orv::tdoc

// Field Name of variable index as GetCalcVar<Name>(index) and
// SetCalcVar<Name>(index, value), without rounding, for a class derived from
// CalcVariableArray (expanded over its variable class's field list). An index
// outside the array reads variable 0's field and writes nothing.
#define ORV_TDOC_VARLIST_FIELD_ACCESSORS(type, name, def)                          \
  type GetCalcVar##name(short index) const {                                       \
    return ::orv::tdoc::ElementAt(m_Variables, index).Get##name();                 \
  }                                                                                \
  void SetCalcVar##name(short index, const type& value) {                          \
    if (index >= 0 && index < kVariableCount) m_Variables[index].Set##name(value); \
  }

// The life-cycle members of a class derived from CalcVariableArray, under
// the module state that MANAGE puts in force; the stored form is version
// "1.00".
#define ORV_TDOC_IMPLEMENT_VARIABLE_LIST_IN(MANAGE, Class)                                     \
  ORV_TDOC_IMPLEMENT_LIFECYCLE(Class)                                                          \
  Class& Class::operator=(const Class& src) {                                                  \
    MANAGE();                                                                                  \
    CopyVariables(src);                                                                        \
    return *this;                                                                              \
  }                                                                                            \
  void Class::InitParameter() {                                                                \
    MANAGE();                                                                                  \
    InitVariables();                                                                           \
  }                                                                                            \
  void Class::Serialize(CArchive& ar) {                                                        \
    MANAGE();                                                                                  \
    if (ar.IsStoring()) {                                                                      \
      ::orv::tdoc::StoreHeader(ar, #Class, "1.00");                                            \
      StoreVariables(ar);                                                                      \
      return;                                                                                  \
    }                                                                                          \
    ::orv::tdoc::LoadVariableList(ar, *this, #Class);                                          \
  }
