#include "TdocPT83CandidateData.h"

ORV_TDOC_IMPLEMENT_CANDIDATE(CTdocPT83CandidateData)
