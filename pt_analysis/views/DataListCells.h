// What the data list pane shows, as data: the column set a record takes
// (intersection, statistics or normal titration) and the text of each cell.
// The list asks for cells as it paints them; nothing is stored.
#pragma once

#include <vector>

#include "ListColumnDefinition.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

namespace orv::pt {

// First string id of the column set: intersection wins over statistics.
UINT DataListColumnSet(bool intersection, bool stat);
UINT DataListColumnSet(const CTdocPT83TitrData& record);
UINT DataListColumnSet(const CTdocPT95TitrData& record);

// The columns of a set from the program's string table.
std::vector<ListColumnDefinition> DataListColumns(UINT set);

// The text of cell (row, column) in the record's column set; false for a
// column outside the set. Cells of values the record does not hold (a PT-95
// record has no angle and no sub-channel value) are empty.
bool DataListCell(const CTdocPT83TitrData& record, int row, int column, CString& text);
bool DataListCell(const CTdocPT95TitrData& record, int row, int column, CString& text);

}  // namespace orv::pt
