// One curve of the superimposed graph: the result document loaded into the
// record of its kind, the graph slot it is drawn in and the cache row it
// came from. The row of the curve list owns it.
#pragma once

#include "OrvString.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

class CMultiGraphTitrData {
 public:
  static constexpr int kKindPT83 = 0;  // .tda: PT-83 and PT-42 results
  static constexpr int kKindPT95 = 1;  // .tda7

  // 1 for a path ending in ".tda7" (letter case counts), else 0.
  static int KindOfPath(const char* path);

  // The record of the entry's kind reads the document; 0 when it did.
  int LoadTitrDataFile(const char* path);

  // Read from the record of the entry's kind.
  int GetEPCount() const;
  CString GetFormattedEPDataVolume(int i) const;
  CString GetFormattedEPDataLevel(int i) const;
  CString GetStrTitrParaDetectMainUnit() const;
  int GetTitrParaDetectMain() const;
  int IsStat() const;
  // The record of the entry's kind equals other's record of that kind.
  bool SameRecordAs(const CMultiGraphTitrData& other) const;

  int m_nSlot = -1;
  int m_nID = -1;
  CTdocPT83TitrData m_PT83;
  CTdocPT95TitrData m_PT95;
  int m_nKind = kKindPT83;
};
