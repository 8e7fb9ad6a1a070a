// What the calculation parameter dialog decides, without a window: the
// calculation numbers a result may take, the units of each number, the
// coefficient text, when target and criterion can be edited, and the
// values its controls load from and save into the calculation parameters.
#pragma once

#include <vector>

#include "AnalysisShell.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::kf {

// The record family of a dialog: the volumetric (HV-83) or the coulometric
// (HC-83) program.
enum class KFModel { Volumetric, Coulometric };

// Volumetric: by the titration contents (1 blank, 2 factor, other sample or
// check). Coulometric: by the titration mode of the titration parameters.
std::vector<int> OfferedCalcNumbers(KFModel model, int contentsOrMode);
// Unit codes (CORVResource::GetStrUnit) of a calculation number, in list
// order; none for a number outside the model's formulas.
std::vector<int> UnitCodesOf(KFModel model, int calcNo);
std::vector<CString> UnitTextsOf(KFModel model, int calcNo);
// "( Conversion coefficient K = %.4f )" of the program's string table.
CString CoefficientText(double coefficientK);
// Target value and criterion take input only while evaluation is on.
inline bool EvaluationFieldsEnabled(int evaluationIndex) { return evaluationIndex != 0; }

inline constexpr double kTargetLimit = 99999.99999999;

// The values of the dialog's controls. Rounding is an index: 0 round off,
// 1 half adjust, 2 round up (the record keeps index - 1).
struct CalcFields {
  CString contents;
  CString formula;
  CString unit;
  CString driftComp;
  int calcNo = 0;
  double drift = 0.0;
  int evaluation = -1;
  int decimal = -1;
  int rounding = -1;
  double target = 0.0;
  double criterion = 0.0;
};

// The last entries of the evaluation and decimal lists; a stored value
// outside a list takes its nearest entry (shell::HeldIndex).
inline constexpr int kLastEvaluation = 1;
inline constexpr int kLastDecimal = 8;
using shell::HeldIndex;
using shell::kLastRoundingIndex;

template <class CalcPara>
void LoadCalcFields(const CalcPara& para, CalcFields& fields) {
  fields.contents = para.GetStrMeasContents();
  fields.formula = para.GetFormula();
  fields.unit = para.GetUnit();
  fields.driftComp = para.GetStrDriftComp();
  fields.calcNo = para.GetCalcNo();
  fields.drift = para.GetDrift();
  fields.evaluation = HeldIndex(para.GetCalcCheck(), kLastEvaluation);
  fields.decimal = HeldIndex(para.GetDigit(), kLastDecimal);
  fields.rounding = HeldIndex(para.GetFraction() + 1, kLastRoundingIndex);
  fields.target = para.GetStdValue();
  fields.criterion = para.GetPermit();
}

// Number, formula and unit change only through ChangeCalcNo and ChangeUnit.
// Only entries of the lists are written.
template <class CalcPara>
void SaveCalcFields(const CalcFields& fields, CalcPara& para) {
  para.SetDrift(fields.drift);
  para.SetCalcCheck(static_cast<short>(HeldIndex(fields.evaluation, kLastEvaluation)));
  para.SetDigit(static_cast<short>(HeldIndex(fields.decimal, kLastDecimal)));
  para.SetFraction(static_cast<short>(HeldIndex(fields.rounding, kLastRoundingIndex) - 1));
  para.SetStdValue(fields.target);
  para.SetPermit(fields.criterion);
}

}  // namespace orv::kf
