#include "KFCsvParameter.h"

#include "CsvExport.h"

namespace orv::kf {

namespace {
constexpr const char* kVersion = "1.00";
}  // namespace

void CsvParameter::InitParameter() {
  m_SaveCsv = 0;
  m_DelimiterCsv = 2;
  m_DateCsv = m_ComPortCsv = m_DataFileCsv = m_MethodCsv = m_TimeCsv = m_SampleCsv = m_DriftCsv =
      m_MoistureCsv = m_ModelCsv = m_CalcCsv = m_ConstCsv = m_DataListCsv = 1;
}

int CsvParameter::IsNoneSelect() const {
  for (int flag : {m_DateCsv, m_ComPortCsv, m_DataFileCsv, m_MethodCsv, m_TimeCsv, m_SampleCsv, m_DriftCsv,
                   m_MoistureCsv, m_ModelCsv, m_CalcCsv, m_ConstCsv, m_DataListCsv})
    if (flag != 0) return 0;
  return 1;
}

int CsvParameter::operator==(const CsvParameter& o) const {
  return m_SaveCsv == o.m_SaveCsv && m_DelimiterCsv == o.m_DelimiterCsv && m_DateCsv == o.m_DateCsv &&
                 m_ComPortCsv == o.m_ComPortCsv && m_DataFileCsv == o.m_DataFileCsv &&
                 m_MethodCsv == o.m_MethodCsv && m_TimeCsv == o.m_TimeCsv && m_SampleCsv == o.m_SampleCsv &&
                 m_DriftCsv == o.m_DriftCsv && m_MoistureCsv == o.m_MoistureCsv && m_ModelCsv == o.m_ModelCsv &&
                 m_CalcCsv == o.m_CalcCsv && m_ConstCsv == o.m_ConstCsv && m_DataListCsv == o.m_DataListCsv
             ? 1
             : 0;
}

CString CsvParameter::GetDelimiterStr() const { return CsvDelimiterText(m_DelimiterCsv); }

void CsvParameter::Serialize(CArchive& ar) {
  SerializeCsvSettings(ar, m_pTag, kVersion, {&m_SaveCsv, &m_DelimiterCsv},
                       {&m_DateCsv, &m_ComPortCsv, &m_DataFileCsv, &m_MethodCsv, &m_TimeCsv, &m_SampleCsv,
                        &m_DriftCsv, &m_MoistureCsv, &m_ModelCsv, &m_CalcCsv, &m_ConstCsv, &m_DataListCsv});
}

}  // namespace orv::kf
