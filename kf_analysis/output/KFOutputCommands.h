// The CSV export and the word-processor hand-off of the open KF result,
// filled into the document's seams.
#pragma once

// KFProgram.h takes LPARAM from the window layer.
#include "UiTypes.h"
#include "KFProgram.h"

namespace orv::kf {

template <class Record>
void RegisterOutputCommands(const KFProgram& program);

}  // namespace orv::kf
