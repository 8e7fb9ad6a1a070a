#include "TdocPT95GraphPara.h"

ORV_TDOC_IMPLEMENT_GRAPH_PARA(CTdocPT95GraphPara)
