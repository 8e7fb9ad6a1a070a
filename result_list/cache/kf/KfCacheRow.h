// One row of the KF cache table as an HC-83 (.tdc) or HV-83 (.tdv) document
// gives it, and the INSERT statement of each model.
#pragma once

#include "CacheSql.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "QVariant.h"

namespace orv::cache {

struct KfRowValues {
  CString machineName;
  COleDateTime titrStartTime;
  CString loginName;
  CString path;  // the document
  CString methodName;
  int comPort = 0;
  int measContents = 0;
  int hiSampleNo = 0;
  int loSampleNo = 0;
  CString sampleName;
  CString lotNo;
  CString moisture;        // the number, for sorting
  CString strMoisture;     // the record's formatted text
  CString calcResult;      // formatted; hyphens for a result in error
  COleDateTime measTime;   // the time of day
  CString drift;           // the number
  CString strDrift;        // formatted
  CString titrationVolume; // HV-83
  CString doseVolume;      // HV-83
  CString factor;          // HC-83
  CString sampleSize;      // net weight, formatted
};

extern const char* const kHC83InsertHead;
extern const char* const kHV83InsertHead;

// The texts are cut to their columns through CResultCacheRecord's setters;
// the machine name to its 8 bytes without splitting a double-byte character.
CString BuildHC83InsertStatement(const KfRowValues& row);
CString BuildHV83InsertStatement(const KfRowValues& row);
// Their values, in order.
void HC83InsertValues(const KfRowValues& row, InsertValues& values);
void HV83InsertValues(const KfRowValues& row, InsertValues& values);

// The values both KF records give alike. Written over the records' getters
// so that it serves the record classes as they are built.
template <class Record>
KfRowValues KfRowFromRecord(const Record& record, const char* path, int moistureDigits) {
  KfRowValues row;
  row.machineName = record.GetUnitModel();
  row.titrStartTime = record.GetTitrDate();
  row.loginName = record.GetEditInfoEditOprator();
  row.path = path;
  row.methodName = record.GetMethodName();
  row.comPort = record.GetConnectCh();
  row.measContents = record.GetCalcParaMeasContents();
  row.hiSampleNo = record.GetSampleHighSampleNo();
  row.loSampleNo = record.GetSampleLowSampleNo();
  row.sampleName = record.GetSampleName();
  row.lotNo = record.GetSampleID();
  row.moisture = CQVariant::DoubleToStr(record.GetMoisture(), moistureDigits, 0);
  row.strMoisture = record.GetFormattedMoisture();
  row.calcResult = record.GetFormattedCalcResult();
  row.measTime = record.GetMeasTime();
  row.drift = CQVariant::DoubleToStr(record.GetDrift(), 2, 0);
  row.strDrift = record.GetFormattedDrift();
  row.sampleSize = record.GetFormattedSampleNetWeight();
  return row;
}

template <class HC83Record>
KfRowValues KfRowFromHC83(const HC83Record& record, const char* path) {
  KfRowValues row = KfRowFromRecord(record, path, 1);
  row.factor = record.GetFormattedFactor();
  return row;
}

template <class HV83Record>
KfRowValues KfRowFromHV83(const HV83Record& record, const char* path) {
  KfRowValues row = KfRowFromRecord(record, path, 4);
  row.titrationVolume = record.GetFormattedTitrationVolume();
  row.doseVolume = record.GetFormattedDoseVolume();
  return row;
}

}  // namespace orv::cache
