#include "ImportRun.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "CodePage.h"
#include "Exception.h"
#include "QFile.h"

namespace orv {

short CountImportResults(ImportListing& listing, const char* root) {
  listing.ScanListing(root);
  int total = 0;
  for (short folder = 0; folder < listing.GetFolderCount(); ++folder) {
    listing.ScanFolder(folder);
    total += std::max<short>(listing.GetFileCount(), 0);
  }
  return static_cast<short>(std::min(total, SHRT_MAX));
}

ImportStep AdvanceImportRun(ImportRun& run, ImportListing& listing, const char* root) {
  if (!run.running) {
    run.running = 1;
    run.folder = 0;
    run.file = 0;
    run.overwrite = 0;
    run.allFiles = 0;
    listing.ScanListing(root);
    listing.ScanFolder(0);
    return listing.GetFileCount() <= 0 ? ImportStep::EmptyFolder : ImportStep::Result;
  }
  ++run.file;
  if (run.file < listing.GetFileCount()) return ImportStep::Result;
  ++run.folder;
  if (run.folder >= listing.GetFolderCount()) {
    run.running = 0;
    run.folder = 0;
    run.file = 0;
    return ImportStep::Ended;
  }
  listing.ScanFolder(run.folder);
  if (listing.GetFileCount() <= 0) return ImportStep::EmptyFolder;
  run.file = 0;
  return ImportStep::Result;
}

CString ImportDocumentStem(const char* modelWord, const CString& serial, const COleDateTime& date) {
  return CString(modelWord) + ImportNamePart(serial) + date.Format("%Y%m%d%H%M%S");
}

namespace {

// The second byte of a double-byte character of code page 932.
bool IsTrailByte932(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

}  // namespace

CString ImportNamePart(const CString& text) {
  static const char kRefused[] = "\\/:,;*?\"<>|";
  std::string out = text.str();
  const UINT codePage = GetACP();
  for (std::size_t i = 0; i < out.size();) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (IsLeadByte(c, codePage) && i + 1 < out.size() &&
        IsTrailByte932(static_cast<unsigned char>(out[i + 1]))) {
      // The path helpers split at a backslash byte wherever it stands, so a
      // character whose second byte is one cannot stay.
      if (out[i + 1] == '\\') {
        out.replace(i, 2, "_");
        ++i;
      } else {
        i += 2;
      }
      continue;
    }
    if (c < 0x20 || c == 0x7F ||
        std::string_view(kRefused).find(static_cast<char>(c)) != std::string_view::npos) {
      out[i++] = '_';
      continue;
    }
    if (c == '.' && i + 1 < out.size() && out[i + 1] == '.') {
      while (i < out.size() && out[i] == '.') out[i++] = '_';
      continue;
    }
    ++i;
  }
  return CString(std::move(out));
}

CString ImportDocumentPath(const ImportTarget& target) {
  return CQFile::BuildFilePath(target.folder, target.name + target.extension);
}

CString FindImportedDocument(const ImportTarget& target) {
  if (!target.anyInfix) {
    const CString path = ImportDocumentPath(target);
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode) ? target.name + target.extension : CString();
  }
  const std::string folder = target.folder.IsEmpty() ? std::string(".") : target.folder.str();
  const int stemLength = target.name.GetLength();
  const int extLength = target.extension.GetLength();
  std::vector<std::string> found;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const CString name(entry->d_name);
      if (name.GetLength() < stemLength + extLength) continue;
      if (name.Left(stemLength).CompareNoCase(target.name) != 0) continue;
      if (name.Right(extLength).CompareNoCase(target.extension) != 0) continue;
      struct stat st {};
      const std::string path = folder + "/" + entry->d_name;
      if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(entry->d_name);
    }
    ::closedir(dir);
  }
  if (found.empty()) return CString();
  return CString(*std::min_element(found.begin(), found.end()));
}

short PlaceImportedDocument(ImportRun& run, const ImportTarget& target,
                            const std::function<OverwriteQuestion()>& question,
                            const std::function<int(const char* path)>& write) {
  run.path = ImportDocumentPath(target);
  const CString found = FindImportedDocument(target);
  if (!found.IsEmpty()) {
    if (!run.allFiles) {
      OverwriteQuestion asked = question();
      asked.overwrite = run.overwrite;
      const OverwriteAnswer answer = AskOverwrite(asked);
      if (!answer.ok) return IMPORT_ENDED;
      // Anything but a clear "overwrite" keeps the document.
      run.overwrite = answer.overwrite == 1 ? 1 : 0;
      run.allFiles = answer.allFiles ? 1 : 0;
    }
    if (run.overwrite == 0) return IMPORT_NOT_WRITTEN;
    if (target.replaceFound) run.path = CQFile::BuildFilePath(target.folder, found);
  }
  return write(run.path) == 0 ? IMPORT_WRITTEN : IMPORT_NOT_WRITTEN;
}

int WriteImportedDocument(const std::function<int(const char* path)>& save, const char* path) {
  try {
    return save(path) == 0 ? 0 : -1;
  } catch (const CException&) {
    return -1;
  }
}

}  // namespace orv
