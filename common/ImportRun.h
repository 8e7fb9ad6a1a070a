// What every importer of an instrument's memory card shares (PT and KF
// families): the answers of ConvertTitrData, the state of a conversion run
// and its walk over the card's results, the document name and path, the
// search for a document imported before with the overwrite question, and
// the crash-safe write of the document.
#pragma once

#include <functional>

#include "OleDateTime.h"
#include "OrvString.h"
#include "OverwriteQuestion.h"

namespace orv {

// Answers of ConvertTitrData.
enum : short {
  IMPORT_WRITTEN = 0,      // the result was written as a document
  IMPORT_UNREADABLE = 1,   // the result cannot be read; nothing was written
  IMPORT_NOT_WRITTEN = 2,  // nothing was written (the document imported before is kept ...)
  IMPORT_ENDED = 3,        // the user cancelled, or the run has passed its last result
};

// One conversion run, kept by the importer object between its calls.
struct ImportRun {
  int running = 0;    // 1 while a run is under way
  short folder = 0;   // current folder of the card's listing
  short file = 0;     // current result within that folder
  CString path;       // document of the current result
  int overwrite = 0;  // the run's last answer: 0 keep the document imported before, 1 overwrite
  int allFiles = 0;   // 1: that answer holds for the rest of the run without asking
};

// The results of a card as a run walks them: folders, each listing its
// results. A card with one plain list of results presents it as one folder.
class ImportListing {
 public:
  virtual ~ImportListing() = default;
  // Lists the folders afresh, under root.
  virtual void ScanListing(const char* root) = 0;
  virtual short GetFolderCount() const = 0;
  // Reads the listing of one folder; GetFileCount then counts its results.
  virtual void ScanFolder(short folder) = 0;
  virtual short GetFileCount() const = 0;
};

// Lists the card and adds up the results of its folders.
short CountImportResults(ImportListing& listing, const char* root);

enum class ImportStep {
  Result,       // the run stands on its next result
  EmptyFolder,  // the run entered a folder without results (answer 1)
  Ended,        // the run has passed its last result and is reset (answer 3)
};

// Moves the run to its next result. A run that is not under way starts at
// the first folder (listing the card under root afresh, the answer and the
// "All files" choice cleared); otherwise the next result of the folder, else
// the next folder. A folder without results stops the run there once; the
// next call moves on.
ImportStep AdvanceImportRun(ImportRun& run, ImportListing& listing, const char* root);

// modelWord, the unit serial and the titration date ("%Y%m%d%H%M%S"). The
// serial comes from the card: see ImportNamePart.
CString ImportDocumentStem(const char* modelWord, const CString& serial, const COleDateTime& date);
// Text from a card made fit for a document name that stays in its folder.
// Every character a file name may not hold (those CQFile::IsCorrectFilename
// refuses, the separators among them), every control character and every
// dot of a run of two or more becomes "_", whatever the code page. In code
// page 932 two bytes are one character only when the second is a trail
// byte; a character whose second byte is "\" becomes one "_", since path
// helpers split at that byte. Other texts stay as they are.
CString ImportNamePart(const CString& text);

// Where and how a result's document goes.
struct ImportTarget {
  CString folder;     // the output folder
  CString name;       // the document's name without its extension
  CString extension;  // ".tda" ...
  // A document imported before: any file of the folder whose name begins
  // with the name and ends with the extension (true), or the very file.
  bool anyInfix = true;
  // Overwriting replaces that document under its own name (else the new
  // document gets its own name).
  bool replaceFound = true;
};

// The folder, a separator unless it ends with one, the name and extension.
CString ImportDocumentPath(const ImportTarget& target);
// The name of the document imported before (the first in name order, letter
// case ignored as the card's file system does), empty when there is none.
// Only files count, not folders.
CString FindImportedDocument(const ImportTarget& target);

// Places the mapped result: the run's document path; when a document was
// imported before, the overwrite question (unless the run's "All files"
// holds; the question is preset to the run's last answer) and the run keeps
// the answer; then write (0 written, anything else failed). Answers
// IMPORT_WRITTEN, IMPORT_NOT_WRITTEN when the document imported before is
// kept or the write failed, IMPORT_ENDED when the question was cancelled.
short PlaceImportedDocument(ImportRun& run, const ImportTarget& target,
                            const std::function<OverwriteQuestion()>& question,
                            const std::function<int(const char* path)>& write);

// Runs a record's own save on path (0 when saved): 0 written, -1 when the
// document cannot be created or its store fails, also by a file or archive
// exception. The save must be crash-safe (a temporary file renamed over the
// document once complete), so a failure leaves no part of a new document and
// a replaced document unchanged.
int WriteImportedDocument(const std::function<int(const char* path)>& save, const char* path);

}  // namespace orv
