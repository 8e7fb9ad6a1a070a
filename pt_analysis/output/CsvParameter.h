// CCsvParameter: the switches of the CSV export of a result: the PT-42 flag
// the writer's caller sets, the delimiter and the twelve sections. Kept in
// the module ini (section ReCalcCsv) between exports; its archive form is
// the tag "Corla6", the version "1.00", the two numbers as 32-bit integers
// and the sections as one byte each.
#pragma once

#include "Object.h"
#include "OrvString.h"

class CCsvParameter : public CObject {
  ORV_DECLARE_SERIAL(CCsvParameter)

 public:
  CCsvParameter();
  CCsvParameter(const CCsvParameter& src) = default;
  CCsvParameter& operator=(const CCsvParameter& src) = default;
  ~CCsvParameter() override;

  // The defaults: no PT-42 flag, comma, every section.
  void InitParameter();
  // Loading reads the rest only after the tag and version "Corla6"/"1.00";
  // with any other texts, or an archive that ends early, the object keeps
  // its values.
  void Serialize(CArchive& ar) override;
  // Nonzero when none of the twelve sections is chosen.
  int IsNoneSelect() const;
  // The delimiter as one character: 0 tab, 1 blank, 3 semicolon, any other
  // value a comma.
  CString GetDelimiterStr() const;

  // The thirteen ini keys (Delimiter and the sections) of the section
  // ReCalcCsv of the ini file; a missing key keeps its default.
  void ReadIni(const char* iniPath);
  void WriteIni(const char* iniPath) const;

  // The fields, in their stored order.
  int m_nPT42Flag;
  int m_nDelimiter;
  int m_bTitrDate;
  int m_bMethodName;
  int m_bSampleSize;
  int m_bCalcResult;
  int m_bCalcConst;
  int m_bDeviceNo;
  int m_bTitrTime;
  int m_bTitrReagent;
  int m_bDataList;
  int m_bDataName;
  int m_bSampleName;
  int m_bEndPoint;
};
