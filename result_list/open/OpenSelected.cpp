#include "OpenSelected.h"

#include "Controls.h"
#include "ListBuild.h"
#include "ResultListDoc.h"

namespace orv::list {

int OpenSelectedResults(CListCtrl& list, ResultListDoc& document, const ProgramStarter& start) {
  int started = 0;
  const int count = list.GetItemCount();
  for (int row = 0; row < count; ++row) {
    if (!(list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    if (OpenResult(ThisBuild().kf, document.GetResultFilePath(row), start)) ++started;
  }
  return started;
}

}  // namespace orv::list
