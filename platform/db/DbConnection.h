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

 private:
  friend class Connection;
  struct Cell {
    enum Storage : unsigned char { Null, Integer, Real, Text } storage = Null;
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
