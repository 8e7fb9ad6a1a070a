// Settings of the titration graph of an HV-83 result: the curves drawn,
// their pens on the screen and in print, and the axis ranges.
#pragma once

#include "Object.h"
#include "OrvTypes.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHV83GraphPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83GraphPara, ORV_KF_GRAPH_FIELDS)
};
