// The importer of HC-83 results from a DPU-83 control unit's memory card.
// A caller constructs one object for an import, lists the card
// (GetTitrDataDirInfo), reads the count, then calls ConvertTitrData until it
// answers 3 or NewerVersion reads 1 after a call. Each call converts the
// next result into a .tdc document in the output folder; a result whose
// document was imported before is written only after the overwrite
// question. The answers are those of orv::kf::ImporterState.
#pragma once

#include "KFImportEngine.h"
#include "OrvString.h"

class CImpDPUHC83Ext : public orv::kf::ImporterState {
 public:
  CImpDPUHC83Ext();
  CImpDPUHC83Ext(const CImpDPUHC83Ext&) = default;
  CImpDPUHC83Ext& operator=(const CImpDPUHC83Ext&) = default;
  virtual ~CImpDPUHC83Ext();

  // Lists the results on the card below root (the drive the user picked).
  void GetTitrDataDirInfo(const char* root);
  // The number of results the last GetTitrDataDirInfo of the process found.
  short GetTitrDataCount();
  short ConvertTitrData(const char* root, CString outputFolder);
};
