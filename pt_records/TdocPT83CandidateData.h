// One end-point candidate that the instrument's detection reported.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocSharedParts.h"

#define ORV_PT83_CANDIDATE_FIELDS(X) ORV_TDOC_CANDIDATE_FIELDS(X)

class CTdocPT83CandidateData : public CObject {
  ORV_TDOC_DECLARE_CANDIDATE(CTdocPT83CandidateData)
};
