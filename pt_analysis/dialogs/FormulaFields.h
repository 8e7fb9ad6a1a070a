// What the formula dialog and the constant lists show, without a window:
// the five formula rows filled from the calculation parameters of a PT-83
// or PT-95 method and written back, the rule that enables a row's fields,
// and the rows of the constant lists with their note strings.
#pragma once

#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"
#include "TdocPT83MethodCalcPara.h"
#include "TdocPT83VariableList.h"
#include "TdocPT95MethodCalcPara.h"
#include "TdocPT95VariableList.h"

namespace orv::pt {

constexpr int kFormulaCount = 5;

struct FormulaRowFields {
  int enable = 0;
  CString formula;
  CString unit;
  int endPoint = -1;       // 0 = "EP1"
  int digits = 0;
  int fractionIndex = -1;  // round off, half adjust, round up
  int evaluation = -1;     // 0 off, 1 on
  double stdValue = 0.0;
  double permit = 0.0;
  CString stdValueText = "0.0";  // PT-95 only
  CString permitText = "0.0";
};

struct FormulaFields {
  CString contents;  // the titration-contents text, shown only
  int targetEP = -1;
  FormulaRowFields rows[kFormulaCount];
};

// The titration contents are the record library's text of the code; the
// target EP belongs to PT-83/PT-42 results only.
void LoadFormulaFields(const CTdocPT83MethodCalcPara& calc, FormulaFields& fields);
void SaveFormulaFields(const FormulaFields& fields, CTdocPT83MethodCalcPara& calc);
void LoadFormulaFields(const CTdocPT95MethodCalcPara& calc, FormulaFields& fields);
void SaveFormulaFields(const FormulaFields& fields, CTdocPT95MethodCalcPara& calc);

// A checked row enables its formula, unit, end point, decimals, fraction
// and evaluation; its standard value and permitted error also need the
// evaluation on.
struct FormulaRowEnabling {
  bool fields = false;
  bool limits = false;
};
FormulaRowEnabling FormulaRowEnablingFor(int checked, int evaluation);

// Constant lists: display mode 1 shows every variable, 2 the variables the
// formulas use.
constexpr int kConstantListAll = 1;
constexpr int kConstantListUsed = 2;
// The first of the strings "title,width,alignment" of the list's columns.
constexpr UINT kConstantListColumnsId = 24501;

struct ConstantListRow {
  CString name;
  CString value;
  UINT noteId = 0;  // the string of the note column
};

// PT-83/PT-42: variable 73 never, 79 and on only for a PT-42 result; the
// value with eight decimals; the note 13001 + index.
std::vector<ConstantListRow> ConstantListRows(const CTdocPT83VariableList& list, int displayMode, int pt42);
// PT-95: the value as stored; the note by NoteIdOfPT95Variable.
std::vector<ConstantListRow> ConstantListRows(const CTdocPT95VariableList& list, int displayMode);
// The note string of PT-95 variable index (0 to 75); 0 outside.
UINT NoteIdOfPT95Variable(int index);

}  // namespace orv::pt
