#include "KFOutputCommands.h"

#include "KFAnalysisDoc.h"

namespace orv::kf {

template <class Record>
void RegisterOutputCommands(const KFProgram&) {}

template void RegisterOutputCommands<CTdocHV83TitrData>(const KFProgram&);
template void RegisterOutputCommands<CTdocHC83TitrData>(const KFProgram&);

}  // namespace orv::kf
