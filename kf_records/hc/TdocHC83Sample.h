// The sample of an HC-83 result: number, name and ID, blank, weighings, the
// values of the formula constants and the sample's factor.
#pragma once

#include "ImpDPUHC83.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocKFSampleTexts.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default). Option 0 off,
// 1 and 2 the two oven units.
#define ORV_HC83_SAMPLE_FIELDS(X) \
  ORV_KF_SAMPLE_FIELDS(X)         \
  X(double, D, 1.0)               \
  X(double, Factor, 1.0)

class CTdocHC83Sample;
// Instantiated once, in this library.
extern template class orv::kf::SampleTexts<CTdocHC83Sample, orv::ImpDpuHc83ModuleState>;

class CTdocHC83Sample : public CObject,
                        public orv::kf::SampleTexts<CTdocHC83Sample, orv::ImpDpuHc83ModuleState> {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83Sample, ORV_HC83_SAMPLE_FIELDS)

  // 5 decimals, rounded half up.
  CString GetFormattedD() const;
  CString GetFormattedFactor() const;

  // Whether the formula of a number (1 to 8) uses the value, beyond the
  // tests both models share.
  int IsCalcUsedV1(short calcNo) const;
  int IsCalcUsedDens(short calcNo) const;
  int IsCalcUsedD(short calcNo) const;
};
