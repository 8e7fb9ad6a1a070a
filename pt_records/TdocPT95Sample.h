// PT-95 result part: the sample as the instrument reported it: sample
// numbers, size and its unit, name, the method given with it, changer and
// sequence settings and the sample constants. Size and constants are texts.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT95_SAMPLE_FIELDS(X)   \
  X(short, HighSampleNo, 1)         \
  X(short, LowSampleNo, 1)          \
  X(CString, Size, CString())       \
  X(CString, SampleUnit, CString()) \
  X(CString, SampleName, CString()) \
  X(short, MethodNo, 0)             \
  X(CString, MethodName, CString()) \
  X(short, Changer, 0)              \
  X(short, SeqMode, 0)              \
  X(CString, ConstMW, CString())    \
  X(CString, ConstEQN, CString())

class CTdocPT95Sample : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95Sample, ORV_PT95_SAMPLE_FIELDS)

  // "HH - LL", each number with at least two digits.
  CString GetFormattedSampleNo() const;
};
