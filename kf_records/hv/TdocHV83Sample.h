// The sample of an HV-83 result: number, name and ID, blank, weighings and
// the values of the formula constants.
#pragma once

#include "ImpDPUHV83.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocKFSampleTexts.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default). The sample's C1
// defaults to 1.0, the method's to 100.0.
#define ORV_HV83_SAMPLE_FIELDS(X) \
  ORV_KF_SAMPLE_FIELDS(X)         \
  X(double, C1, 1.0)

class CTdocHV83Sample;
// Instantiated once, in this library.
extern template class orv::kf::SampleTexts<CTdocHV83Sample, orv::ImpDpuHv83ModuleState>;

class CTdocHV83Sample : public CObject,
                        public orv::kf::SampleTexts<CTdocHV83Sample, orv::ImpDpuHv83ModuleState> {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83Sample, ORV_HV83_SAMPLE_FIELDS)

  CString GetFormattedC1() const;

  // Whether the formula of a number (0 to 8) uses the value, beyond the
  // tests both models share.
  int IsCalcUsedV1(short calcNo) const;
  int IsCalcUsedDens(short calcNo) const;
  int IsCalcUsedC1(short calcNo) const;
};
