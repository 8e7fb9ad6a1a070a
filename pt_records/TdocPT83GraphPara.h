// Settings of the titration-curve graph of a result: which curves are drawn,
// grid counts, line and point styles of the main, sub-channel, first
// derivative and tangent curves, and the axis ranges per measuring unit.
#pragma once

#include "Object.h"
#include "OrvTypes.h"
#include "TdocSharedParts.h"

#define ORV_PT83_GRAPH_FIELDS_V100(X) ORV_TDOC_GRAPH_FIELDS_V100(X)
#define ORV_PT83_GRAPH_FIELDS(X) ORV_TDOC_GRAPH_FIELDS(X)

class CTdocPT83GraphPara : public CObject {
  ORV_TDOC_DECLARE_GRAPH_PARA(CTdocPT83GraphPara)
};
