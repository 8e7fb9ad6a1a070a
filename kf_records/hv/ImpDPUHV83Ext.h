// The importer of HV-83 results from a DPU-83 control unit's memory card.
// A caller constructs one object for an import, lists the card
// (GetTitrDataDirInfo), reads the count, then calls ConvertTitrData until it
// answers 3 or NewerVersion reads 1 after a call. Each call converts the
// next result into a .tdv document in the output folder; a result whose
// document was imported before is written only after the overwrite
// question. The answers are those of orv::kf::ImporterState.
#pragma once

#include "KFImportEngine.h"
#include "OrvString.h"

class CImpDPUHV83Ext : public orv::kf::ImporterState {
 public:
  CImpDPUHV83Ext();
  CImpDPUHV83Ext(const CImpDPUHV83Ext&) = default;
  CImpDPUHV83Ext& operator=(const CImpDPUHV83Ext&) = default;
  virtual ~CImpDPUHV83Ext();

  // Lists the results on the card below root (the drive the user picked).
  void GetTitrDataDirInfo(const char* root);
  // The number of results the last GetTitrDataDirInfo of the process found.
  short GetTitrDataCount();
  short ConvertTitrData(const char* root, CString outputFolder);
};
