#include "KfCacheRow.h"

#include "CacheSql.h"
#include "QFile.h"
#include "ResultCacheRecord.h"

namespace orv::cache {
namespace {

// The record that holds the cut texts on their way into the statement. Every
// text is cut to its column at a character boundary before the record's own
// byte cut could split a double-byte character.
CResultCacheRecord CutTexts(const KfRowValues& row) {
  const char* path = row.path;
  auto cut = [path](const CString& text, int width, const char* column) {
    return CutToColumn(text, width, column, path);
  };
  CResultCacheRecord record;
  record.SetLoginName(cut(row.loginName, 30, "LoginName"));
  const CString folder = CQFile::GetFolderFromPath(row.path);
  record.SetResultFilename(cut(DocumentName(row.path, folder), 255, "ResultFilename"));
  record.SetResultFilepath(cut(folder, 255, "ResultFilepath"));
  record.SetMethodName(cut(row.methodName, 255, "MethodName"));
  record.SetSampleName(cut(row.sampleName, 40, "SampleName"));
  record.SetLotNo(cut(row.lotNo, 20, "LotNo"));
  // An over-long model text would cost the whole row.
  record.MachineName = cut(row.machineName, 8, "MachineName");
  record.StrMoisture = cut(row.strMoisture, 20, "StrMoisture");
  record.StrCalcResult = cut(row.calcResult, 20, "StrCalcResult");
  record.StrDrift = cut(row.strDrift, 20, "StrDrift");
  record.StrTitrBurVol = cut(row.titrationVolume, 20, "StrTitrBurVol");
  record.StrDoseBurVol = cut(row.doseVolume, 20, "StrDoseBurVol");
  record.StrFactor = cut(row.factor, 20, "StrFactor");
  record.StrSampleSize = cut(row.sampleSize, 20, "StrSampleSize");
  return record;
}

// The values up to StrDrift.
void CommonValues(const KfRowValues& row, const CResultCacheRecord& cut, InsertValues& values) {
  values.Clear();
  values.AddText(cut.MachineName);
  values.AddStartTime(row.titrStartTime);
  values.AddText(cut.GetLoginName());
  values.AddText(cut.GetResultFilename());
  values.AddText(cut.GetResultFilepath());
  values.AddText(cut.GetMethodName());
  values.AddInteger(row.comPort);
  values.AddInteger(row.measContents);
  values.AddInteger(row.hiSampleNo);
  values.AddInteger(row.loSampleNo);
  values.AddText(cut.GetSampleName());
  values.AddText(cut.GetLotNo());
  values.AddLiteral(NumberOrNull(row.moisture));
  values.AddText(cut.StrMoisture);
  values.AddLiteral(NumberOrNull(row.calcResult));
  values.AddText(cut.StrCalcResult);
  values.AddMeasTime(row.measTime);
  values.AddLiteral(NumberOrNull(row.drift));
  values.AddText(cut.StrDrift);
}

void AddSampleSize(const KfRowValues& row, const CResultCacheRecord& cut, InsertValues& values) {
  values.AddLiteral(NumberOrNull(row.sampleSize));
  values.AddText(cut.StrSampleSize);
}

}  // namespace

const char* const kHC83InsertHead =
    "INSERT INTO tblKFResultCache(MachineName, TitrStartTime, LoginName, ResultFilename, "
    "ResultFilepath, MethodName, ComPort, MeasContents, HiSampleNo, LoSampleNo, SampleName, LotNo, "
    "Moisture, StrMoisture, CalcResult, StrCalcResult, MeasTime, Drift, StrDrift, Factor, StrFactor, "
    "SampleSize, StrSampleSize ) VALUES (";

const char* const kHV83InsertHead =
    "INSERT INTO tblKFResultCache(MachineName, TitrStartTime, LoginName, ResultFilename, "
    "ResultFilepath, MethodName, ComPort, MeasContents, HiSampleNo, LoSampleNo, SampleName, LotNo, "
    "Moisture, StrMoisture, CalcResult, StrCalcResult, MeasTime, Drift, StrDrift, TitrBurVol, "
    "StrTitrBurVol, DoseBurVol, StrDoseBurVol, SampleSize, StrSampleSize ) VALUES (";

void HC83InsertValues(const KfRowValues& row, InsertValues& values) {
  const CResultCacheRecord cut = CutTexts(row);
  CommonValues(row, cut, values);
  values.AddLiteral(NumberOrNull(row.factor));
  values.AddText(cut.StrFactor);
  AddSampleSize(row, cut, values);
}

void HV83InsertValues(const KfRowValues& row, InsertValues& values) {
  const CResultCacheRecord cut = CutTexts(row);
  CommonValues(row, cut, values);
  values.AddLiteral(NumberOrNull(row.titrationVolume));
  values.AddText(cut.StrTitrBurVol);
  values.AddLiteral(NumberOrNull(row.doseVolume));
  values.AddText(cut.StrDoseBurVol);
  AddSampleSize(row, cut, values);
}

CString BuildHC83InsertStatement(const KfRowValues& row) {
  InsertValues values;
  HC83InsertValues(row, values);
  return values.Statement(kHC83InsertHead);
}

CString BuildHV83InsertStatement(const KfRowValues& row) {
  InsertValues values;
  HV83InsertValues(row, values);
  return values.Statement(kHV83InsertHead);
}

}  // namespace orv::cache
