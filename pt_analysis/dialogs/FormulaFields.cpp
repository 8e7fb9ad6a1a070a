#include "FormulaFields.h"

#include "QVariant.h"
#include "TdocPT83Common.h"

namespace orv::pt {
namespace {

// The rows' fields both calculation blocks share, by the block's own
// names of the enable flag and the limits.
template <class Calc>
void LoadRows(const Calc& calc, FormulaFields& fields, short (Calc::*enable)(short) const) {
  for (short i = 0; i < kFormulaCount; ++i) {
    FormulaRowFields& row = fields.rows[i];
    row.enable = (calc.*enable)(i) != 0 ? 1 : 0;
    row.formula = calc.GetFormula(i);
    row.unit = calc.GetUnit(i);
    row.endPoint = calc.GetEPPosition(i);
    row.digits = calc.GetDigit(i);
    row.fractionIndex = calc.GetFraction(i) + 1;
    row.evaluation = calc.GetCalcCheck(i);
  }
}

template <class Calc>
void SaveRows(const FormulaFields& fields, Calc& calc, void (Calc::*enable)(short, const short&)) {
  for (short i = 0; i < kFormulaCount; ++i) {
    const FormulaRowFields& row = fields.rows[i];
    (calc.*enable)(i, static_cast<short>(row.enable));
    calc.SetFormula(i, row.formula);
    calc.SetUnit(i, row.unit);
    calc.SetEPPosition(i, static_cast<short>(row.endPoint));
    calc.SetDigit(i, static_cast<short>(row.digits));
    calc.SetFraction(i, static_cast<short>(row.fractionIndex - 1));
    calc.SetCalcCheck(i, static_cast<short>(row.evaluation));
  }
}

}  // namespace

void LoadFormulaFields(const CTdocPT83MethodCalcPara& calc, FormulaFields& fields) {
  fields.contents = CTdocPT83Common::ItoaMethodCalcParaMeasContents(calc.GetMeasContents());
  fields.targetEP = calc.GetTargetEP();
  LoadRows(calc, fields, &CTdocPT83MethodCalcPara::GetFormulaFlag);
  for (short i = 0; i < kFormulaCount; ++i) {
    fields.rows[i].stdValue = calc.GetStdValue(i);
    fields.rows[i].permit = calc.GetPermit(i);
  }
}

void SaveFormulaFields(const FormulaFields& fields, CTdocPT83MethodCalcPara& calc) {
  calc.SetTargetEP(static_cast<short>(fields.targetEP));
  SaveRows(fields, calc, &CTdocPT83MethodCalcPara::SetFormulaFlag);
  for (short i = 0; i < kFormulaCount; ++i) {
    calc.SetStdValue(i, fields.rows[i].stdValue);
    calc.SetPermit(i, fields.rows[i].permit);
  }
}

void LoadFormulaFields(const CTdocPT95MethodCalcPara& calc, FormulaFields& fields) {
  fields.contents = CTdocPT83Common::ItoaMethodCalcParaMeasContents(calc.GetCalcType());
  LoadRows(calc, fields, &CTdocPT95MethodCalcPara::GetEpPositionSet);
  for (short i = 0; i < kFormulaCount; ++i) {
    fields.rows[i].stdValueText = calc.GetStdValue(i);
    fields.rows[i].permitText = calc.GetPermit(i);
  }
}

void SaveFormulaFields(const FormulaFields& fields, CTdocPT95MethodCalcPara& calc) {
  SaveRows(fields, calc, &CTdocPT95MethodCalcPara::SetEpPositionSet);
  for (short i = 0; i < kFormulaCount; ++i) {
    calc.SetStdValue(i, fields.rows[i].stdValueText);
    calc.SetPermit(i, fields.rows[i].permitText);
  }
}

FormulaRowEnabling FormulaRowEnablingFor(int checked, int evaluation) {
  FormulaRowEnabling enabling;
  enabling.fields = checked != 0;
  enabling.limits = enabling.fields && evaluation == 1;
  return enabling;
}

// --- Constant lists -------------------------------------------------------------------

namespace {
constexpr int kPT83VariableCount = 100;
constexpr int kPT95VariableCount = 76;
// "Work": a scratch value of the recalculation, never listed.
constexpr int kPT83WorkVariable = 73;
// From here on the variables only PT-42 results fill.
constexpr int kPT83FirstPT42Variable = 79;
constexpr UINT kFirstNoteId = 13001;
}  // namespace

std::vector<ConstantListRow> ConstantListRows(const CTdocPT83VariableList& list, int displayMode, int pt42) {
  std::vector<ConstantListRow> rows;
  for (int i = 0; i < kPT83VariableCount; ++i) {
    const CTdocPT83Variable variable = list.GetCalcVarIndex(i);
    if (i == kPT83WorkVariable) continue;
    if (i >= kPT83FirstPT42Variable && pt42 == 0) continue;
    if (displayMode == kConstantListUsed && variable.GetUseFlag() == 0) continue;
    rows.push_back({variable.GetName(), CQVariant::DoubleToStr(variable.GetValue(), 8, 0),
                    kFirstNoteId + static_cast<UINT>(i)});
  }
  return rows;
}

std::vector<ConstantListRow> ConstantListRows(const CTdocPT95VariableList& list, int displayMode) {
  std::vector<ConstantListRow> rows;
  for (int i = 0; i < kPT95VariableCount; ++i) {
    const CTdocPT95Variable variable = list.GetCalcVarIndex(i);
    if (displayMode == kConstantListUsed && variable.GetUseFlag() == 0) continue;
    rows.push_back({variable.GetName(), variable.GetValue(), NoteIdOfPT95Variable(i)});
  }
  return rows;
}

UINT NoteIdOfPT95Variable(int index) {
  // The PT-95 variables share the PT-83 notes, but for the factors and
  // the pre-dosed volumes, which sit elsewhere in its list.
  if (index < 0 || index >= kPT95VariableCount) return 0;
  if (index <= 43) return 13001 + static_cast<UINT>(index);
  if (index <= 53) return 13101 + static_cast<UINT>(index - 44);
  if (index <= 58) return 13053 + static_cast<UINT>(index - 54);
  return 13063 + static_cast<UINT>(index - 59);
}

}  // namespace orv::pt
