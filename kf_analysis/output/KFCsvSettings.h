// The CSV block selection of the KF analysis programs kept in section
// ReCalcCsv of the module ini: the delimiter and twelve block switches, one
// integer key each; a missing key keeps the settings' default.
#pragma once

#include "KCCsvParameter.h"
#include "KVCsvParameter.h"

namespace orv::kf {

void ReadCsvSettings(const char* iniPath, CKVCsvParameter& settings);
void ReadCsvSettings(const char* iniPath, CKCCsvParameter& settings);
void WriteCsvSettings(const char* iniPath, const CKVCsvParameter& settings);
void WriteCsvSettings(const char* iniPath, const CKCCsvParameter& settings);

}  // namespace orv::kf
