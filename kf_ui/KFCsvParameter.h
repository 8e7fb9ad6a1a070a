// What the HV-83 and HC-83 CSV settings share: the delimiter and the twelve
// block switches of the export of one KF result (KVCsvParameter.h,
// KCCsvParameter.h), and their stored form: the model's tag, the version
// "1.00", SaveCsv and DelimiterCsv as 32-bit integers and the twelve
// switches as one byte each.
#pragma once

#include "Archive.h"
#include "Object.h"
#include "OrvString.h"

// Accessors by reference of one field, as the settings' callers use them.
#define ORV_KF_CSV_FIELD(Name)                                \
  const int& Get##Name() const { return m_##Name; }           \
  void Set##Name(const int& value) { m_##Name = value; }

namespace orv::kf {

class CsvParameter : public CObject {
 public:
  ~CsvParameter() override = default;

  // Defaults: SaveCsv 0, comma, every block.
  void InitParameter();
  // 1 when none of the twelve blocks is chosen (SaveCsv and the delimiter
  // do not count).
  int IsNoneSelect() const;
  // 1 when all fourteen fields are equal.
  int operator==(const CsvParameter& other) const;
  int operator!=(const CsvParameter& other) const { return *this == other ? 0 : 1; }
  // Tab for 0, blank for 1, semicolon for 3, a comma for 2 and any other.
  CString GetDelimiterStr() const;
  // Loading reads the rest only after the model's own tag and "1.00"; with
  // other texts, or an archive that ends inside the rest, the object keeps
  // its values.
  void Serialize(CArchive& ar) override;

  ORV_KF_CSV_FIELD(SaveCsv)
  ORV_KF_CSV_FIELD(DelimiterCsv)
  ORV_KF_CSV_FIELD(DateCsv)
  ORV_KF_CSV_FIELD(ComPortCsv)
  ORV_KF_CSV_FIELD(DataFileCsv)
  ORV_KF_CSV_FIELD(MethodCsv)
  ORV_KF_CSV_FIELD(TimeCsv)
  ORV_KF_CSV_FIELD(SampleCsv)
  ORV_KF_CSV_FIELD(DriftCsv)
  ORV_KF_CSV_FIELD(MoistureCsv)
  ORV_KF_CSV_FIELD(CalcCsv)
  ORV_KF_CSV_FIELD(ConstCsv)
  ORV_KF_CSV_FIELD(DataListCsv)

 protected:
  explicit CsvParameter(const char* tag) : m_pTag(tag) { InitParameter(); }
  CsvParameter(const CsvParameter&) = default;
  CsvParameter& operator=(const CsvParameter&) = default;

  // In stored order. m_ModelCsv is the model's own block: the burette
  // factors (HV-83) or the reagent consumption (HC-83).
  int m_SaveCsv;
  int m_DelimiterCsv;
  int m_DateCsv;
  int m_ComPortCsv;
  int m_DataFileCsv;
  int m_MethodCsv;
  int m_TimeCsv;
  int m_SampleCsv;
  int m_DriftCsv;
  int m_MoistureCsv;
  int m_ModelCsv;
  int m_CalcCsv;
  int m_ConstCsv;
  int m_DataListCsv;

 private:
  const char* m_pTag;
};

}  // namespace orv::kf
