#include "QCSVFile.h"

#include <cstring>

#include "ORVLIB10.h"

namespace {

constexpr UINT IDS_CSV_CRLF = 28001;
constexpr UINT IDS_CSV_DELIMITER = 28002;
constexpr UINT IDS_CSV_QUOTATION_MARK = 28003;

}  // namespace

CQCSVFile::CQCSVFile() {
  ORVLIB10_MANAGE_STATE();
  m_strDelimiter.LoadString(IDS_CSV_DELIMITER);
  m_strCRLF.LoadString(IDS_CSV_CRLF);
  m_strQuotationMark.LoadString(IDS_CSV_QUOTATION_MARK);
}

CQCSVFile::~CQCSVFile() = default;

void CQCSVFile::Write(const char* text) {
  if (!text) return;
  const size_t length = std::strlen(text);
  if (length > 0) CQFile::Write(text, static_cast<UINT>(length));
}

void CQCSVFile::WriteCSVString(const char* text) {
  if (m_strQuotationMark.IsEmpty()) {
    Write(text);
    return;
  }
  CString field(text);
  field.Replace(m_strQuotationMark, m_strQuotationMark + m_strQuotationMark);
  Write(m_strQuotationMark + field + m_strQuotationMark);
}

void CQCSVFile::WriteDelimiter() { Write(m_strDelimiter); }

void CQCSVFile::WriteCRLF() { Write(m_strCRLF); }
