#include "KfCacheRow.h"

#include "CacheSql.h"
#include "QFile.h"
#include "ResultCacheRecord.h"

namespace orv::cache {
namespace {

// The record that holds the cut texts on their way into the statement.
CResultCacheRecord CutTexts(const KfRowValues& row) {
  CResultCacheRecord record;
  record.SetLoginName(row.loginName);
  record.SetResultFilename(CQFile::GetFilenameFromPath(row.path));
  record.SetResultFilepath(CQFile::GetFolderFromPath(row.path));
  record.SetMethodName(row.methodName);
  record.SetSampleName(row.sampleName);
  record.SetLotNo(row.lotNo);
  // An over-long model text would cost the whole row.
  record.MachineName = CQVariant::MBLeft(row.machineName, 8);
  return record;
}

// The values up to StrDrift, each followed by ",".
CString CommonValues(const KfRowValues& row) {
  const CResultCacheRecord cut = CutTexts(row);
  auto text = [](const CString& value) { return QuotedText(value) + ","; };
  auto number = [](int value) { return CQVariant::IntToStr(value) + ","; };
  CString sql;
  sql += text(cut.MachineName);
  sql += StartTimeValue(row.titrStartTime) + ",";
  sql += text(cut.GetLoginName());
  sql += text(cut.GetResultFilename());
  sql += text(cut.GetResultFilepath());
  sql += text(cut.GetMethodName());
  sql += number(row.comPort);
  sql += number(row.measContents);
  sql += number(row.hiSampleNo);
  sql += number(row.loSampleNo);
  sql += text(cut.GetSampleName());
  sql += text(cut.GetLotNo());
  sql += NumberOrNull(row.moisture) + ",";
  sql += text(row.strMoisture);
  sql += NumberOrNull(row.calcResult) + ",";
  sql += text(row.calcResult);
  sql += MeasTimeValue(row.measTime) + ",";
  sql += NumberOrNull(row.drift) + ",";
  sql += text(row.strDrift);
  return sql;
}

CString SampleSizeValues(const KfRowValues& row) {
  return NumberOrNull(row.sampleSize) + "," + QuotedText(row.sampleSize) + ")";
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

CString BuildHC83InsertStatement(const KfRowValues& row) {
  return kHC83InsertHead + CommonValues(row) + NumberOrNull(row.factor) + "," +
         QuotedText(row.factor) + "," + SampleSizeValues(row);
}

CString BuildHV83InsertStatement(const KfRowValues& row) {
  return kHV83InsertHead + CommonValues(row) + NumberOrNull(row.titrationVolume) + "," +
         QuotedText(row.titrationVolume) + "," + NumberOrNull(row.doseVolume) + "," +
         QuotedText(row.doseVolume) + "," + SampleSizeValues(row);
}

}  // namespace orv::cache
