// CQListCtrl: a report list whose columns come from a run of string
// resources of the calling program, one column a text "title,width,align".
#pragma once

#include "Controls.h"

namespace orv {
// The columns of list replaced as CQListCtrl::SetHeader does, for lists
// that are not a CQListCtrl (a list view's own list).
void SetListHeader(CListCtrl& list, UINT firstId);
}  // namespace orv

class CQListCtrl : public CListCtrl {
 public:
  // Replaces the columns by those of the strings firstId, firstId + 1, ...
  // up to the first missing or empty one. A width of 0 (or none) is 50;
  // exactly "RIGHT" or "CENTER" aligns the column, anything else aligns it
  // left. Always TRUE.
  BOOL SetHeader(UINT firstId);
};
