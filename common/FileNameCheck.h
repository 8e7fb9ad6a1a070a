// The checks of a file name that the user types for a new file: the name
// must not be empty, must not hold a character that a file name cannot hold,
// gets the expected extension, and must not name a file that exists in the
// target folder. The families' file-name dialogs run them on OK and show
// their own message for each refusal.
#pragma once

#include "OrvString.h"

namespace orv {

enum class FileNameProblem {
  None,
  Empty,                // no characters at all (blanks count as characters)
  ForbiddenCharacter,   // one of \ / : , ; * ? " < > |
  Exists,               // the completed name exists in the folder
};

struct FileNameCheck {
  FileNameProblem problem = FileNameProblem::None;
  // The name with the extension added where it lacked it; set also when the
  // file exists.
  CString completedName;
};

// extension: lower case, without the dot. The name keeps its own extension
// when that is the expected one in any letter case (the short extension:
// behind a dot among the last four characters, a dot in the first position
// not counting); otherwise "." and the extension are appended. An empty
// folder checks the bare name, relative to the current folder.
FileNameCheck CheckFileName(const char* name, const char* extension, const char* folder);

}  // namespace orv
