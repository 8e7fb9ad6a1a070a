// The importer of PT-83 results from a DPU-83 control unit's memory card.
// A caller constructs one object for an import, lists the card
// (GetTitrDataDirInfo), reads the count, then calls ConvertTitrData until it
// answers 3 or m_bNewerData reads 1 after a call. Each call converts the next
// result into a .tda document in the output folder; a result whose document
// was imported before is written only after the overwrite question.
//
// Answers of ConvertTitrData (orv::IMPORT_*): 0 written; 1 the result cannot
// be read (nothing written; the next call takes the next result); 2 nothing
// written (the user keeps the document imported before, or the document
// could not be created or stored); 3 the user cancelled the question (the
// run stays where it is) or the run has passed its last result (the next
// call starts a new run).
#pragma once

#include "ImportRun.h"
#include "OrvString.h"

class CImpDPUPT83Ext {
 public:
  CImpDPUPT83Ext();
  CImpDPUPT83Ext(const CImpDPUPT83Ext&) = default;
  CImpDPUPT83Ext& operator=(const CImpDPUPT83Ext&) = default;
  virtual ~CImpDPUPT83Ext();

  // Lists the results on the card below root (the drive the user picked).
  void GetTitrDataDirInfo(const char* root);
  // The number of results the last GetTitrDataDirInfo of the process found.
  short GetTitrDataCount();
  short ConvertTitrData(const char* root, CString outputFolder);

 private:
  orv::ImportRun m_run;

 public:
  // 1 once a result file was newer than the importer can read.
  int m_bNewerData;
};
