// The list view's superimpose command: it opens the view's superimpose
// window (a new one when the view's is hidden) and adds the curves of the
// selected rows to it, in row order, marking each row added.
#pragma once

#include "UiTypes.h"

class CWnd;
class CSuperimposeDlg;

namespace orv::list {
class ResultListView;
}

namespace orv::overlay {

void OnSuperimpose(list::ResultListView& view);
// The view's window; null while it has none.
CSuperimposeDlg* SuperimposeDialogOf(const CWnd* view);
// PT: while the view's window shows, the list's rows must not change under
// its curves: tells the user so and answers true.
bool RefusedWhileSuperimposed(const CWnd* view);
// Whether the view's window shows and holds the curve of that cache row:
// the row carries the superimposed mark.
bool IsSuperimposed(const CWnd* view, int id);
// "ORV::PTX::MultiGraphRemove" (wParam: a cache row ID): the view's first
// marked row of that ID loses its mark.
UINT MultiGraphRemoveMessage();

}  // namespace orv::overlay
