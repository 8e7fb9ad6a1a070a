// The import command of the result list with the program's windows: the
// drive dialog, the message boxes, one progress window per importer and the
// list's refresh; the importers' overwrite question is the common library's
// dialog while the import runs.
#pragma once

#include <functional>

#include "CardImport.h"
#include "ModuleState.h"

class CWnd;

namespace orv::list {

// The templates of the drive dialog and the progress window of this build.
void RegisterImportResources(ModuleState& program);

// The import under windows owned by parent; refresh rebuilds the list.
ImportOutcome ImportFromCard(CWnd* parent, const std::function<void()>& refresh);

}  // namespace orv::list
