#include "ListColumnDefinition.h"

#include "QVariant.h"

namespace orv {

ListColumnDefinition ParseListColumnDefinition(CString text) {
  ListColumnDefinition column;
  column.title = CQVariant::Split(text, ',');
  column.width = CQVariant::StrToInt(CQVariant::Split(text, ','));
  if (column.width == 0) column.width = 50;
  const CString align = CQVariant::Split(text, ',');
  if (align == "RIGHT") column.align = ListColumnAlign::kRight;
  if (align == "CENTER") column.align = ListColumnAlign::kCenter;
  return column;
}

std::vector<ListColumnDefinition> LoadListColumnDefinitions(UINT firstId) {
  std::vector<ListColumnDefinition> columns;
  for (UINT i = 0;; ++i) {
    CString text;
    if (!text.LoadString(firstId + i) || text.IsEmpty()) break;
    columns.push_back(ParseListColumnDefinition(text));
  }
  return columns;
}

}  // namespace orv
