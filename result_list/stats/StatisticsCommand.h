// The list view's statistics command: the dialog for the row that has the
// focus, with the rounding setting of the module ini.
#pragma once

namespace orv::list {
class ResultListView;
void OpenStatisticsDialog(ResultListView& view);
}  // namespace orv::list
