// What the engines of the card importers (PT and KF families) share behind
// their fronts: GetTitrDataDirInfo's count and the course of ConvertTitrData
// over a run: position, read, map, name, the search for a document imported
// before with the overwrite question, write. An engine supplies the card's
// listing and the steps that depend on its card and record.
#pragma once

#include "ImportRun.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "OverwriteQuestion.h"

namespace orv {

class CardImportEngine : public ImportListing {
 public:
  // ReadResult's answer for a result file newer than the importer can read.
  static constexpr int kReadTooNew = -5;

  CardImportEngine() = default;
  ~CardImportEngine() override;
  CardImportEngine(const CardImportEngine&) = delete;
  CardImportEngine& operator=(const CardImportEngine&) = delete;

  // GetTitrDataDirInfo: lists the card under root and keeps the number of
  // its results, which GetTotal answers until the next count.
  void CountResults(const char* root);
  short GetTotal() const { return m_nTotal; }

  // ConvertTitrData of a front: the next result of the run into a document
  // in outputFolder; answers IMPORT_*. newerData becomes 1 when the result
  // file is newer than the importer can read.
  short ConvertTitrData(ImportRun& run, int& newerData, const char* root,
                        const CString& outputFolder);

 protected:
  // Reads result file of the run's position: 0 read, kReadTooNew, anything
  // else unreadable.
  virtual int ReadResult(short folder, short file) = 0;
  // Maps the result onto the engine's record; false when the result cannot
  // be converted (nothing is written).
  virtual bool MapResult() = 0;
  virtual CString MakeDocumentName() = 0;
  // The document's extension, how a document imported before is found and
  // whether overwriting keeps that document's name; folder and name are
  // filled in by ConvertTitrData.
  virtual ImportTarget DocumentRule() = 0;
  virtual OverwriteQuestion MakeQuestion() = 0;
  // 0 written, -1 the document cannot be created or stored.
  virtual int WriteDocument(const char* path) = 0;

 private:
  short m_nTotal = 0;
};

// The overwrite question in the words of the library whose module state is
// in force: the titration date as its string 5002 formats it, its caption
// format string 6001.
OverwriteQuestion LibraryOverwriteQuestion(const char* model, const CString& sampleName,
                                           const CString& sampleID, const COleDateTime& titrDate);

}  // namespace orv
