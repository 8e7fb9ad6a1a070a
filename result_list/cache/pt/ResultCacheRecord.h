// CResultCacheRecord of the PT build: one row of tblResultCache in memory.
#pragma once

#include "OleDateTime.h"
#include "OrvString.h"

class CResultCacheRecord {
 public:
  CResultCacheRecord();
  CResultCacheRecord(const CResultCacheRecord&) = default;
  CResultCacheRecord& operator=(const CResultCacheRecord&) = default;
  virtual ~CResultCacheRecord();

  int ID;  // -1 until a row was read
  CString SampleName;
  CString LotNo;
  int Status;
  COleDateTime TitrStartTime;
  int HiSampleNo;
  int LoSampleNo;
  CString MethodName;
  CString Result[5];  // Result1 to Result5
  CString ResultFilename;
  CString ResultFilepath;
  int ComPort;
  CString LoginName;
  int Mode;
  int Form;
  CString ReagentName;
  int PreampCode;
  CString MachineName;
};
