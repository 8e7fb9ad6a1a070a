// What the engines of the PT importers (DPU-83, PT-42, PT-95) share behind
// their fronts: GetTitrDataDirInfo's count and the course of ConvertTitrData
// over a run: position, read, map, name, the search for a document imported
// before with the overwrite question, write. An engine supplies the card's
// listing and the steps that depend on its card and record.
#pragma once

#include "ImportRun.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "OverwriteQuestion.h"

class CPTImportEngine : public orv::ImportListing {
 public:
  // ReadResult's answer for a result file newer than the importer can read.
  static constexpr int kReadTooNew = -5;

  CPTImportEngine() = default;
  ~CPTImportEngine() override;
  CPTImportEngine(const CPTImportEngine&) = delete;
  CPTImportEngine& operator=(const CPTImportEngine&) = delete;

  // GetTitrDataDirInfo: lists the card under root and keeps the number of
  // its results, which GetTotal answers until the next count.
  void CountResults(const char* root);
  short GetTotal() const { return m_nTotal; }

  // ConvertTitrData of a front: the next result of the run into a document
  // in outputFolder; answers orv::IMPORT_*. newerData becomes 1 when the
  // result file is newer than the importer can read.
  short ConvertTitrData(orv::ImportRun& run, int& newerData, const char* root,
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
  virtual orv::ImportTarget DocumentRule() = 0;
  virtual orv::OverwriteQuestion MakeQuestion() = 0;
  // 0 written, -1 the document cannot be created or stored.
  virtual int WriteDocument(const char* path) = 0;

  // The question in the library's words: the titration date as string 5002
  // formats it, the caption format string 6001.
  static orv::OverwriteQuestion LibraryQuestion(const char* model, const CString& sampleName,
                                                const CString& sampleID,
                                                const COleDateTime& titrDate);

 private:
  short m_nTotal = 0;
};
