// The importer of a PT-42 titrator's results from its memory card. A caller
// constructs one object for an import, lists the card (GetTitrDataDirInfo),
// reads the count, then calls ConvertTitrData until it answers 3 or
// m_bNewerData reads 1 after a call. Each call converts the next result file
// into a .tda document in the output folder; a result whose document was
// imported before is written only after the overwrite question.
//
// Answers of ConvertTitrData (orv::IMPORT_*): 0 written; 1 the result file
// cannot be read (nothing written; the next call takes the next file); 2
// nothing written (a file that does not hold exactly one record, a result
// of titration kind 4, the user keeps the document imported before, or the
// document could not be created or stored); 3 the user cancelled the
// question (the run stays where it is) or the run has passed its last file
// (the next call starts a new run).
#pragma once

#include "ImportRun.h"
#include "OrvString.h"

class CImpPT42Ext {
 public:
  CImpPT42Ext();
  CImpPT42Ext(const CImpPT42Ext&) = default;
  CImpPT42Ext& operator=(const CImpPT42Ext&) = default;
  virtual ~CImpPT42Ext();

  // Lists the result files on the card below root (the drive the user
  // picked) and keeps root for the runs.
  void GetTitrDataDirInfo(const char* root);
  // The number of result files the last GetTitrDataDirInfo of the process
  // found.
  short GetTitrDataCount();
  // root is not used: a run reads the card that GetTitrDataDirInfo listed.
  short ConvertTitrData(const char* root, CString outputFolder);

 private:
  orv::ImportRun m_run;

 public:
  // 1 once a result file was newer than the importer can read.
  int m_bNewerData;
};
