#include "QListCtrl.h"

#include "QVariant.h"

BOOL CQListCtrl::SetHeader(UINT firstId) {
  while (DeleteColumn(0)) {
  }
  for (UINT i = 0;; ++i) {
    CString text;
    if (!text.LoadString(firstId + i) || text.IsEmpty()) break;
    const CString title = CQVariant::Split(text, ',');
    int width = CQVariant::StrToInt(CQVariant::Split(text, ','));
    if (width == 0) width = 50;
    const CString align = CQVariant::Split(text, ',');
    int format = LVCFMT_LEFT;
    if (align == "RIGHT") format = LVCFMT_RIGHT;
    if (align == "CENTER") format = LVCFMT_CENTER;
    InsertColumn(static_cast<int>(i), title, format, width, static_cast<int>(i));
  }
  return TRUE;
}
