// CResultCacheRecord of the KF build: one row of tblKFResultCache in memory.
// Six texts are kept to their columns' widths by their setters.
#pragma once

#include "OleDateTime.h"
#include "OrvString.h"

class CResultCacheRecord {
 public:
  CResultCacheRecord();
  CResultCacheRecord(const CResultCacheRecord&) = default;
  CResultCacheRecord& operator=(const CResultCacheRecord&) = default;
  virtual ~CResultCacheRecord();

  void Initialize();

  // The first 30 (255) bytes, a plain byte cut.
  void SetLoginName(const char* text);
  void SetResultFilename(const char* text);
  void SetResultFilepath(const char* text);
  void SetMethodName(const char* text);
  // At most 20 (40) bytes, never ending inside a double-byte character.
  void SetLotNo(const char* text);
  void SetSampleName(const char* text);
  CString GetLoginName() const { return LoginName; }
  CString GetResultFilename() const { return ResultFilename; }
  CString GetResultFilepath() const { return ResultFilepath; }
  CString GetMethodName() const { return MethodName; }
  CString GetLotNo() const { return LotNo; }
  CString GetSampleName() const { return SampleName; }

  // HiSampleNo and LoSampleNo as "%02d-%02d".
  CString GetSampleNoText() const;

 private:
  CString LoginName;
  CString ResultFilename;
  CString ResultFilepath;
  CString MethodName;
  CString LotNo;
  CString SampleName;

 public:
  int ID;  // 0 until a row was read
  CString MachineName;
  COleDateTime TitrStartTime;
  int ComPort;
  int MeasContents;
  int HiSampleNo;
  int LoSampleNo;
  CString StrMoisture;
  CString StrCalcResult;
  COleDateTime MeasTime;
  CString StrDrift;
  CString StrTitrBurVol;
  CString StrDoseBurVol;
  CString StrFactor;
  CString StrSampleSize;
};
