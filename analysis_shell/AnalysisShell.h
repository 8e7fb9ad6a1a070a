// What every analysis program decides without a window: where it keeps its
// settings, whether a file starts with a document tag it reads, the toolbar
// modes and their check marks, the pane sizes of View All, the version texts
// of the About box, the views' colour mode and the information fonts.
#pragma once

#include "OrvString.h"
#include "OrvTypes.h"
#include "ProgramIni.h"

namespace orv::shell {

using orv::ProgramIniPath;
using orv::SetProgramIniPath;

// The first two texts of a document: the class tag and its version.
struct DocumentHeader {
  CString tag;
  CString version;
};
// 1 when read; 0 when the file ends (or is damaged) before the two texts;
// -1 when it cannot be opened.
int ReadDocumentHeader(const char* path, DocumentHeader& header);

// An entry of a list of 0..last in a dialog: a stored value outside it
// would leave the box empty and come back as -1, so it takes the nearest
// entry.
constexpr int HeldIndex(int value, int last) { return value < 0 ? 0 : (value > last ? last : value); }
// The last entry of the rounding lists (round off, half adjust, round up).
constexpr int kLastRoundingIndex = 2;

// Toolbar modes of the module ini.
constexpr int kToolbarNone = 0;
constexpr int kToolbarSmall = 1;
constexpr int kToolbarStandard = 2;
// The command that applies a mode: None for 0, Standard for 2, Small for
// any other value.
UINT ToolbarCommandForMode(int mode);
// The check marks of the three toolbar commands. None is checked for mode 0
// and whenever neither toolbar shows; the mode is then 0.
struct ToolbarChecks {
  bool none = false;
  bool small = false;
  bool standard = false;
  int mode = 0;
};
ToolbarChecks CheckToolbarMode(int mode, bool smallVisible, bool standardVisible);

// 60 % of a pane size, cut to whole pixels (View All).
int ViewAllSize(int clientSize);

// The About box's file-version line: "Version " when the version resource
// cannot be read, "Version <text>" when a block answers, empty when none.
CString FileVersionText(bool resourceRead, bool blockAnswered, const CString& productVersion);
// The suite-version line: "Version " and the registry's version, "x.xx"
// when it has none.
CString SuiteVersionText(const CString& registryVersion);

// The colour mode of the views: Etcetera/Graph of the module ini, 1 white
// background (the default), 0 dark.
int ReadColorMode();

// The fonts of the result information (face, size in tenths of a point):
// both from Info/DefaultFontName and Info/DefaultFontSize of the module
// ini, with the defaults of the program's string table (body 12501/12502,
// title 12503/12504).
struct InformationFonts {
  CString bodyFace;
  int bodySize = 0;
  CString titleFace;
  int titleSize = 0;
};
InformationFonts ReadInformationFonts();

// A string of the program's table.
CString LoadProgramString(UINT id);

}  // namespace orv::shell
