// The 100 calculation variables of a PT-83 result and the rounding applied
// to the values stored through the rounding setters.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocPT83Variable.h"

// Field Name of variable index as GetCalcVar<Name>(index) and
// SetCalcVar<Name>(index, value), without rounding. An index outside 0..99
// reads variable 0's field and writes nothing.
#define ORV_PT83_VARLIST_FIELD_ACCESSORS(type, name, def) \
  ORV_TDOC_ELEMENT_ACCESSORS(CalcVar, m_Variables, type, name)

class CTdocPT83VariableList : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83VariableList)

  static constexpr int kVariableCount = 100;

  // Whole variables: an index outside 0..99 reads variable 0 and writes
  // nothing. SetCalcVar stores as given; SetCalcVarIndex rounds the value.
  CTdocPT83Variable GetCalcVar(short index) const;
  void SetCalcVar(short index, const CTdocPT83Variable& variable);
  // The index is taken as a 16-bit value.
  CTdocPT83Variable GetCalcVarIndex(int index) const;
  void SetCalcVarIndex(int index, CTdocPT83Variable variable);
  // Only the value changes, rounded when the list says so.
  void SetCalcVarValueIndex(int index, double value);

  // Lookups by name take the first variable of exactly that name (bytes,
  // case-sensitive) in index order. Result 1 when found, else 0 and nothing
  // changes.
  int GetCalcVarAtName(const char* name, CTdocPT83Variable* out) const;
  int SetCalcVarAtName(const char* name, CTdocPT83Variable variable);
  // The index of that variable, or -1.
  int FindCalcVar(const char* name) const;

  ORV_PT83_VARIABLE_FIELDS(ORV_PT83_VARLIST_FIELD_ACCESSORS)

  int GetRoundUpFlag() const { return m_RoundUpFlag; }
  void SetRoundUpFlag(const int& value) { m_RoundUpFlag = value; }
  short GetRoundUpDigit() const { return m_RoundUpDigit; }
  void SetRoundUpDigit(const short& value) { m_RoundUpDigit = value; }

  // How many variables a formula referred to in the last recalculation.
  int GetUseVariableCount() const;
  void ClearUseFlag();

 private:
  double Rounded(double value) const;

  int m_RoundUpFlag;
  short m_RoundUpDigit;
  CTdocPT83Variable m_Variables[kVariableCount];
};
