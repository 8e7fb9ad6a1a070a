#include "TdocPT83GraphPara.h"

ORV_TDOC_IMPLEMENT_GRAPH_PARA(CTdocPT83GraphPara)
