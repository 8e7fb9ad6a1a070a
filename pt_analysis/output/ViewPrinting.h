// The print steps the three views of the PT analysis program share are the
// shell's: the document sets the page count and builds the report for the
// printer the framework's preparation gave; each page comes from the built
// report; the end of a print drops it.
#pragma once

#include "AnalysisViews.h"

class CCorlaRecalcPTDoc;

namespace orv::pt {

using shell::ReadColorMode;

// A view of the program's document with the shared print steps; the
// framework's view class it builds on is Base.
template <typename Base>
using ReportPrintingView = shell::ReportPrintingView<Base, CCorlaRecalcPTDoc>;

}  // namespace orv::pt
