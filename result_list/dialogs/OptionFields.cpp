#include "OptionFields.h"

#include <sys/stat.h>

#include "MessageBox.h"
#include "PrivateProfile.h"
#include "QFile.h"

namespace orv::list {

void WriteDataFolder(const char* ini, const char* folder) { CPrivateProfile(ini, 0).Set("Option", "MeasDataFolder", folder); }

bool IsFolder(const char* path) {
  struct stat st {};
  return path && *path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

FolderCreation CreateFolderAsked(const CString& folder) {
  if (IsFolder(folder)) return FolderCreation::Existing;
  CString format, question;
  format.LoadString(IDS_MAKE_FOLDER_QUESTION);
  question.Format(format, folder.GetString());
  if (orv::FileNameMessageBox(question, {folder}, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return FolderCreation::Declined;
  if (!folder.IsEmpty() && CQFile::CreateDirectories(folder) && IsFolder(folder)) return FolderCreation::Created;
  AfxMessageBox(IDS_FOLDER_NOT_CREATED, MB_OK | MB_ICONSTOP);
  return FolderCreation::Failed;
}

bool AcceptDataFolder(const CString& folder) {
  if (IsFolder(folder)) return true;
  AfxMessageBox(IDS_FOLDER_NOT_FOUND, MB_OK | MB_ICONSTOP);
  return false;
}

}  // namespace orv::list
