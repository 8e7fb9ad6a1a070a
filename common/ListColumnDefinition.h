// Report-list columns described by string resources: one column a text
// "title,width,align", the columns of one list in consecutive ids. Parsed
// here, without a window, so programs can test the columns they would show.
#pragma once

#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv {

// Alignment of a column, valued as the list control's column formats.
enum class ListColumnAlign : int { kLeft = 0, kRight = 1, kCenter = 2 };

struct ListColumnDefinition {
  CString title;
  int width = 50;
  ListColumnAlign align = ListColumnAlign::kLeft;
};

// A width of 0 (also an empty or non-numeric one) is 50; exactly "RIGHT" or
// "CENTER" aligns the column, any other word aligns it left.
ListColumnDefinition ParseListColumnDefinition(CString text);
// The columns of the strings firstId, firstId + 1, ... of the module in
// force, up to the first missing or empty one.
std::vector<ListColumnDefinition> LoadListColumnDefinitions(UINT firstId);

}  // namespace orv
