#include "RecalcFields.h"

#include <cmath>

#include "BCD.h"
#include "NumText.h"
#include "QVariant.h"

namespace orv::pt {
namespace {

// Reagent, constants and blanks: five decimals, half up.
double Five(double value) { return CQVariant::fround(value, 5, 0); }
// Temperatures: one decimal, half up.
double One(double value) { return CQVariant::fround(value, 1, 0); }

// A sample size with the sample decimals. A round off cuts the number as it
// reads in decimals: the result rule lifts the digit it looks at by 0.01
// against binary error, which carried a cut across the next step (1.99999
// cut to two decimals gave 2.00).
// Negative decimals are the settings of a result whose instrument never
// told them: the sizes stay as they are rather than turn into tens.
double SampleRounded(double value, int digits, int mode) {
  if (digits < 0) return value;
  if (mode >= 0 || !std::isfinite(value)) return CQVariant::fround(value, digits, mode);
  CBCD number(orv::FormatC("%.15g", value).c_str());
  return orv::StrToDoubleC(number.GetString(digits, orv::kRoundDown).GetString());
}

}  // namespace

// --- Sample ---------------------------------------------------------------------

void LoadSampleFields(const CTdocPT83Sample& sample, int digits, int mode, SampleFields& fields) {
  fields.highSampleNo = sample.GetHighSampleNo();
  fields.lowSampleNo = sample.GetLowSampleNo();
  fields.sampleName = sample.GetSampleName();
  fields.sampleID = sample.GetSampleID();
  fields.sampleUnit = sample.GetSizeUnit();
  fields.size1 = SampleRounded(sample.GetSize1(), digits, mode);
  fields.size2 = SampleRounded(sample.GetSize2(), digits, mode);
  fields.size = digits < 0 ? sample.GetSampleSize()
                           : CQVariant::StrToDouble(
                                 sample.GetFormattedSize(static_cast<short>(digits), static_cast<short>(mode)));
  fields.molecularWeight = sample.GetConstMW();
  fields.equivalentNumber = sample.GetConstEQN();
}

void SaveSampleFields(const SampleFields& fields, int digits, int mode, CTdocPT83Sample& sample) {
  sample.SetHighSampleNo(static_cast<short>(fields.highSampleNo));
  sample.SetLowSampleNo(static_cast<short>(fields.lowSampleNo));
  sample.SetSampleName(fields.sampleName);
  sample.SetSampleID(fields.sampleID);
  sample.SetSizeUnit(fields.sampleUnit);
  sample.SetSize1(SampleRounded(fields.size1, digits, mode));
  sample.SetSize2(SampleRounded(fields.size2, digits, mode));
  sample.SetConstEQN(fields.equivalentNumber);
  sample.SetConstMW(fields.molecularWeight);
}

void LoadSampleFields(const CTdocPT95Sample& sample, SampleFields& fields) {
  fields.highSampleNo = sample.GetHighSampleNo();
  fields.lowSampleNo = sample.GetLowSampleNo();
  fields.sampleName = sample.GetSampleName();
  fields.sampleUnit = sample.GetSampleUnit();
  fields.size95 = sample.GetSize();
}

void SaveSampleFields(const SampleFields& fields, CTdocPT95Sample& sample) {
  sample.SetHighSampleNo(static_cast<short>(fields.highSampleNo));
  sample.SetLowSampleNo(static_cast<short>(fields.lowSampleNo));
  sample.SetSampleName(fields.sampleName);
  sample.SetSampleUnit(fields.sampleUnit);
  sample.SetSize(fields.size95);
}

int DecimalRoundingOfFraction(int fraction) {
  if (fraction == -1) return orv::kRoundDown;
  if (fraction == 1) return orv::kRoundUp;
  return orv::kRoundHalfUp;
}

CString RoundedPT95SampleSize(const CString& size, int digits, int fraction) {
  // The dialog lets blanks around the number pass; the decimal number would
  // read them as no number at all.
  CString text = size;
  CQVariant::Trim(text);
  if (digits < 0) return text;
  CBCD value(text.GetString());
  return value.GetString(digits, DecimalRoundingOfFraction(fraction));
}

// --- Reagent --------------------------------------------------------------------

void LoadReagentFields(const CTdocPT83ReagentInfo& reagent, ReagentFields& fields) {
  fields.name = reagent.GetReagentName();
  fields.factor = Five(reagent.GetFactor());
  fields.concentration = Five(reagent.GetConstN());
  fields.molecularWeight = Five(reagent.GetConstMW());
  fields.equivalentNumber = Five(reagent.GetConstEQN());
  fields.coefficientA = Five(reagent.GetTempCoefA());
  fields.coefficientB = Five(reagent.GetTempCoefB());
}

void SaveReagentFields(const ReagentFields& fields, CTdocPT83ReagentInfo& reagent) {
  reagent.SetReagentName(fields.name);
  reagent.SetFactor(Five(fields.factor));
  reagent.SetConstN(Five(fields.concentration));
  reagent.SetConstMW(Five(fields.molecularWeight));
  reagent.SetConstEQN(Five(fields.equivalentNumber));
  reagent.SetTempCoefA(Five(fields.coefficientA));
  reagent.SetTempCoefB(Five(fields.coefficientB));
}

// --- Correction values --------------------------------------------------------------

void LoadConstantFields(const CTdocPT83MethodCalcPara& calc, ConstantFields& fields) {
  const double c[kCoefficientCount] = {calc.GetConstC1(), calc.GetConstC2(), calc.GetConstC3(), calc.GetConstC4(),
                                       calc.GetConstC5()};
  const double k[kCoefficientCount] = {calc.GetConstK1(), calc.GetConstK2(), calc.GetConstK3(), calc.GetConstK4(),
                                       calc.GetConstK5()};
  LoadRoundedValues(c, kCoefficientCount, fields.concentration);
  LoadRoundedValues(k, kCoefficientCount, fields.unit);
  fields.constant.value = Five(calc.GetConstR());
  fields.localFactor.value = Five(calc.GetConstFA());
}

void SaveConstantFields(const ConstantFields& fields, CTdocPT83MethodCalcPara& calc) {
  double c[kCoefficientCount];
  double k[kCoefficientCount];
  SaveRoundedValues(fields.concentration, kCoefficientCount, c);
  SaveRoundedValues(fields.unit, kCoefficientCount, k);
  calc.SetConstC1(c[0]);
  calc.SetConstC2(c[1]);
  calc.SetConstC3(c[2]);
  calc.SetConstC4(c[3]);
  calc.SetConstC5(c[4]);
  calc.SetConstR(Five(fields.constant.value));
  calc.SetConstK1(k[0]);
  calc.SetConstK2(k[1]);
  calc.SetConstK3(k[2]);
  calc.SetConstK4(k[3]);
  calc.SetConstK5(k[4]);
  calc.SetConstFA(Five(fields.localFactor.value));
}

void LoadConstantFields(const CTdocPT95MethodConstPara& constants, ConstantFields& fields) {
  for (short i = 0; i < kCoefficientCount; ++i) {
    fields.concentration[i].text = constants.GetConcCoeff(i);
    fields.unit[i].text = constants.GetUnitCoeff(i);
  }
  fields.constant.text = constants.GetConstant();
  fields.localFactor.text = constants.GetLocalFactor();
}

void SaveConstantFields(const ConstantFields& fields, CTdocPT95MethodConstPara& constants) {
  for (short i = 0; i < kCoefficientCount; ++i) {
    constants.SetConcCoeff(i, fields.concentration[i].text);
    constants.SetUnitCoeff(i, fields.unit[i].text);
  }
  constants.SetConstant(fields.constant.text);
  constants.SetLocalFactor(fields.localFactor.text);
}

void LoadRoundedValues(const double* values, int count, NumberText* fields) {
  for (int i = 0; i < count; ++i) fields[i].value = Five(values[i]);
}

void SaveRoundedValues(const NumberText* fields, int count, double* values) {
  for (int i = 0; i < count; ++i) values[i] = Five(fields[i].value);
}

void LoadTexts(const CString* texts, int count, NumberText* fields) {
  for (int i = 0; i < count; ++i) fields[i].text = texts[i];
}

void SaveTexts(const NumberText* fields, int count, CString* texts) {
  for (int i = 0; i < count; ++i) texts[i] = fields[i].text;
}

// --- Titration liquid compensation -------------------------------------------------

void LoadLiquidCompensationFields(const CTdocPT83MethodCalcPara& calc, LiquidCompensationFields& fields) {
  fields.mode = calc.GetLiquComp();
  fields.titrantTemp.value = One(calc.GetLiquTemp());
  fields.compTemp.value = One(calc.GetCompTemp());
}

void SaveLiquidCompensationFields(const LiquidCompensationFields& fields, CTdocPT83MethodCalcPara& calc) {
  calc.SetLiquComp(static_cast<short>(fields.mode));
  calc.SetLiquTemp(One(fields.titrantTemp.value));
  calc.SetCompTemp(One(fields.compTemp.value));
}

void LoadLiquidCompensationFields(const CTdocPT95MethodCalcPara& calc, LiquidCompensationFields& fields) {
  fields.mode = calc.GetCalcTempComp();
  fields.titrantTemp.text = calc.GetLiquTemp();
  fields.compTemp.text = calc.GetCompTemp();
  fields.coefficientA = calc.GetParameterA();
  fields.coefficientB = calc.GetParameterB();
}

void SaveLiquidCompensationFields(const LiquidCompensationFields& fields, CTdocPT95MethodCalcPara& calc) {
  calc.SetCalcTempComp(static_cast<short>(fields.mode));
  calc.SetLiquTemp(fields.titrantTemp.text);
  calc.SetCompTemp(fields.compTemp.text);
  calc.SetParameterA(fields.coefficientA);
  calc.SetParameterB(fields.coefficientB);
}

LiquidCompensationEnabling LiquidCompensationEnablingFor(int modeIndex) {
  LiquidCompensationEnabling enabling;
  if (modeIndex == 0) {
    enabling = {false, false, false};
  } else if (modeIndex == 2) {
    enabling = {false, true, true};
  }
  return enabling;
}

// --- Decimals ----------------------------------------------------------------------

void LoadDecimalFields(const CTdocPT83Decimal& decimal, DecimalFields& fields) { shell::LoadDecimalFields(decimal, fields); }
void SaveDecimalFields(const DecimalFields& fields, CTdocPT83Decimal& decimal) { shell::SaveDecimalFields(fields, decimal); }
void LoadDecimalFields(const CTdocPT95Decimal& decimal, DecimalFields& fields) { shell::LoadDecimalFields(decimal, fields); }
void SaveDecimalFields(const DecimalFields& fields, CTdocPT95Decimal& decimal) { shell::SaveDecimalFields(fields, decimal); }

}  // namespace orv::pt
