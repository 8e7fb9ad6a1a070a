// CKVCsvConvert: the CSV file of one HV-83 result (see KFCsvConvert.h).
#pragma once

#include "KFCsvConvert.h"
#include "KVCsvParameter.h"

class CTdocHV83TitrData;

class CKVCsvConvert : public orv::kf::CsvConvert {
 public:
  static int CreateCSVFile(const char* csvPath, CTdocHV83TitrData* record, CKVCsvParameter* settings,
                           const char* documentPath);
};
