// The list view's superimpose command: it opens the view's superimpose
// window (a new one when the view's is hidden) and adds the curves of the
// selected rows to it, in row order.
#pragma once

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

}  // namespace orv::overlay
