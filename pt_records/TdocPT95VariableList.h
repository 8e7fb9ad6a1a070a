// The 76 calculation variables of a PT-95 result. Which index holds which
// quantity is fixed by the recalculation; the two round-up settings are
// carried and stored only.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocPT95Variable.h"

// Field Name of variable index as GetCalcVar<Name>(index) and
// SetCalcVar<Name>(index, value). Callers keep the index in 0..75; one
// outside reads variable 0's field and writes nothing.
#define ORV_PT95_VARLIST_FIELD_ACCESSORS(type, name, def) \
  ORV_TDOC_ELEMENT_ACCESSORS(CalcVar, m_Variables, type, name)

class CTdocPT95VariableList : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT95VariableList)

  static constexpr int kVariableCount = 76;

  // Whole variables: an index outside 0..75 reads variable 0 and writes
  // nothing.
  CTdocPT95Variable GetCalcVar(short index) const;
  void SetCalcVar(short index, const CTdocPT95Variable& variable);
  // The same, with the index taken as a 16-bit number.
  CTdocPT95Variable GetCalcVarIndex(int index) const;
  void SetCalcVarIndex(int index, const CTdocPT95Variable& variable);
  // Only the value text changes; nothing for an index outside 0..75.
  void SetCalcVarValueIndex(int index, const CString& value);

  // Lookups by name take the first variable of exactly that name (bytes,
  // case-sensitive) in index order. Result 1 when found, else 0 and nothing
  // changes.
  int GetCalcVarAtName(const char* name, CTdocPT95Variable* out) const;
  int SetCalcVarAtName(const char* name, const CTdocPT95Variable& variable);
  // The index of that variable, or -1.
  int FindCalcVar(const char* name) const;

  ORV_PT95_VARIABLE_FIELDS(ORV_PT95_VARLIST_FIELD_ACCESSORS)

  int GetRoundUpFlag() const { return m_RoundUpFlag; }
  void SetRoundUpFlag(const int& value) { m_RoundUpFlag = value; }
  short GetRoundUpDigit() const { return m_RoundUpDigit; }
  void SetRoundUpDigit(const short& value) { m_RoundUpDigit = value; }

  // How many variables a formula referred to in the last evaluation.
  int GetUseVariableCount() const;
  void ClearUseFlag();

 private:
  template <typename List>
  friend void orv::tdoc::LoadVariableList(CArchive& ar, List& list, const char* className);

  int m_RoundUpFlag;
  short m_RoundUpDigit;
  CTdocPT95Variable m_Variables[kVariableCount];
};
