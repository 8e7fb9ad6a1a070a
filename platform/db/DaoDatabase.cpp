#include "DaoDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "DbConnection.h"

CDaoException::CDaoException(long code, const CString& message)
    : CException(message.str()), m_scode(code), m_strMessage(message) {}

BOOL CDaoException::GetErrorMessage(char* buffer, UINT maxLength, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!buffer || maxLength == 0) return FALSE;
  const size_t length = std::min(static_cast<size_t>(m_strMessage.GetLength()),
                                 static_cast<size_t>(maxLength - 1));
  std::memcpy(buffer, m_strMessage.GetString(), length);
  buffer[length] = '\0';
  return TRUE;
}

bool CDaoException::RefusesStatement() const {
  if (m_scode == badStatement) return true;
  if (m_scode < 0) return false;
  switch (m_scode & 0xFF) {
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
      return true;
    default:
      return false;
  }
}

int CDaoException::ReportError(UINT type) const { return AfxMessageBox(m_strMessage, type); }

namespace {
void RequirePath(const char* path) {
  if (!path || !*path) throw CDaoException(CDaoException::badStatement, "No database path is given.");
}
}  // namespace

CDaoDatabase::CDaoDatabase() = default;

CDaoDatabase::~CDaoDatabase() { Close(); }

void CDaoDatabase::Create(const char* path, const char*, int) {
  Close();
  RequirePath(path);
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    CString message;
    message.Format("The database %s exists already.", path);
    throw CDaoException(CDaoException::alreadyExists, message);
  }
  connection_ = std::make_unique<orv::db::Connection>(path, true, false);
  name_ = path;
}

void CDaoDatabase::Open(const char* path, BOOL, BOOL readOnly, const char*) {
  Close();
  RequirePath(path);
  connection_ = std::make_unique<orv::db::Connection>(path, false, readOnly != 0);
  name_ = path;
}

void CDaoDatabase::Close() {
  connection_.reset();
  name_.Empty();
}

BOOL CDaoDatabase::IsOpen() const { return connection_ != nullptr; }

CString CDaoDatabase::GetName() const { return name_; }

orv::db::Connection& CDaoDatabase::GetConnection() const {
  if (!connection_) throw CDaoException(CDaoException::notOpen, "The database is not open.");
  return *connection_;
}

void CDaoDatabase::Execute(const char* sql, int) {
  recordsAffected_ = 0;
  recordsAffected_ = GetConnection().Execute(sql ? sql : "");
}

void CDaoDatabase::ExecuteWithParameters(const std::string& sql,
                                         const std::vector<orv::db::Parameter>& parameters) {
  recordsAffected_ = 0;
  recordsAffected_ = GetConnection().ExecuteBound(sql, parameters);
}

long CDaoDatabase::GetRecordsAffected() const { return recordsAffected_; }

void CDaoDatabase::BeginTrans() { GetConnection().BeginTransaction(); }

void CDaoDatabase::CommitTrans() { GetConnection().CommitTransaction(); }

void CDaoDatabase::Rollback() { GetConnection().RollbackTransaction(); }
