// The SQLite connection behind a CDaoDatabase: statement translation, a small
// cache of prepared statements, result reading into variants. Used by the
// layer's classes only.
#pragma once

#include <chrono>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "JetSql.h"
#include "OleVariant.h"
#include "OrvString.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orv::db {

// A value as it is stored, before it becomes a variant of its column's
// declared type: what a reader of many rows takes without a variant per
// value. Its text lies in the rows read and is valid until they are read
// anew.
struct StoredValue {
  enum Storage : unsigned char { Null, Integer, Real, Text } storage = Null;
  ColumnKind kind = ColumnKind::Unknown;
  long long integer = 0;
  double real = 0.0;
  std::string_view text;
};

// Rows read whole, as a snapshot holds them. Each value is kept in its stored
// form, one cell and the texts in one buffer, and becomes a variant of its
// column's declared type only when it is asked for: a query of many rows is
// copied without an object per value.
class ResultTable {
 public:
  std::vector<CString> names;

  size_t RowCount() const { return names.empty() ? 0 : cells_.size() / names.size(); }
  // Empties the table and keeps its memory for the next query.
  void Clear();
  // The value of a row's column (both inside the table).
  COleVariant Value(size_t row, size_t column) const;
  StoredValue Stored(size_t row, size_t column) const;
  // Every column of a row, one value each.
  void StoredRow(size_t row, std::vector<StoredValue>& values) const;

 private:
  friend class Connection;
  friend class Snapshot;
  // The current row of a stepped statement at the end of the table.
  void AppendRow(sqlite3_stmt* statement);

  struct Cell {
    StoredValue::Storage storage = StoredValue::Null;
    union {
      long long integer;
      double real;
      struct {
        unsigned offset;
        unsigned length;
      } text;
    };
    Cell() : integer(0) {}
  };
  std::vector<ColumnKind> kinds_;
  std::vector<Cell> cells_;
  std::string texts_;
};

struct TableColumn {
  std::string name;
  ColumnKind kind;
};

class Snapshot;

class Connection {
 public:
  // Opens (create: makes) the file; throws CDaoException.
  Connection(const char* path, bool create, bool readOnly);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A statement in the suite's dialect that returns no rows; the rows it
  // changed.
  long Execute(std::string_view statement);
  // A statement in the engine's own text with a ? for each value, prepared
  // once and kept; the values bound in order.
  long ExecuteBound(const std::string& sql, const std::vector<Parameter>& parameters);
  // A statement in the suite's dialect that returns rows, read whole.
  ResultTable Query(std::string_view statement);
  // The same into a table whose memory is used again: a list query opened
  // anew after each sort or filter costs no fresh pages.
  void Query(std::string_view statement, ResultTable& table);
  // The engine's own statements (a pragma), run as they are.
  void ExecuteNative(const char* sql);
  // A transaction that takes the write lock at once, so that its statements
  // never wait for another writer; the waits of a whole transaction (for
  // the lock, and at its commit for readers to finish) share one bounded
  // wait. Every statement outside a transaction has a bounded wait of its
  // own.
  void BeginTransaction();
  void CommitTransaction();
  // Ends the transaction however far it came; nothing to do when the engine
  // ended it already.
  void RollbackTransaction();

  bool HasTable(std::string_view name);
  // Columns of a table in their order; empty when there is no such table.
  std::vector<TableColumn> TableColumns(std::string_view name);
  // One new row of a table, the values bound by column.
  void InsertRow(std::string_view table, const std::vector<std::pair<std::string, COleVariant>>& values);

 private:
  friend class Snapshot;
  sqlite3_stmt* Prepare(const std::string& sql);
  void Bind(sqlite3_stmt* statement, const std::vector<Parameter>& parameters);
  // Every row of a statement at the end of the table; on a failure the
  // table is left without rows.
  void StepRows(sqlite3_stmt* statement, ResultTable& table);
  [[noreturn]] void Fail(int code, const char* what = nullptr);
  // A transaction that the engine rolled back on its own after a failure
  // (a full disk, an I/O error) leaves the connection committing each
  // statement alone: every change is refused until the caller rolls back.
  void RequireOpenTransaction();
  static int OnBusy(void* connection, int count);
  void FinalizeAll();
  // The layer's own statements on its temporary tables: nothing of the
  // database changes, so the snapshots keep reading as they do.
  void ExecuteTemporary(const std::string& sql);
  // Every snapshot that reads the tables themselves keeps its rows first.
  void BeforeChange();
  std::string TakeSnapshotTable(size_t columns);
  void GiveBackSnapshotTable(size_t columns, const std::string& table);

  sqlite3* db_ = nullptr;
  // Begun by BeginTransaction and not yet committed or rolled back.
  bool transaction_ = false;
  // What is left of the current wait for a lock: one per statement, or one
  // for a whole transaction.
  std::chrono::steady_clock::duration busyLeft_{};
  // Prepared statements by text, the most recently used first. The suite
  // sends the same statement shapes again and again (one INSERT per
  // document), which differ only in their parameters once translated.
  std::list<std::pair<std::string, sqlite3_stmt*>> cache_;
  std::unordered_map<std::string, std::list<std::pair<std::string, sqlite3_stmt*>>::iterator> index_;
  // The snapshots on this connection, let go when it closes, and the
  // emptied tables of earlier ones by their number of columns: a table is
  // used again rather than dropped, as every change of the schema makes the
  // engine prepare its statements anew.
  std::vector<Snapshot*> snapshots_;
  std::vector<std::pair<size_t, std::string>> freeSnapshotTables_;
  long snapshotNumber_ = 0;
};

// The rows of a reading statement as they were when it was opened, counted
// by the engine and read by position a block of rows at a time, so that a
// query of many rows is counted without a value of it crossing into the
// program and the list reads only the rows it shows.
//
// A statement of one table (see ReadPlainTableQuery) keeps only the row ids
// of its rows, in order, in a temporary table: the engine sorts ids, not
// whole rows. The values are read from the table itself when asked for, and
// copied whole before anything changes the database through this
// connection, so the rows stay as opened. A change made by another
// connection cannot be waited for: it ends the reading with an error rather
// than show rows that were not there. Any other statement copies its rows
// into a temporary table at opening; inside a transaction the rows are
// copied into memory, as a rollback would take the engine's copy with it.
class Snapshot {
 public:
  // Throws CDaoException (a statement that is not a plain SELECT too).
  Snapshot(Connection& connection, std::string_view statement);
  ~Snapshot();
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  const std::vector<CString>& Names() const { return block_.names; }
  size_t RowCount() const { return rows_; }
  // The value of a row's column (both inside the snapshot); throws
  // CDaoException when the rows cannot be read (the connection closed, the
  // rows changed by another connection).
  COleVariant Value(size_t row, size_t column);
  // Every column of a row as stored, one value each.
  void StoredRow(size_t row, std::vector<StoredValue>& values);

 private:
  friend class Connection;
  enum class Holding { Memory, Table, RowIds };
  void OpenRowIds(const PlainTableQuery& query, const TranslatedStatement& translated);
  void CopyRows(const TranslatedStatement& translated);
  // Steps the statement that fills table_ with the query's parameters.
  void Fill(sqlite3_stmt* insert, const TranslatedStatement& translated, Holding holding);
  // Before the connection changes the database: the rows kept by id are
  // copied whole.
  void KeepRows();
  void Detach();
  void Fetch(size_t first);
  // The row's place in block_, its block read first when needed.
  size_t Locate(size_t row);
  long long DataVersion();

  Connection* connection_;
  Holding holding_ = Holding::Memory;
  std::string table_;  // the temporary table of the rows or their ids
  std::string fetch_;  // the statement that reads rows ?1 < n <= ?2
  // Rows by id: the columns as read through the ids, and the database's
  // version when the ids were taken.
  std::string joined_;
  long long dataVersion_ = 0;
  std::string lost_;  // why the rows cannot be read any more
  size_t rows_ = 0;
  ResultTable block_;  // the rows from first_ on
  size_t first_ = 0;
};

}  // namespace orv::db
