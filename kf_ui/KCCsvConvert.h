// CKCCsvConvert: the CSV file of one HC-83 result (see KFCsvConvert.h).
#pragma once

#include "KCCsvParameter.h"
#include "KFCsvConvert.h"

class CTdocHC83TitrData;

class CKCCsvConvert : public orv::kf::CsvConvert {
 public:
  static int CreateCSVFile(const char* csvPath, CTdocHC83TitrData* record, CKCCsvParameter* settings,
                           const char* documentPath);
};
