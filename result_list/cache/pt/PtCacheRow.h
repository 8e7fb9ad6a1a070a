// One row of the PT cache table as a result document gives it, and the
// INSERT statement that adds it. PT-83 and PT-42 results come from
// CTdocPT83TitrData, PT-95 results from CTdocPT95TitrData; both fill the
// same values.
#pragma once

#include "CacheSql.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "QFile.h"

class CTdocPT83TitrData;

namespace orv::cache {

struct PtRowValues {
  CString sampleName;
  CString lotNo;
  int status = 0;
  COleDateTime titrStartTime;
  int hiSampleNo = 0;
  int loSampleNo = 0;
  CString methodName;
  CString result[5];  // empty for a result in error
  CString path;       // the document
  int comPort = 0;
  CString loginName;
  int mode = 0;
  int form = 0;
  CString reagentName;
  int preampCode = 0;
  CString machineName;
};

extern const char* const kPtInsertHead;

// The statement with the texts cut to their columns' widths in bytes
// (never inside a double-byte character).
CString BuildPtInsertStatement(const PtRowValues& row);
// Its values, in order.
void PtInsertValues(const PtRowValues& row, InsertValues& values);

PtRowValues PtRowFromPT83(const CTdocPT83TitrData& record, const char* path);

// A PT-95 record: its calculation type stands for the status, its channel
// comes from the main detection mode, and it has no sample ID and no reagent
// name. Written over the record's getters so that it serves the record class
// as it is built.
template <class PT95Record>
PtRowValues PtRowFromPT95(const PT95Record& record, const char* path) {
  PtRowValues row;
  row.sampleName = record.GetSampleName();
  row.status = record.GetCalcParaCalcType();
  row.titrStartTime = record.GetTitrDate();
  row.hiSampleNo = record.GetSampleHighSampleNo();
  row.loSampleNo = record.GetSampleLowSampleNo();
  row.methodName = record.GetMethodName();
  for (int i = 0; i < 5; ++i)
    if (!record.IsCalcResultError(i)) row.result[i] = record.GetFormattedCalcResult(i);
  row.path = path;
  row.comPort = record.GetConnectCh();
  row.loginName = record.GetEditInfoEditOprator();
  row.mode = record.GetTitrParaTitrMode();
  row.form = record.GetTitrParaTitrForm();
  row.preampCode = record.GetPreampCode();
  row.machineName = record.GetUnitModel();
  return row;
}

}  // namespace orv::cache
