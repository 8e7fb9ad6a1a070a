// The SQLite connection behind a CDaoDatabase: statement translation, a small
// cache of prepared statements, result reading into variants. Used by the
// layer's classes only.
#pragma once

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

// Rows read whole, as a snapshot holds them.
struct ResultTable {
  std::vector<CString> names;
  std::vector<std::vector<COleVariant>> rows;
};

struct TableColumn {
  std::string name;
  ColumnKind kind;
};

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
  // A statement in the suite's dialect that returns rows, read whole.
  ResultTable Query(std::string_view statement);
  // The engine's own statements (transactions), run as they are.
  void ExecuteNative(const char* sql);

  bool HasTable(std::string_view name);
  // Columns of a table in their order; empty when there is no such table.
  std::vector<TableColumn> TableColumns(std::string_view name);
  // One new row of a table, the values bound by column.
  void InsertRow(std::string_view table, const std::vector<std::pair<std::string, COleVariant>>& values);

 private:
  sqlite3_stmt* Prepare(const std::string& sql);
  void Bind(sqlite3_stmt* statement, const std::vector<Parameter>& parameters);
  [[noreturn]] void Fail(int code, const char* what = nullptr);
  void FinalizeAll();

  sqlite3* db_ = nullptr;
  // Prepared statements by text, the most recently used first. The suite
  // sends the same statement shapes again and again (one INSERT per
  // document), which differ only in their parameters once translated.
  std::list<std::pair<std::string, sqlite3_stmt*>> cache_;
  std::unordered_map<std::string, std::list<std::pair<std::string, sqlite3_stmt*>>::iterator> index_;
};

}  // namespace orv::db
