// The engine behind CImpDPUHV83Ext: one object for the process, shared by
// every importer object. It reads the HV83 folder of a control unit's memory
// card into the HV-83 native record, maps the result onto the HV-83 record
// and writes it as a .tdv document.
#pragma once

#include "DPUHV83ResultRecord.h"
#include "ImpDPUHV83.h"
#include "KFImportEngine.h"
#include "TdocHV83TitrData.h"

namespace orv::hv83 {

struct ImportTraits {
  using Native = CDPUHV83ResultRecord;
  using Document = CTdocHV83TitrData;
  static ModuleState& State() { return ImpDpuHv83ModuleState(); }
  static const DPUTextTableData& TextTable() { return DPUHV83InstrumentTextTable(); }
  static constexpr const char* kUnitFolder = "HV83";
  static constexpr const char* kModelText = "HV-83   ";
  static constexpr const char* kModelWord = "HV83";
  static constexpr const char* kModel = "HV-83";
  static constexpr const char* kExtension = ".tdv";
};

}  // namespace orv::hv83

extern template class orv::kf::ImportEngine<orv::hv83::ImportTraits>;

class CDPUHV83ImportEngine : public orv::kf::ImportEngine<orv::hv83::ImportTraits> {
 public:
  // Copies the native result onto the document record (DPUHV83ResultMapping.cpp).
  void MapNativeResult();

 protected:
  bool MapResult() override {
    MapNativeResult();
    return true;
  }
};

// The library's one engine.
CDPUHV83ImportEngine& DPUHV83ImportEngine();
