#include "FileNameCheck.h"

#include "QFile.h"

namespace orv {

FileNameCheck CheckFileName(const char* name, const char* extension, const char* folder) {
  FileNameCheck check;
  const CString typed(name);
  if (typed.IsEmpty()) {
    check.problem = FileNameProblem::Empty;
    return check;
  }
  if (!CQFile::IsCorrectFilename(typed)) {
    check.problem = FileNameProblem::ForbiddenCharacter;
    return check;
  }
  const CString expected(extension);
  CString shortExt = CQFile::GetFileShortExt(typed);
  shortExt.MakeLower();
  check.completedName = shortExt == expected ? typed : typed + "." + expected;
  if (CQFile::IsExist(CQFile::BuildFilePath(folder, check.completedName))) check.problem = FileNameProblem::Exists;
  return check;
}

}  // namespace orv
