// What the result list's printing decides without a display or a printer:
// the layout a stored value prints as, the page count of a print, the
// record a row's document needs, the printed list columns and their
// geometry, the print settings kept in the module ini, the printer's
// orientation, and the print layout dialog's enabling, picture and check.
#pragma once

#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::list {

// Layouts: the list itself, one result a page (type 1), two and four
// results a page, PT one result a page (type 2).
constexpr int kLayoutList = 0;
constexpr int kLayoutOne = 1;
constexpr int kLayoutTwo = 2;
constexpr int kLayoutFour = 3;
constexpr int kLayoutOneType2 = 4;

// A stored layout outside those of the build prints as the list.
int EffectiveLayout(int stored, bool kf);
// Layout 1 and PT layout 4 print portrait, the list landscape.
bool PrintsPortrait(int stored, bool kf);

constexpr int kListRowsPerPage = 35;
// The pages of a print: for layouts 1 and 4 the sum of the builder's
// counts, else from the printable rows (the list: the printed rows).
int PrintPageCount(int layout, int printable, int layout1PageSum);

// Sections and keys of the module ini.
inline constexpr const char* kPrintSection = "Print";
inline constexpr const char* kBlockSection = "Print-1Result";

// The stored layout and block switches.
struct PrintSettings {
  int layout = 0;
  int result1 = 1;
  int calc1 = 0;      // PT only
  int dataList1 = 0;  // PT 0, KF 1
  int epInfo1 = 0;    // PT only
  int result2 = 1;    // PT only (layout 4)
  int dataList2 = 0;  // PT only
  int epInfo2 = 0;    // PT only
};
PrintSettings ReadPrintSettings(const char* ini, bool kf);
// The KF build writes only its layout and two switches.
void WritePrintSettings(const char* ini, const PrintSettings& settings, bool kf);

// The record a row's document opens as; None leaves the row out of the
// print. PT: ".tda7" at the end (exactly) is PT-95, any other PT-83. KF:
// the extension without case, "tdc" HC-83, "tdv" HV-83.
enum class RecordKind { None, PT83, PT95, HV83, HC83 };
RecordKind RecordKindOfPath(const CString& path, bool kf);

// --- List pages ------------------------------------------------------------------

// A column as the list shows it: its index, its place from the left and
// its width in pixels.
struct ScreenColumn {
  int column = 0;
  int position = 0;
  int width = 0;
};
// A column as a list page prints it, in 0.1 mm.
struct PrintedColumn {
  int column = 0;
  int x = 0;
  int width = 0;
};

constexpr int kListFirstColumnX = 100;
constexpr int kListRightLimit = 2380;
// Pixels x 2.6 + 0.5 cut to a whole number, + 20.
int PrintedColumnWidth(int pixels);
// The columns in display order from x = 100, up to the first that would
// pass 2380 (that one and every later one left out).
std::vector<PrintedColumn> PrintedColumns(std::vector<ScreenColumn> columns);

// Top and bottom of line L of a list page (L from 0 to 34).
constexpr int ListLineTop(int line) { return 40 * line + 120; }
constexpr int ListLineBottom(int line) { return 40 * line + 160; }

// --- Print layout dialog -------------------------------------------------------

// Bitmaps of the layout pictures.
constexpr UINT IDB_LAYOUT_ONE = 143;
constexpr UINT IDB_LAYOUT_LIST = 144;
constexpr UINT IDB_LAYOUT_FOUR = 145;
constexpr UINT IDB_LAYOUT_TWO = 146;
constexpr UINT IDB_LAYOUT_ONE_TYPE2 = 151;

// The type-1 block checks are enabled with layout 1, the type-2 ones with
// layout 4 (PT).
bool Type1BlocksEnabled(int layout);
bool Type2BlocksEnabled(int layout);
// The picture of a chosen layout; 0 when the layout is none of the radio
// group's (the picture then stays as it is).
UINT LayoutPicture(int layout, bool kf);
// OK is refused while the chosen one-result layout has no block switched on.
bool LayoutHasBlock(const PrintSettings& settings, bool kf);

}  // namespace orv::list
