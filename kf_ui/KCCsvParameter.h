// CKCCsvParameter: the user's choice for the CSV export of an HC-83 result
// (KCCsvConvert.h), stored with the tag "Corla6 HC".
#pragma once

#include "KFCsvParameter.h"

class CKCCsvParameter : public orv::kf::CsvParameter {
  ORV_DECLARE_SERIAL(CKCCsvParameter)

 public:
  CKCCsvParameter();
  CKCCsvParameter(const CKCCsvParameter& src) = default;
  CKCCsvParameter& operator=(const CKCCsvParameter& src) = default;
  ~CKCCsvParameter() override;

  // The block of the reagent consumption of anode and cathode.
  const int& GetRLifeCsv() const { return m_ModelCsv; }
  void SetRLifeCsv(const int& value) { m_ModelCsv = value; }
};
