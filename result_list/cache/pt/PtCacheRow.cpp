#include "PtCacheRow.h"

#include <charconv>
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
  // printf's "%.15g", which to_chars gives at a fraction of the cost.
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
  return CString(digits, static_cast<int>(written.ptr - digits));
}

}  // namespace

const char* const kPtInsertHead =
    "INSERT INTO tblResultCache(SampleName, LotNo, Status, TitrStartTime, HiSampleNo, LoSampleNo, "
    "MethodName, Result1, Result2, Result3, Result4, Result5, ResultVal1, ResultVal2, ResultVal3, "
    "ResultVal4, ResultVal5, ResultFilename, ResultFilepath, ComPort, LoginName, Mode, Form, "
    "ReagentName, PreampCode, MachineName) VALUES (";

void PtInsertValues(const PtRowValues& row, InsertValues& values) {
  values.Clear();
  auto text = [&](const CString& value, int width, const char* column) {
    values.AddText(value, width, column, row.path);
  };
  CString machine = row.machineName;
  machine.TrimRight();
  text(row.sampleName, 40, "SampleName");
  text(row.lotNo, 20, "LotNo");
  values.AddInteger(row.status);
  values.AddStartTime(row.titrStartTime);
  values.AddInteger(row.hiSampleNo);
  values.AddInteger(row.loSampleNo);
  text(row.methodName, 255, "MethodName");
  static const char* const kResults[] = {"Result1", "Result2", "Result3", "Result4", "Result5"};
  for (int i = 0; i < 5; ++i) text(row.result[i], 20, kResults[i]);
  // The results' numbers, so that the result columns sort as numbers.
  for (const CString& result : row.result) values.AddLiteral(ResultNumber(result));
  const CString folder = CQFile::GetFolderFromPath(row.path);
  text(DocumentName(row.path, folder), 255, "ResultFilename");
  text(folder, 255, "ResultFilepath");
  values.AddInteger(row.comPort);
  text(row.loginName, 30, "LoginName");
  values.AddInteger(row.mode);
  values.AddInteger(row.form);
  text(row.reagentName, 20, "ReagentName");
  values.AddInteger(row.preampCode);
  text(machine, 8, "MachineName");
}

CString BuildPtInsertStatement(const PtRowValues& row) {
  InsertValues values;
  PtInsertValues(row, values);
  return values.Statement(kPtInsertHead);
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
