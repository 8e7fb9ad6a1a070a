#include "TdocPT95CandidateData.h"

ORV_TDOC_IMPLEMENT_CANDIDATE(CTdocPT95CandidateData)
