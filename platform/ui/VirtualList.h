// The window of a report list in owner-data mode. The toolkit's report list
// on this platform cannot reorder its columns, so the window keeps the
// column order itself: its toolkit columns stand in display order, and
// display position p shows the sub-item order[p]. Columns keep their
// creation index (the sub-item) whatever their position, as the system's
// list does.
#pragma once

#include <vector>

#include <wx/listctrl.h>

class CImageList;
struct NMLVDISPINFO;

namespace orv::detail {

class VirtualListWindow : public wxListCtrl {
 public:
  VirtualListWindow(wxWindow* parent, const wxRect& rect, long style);

  wxString OnGetItemText(long item, long column) const override;
  // The index of the row's picture in the small image list, asked for the
  // cell of sub-item 0 only; -1 none.
  int OnGetItemColumnImage(long item, long column) const override;
  int OnGetItemImage(long item) const override { return OnGetItemColumnImage(item, 0); }

  // The list's pictures: copies of the images made now; null none.
  // Answers the list set before.
  CImageList* SetImages(CImageList* images);
  CImageList* Images() const { return images_; }

  // Display position of a sub-item; -1 when there is none.
  int PositionOf(int subItem) const;
  int SubItemAt(int position) const;
  // Back to creation order after columns were added or removed.
  void ResetOrder();
  const std::vector<int>& Order() const { return order_; }
  // Rearranges the columns; false (nothing changed) when order is not a
  // permutation of the sub-items.
  bool SetOrder(const std::vector<int>& order);

 private:
  // The owner's notification code about a row (item) and column (subItem).
  void NotifyOwner(int code, int item, int subItem);
  // The owner's answer to LVN_GETDISPINFO for one cell.
  void AskOwner(NMLVDISPINFO& info, long item, long column) const;
  void OnColumnClick(wxListEvent& event);
  void OnItemActivated(wxListEvent& event);

  std::vector<int> order_;
  CImageList* images_ = nullptr;
};

}  // namespace orv::detail
