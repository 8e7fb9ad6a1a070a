// What the sample setup dialog decides, without a window: which edits the
// result's formula (calculation number) leaves open in each program, and
// the values its controls load from and save into the sample, with the
// rounding of the blank (5 decimals, half adjust) and of the weighings (the
// sample-size decimals and rounding method).
#pragma once

#include <vector>

#include "KFCalcRules.h"
#include "OrvString.h"
#include "QVariant.h"

class CTdocHC83Sample;
class CTdocHV83Sample;

namespace orv::kf {

// One edit of the sample dialog and the calculation numbers that open it;
// an empty list: always open.
struct SampleEnabling {
  int control;
  std::vector<int> calcNumbers;
};
const std::vector<SampleEnabling>& SampleEnablingTable(KFModel model);
bool SampleFieldEnabled(KFModel model, int control, int calcNo);

struct SampleFields {
  int highSampleNo = 0;
  int lowSampleNo = 0;
  CString name;
  CString id;
  double blank = 0.0;
  double wt1 = 0.0;
  double wt2 = 0.0;
  double wt0 = 0.0;
  double b = 0.0;
  double a = 0.0;
  double dens = 0.0;
  double temp = 0.0;
  double v1 = 0.0;
  double v2 = 0.0;
  // C1 (volumetric) or D (coulometric), and FA (coulometric).
  double c1OrD = 0.0;
  double fa = 0.0;
  CString netWeight;
};

inline constexpr int kBlankDecimals = 5;
inline constexpr int kSampleNameChars = 20;

void LoadSampleFields(const CTdocHV83Sample& sample, int digits, int mode, SampleFields& fields);
void LoadSampleFields(const CTdocHC83Sample& sample, int digits, int mode, SampleFields& fields);
// The net weight text is not stored; it follows the stored weighings.
void SaveSampleFields(const SampleFields& fields, int digits, int mode, CTdocHV83Sample& sample);
void SaveSampleFields(const SampleFields& fields, int digits, int mode, CTdocHC83Sample& sample);

}  // namespace orv::kf
