// One end-point candidate that the instrument's detection reported.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT83_CANDIDATE_FIELDS(X) \
  X(short, DLNo, -1)                 \
  X(short, DLNo2, -1)                \
  X(short, Type, -1)                 \
  X(short, Status, -1)               \
  X(double, E6Val, -1.0)             \
  X(double, E7Val, -1.0)             \
  X(double, DegVal, -1.0)

class CTdocPT83CandidateData : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83CandidateData, ORV_PT83_CANDIDATE_FIELDS)

  CString GetFormattedE6Val() const;
  CString GetFormattedE7Val() const;
  CString GetFormattedDegVal() const;
};
