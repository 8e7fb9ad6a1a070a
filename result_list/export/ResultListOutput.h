// CResultListOutput: the writer of one list export, a tab-separated text
// file (type 0) or a database file with the table ResultList (type 1). The
// output is built in a temporary file beside the chosen one and replaces it
// only when Commit succeeds; Close without Commit, a failure or the
// destructor leave a file of that name as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "ExportCatalogue.h"
#include "ExportValues.h"
#include "OleVariant.h"

class CDaoDatabase;
class CDaoRecordset;

namespace orv::list {

class CResultListOutput {
 public:
  enum RowResult {
    kWritten,  // the line or row is written
    kSkipped,  // not a result of the family, or its document did not load
    kRefused,  // the database refused the row's values (reported); the run goes on
    kFailed,   // the output cannot be written any more (reported); the run ends
  };

  explicit CResultListOutput(const ExportFamily& family);
  ~CResultListOutput();
  CResultListOutput(const CResultListOutput&) = delete;
  CResultListOutput& operator=(const CResultListOutput&) = delete;

  // OutputColumns of section ResultsOutput of the ini; returns 1.
  int LoadColumns(const char* ini);
  void SetColumns(std::vector<int> columns) { m_columns = std::move(columns); }
  const std::vector<int>& Columns() const { return m_columns; }

  // type 0 text, 1 database; 0 for any other type or when the output
  // cannot be made (a database error is reported here).
  int Open(const char* path, int type);
  int OpenText(const char* path);
  int OpenMDB(const char* path);
  // One result document, chosen by its path's extension.
  RowResult WriteResult(const char* path);
  // Finishes the output and puts it in place of the chosen file; 0 when
  // that fails (nothing replaced; the caller reports it).
  int Commit();
  // Ends the output; without a Commit nothing of it stays.
  int Close();

  int OutputType() const { return m_type; }
  // The text of the last failure of the text file (errno's).
  const CString& LastFileError() const { return m_fileError; }

  // KF number texts: empty gives the integer 0; a plain decimal number
  // (a leading "-", digits, at most one ".") a double with "." else an
  // integer; anything else an empty variant (no value).
  static COleVariant TextToVariant(const CString& text);
  // A field of the text line: tabs and line breaks would shift the later
  // columns, so each becomes a blank; every other byte stays.
  static CString FieldText(const CString& text);
  // The line of one result, without its line end.
  template <typename Record>
  CString TextLine(const Record& record) const;

 private:
  template <typename Record>
  RowResult Write(const Record& record, bool cutMethodName);
  template <typename Record>
  RowResult WriteRow(const Record& record, bool cutMethodName);
  template <typename Record>
  RowResult Load(const char* path, bool cutMethodName);
  void FileFailed();

  const ExportFamily& m_family;
  std::vector<int> m_columns;
  int m_type = -1;
  // The output file: the text's writer, or the database file's place
  // holder while the engine writes it.
  orv::AtomicFileWriter m_file;
  CString m_fileError;
  std::unique_ptr<CDaoDatabase> m_database;
  std::unique_ptr<CDaoRecordset> m_recordset;
  bool m_committed = false;
};

}  // namespace orv::list
