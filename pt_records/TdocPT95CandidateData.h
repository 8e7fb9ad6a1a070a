// PT-95 result part: one end-point candidate found on the curve.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocSharedParts.h"

#define ORV_PT95_CANDIDATE_FIELDS(X) ORV_TDOC_CANDIDATE_FIELDS(X)

class CTdocPT95CandidateData : public CObject {
  ORV_TDOC_DECLARE_CANDIDATE(CTdocPT95CandidateData)
};
