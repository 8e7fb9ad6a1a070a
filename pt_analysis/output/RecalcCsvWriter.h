// CRecalcCsvWriter: writes the current result as a CSV file, section by
// section as the switches choose: date and time, channel, data file name,
// method name, titration time, sample name, sample size, reagent (PT-83
// record only), end points, results, constants and the data list. Fields
// are the code-page bytes of their texts, quoted when they hold the
// delimiter in use, a comma, a double quote, an asterisk, a slash or a line
// break; lines end with CR LF. The file replaces an earlier one only once
// it is written whole.
#pragma once

#include "CsvParameter.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CQCSVFile;
class CTdocPT83TitrData;
class CTdocPT95TitrData;

class CRecalcCsvWriter {
 public:
  CRecalcCsvWriter();

  // 1 when written; 0 when no section is chosen (nothing is written); -1
  // when the file could not be written, after message 9812 with the path.
  int CreateCSVFile(const char* path, const CTdocPT83TitrData& record, const CCsvParameter& param,
                    const char* documentPath);
  int CreateCSVFile(const char* path, const CTdocPT95TitrData& record, const CCsvParameter& param,
                    const char* documentPath);

  // One field: the text (or the program's text of the id) as a CSV field,
  // then the suffix (the delimiter or the line end).
  void ConvertWrite(CQCSVFile& file, const char* text, const CString& suffix);
  void ConvertWrite(CQCSVFile& file, UINT textId, const CString& suffix);

  // Set for PT-42 results: the constant list then runs to variable 99.
  int m_nPT42Flag = 0;

 private:
  template <class Record>
  int Create(const char* path, const Record& record, const CCsvParameter& param, const char* documentPath);
  template <class Record>
  void WriteSections(CQCSVFile& file, const Record& record, const CCsvParameter& param, const char* documentPath);
  template <class Record>
  void WriteDataList(CQCSVFile& file, const Record& record);

  CString m_strDelimiter;
  CString m_strCRLF;
};
