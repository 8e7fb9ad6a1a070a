#include "TdocHV83GraphPara.h"

#include "ImpDPUHV83.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83GraphPara, ORV_KF_GRAPH_FIELDS)
