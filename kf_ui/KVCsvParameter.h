// CKVCsvParameter: the user's choice for the CSV export of an HV-83 result
// (KVCsvConvert.h), stored with the tag "Corla6 HV".
#pragma once

#include "KFCsvParameter.h"

class CKVCsvParameter : public orv::kf::CsvParameter {
  ORV_DECLARE_SERIAL(CKVCsvParameter)

 public:
  CKVCsvParameter();
  CKVCsvParameter(const CKVCsvParameter& src) = default;
  CKVCsvParameter& operator=(const CKVCsvParameter& src) = default;
  ~CKVCsvParameter() override;

  // The burette-factor block.
  const int& GetRFactorCsv() const { return m_ModelCsv; }
  void SetRFactorCsv(const int& value) { m_ModelCsv = value; }
};
