// What the PT analysis program decides, without a window: which record a
// path opens and whether a file carries a document of that record, where the
// program keeps its settings, the toolbar modes and their check marks, the
// pane sizes of View All, and the version texts of the About box.
#pragma once

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::pt {

// The current record: 0 the PT-83 record (also PT-42 results), 1 the PT-95
// record.
constexpr int kTitrDataPT83 = 0;
constexpr int kTitrDataPT95 = 1;

// 1 when the path's last five characters are ".tda7" exactly (letter case
// counts), else 0.
int TitrDataKindFromPath(const char* path);

// The first two texts of a document: the class tag and its version.
struct DocumentHeader {
  CString tag;
  CString version;
};
// 1 when read; 0 when the file ends (or is damaged) before the two texts;
// -1 when it cannot be opened.
int ReadDocumentHeader(const char* path, DocumentHeader& header);
// Whether the record of kind reads a document with this header: its own
// class tag with a version it knows. The record reads nothing at all of any
// other file, and answers it as read.
bool IsReadableHeader(int kind, const DocumentHeader& header);

// The program's module ini (the program path with ".ini"). Tests point the
// program at a file of their own.
CString ProgramIniPath();
void SetProgramIniPath(const char* path);

// Toolbar modes of ViewSetting/ToolbarDisp.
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

}  // namespace orv::pt
