// The importer of PT-95 results: the PDF reports the titrator writes into the
// folder "PT-95" of its memory card, each carrying one result in comment
// lines. A caller constructs one object for an import, lists the card
// (GetTitrDataDirInfo), reads the count, then calls ConvertTitrData until it
// answers 3. Each call converts the next report into a .tda7 document in the
// output folder; a result whose document exists already is written only
// after the overwrite question.
//
// Answers of ConvertTitrData (orv::IMPORT_*): 0 written; 1 the file does not
// open or is no PT-95 result file (nothing written; the next call takes the
// next file); 2 nothing written (the user keeps the existing document, or
// the document could not be created or stored); 3 the user cancelled the
// question (the run stays where it is) or the run has passed its last file
// (the next call starts a new run). ConvertTitrData lists the card that the
// last GetTitrDataDirInfo named; its own root argument is not used.
#pragma once

#include "ImportRun.h"
#include "OrvString.h"

class CImpPT95Ext {
 public:
  CImpPT95Ext();
  CImpPT95Ext(const CImpPT95Ext&) = default;
  CImpPT95Ext& operator=(const CImpPT95Ext&) = default;
  virtual ~CImpPT95Ext();

  // Lists the result files on the card below root (the drive the user
  // picked) and keeps root for the runs.
  void GetTitrDataDirInfo(const char* root);
  // The number of result files the last GetTitrDataDirInfo of the process
  // found.
  short GetTitrDataCount();
  short ConvertTitrData(const char* root, CString outputFolder);

 private:
  // The run's position is its file.
  orv::ImportRun m_run;

 public:
  // Every version of the result files is read: it stays 0.
  int m_bNewerData;
};
