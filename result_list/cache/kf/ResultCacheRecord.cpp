#include "ResultCacheRecord.h"

#include "QVariant.h"

CResultCacheRecord::CResultCacheRecord() { Initialize(); }

CResultCacheRecord::~CResultCacheRecord() = default;

void CResultCacheRecord::Initialize() {
  LoginName.Empty();
  ResultFilename.Empty();
  ResultFilepath.Empty();
  MethodName.Empty();
  LotNo.Empty();
  SampleName.Empty();
  ID = 0;
  MachineName.Empty();
  TitrStartTime = COleDateTime();
  TitrStartTime.SetStatus(COleDateTime::null);
  ComPort = 0;
  MeasContents = 0;
  HiSampleNo = 0;
  LoSampleNo = 0;
  StrMoisture.Empty();
  StrCalcResult.Empty();
  MeasTime = COleDateTime();
  MeasTime.SetStatus(COleDateTime::null);
  StrDrift.Empty();
  StrTitrBurVol.Empty();
  StrDoseBurVol.Empty();
  StrFactor.Empty();
  StrSampleSize.Empty();
}

void CResultCacheRecord::SetLoginName(const char* text) { LoginName = CString(text).Left(30); }
void CResultCacheRecord::SetResultFilename(const char* text) { ResultFilename = CString(text).Left(255); }
void CResultCacheRecord::SetResultFilepath(const char* text) { ResultFilepath = CString(text).Left(255); }
void CResultCacheRecord::SetMethodName(const char* text) { MethodName = CString(text).Left(255); }
void CResultCacheRecord::SetLotNo(const char* text) { LotNo = CQVariant::MBLeft(text, 20); }
void CResultCacheRecord::SetSampleName(const char* text) { SampleName = CQVariant::MBLeft(text, 40); }

CString CResultCacheRecord::GetSampleNoText() const {
  CString text;
  text.Format("%02d-%02d", HiSampleNo, LoSampleNo);
  return text;
}
