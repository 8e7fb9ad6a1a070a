// The sample of a titration: sample numbers, name, identifier, method
// number, the two sample sizes with their input flags, size unit, constants,
// changer and sequence settings.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT83_SAMPLE_FIELDS(X)   \
  X(short, HighSampleNo, 1)         \
  X(short, LowSampleNo, 1)          \
  X(CString, SampleName, CString()) \
  X(CString, SampleID, CString())   \
  X(short, MethodNo, 1)             \
  X(double, Size1, 5.0)             \
  X(short, Size1Input, 0)           \
  X(double, Size2, 0.0)             \
  X(short, Size2Input, 0)           \
  X(double, ConstMW, 0.0)           \
  X(double, ConstEQN, 0.0)          \
  X(CString, SizeUnit, CString())   \
  X(short, Changer, 0)              \
  X(short, SeqMode, 0)

class CTdocPT83Sample : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83Sample, ORV_PT83_SAMPLE_FIELDS)

  // The size weighed or measured: |Size1 - Size2|, never negative.
  double GetSampleSize() const;
  // "HH - LL", each number with at least two digits.
  CString GetFormattedSampleNo() const;
  // The sample size with n decimals, rounded by mode (as CQVariant::fround).
  CString GetFormattedSize(short n, short mode) const;
  CString GetFormattedConstMW() const;
  CString GetFormattedConstEQN() const;
};
