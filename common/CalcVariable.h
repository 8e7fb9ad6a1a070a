// Named numeric variables of the formula calculator and their ordered,
// serializable list. The list may round every value that goes in or comes
// out, and records which variables a checked formula uses (view flag).
//
// Stored form (the framework's archive): tag "QWCalc" (also read: "PTX"),
// a version, then the fields. A variable is version "1.00"; a list is
// "1.01" (flag byte, digits, count, variables), and reads "1.00" lists,
// which have no rounding fields. Another tag or version leaves the object as
// it was; a damaged archive throws CArchiveException and does the same.
#pragma once

#include <vector>

#include "Object.h"
#include "OrvString.h"

class CCalcVariable : public CObject {
  ORV_DECLARE_SERIAL(CCalcVariable)

 public:
  CCalcVariable();
  CCalcVariable(const CCalcVariable& src);
  ~CCalcVariable() override;
  CCalcVariable& operator=(const CCalcVariable& src);
  // All seven fields; texts byte by byte, values exactly.
  BOOL operator==(const CCalcVariable& other) const;
  BOOL operator!=(const CCalcVariable& other) const { return !(*this == other); }

  void InitParameter();
  void Serialize(CArchive& ar) override;

  CString m_strName;
  double m_dValue;
  // 0 for a stored variable. The calculator's intermediate results: 1 a
  // number known now, 0 a value that depends on a variable, -1 an error.
  int m_nKind;
  BOOL m_bFlag1;     // kept by the list: set when added, kept when replaced
  BOOL m_bViewFlag;  // a checked formula uses the variable
  BOOL m_bFlag2;     // kept by the list like m_bFlag1
  CString m_strText;
};

class CCalcVariableList : public CObject {
  ORV_DECLARE_SERIAL(CCalcVariableList)

 public:
  CCalcVariableList();
  CCalcVariableList(const CCalcVariableList& src);
  ~CCalcVariableList() override;
  CCalcVariableList& operator=(const CCalcVariableList& src);
  // TRUE when flag, digits, count or any variable differ.
  BOOL operator!=(const CCalcVariableList& other) const;

  void InitParameter();

  const int& GetRoundUpFlag() const { return RoundUpFlag; }
  void SetRoundUpFlag(const int& value) { RoundUpFlag = value; }
  const int& GetRoundUpDigit() const { return RoundUpDigit; }
  void SetRoundUpDigit(const int& value) { RoundUpDigit = value; }

  int GetVariableCount() const;
  // Variables whose view flag is set.
  int GetUseVariableCount() const;

  // By position from 0; FALSE (out unchanged) outside the list. Values
  // handed out are rounded when the list rounds.
  BOOL GetVariableData(int index, CCalcVariable* out) const;
  // The same over the variables whose view flag is set.
  BOOL GetUseVariableData(int index, CCalcVariable* out) const;
  // Replaces the whole variable at the position.
  BOOL SetVariableData(int index, CCalcVariable variable);
  // Kind 0; replaces the first variable of the same name (keeping its two
  // attribute flags) or appends with both attribute flags set.
  void AddVariableData(CCalcVariable variable);
  void ClearViewFlag();

  // By name: the first variable of exactly that name (case-sensitive).
  BOOL SetVariableValue(CString name, double value);
  BOOL GetVariableDataAtName(CString name, CCalcVariable* out) const;
  BOOL DeleteVariableAtName(CString name);

  void Serialize(CArchive& ar) override;
  // The oldest form: the count and the variables, no list header; the
  // rounding fields stay.
  void LoadOldVariableList(CArchive& ar);

 private:
  double Rounded(double value) const;
  int FindAtName(const CString& name) const;
  int UseIndexToIndex(int useIndex) const;
  void ReadVariables(CArchive& ar, DWORD count);

  int RoundUpFlag;
  int RoundUpDigit;  // decimals of the rounding; negative: tens, hundreds ...
  std::vector<CCalcVariable> m_Variables;
};
