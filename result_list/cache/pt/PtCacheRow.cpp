#include "PtCacheRow.h"

#include <cmath>

#include "CacheSql.h"
#include "NumText.h"
#include "QVariant.h"
#include "TdocPT83TitrData.h"

namespace orv::cache {
namespace {

// The number of a result text; NULL for one without a number (an empty
// text, a result in error).
CString ResultNumber(const CString& text) {
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty()) return "NULL";
  const char* end = nullptr;
  const double value = orv::StrToDoubleC(trimmed, &end);
  if (!end || *end != '\0' || end == trimmed.GetString() || !std::isfinite(value)) return "NULL";
  return CString(orv::FormatC("%.15g", value));
}

}  // namespace

const char* const kPtInsertHead =
    "INSERT INTO tblResultCache(SampleName, LotNo, Status, TitrStartTime, HiSampleNo, LoSampleNo, "
    "MethodName, Result1, Result2, Result3, Result4, Result5, ResultVal1, ResultVal2, ResultVal3, "
    "ResultVal4, ResultVal5, ResultFilename, ResultFilepath, ComPort, LoginName, Mode, Form, "
    "ReagentName, PreampCode, MachineName) VALUES (";

CString BuildPtInsertStatement(const PtRowValues& row) {
  auto text = [](const CString& value, int width) {
    return QuotedText(CQVariant::MBLeft(value, width)) + ",";
  };
  auto number = [](int value) { return CQVariant::IntToStr(value) + ","; };
  CString machine = row.machineName;
  machine.TrimRight();
  CString sql = kPtInsertHead;
  sql += text(row.sampleName, 40);
  sql += text(row.lotNo, 20);
  sql += number(row.status);
  sql += StartTimeValue(row.titrStartTime) + ",";
  sql += number(row.hiSampleNo);
  sql += number(row.loSampleNo);
  sql += text(row.methodName, 255);
  for (const CString& result : row.result) sql += text(result, 20);
  // The results' numbers, so that the result columns sort as numbers.
  for (const CString& result : row.result) sql += ResultNumber(result) + ",";
  sql += text(CQFile::GetFilenameFromPath(row.path), 255);
  sql += text(CQFile::GetFolderFromPath(row.path), 255);
  sql += number(row.comPort);
  sql += text(row.loginName, 30);
  sql += number(row.mode);
  sql += number(row.form);
  sql += text(row.reagentName, 20);
  sql += number(row.preampCode);
  sql += QuotedText(CQVariant::MBLeft(machine, 8)) + ")";
  return sql;
}

PtRowValues PtRowFromPT83(const CTdocPT83TitrData& record, const char* path) {
  PtRowValues row;
  row.sampleName = record.GetSampleName();
  row.lotNo = record.GetSampleID();
  row.status = record.GetCalcParaMeasContents();
  row.titrStartTime = record.GetTitrDate();
  row.hiSampleNo = record.GetSampleHighSampleNo();
  row.loSampleNo = record.GetSampleLowSampleNo();
  row.methodName = record.GetMethodName();
  for (short i = 0; i < 5; ++i)
    if (record.GetCalcError(i) == 0) row.result[i] = record.GetFormattedCalcResult(i);
  row.path = path;
  row.comPort = record.GetConnectCh();
  row.loginName = record.GetEditInfoEditOprator();
  row.mode = record.GetModeParaTitrMode();
  row.form = record.GetModeParaTitrForm();
  row.reagentName = record.GetReagentName();
  row.preampCode = record.GetPreampCode();
  row.machineName = record.GetUnitModel();
  return row;
}

}  // namespace orv::cache
