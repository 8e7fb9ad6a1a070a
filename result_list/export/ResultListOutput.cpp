#include "ResultListOutput.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>

#include "DaoDatabase.h"
#include "DaoRecordset.h"
#include "Exception.h"
#include "Log.h"
#include "NumText.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ExportBuild.h"
#include "QVariant.h"
#if ORV_EXPORT_PT_RECORDS
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#else
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#endif

namespace orv::list {
namespace {

constexpr const char* kTable = "ResultList";

void Log(int level, const char* format, const char* text) {
  CString line;
  line.Format(format, text);
  CLog::LogOut(level, line);
}

// The engine's refusal of one row's values (a text longer than its column,
// a number outside its type): the row is left out and the run goes on.
// Anything else means the file itself can no longer be written.
bool RefusesValues(const CDaoException& e) {
  const long primary = e.m_scode & 0xFF;
  return primary == 19 /* constraint */ || primary == 20 /* type mismatch */;
}

bool IsDirectory(const char* path) {
  struct stat st {};
  return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// A number the PT records give as text, for a Double column: the engine
// takes a plain number; an empty text (PT-95's empty columns) or any other
// text leaves the field Null.
bool PlainNumber(const CString& text, double& value) {
  if (text.IsEmpty()) return false;
  const char* end = nullptr;
  value = orv::StrToDoubleC(text, &end);
  return end && *end == '\0' && end != text.GetString() && std::isfinite(value);
}

}  // namespace

CResultListOutput::CResultListOutput(const ExportFamily& family) : m_family(family) {}

CResultListOutput::~CResultListOutput() { Close(); }

int CResultListOutput::LoadColumns(const char* ini) {
  m_columns = ParseOutputColumns(CPrivateProfile(ini, 0).Get("ResultsOutput", "OutputColumns", ""));
  return 1;
}

int CResultListOutput::Open(const char* path, int type) {
  if (type == 0) return OpenText(path);
  if (type == 1) return OpenMDB(path);
  return 0;
}

int CResultListOutput::OpenText(const char* path) {
  Close();
  m_type = 0;
  m_fileError.Empty();
  errno = 0;
  if (!path || !*path) {
    errno = ENOENT;
  } else if (IsDirectory(path)) {
    errno = EISDIR;
  } else if (m_file.Open(path)) {
    return 1;
  }
  m_fileError = std::strerror(errno ? errno : EIO);
  return 0;
}

int CResultListOutput::OpenMDB(const char* path) {
  Close();
  m_type = 1;
  try {
    // The engine writes the database into the temporary file, which takes
    // the chosen name only when the whole table is written.
    if (!path || !*path || IsDirectory(path) || !m_file.Open(path)) {
      CString message;
      message.Format("The database %s cannot be created: %s", path ? path : "",
                     std::strerror(errno ? errno : ENOENT));
      throw CDaoException(CDaoException::notOpen, message);
    }
    m_database = std::make_unique<CDaoDatabase>();
    m_database->Open(m_file.TempPath().c_str());
    Log(2, "Create MDB file : %s", path);
    const CString sql = BuildCreateTableSQL(m_family, m_columns);
    m_database->Execute(sql, dbFailOnError);
    Log(2, "Create Table SQL Successed : %s", sql);
    // One transaction for the whole table: nothing is published before
    // Commit, and the rows need not reach the disk one by one.
    m_database->BeginTrans();
    CDaoTableDef table(m_database.get());
    table.Open(kTable);
    m_recordset = std::make_unique<CDaoRecordset>(m_database.get());
    m_recordset->Open(&table, dbOpenTable, 0);
    table.Close();
    return 1;
  } catch (const CDaoException& e) {
    CLog::LogOut(1, e.m_strMessage);
    e.ReportError();
  } catch (const std::bad_alloc&) {
    CLog::LogOut(1, "Out of memory.");
    AfxMessageBox("Out of memory.", MB_OK | MB_ICONSTOP);
  }
  Close();
  return 0;
}

CString CResultListOutput::FieldText(const CString& text) {
  CString field = text;
  for (int i = 0; i < field.GetLength(); ++i) {
    const char c = field[i];
    if (c == '\t' || c == '\r' || c == '\n') field.SetAt(i, ' ');
  }
  return field;
}

template <typename Record>
CString CResultListOutput::TextLine(const Record& record) const {
  CString line;
  for (size_t i = 0; i < m_columns.size(); ++i) {
    if (i > 0) line += "\t";
    if (!m_family.Column(m_columns[i])) continue;
    const ExportValue value = ColumnValue(record, m_columns[i]);
    if (value.present) line += FieldText(value.text);
  }
  return line;
}

COleVariant CResultListOutput::TextToVariant(const CString& text) {
  if (text.IsEmpty()) return COleVariant(0L);
  bool decimal = false;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char c = text[i];
    if (c == '-' && i == 0) continue;
    if (c == '.' && !decimal) {
      decimal = true;
      continue;
    }
    if (c < '0' || c > '9') return COleVariant();
  }
  if (text == "-") return COleVariant();
  if (decimal) return COleVariant(CQVariant::StrToDouble(text));
  return COleVariant(static_cast<long>(CQVariant::StrToInt(text)));
}

void CResultListOutput::FileFailed() {
  m_fileError = std::strerror(errno ? errno : EIO);
  CString line;
  line.Format("File Access Failed : %s %s", m_file.TargetPath().c_str(), m_fileError.GetString());
  CLog::LogOut(1, line);
}

template <typename Record>
CResultListOutput::RowResult CResultListOutput::Write(const Record& record, bool cutMethodName) {
  if (m_type == 1) return WriteRow(record, cutMethodName);
  if (m_type != 0) return kSkipped;
  const CString line = TextLine(record) + "\r\n";
  if (!m_file.Write(line.GetString(), static_cast<size_t>(line.GetLength()))) {
    FileFailed();
    return kFailed;
  }
  return kWritten;
}

template <typename Record>
CResultListOutput::RowResult CResultListOutput::WriteRow(const Record& record, bool cutMethodName) {
  if (!m_recordset || !m_recordset->IsOpen()) return kSkipped;
  try {
    m_recordset->AddNew();
    for (int number : m_columns) {
      const ExportColumn* column = m_family.Column(number);
      if (!column) continue;
      const ExportValue value = ColumnValue(record, number);
      if (!value.present) continue;
      const std::string name = column->Name();
      switch (column->kind) {
        case ExportKind::Text: {
          // The KF build keeps a text within its column, never splitting a
          // double-byte character; the HV-83 method name and the PT build's
          // texts go as they are.
          const bool cut = m_family.kf && !(number == 0 && !cutMethodName);
          m_recordset->SetFieldValue(
              name.c_str(), COleVariant(cut ? CQVariant::MBLeft(value.text, column->width) : value.text));
          break;
        }
        case ExportKind::Integer:
          m_recordset->SetFieldValue(name.c_str(), COleVariant(static_cast<long>(value.integer)));
          break;
        case ExportKind::Number:
          if (m_family.kf) {
            const COleVariant number = TextToVariant(value.text);
            if (number.Type() != VT_EMPTY) m_recordset->SetFieldValue(name.c_str(), number);
          } else if (double d = 0; PlainNumber(value.text, d)) {
            m_recordset->SetFieldValue(name.c_str(), COleVariant(d));
          }
          break;
        case ExportKind::Date:
          if (value.date.GetStatus() == COleDateTime::valid)
            m_recordset->SetFieldValue(name.c_str(), COleVariant(value.date));
          break;
      }
    }
    m_recordset->Update();
    return kWritten;
  } catch (const CDaoException& e) {
    m_recordset->CancelUpdate();
    CLog::LogOut(1, e.m_strMessage);
    e.ReportError();
    return RefusesValues(e) ? kRefused : kFailed;
  } catch (const std::bad_alloc&) {
    m_recordset->CancelUpdate();
    CLog::LogOut(1, "Out of memory.");
    AfxMessageBox("Out of memory.", MB_OK | MB_ICONSTOP);
    return kFailed;
  }
}

template <typename Record>
CResultListOutput::RowResult CResultListOutput::Load(const char* path, bool cutMethodName) {
  auto record = std::make_unique<Record>();
  int loaded = -1;
  try {
    loaded = record->LoadTitrDataFile(path);
  } catch (const CException&) {
    loaded = -1;  // a damaged document: skipped like one that does not open
  } catch (const std::exception&) {
    loaded = -1;
  }
  if (loaded != 0) {
    Log(1, "Load Titration Result File is failed : %s", path);
    return kSkipped;
  }
  Log(2, "Load Titration Result File is successed : %s", path);
  return Write(*record, cutMethodName);
}

CResultListOutput::RowResult CResultListOutput::WriteResult(const char* path) {
  const CString file(path ? path : "");
#if ORV_EXPORT_PT_RECORDS
  // Case-sensitive, as the cache's refresh decides the model.
  if (file.Right(5) == ".tda7") return Load<CTdocPT95TitrData>(file, false);
  return Load<CTdocPT83TitrData>(file, false);
#else
  CString ext = CQFile::GetFileExt(file);
  ext.MakeLower();
  if (ext == "tdc") return Load<CTdocHC83TitrData>(file, true);
  if (ext == "tdv") return Load<CTdocHV83TitrData>(file, false);
  return kSkipped;
#endif
}

int CResultListOutput::Commit() {
  try {
    if (m_type == 1) {
      if (!m_database) return 0;
      m_recordset.reset();
      m_database->CommitTrans();
      m_database->Close();
      m_database.reset();
    }
  } catch (const CDaoException& e) {
    CLog::LogOut(1, e.m_strMessage);
    return 0;
  }
  if (!m_file.Commit()) {
    FileFailed();
    return 0;
  }
  m_committed = true;
  return 1;
}

int CResultListOutput::Close() {
  m_recordset.reset();
  m_database.reset();  // an open transaction goes with the connection
  if (!m_committed) m_file.Discard();
  m_committed = false;
  return 1;
}

#if ORV_EXPORT_PT_RECORDS
template CString CResultListOutput::TextLine(const CTdocPT83TitrData&) const;
template CString CResultListOutput::TextLine(const CTdocPT95TitrData&) const;
#else
template CString CResultListOutput::TextLine(const CTdocHV83TitrData&) const;
template CString CResultListOutput::TextLine(const CTdocHC83TitrData&) const;
#endif

}  // namespace orv::list
