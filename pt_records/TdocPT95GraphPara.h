// PT-95 result part: the settings of the titration-curve display (curves
// shown, grid counts, line and point styles, axis ranges per unit).
#pragma once

#include "Object.h"
#include "OrvTypes.h"
#include "TdocSharedParts.h"

#define ORV_PT95_GRAPH_FIELDS(X) ORV_TDOC_GRAPH_FIELDS(X)

class CTdocPT95GraphPara : public CObject {
  ORV_TDOC_DECLARE_GRAPH_PARA(CTdocPT95GraphPara)
};
