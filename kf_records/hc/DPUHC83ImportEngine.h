// The engine behind CImpDPUHC83Ext: one object for the process, shared by
// every importer object. It reads the HC83 folder of a control unit's memory
// card into the HC-83 native record, maps the result onto the HC-83 record
// and writes it as a .tdc document.
#pragma once

#include "DPUHC83ResultRecord.h"
#include "ImpDPUHC83.h"
#include "KFImportEngine.h"
#include "TdocHC83TitrData.h"

namespace orv::hc83 {

struct ImportTraits {
  using Native = CDPUHC83ResultRecord;
  using Document = CTdocHC83TitrData;
  static ModuleState& State() { return ImpDpuHc83ModuleState(); }
  static const DPUTextTableData& TextTable() { return DPUHC83InstrumentTextTable(); }
  static constexpr const char* kUnitFolder = "HC83";
  static constexpr const char* kModelText = "HC-83   ";
  static constexpr const char* kModelWord = "HC83";
  static constexpr const char* kModel = "HC-83";
  static constexpr const char* kExtension = ".tdc";
};

}  // namespace orv::hc83

extern template class orv::kf::ImportEngine<orv::hc83::ImportTraits>;

class CDPUHC83ImportEngine : public orv::kf::ImportEngine<orv::hc83::ImportTraits> {
 public:
  // Copies the native result onto the document record (DPUHC83ResultMapping.cpp).
  void MapNativeResult();

 protected:
  bool MapResult() override {
    MapNativeResult();
    return true;
  }
};

// The library's one engine.
CDPUHC83ImportEngine& DPUHC83ImportEngine();
