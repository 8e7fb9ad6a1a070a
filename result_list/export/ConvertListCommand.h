// The list view's "Convert list" command: the send list dialog, then the
// export of the list as shown, under the program's progress window.
#pragma once

namespace orv::list {

class ResultListView;

void OnConvertList(ResultListView& view);
// The build's dialog and progress templates, when the program has none yet.
void RegisterExportTemplates();

}  // namespace orv::list
