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
  record.SetResultFilename(cut(CQFile::GetFilenameFromPath(row.path), 255, "ResultFilename"));
  record.SetResultFilepath(cut(CQFile::GetFolderFromPath(row.path), 255, "ResultFilepath"));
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
std::vector<CString> CommonValues(const KfRowValues& row, const CResultCacheRecord& cut) {
  std::vector<CString> values;
  values.reserve(25);
  auto text = [&](const CString& value) { values.push_back(QuotedText(value)); };
  auto number = [&](int value) { values.push_back(CQVariant::IntToStr(value)); };
  text(cut.MachineName);
  values.push_back(StartTimeValue(row.titrStartTime));
  text(cut.GetLoginName());
  text(cut.GetResultFilename());
  text(cut.GetResultFilepath());
  text(cut.GetMethodName());
  number(row.comPort);
  number(row.measContents);
  number(row.hiSampleNo);
  number(row.loSampleNo);
  text(cut.GetSampleName());
  text(cut.GetLotNo());
  values.push_back(NumberOrNull(row.moisture));
  text(cut.StrMoisture);
  values.push_back(NumberOrNull(row.calcResult));
  text(cut.StrCalcResult);
  values.push_back(MeasTimeValue(row.measTime));
  values.push_back(NumberOrNull(row.drift));
  text(cut.StrDrift);
  return values;
}

void AddSampleSize(std::vector<CString>& values, const KfRowValues& row, const CResultCacheRecord& cut) {
  values.push_back(NumberOrNull(row.sampleSize));
  values.push_back(QuotedText(cut.StrSampleSize));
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

std::vector<CString> HC83InsertValues(const KfRowValues& row) {
  const CResultCacheRecord cut = CutTexts(row);
  std::vector<CString> values = CommonValues(row, cut);
  values.push_back(NumberOrNull(row.factor));
  values.push_back(QuotedText(cut.StrFactor));
  AddSampleSize(values, row, cut);
  return values;
}

std::vector<CString> HV83InsertValues(const KfRowValues& row) {
  const CResultCacheRecord cut = CutTexts(row);
  std::vector<CString> values = CommonValues(row, cut);
  values.push_back(NumberOrNull(row.titrationVolume));
  values.push_back(QuotedText(cut.StrTitrBurVol));
  values.push_back(NumberOrNull(row.doseVolume));
  values.push_back(QuotedText(cut.StrDoseBurVol));
  AddSampleSize(values, row, cut);
  return values;
}

CString BuildHC83InsertStatement(const KfRowValues& row) {
  return InsertStatement(kHC83InsertHead, HC83InsertValues(row));
}

CString BuildHV83InsertStatement(const KfRowValues& row) {
  return InsertStatement(kHV83InsertHead, HV83InsertValues(row));
}

}  // namespace orv::cache
