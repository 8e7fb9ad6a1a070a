// The sample members that the HV-83 and HC-83 samples share beyond their
// fields: the net weight, the display texts of the sample number, the
// weighings and the formula constants both samples have, and the formula
// tests that both models answer alike. A sample class derives from it with
// itself and its library's module state.
#pragma once

#include <cmath>

#include "ModuleState.h"
#include "OrvString.h"
#include "QVariant.h"
#include "TdocKFRules.h"

namespace orv::kf {

template <class Sample, ModuleState& (*State)()>
class SampleTexts {
 public:
  // The sample size of the formulas: the magnitude of Wt1 minus Wt2.
  double GetNetWeight() const;
  // "%02d - %02d" of the two parts of the sample number.
  CString GetFormattedSampleNo() const;
  // Weighings with the record's sample decimals and rounding mode.
  CString GetFormattedWt1(short decimals, short mode) const;
  CString GetFormattedWt2(short decimals, short mode) const;
  CString GetFormattedWt0(short decimals, short mode) const;
  CString GetFormattedNetWeight(short decimals, short mode) const;
  // Constants with 5 decimals, the temperature with 2, rounded half up.
  CString GetFormattedBlank() const;
  CString GetFormattedB() const;
  CString GetFormattedA() const;
  CString GetFormattedV1() const;
  CString GetFormattedDens() const;
  CString GetFormattedV2() const;
  CString GetFormattedTemp() const;

  // Whether the formula of a number uses the value (both models number
  // these formulas alike); they do not depend on the sample's own fields.
  int IsCalcUsedSize(short calcNo) const { return FormulaUses(calcNo, {2, 3, 6, 7}); }
  int IsCalcUsedWt1(short calcNo) const { return FormulaUses(calcNo, {2, 3, 6, 7}); }
  int IsCalcUsedWt2(short calcNo) const { return FormulaUses(calcNo, {2, 3, 6, 7}); }
  int IsCalcUsedA(short calcNo) const { return FormulaUses(calcNo, {3, 6}); }
  int IsCalcUsedB(short calcNo) const { return FormulaUses(calcNo, {3, 6}); }
  int IsCalcUsedWt0(short calcNo) const { return FormulaUses(calcNo, {3, 6}); }
  int IsCalcUsedV2(short calcNo) const { return FormulaUses(calcNo, {5}); }
  int IsCalcUsedTemp(short calcNo) const { return FormulaUses(calcNo, {5}); }

 protected:
  static CString Text(double value, int decimals, int mode = 0);

 private:
  const Sample& Self() const { return static_cast<const Sample&>(*this); }
};

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::Text(double value, int decimals, int mode) {
  ORV_MANAGE_STATE(State());
  return CQVariant::DoubleToStr(value, decimals, mode);
}

template <class Sample, ModuleState& (*State)()>
double SampleTexts<Sample, State>::GetNetWeight() const {
  return std::fabs(Self().GetWt1() - Self().GetWt2());
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedSampleNo() const {
  ORV_MANAGE_STATE(State());
  CString text;
  text.Format("%02d - %02d", Self().GetHighSampleNo(), Self().GetLowSampleNo());
  return text;
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedWt1(short decimals, short mode) const {
  return Text(Self().GetWt1(), decimals, mode);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedWt2(short decimals, short mode) const {
  return Text(Self().GetWt2(), decimals, mode);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedWt0(short decimals, short mode) const {
  return Text(Self().GetWt0(), decimals, mode);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedNetWeight(short decimals, short mode) const {
  return Text(GetNetWeight(), decimals, mode);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedBlank() const {
  return Text(Self().GetBlank(), 5);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedB() const {
  return Text(Self().GetB(), 5);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedA() const {
  return Text(Self().GetA(), 5);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedV1() const {
  return Text(Self().GetV1(), 5);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedDens() const {
  return Text(Self().GetDens(), 5);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedV2() const {
  return Text(Self().GetV2(), 5);
}

template <class Sample, ModuleState& (*State)()>
CString SampleTexts<Sample, State>::GetFormattedTemp() const {
  return Text(Self().GetTemp(), 2);
}

}  // namespace orv::kf
