// What the KF analysis programs decide without a window: whether a path and
// a file are a document of the program's record, the data-point count held
// to what the record can hold, the rows of the data list, the block
// switches of the printed report and its page count.
#pragma once

#include "ModuleState.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

namespace orv::kf {

// The answer of a document probe.
enum class DocumentProbe {
  kReadable,    // the record's own tag with a version it reads
  kCannotOpen,  // missing or held by another program
  kForeign,     // another extension, tag or version, or too short a file
};
// extension: the program's own (".tdv" or ".tdc", in any letter case);
// className: the record's tag.
DocumentProbe ProbeDocument(const char* path, const char* extension, const char* className);

// The data-point count of a record held to 0..512.
int HeldPointCount(int count);
// Rows of the data list: point 0 is never listed, so n points give n - 1
// rows (none for a count of 1 or less).
int DataListRowCount(int count);

// The block switches of layout 1 from section RecalMode of the module ini:
// Print1ResultResultBlock (default 1) and Print1ResultDataListBlock
// (default 0). The count and the pages built both follow them.
struct PrintSwitches {
  int resultBlock = 1;
  int dataListBlock = 0;
};
PrintSwitches ReadPrintSwitches(const CString& iniPath);

}  // namespace orv::kf
