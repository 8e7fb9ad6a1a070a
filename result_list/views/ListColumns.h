// The list's columns without a display: their definitions in the string
// table ("title,width,align" from id 10001 up to the first id without a
// text) and their widths and order in the module ini (section ViewColumns).
#pragma once

#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::list {

struct ColumnDefinition {
  CString header;
  int width = 50;
  int format = 0;  // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
};

// An empty or zero width means 50; "RIGHT" and "CENTER" align, anything
// else is left.
ColumnDefinition ParseColumnDefinition(const CString& text);
std::vector<ColumnDefinition> LoadColumnDefinitions(UINT firstId);

struct ColumnLayout {
  std::vector<int> widths;  // -1: the definition's width stays
  std::vector<int> order;   // column at each position, from the left
  bool applyOrder = false;  // only when every column had a stored width
};

// The stored layout of count columns. A stored width ends the reading when
// it is missing for a column after the first, and the order is then not
// applied; a position outside the columns is ignored, and an order that
// puts two columns at one position is not applied.
ColumnLayout ReadColumnLayout(const char* ini, int count);
// widths and positions by column.
void WriteColumnLayout(const char* ini, const std::vector<int>& widths, const std::vector<int>& positions);

}  // namespace orv::list
