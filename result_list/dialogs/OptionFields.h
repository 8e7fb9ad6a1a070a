// What the option dialog decides without a display: the data folder
// setting, and the rules of its Create and OK buttons with their messages.
#pragma once

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::list {

constexpr UINT IDS_DATA_FOLDER_TITLE = 4000;
constexpr UINT IDS_MAKE_FOLDER_QUESTION = 15002;
constexpr UINT IDS_FOLDER_NOT_FOUND = 21002;
constexpr UINT IDS_FOLDER_NOT_CREATED = 21003;

// The folder is read as the document's refresh reads it
// (ResultListDoc::DataFolder).
void WriteDataFolder(const char* ini, const char* folder);

// An existing folder (a file of that name is no data folder).
bool IsFolder(const char* path);

enum class FolderCreation { Existing, Declined, Created, Failed };
// "Create": an existing folder asks nothing; otherwise the question, and on
// Yes the folder with every missing folder above it (a failure told).
FolderCreation CreateFolderAsked(const CString& folder);
// OK: true for an existing folder; otherwise the message, false.
bool AcceptDataFolder(const CString& folder);

}  // namespace orv::list
