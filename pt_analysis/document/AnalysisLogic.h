// What the PT analysis program decides, without a window: which record a
// path opens and whether a file carries a document of that record. The rest
// (settings, toolbar modes, View All, About texts) is the shell's.
#pragma once

#include "AnalysisShell.h"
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

// The shell's header probe and settings, under the names the program uses.
using shell::DocumentHeader;
using shell::ReadDocumentHeader;
// Whether the record of kind reads a document with this header: its own
// class tag with a version it knows. The record reads nothing at all of any
// other file, and answers it as read.
bool IsReadableHeader(int kind, const DocumentHeader& header);

using shell::CheckToolbarMode;
using shell::FileVersionText;
using shell::kToolbarNone;
using shell::kToolbarSmall;
using shell::kToolbarStandard;
using shell::ProgramIniPath;
using shell::SetProgramIniPath;
using shell::SuiteVersionText;
using shell::ToolbarChecks;
using shell::ToolbarCommandForMode;
using shell::ViewAllSize;

}  // namespace orv::pt
