#include "ResultCacheRecord.h"

CResultCacheRecord::CResultCacheRecord()
    : ID(-1),
      Status(0),
      HiSampleNo(0),
      LoSampleNo(0),
      ComPort(0),
      Mode(0),
      Form(0),
      PreampCode(0) {
  TitrStartTime.SetStatus(COleDateTime::null);
}

CResultCacheRecord::~CResultCacheRecord() = default;
