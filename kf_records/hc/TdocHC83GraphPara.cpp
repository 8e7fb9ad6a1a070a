#include "TdocHC83GraphPara.h"

#include "ImpDPUHC83.h"

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83GraphPara, ORV_KF_GRAPH_FIELDS)
