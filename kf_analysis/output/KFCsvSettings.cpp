#include "KFCsvSettings.h"

#include <array>

#include "PrivateProfile.h"

namespace orv::kf {
namespace {

constexpr const char* kSection = "ReCalcCsv";

// The keys in their stored order; the model's own block (burette factors
// or reagent life) is the tenth.
struct Key {
  const char* name;
  const int& (CsvParameter::*get)() const;
  void (CsvParameter::*set)(const int&);
};
constexpr Key kModelPlace{nullptr, nullptr, nullptr};
constexpr std::array<Key, 13> kKeys = {{
    {"Delimiter", &CsvParameter::GetDelimiterCsv, &CsvParameter::SetDelimiterCsv},
    {"Date", &CsvParameter::GetDateCsv, &CsvParameter::SetDateCsv},
    {"ComPort", &CsvParameter::GetComPortCsv, &CsvParameter::SetComPortCsv},
    {"DataFile", &CsvParameter::GetDataFileCsv, &CsvParameter::SetDataFileCsv},
    {"Method", &CsvParameter::GetMethodCsv, &CsvParameter::SetMethodCsv},
    {"Time", &CsvParameter::GetTimeCsv, &CsvParameter::SetTimeCsv},
    {"Sample", &CsvParameter::GetSampleCsv, &CsvParameter::SetSampleCsv},
    {"Drift", &CsvParameter::GetDriftCsv, &CsvParameter::SetDriftCsv},
    {"Moisture", &CsvParameter::GetMoistureCsv, &CsvParameter::SetMoistureCsv},
    kModelPlace,
    {"Calc", &CsvParameter::GetCalcCsv, &CsvParameter::SetCalcCsv},
    {"Const", &CsvParameter::GetConstCsv, &CsvParameter::SetConstCsv},
    {"DataList", &CsvParameter::GetDataListCsv, &CsvParameter::SetDataListCsv},
}};

template <class Settings, class ModelGet, class ModelSet>
void Read(const char* iniPath, Settings& s, const char* modelKey, ModelGet get, ModelSet set) {
  CPrivateProfile ini(iniPath, 0);
  for (const Key& k : kKeys) {
    if (k.name) {
      (s.*k.set)(ini.Get(kSection, k.name, (s.*k.get)()));
    } else {
      (s.*set)(ini.Get(kSection, modelKey, (s.*get)()));
    }
  }
}

template <class Settings, class ModelGet>
void Write(const char* iniPath, const Settings& s, const char* modelKey, ModelGet get) {
  CPrivateProfile ini(iniPath, 0);
  for (const Key& k : kKeys) ini.Set(kSection, k.name ? k.name : modelKey, k.name ? (s.*k.get)() : (s.*get)());
}

}  // namespace

void ReadCsvSettings(const char* iniPath, CKVCsvParameter& settings) {
  Read(iniPath, settings, "RFactor", &CKVCsvParameter::GetRFactorCsv, &CKVCsvParameter::SetRFactorCsv);
}
void ReadCsvSettings(const char* iniPath, CKCCsvParameter& settings) {
  Read(iniPath, settings, "RLife", &CKCCsvParameter::GetRLifeCsv, &CKCCsvParameter::SetRLifeCsv);
}
void WriteCsvSettings(const char* iniPath, const CKVCsvParameter& settings) {
  Write(iniPath, settings, "RFactor", &CKVCsvParameter::GetRFactorCsv);
}
void WriteCsvSettings(const char* iniPath, const CKCCsvParameter& settings) {
  Write(iniPath, settings, "RLife", &CKCCsvParameter::GetRLifeCsv);
}

}  // namespace orv::kf
