// CQCSVFile: a CQFile that writes comma-separated text. Every field written
// with WriteCSVString is quoted, whatever it holds; a record is field,
// WriteDelimiter, field, ..., WriteCRLF. Delimiter, line end and quotation
// mark default to the library's texts ("," CR LF and a double quote).
//
// It writes at the position of the file its caller opened, so an export that
// replaces a file goes through the temporary-file mode: CreateTempFile, the
// records, then CloseTo(path), which puts the whole file in place at once and
// leaves the old one untouched when anything fails. Write errors pass as
// CFileException.
#pragma once

#include "OrvString.h"
#include "QFile.h"

class CQCSVFile : public CQFile {
 public:
  CQCSVFile();
  ~CQCSVFile() override;

  const CString& GetDelimiter() const { return m_strDelimiter; }
  const CString& GetCRLF() const { return m_strCRLF; }
  const CString& GetQuotationMark() const { return m_strQuotationMark; }
  void SetDelimiter(const CString& delimiter) { m_strDelimiter = delimiter; }
  void SetCRLF(const CString& crlf) { m_strCRLF = crlf; }
  void SetQuotationMark(const CString& quotationMark) { m_strQuotationMark = quotationMark; }

  using CQFile::Write;
  // The text's bytes, without terminator.
  void Write(const char* text);
  // The text as one field: the quotation marks in it doubled, the whole
  // between quotation marks; bare when the quotation mark is empty.
  void WriteCSVString(const char* text);
  void WriteDelimiter();
  void WriteCRLF();

 private:
  CString m_strDelimiter;
  CString m_strCRLF;
  CString m_strQuotationMark;
};
