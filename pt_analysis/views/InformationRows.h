// What the result information pane shows, as data: the title and, row by
// row, each line with its place in the pane's grid, its label (with the id
// it came from), value and unit. The pane only draws it; tests read it
// without a window.
#pragma once

#include "AnalysisShell.h"

#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"
#include "Rect.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

namespace orv::pt {

// How a line sits in the grid of the pane (device units before scrolling).
enum class InfoLineKind {
  kHeader,      // label 20-100, value left in 160-270
  kValue,       // label 20-100, value right in 100-210, unit left in 212-332
  kFullWidth,   // one text centred in 0-330
  kBlockTitle,  // one text left in 20-332
};

struct InfoLine {
  InfoLineKind kind = InfoLineKind::kValue;
  int row = 0;        // the line spans y = 50 + 16 row to 66 + 16 row
  UINT labelId = 0;   // string of the label (or of the one text); 0: none
  CString label;      // as shown, formatted
  CString value;
  CString unit;
};

struct InformationContent {
  CString title;
  std::vector<InfoLine> lines;
  int rows = 0;  // rows used, empty rows included
  // Height of everything the pane shows: the title area and the rows.
  int TotalHeight() const { return kFirstRowTop + kRowHeight * rows; }

  static constexpr int kFirstRowTop = 50;
  static constexpr int kRowHeight = 16;
  static constexpr int kTotalWidth = 330;
};

InformationContent BuildInformation(const CTdocPT83TitrData& record);
InformationContent BuildInformation(const CTdocPT95TitrData& record);

// The rectangle of the title, and the rectangles of a line's parts.
CRect InfoTitleRect();
CRect InfoLabelRect(int row);
CRect InfoValueRect(const InfoLine& line);
CRect InfoUnitRect(int row);

}  // namespace orv::pt

namespace orv::pt {

// The fonts of the result information are the shell's.
using shell::InformationFonts;
using shell::ReadInformationFonts;

}  // namespace orv::pt
