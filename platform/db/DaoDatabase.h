// CDaoDatabase and CDaoException: the database connection the result lists
// keep their cache in, over an SQLite file at the path they name. Statements
// are written in the desktop database's dialect (see JetSql.h) and run as
// written; every failure throws CDaoException, which callers catch by
// reference, as they catch std::bad_alloc for an exhausted memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "JetSql.h"
#include "MessageBox.h"
#include "OrvString.h"
#include "OrvTypes.h"

// Options and open types of the database classes.
constexpr int dbFailOnError = 0x80;
constexpr int dbOpenTable = 1;
constexpr int dbOpenDynaset = 2;
constexpr int dbOpenSnapshot = 4;
constexpr int dbReadOnly = 4;
// The general sort order of a new database; the layer's texts compare and
// sort without regard to case whatever locale a database is created with.
constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

class CDaoException : public CException {
 public:
  // Causes of the layer's own; an engine failure carries the engine's code.
  enum : long {
    noCurrentRecord = -1,
    itemNotFound = -2,
    notOpen = -3,
    badStatement = -4,
    alreadyExists = -5,
    notSupported = -6,
    tableNotFound = -7,
    transactionEnded = -8,
  };

  CDaoException(long code, const CString& message);

  // The statement or its values were refused (a value outside its column, a
  // text the dialect does not read): nothing was changed, and the
  // connection with its transaction goes on as before. Any other failure is
  // one of the storage or the connection (a full disk, an I/O error, a file
  // that cannot be written, a lock held past the wait, no table).
  bool RefusesStatement() const;

  // Copies the message, cut to maxLength - 1 bytes, with its terminator.
  BOOL GetErrorMessage(char* buffer, UINT maxLength, UINT* helpContext = nullptr) const;
  // Shows the message in a message box; answers the box's answer.
  int ReportError(UINT type = MB_OK | MB_ICONEXCLAMATION) const;
  // Exceptions are values here; kept for the callers' pattern.
  void Delete() {}

  long m_scode;
  CString m_strMessage;
};

namespace orv::db {
class Connection;
}

class CDaoDatabase {
 public:
  CDaoDatabase();
  virtual ~CDaoDatabase();
  CDaoDatabase(const CDaoDatabase&) = delete;
  CDaoDatabase& operator=(const CDaoDatabase&) = delete;

  // Makes a new, empty database file and opens it. A file that exists already
  // is refused; the locale text is accepted and has no further effect.
  virtual void Create(const char* path, const char* locale = dbLangGeneral, int options = 0);
  // Opens an existing database file; a missing file or one that is not a
  // database is refused. exclusive and connect have no effect here.
  virtual void Open(const char* path, BOOL exclusive = FALSE, BOOL readOnly = FALSE,
                    const char* connect = "");
  virtual void Close();
  BOOL IsOpen() const;
  CString GetName() const;

  // Runs one statement that returns no rows. Every failure throws, whatever
  // the options: a statement is done whole or not at all.
  void Execute(const char* sql, int options = dbFailOnError);
  // Runs one statement of many alike: its text with a ? mark for every value
  // (no literal), prepared once and kept, and its values as the literals of
  // the dialect would give them (see LiteralParameter in JetSql.h).
  void ExecuteWithParameters(const std::string& sql, const std::vector<orv::db::Parameter>& parameters);
  // Rows changed by the last Execute.
  long GetRecordsAffected() const;

  // Transactions (kept on the workspace by the desktop framework). A
  // transaction holds the write lock from its beginning, and all its waits
  // for other processes share one bounded wait; a commit that fails leaves
  // it for Rollback.
  void BeginTrans();
  void CommitTrans();
  void Rollback();

  // The layer's recordsets and table definitions run their statements here;
  // throws CDaoException when the database is not open.
  orv::db::Connection& GetConnection() const;

 private:
  std::unique_ptr<orv::db::Connection> connection_;
  CString name_;
  long recordsAffected_ = 0;
};
