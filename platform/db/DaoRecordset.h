// CDaoRecordset and CDaoTableDef: the rows of a database.
//
// A snapshot (dbOpenSnapshot) holds the rows of its statement as they were
// when it opened; later changes to the tables do not reach it. The engine
// keeps and counts them (see Snapshot in DbConnection.h); they are read a
// block at a time as the recordset moves. Its record
// count is the number of rows visited so far (the last row visited counts
// them all), as callers expect of a snapshot. A table-type recordset
// (dbOpenTable) adds rows to one table with AddNew, SetFieldValue and Update;
// it reads the table's rows as they were when it opened.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DaoDatabase.h"
#include "DbConnection.h"
#include "OleVariant.h"

class CDaoTableDef {
 public:
  explicit CDaoTableDef(CDaoDatabase* database);
  virtual ~CDaoTableDef();

  // Throws CDaoException when the database has no table of that name.
  void Open(const char* name);
  void Close();
  BOOL IsOpen() const { return open_; }
  CString GetName() const { return name_; }

  CDaoDatabase* m_pDatabase;

 private:
  CString name_;
  bool open_ = false;
};

class CDaoRecordset {
 public:
  explicit CDaoRecordset(CDaoDatabase* database = nullptr);
  virtual ~CDaoRecordset();
  CDaoRecordset(const CDaoRecordset&) = delete;
  CDaoRecordset& operator=(const CDaoRecordset&) = delete;

  // dbOpenSnapshot with a statement (or a table name); dbOpenTable with a
  // table name. Other open types are refused. Options have no effect: every
  // snapshot is read-only.
  virtual void Open(int openType, const char* source, int options = 0);
  virtual void Open(CDaoTableDef* tableDef, int openType = dbOpenTable, int options = 0);
  virtual void Close();
  BOOL IsOpen() const { return open_; }
  // Trades rows, position and database with another recordset: a query can
  // be opened beside the one shown and take its place only once it opened.
  void Swap(CDaoRecordset& other);

  BOOL IsEOF() const;
  BOOL IsBOF() const;
  // Moving off the rows is refused (no current record), as is moving in an
  // empty recordset.
  void MoveNext();
  void MovePrev();
  void MoveFirst();
  void MoveLast();
  long GetRecordCount() const;
  // -1 when there is no current row.
  long GetAbsolutePosition() const;
  void SetAbsolutePosition(long position);

  short GetFieldCount() const { return static_cast<short>(names_.size()); }
  // The name of a column; empty for an index outside the columns.
  CString GetFieldName(int index) const;
  // By column name (without regard to case) or index; a name the recordset
  // does not hold, or no current row, is refused.
  COleVariant GetFieldValue(const char* name) const;
  COleVariant GetFieldValue(int index) const;
  // Every column of the current row as stored (see orv::db::StoredValue),
  // one value each, for a reader of many rows that wants no variant per
  // value; valid until the recordset moves. Refused without a current row.
  void GetRowStored(std::vector<orv::db::StoredValue>& values) const;
  // The index of a column by name (without regard to case); -1 when the
  // recordset has none. A caller that reads many rows looks its columns up
  // once.
  int GetFieldIndex(const char* name) const;

  // Table-type recordsets: a new row, its values, then Update writes it.
  BOOL CanAppend() const;
  void AddNew();
  void SetFieldValue(const char* name, const COleVariant& value);
  void SetFieldValue(const char* name, const char* text);
  void SetFieldValueNull(const char* name);
  void Update();
  void CancelUpdate();

  CDaoDatabase* m_pDatabase;

 private:
  void RequireOpen() const;
  void RequireCurrent() const;
  int ColumnIndex(const char* name) const;
  void Visit();

  bool open_ = false;
  bool table_ = false;
  std::string tableName_;
  std::vector<CString> names_;
  size_t RowCount() const;
  COleVariant Value(long column) const;

  // A snapshot's rows stay with the engine; a table-type recordset holds its
  // rows here.
  std::unique_ptr<orv::db::Snapshot> snapshot_;
  orv::db::ResultTable rows_;
  long position_ = 0;      // -1 before the first row, size() after the last
  long visited_ = 0;       // rows counted so far
  bool adding_ = false;
  std::vector<std::pair<std::string, COleVariant>> pending_;
};
