#include "DaoRecordset.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "DbConnection.h"

namespace {

[[noreturn]] void Throw(long code, const CString& message) { throw CDaoException(code, message); }

bool IsPlainStatement(const char* source) {
  while (*source && std::isspace(static_cast<unsigned char>(*source))) ++source;
  return CString(source).Left(6).CompareNoCase("SELECT") == 0 &&
         (source[6] == '\0' || std::isspace(static_cast<unsigned char>(source[6])));
}

// A table's name for the layer's own statements; a name that could leave
// its brackets is refused.
std::string BracketedName(const char* name) {
  if (!name || !*name || std::strchr(name, ']')) {
    CString message;
    message.Format("The table name [%s] cannot be used.", name ? name : "");
    Throw(CDaoException::tableNotFound, message);
  }
  return std::string("[") + name + "]";
}

orv::db::Connection& ConnectionOf(CDaoDatabase* database) {
  if (!database) Throw(CDaoException::notOpen, "The recordset has no database.");
  return database->GetConnection();
}

}  // namespace

CDaoTableDef::CDaoTableDef(CDaoDatabase* database) : m_pDatabase(database) {}

CDaoTableDef::~CDaoTableDef() = default;

void CDaoTableDef::Open(const char* name) {
  Close();
  if (!ConnectionOf(m_pDatabase).HasTable(name ? name : "")) {
    CString message;
    message.Format("The database has no table %s.", name ? name : "");
    Throw(CDaoException::tableNotFound, message);
  }
  name_ = name;
  open_ = true;
}

void CDaoTableDef::Close() {
  open_ = false;
  name_.Empty();
}

CDaoRecordset::CDaoRecordset(CDaoDatabase* database) : m_pDatabase(database) {}

CDaoRecordset::~CDaoRecordset() = default;

void CDaoRecordset::Swap(CDaoRecordset& other) {
  using std::swap;
  swap(m_pDatabase, other.m_pDatabase);
  swap(open_, other.open_);
  swap(table_, other.table_);
  swap(tableName_, other.tableName_);
  swap(names_, other.names_);
  swap(snapshot_, other.snapshot_);
  swap(rows_, other.rows_);
  swap(position_, other.position_);
  swap(visited_, other.visited_);
  swap(adding_, other.adding_);
  swap(pending_, other.pending_);
}

void CDaoRecordset::Open(int openType, const char* source, int) {
  if (open_) Close();
  orv::db::Connection& connection = ConnectionOf(m_pDatabase);
  if (!source) source = "";
  if (openType == dbOpenSnapshot) {
    snapshot_ = std::make_unique<orv::db::Snapshot>(
        connection,
        IsPlainStatement(source) ? std::string(source) : "SELECT * FROM " + BracketedName(source));
    rows_.Clear();
    rows_.names = snapshot_->Names();
    table_ = false;
  } else if (openType == dbOpenTable) {
    const std::vector<orv::db::TableColumn> columns = connection.TableColumns(source);
    if (columns.empty()) {
      CString message;
      message.Format("The database has no table %s.", source);
      Throw(CDaoException::tableNotFound, message);
    }
    connection.Query("SELECT * FROM " + BracketedName(source), rows_);
    rows_.names.clear();
    for (const auto& column : columns) rows_.names.emplace_back(column.name);
    tableName_ = source;
    table_ = true;
  } else {
    Throw(CDaoException::notSupported, "Only snapshots and table-type recordsets can be opened.");
  }
  names_ = rows_.names;
  position_ = 0;
  visited_ = 0;
  adding_ = false;
  pending_.clear();
  open_ = true;
  Visit();
}

void CDaoRecordset::Open(CDaoTableDef* tableDef, int openType, int options) {
  if (!tableDef || !tableDef->IsOpen())
    Throw(CDaoException::notOpen, "The table definition is not open.");
  if (openType != dbOpenTable)
    Throw(CDaoException::notSupported, "A table definition opens a table-type recordset.");
  if (!m_pDatabase) m_pDatabase = tableDef->m_pDatabase;
  Open(dbOpenTable, tableDef->GetName(), options);
}

void CDaoRecordset::Close() {
  open_ = false;
  table_ = false;
  tableName_.clear();
  names_.clear();
  rows_.Clear();
  snapshot_.reset();
  position_ = 0;
  visited_ = 0;
  adding_ = false;
  pending_.clear();
}

void CDaoRecordset::RequireOpen() const {
  if (!open_) Throw(CDaoException::notOpen, "The recordset is not open.");
}

void CDaoRecordset::RequireCurrent() const {
  RequireOpen();
  if (IsEOF() || IsBOF()) Throw(CDaoException::noCurrentRecord, "There is no current row.");
}

void CDaoRecordset::Visit() {
  if (position_ >= 0 && position_ < static_cast<long>(RowCount()))
    visited_ = std::max(visited_, position_ + 1);
}

BOOL CDaoRecordset::IsEOF() const {
  RequireOpen();
  return position_ >= static_cast<long>(RowCount());
}

BOOL CDaoRecordset::IsBOF() const {
  RequireOpen();
  return position_ < 0 || RowCount() == 0;
}

void CDaoRecordset::MoveNext() {
  RequireCurrent();
  ++position_;
  Visit();
}

void CDaoRecordset::MovePrev() {
  RequireCurrent();
  --position_;
}

void CDaoRecordset::MoveFirst() {
  RequireOpen();
  if (RowCount() == 0) Throw(CDaoException::noCurrentRecord, "There is no current row.");
  position_ = 0;
  Visit();
}

void CDaoRecordset::MoveLast() {
  RequireOpen();
  if (RowCount() == 0) Throw(CDaoException::noCurrentRecord, "There is no current row.");
  position_ = static_cast<long>(RowCount()) - 1;
  Visit();
}

long CDaoRecordset::GetRecordCount() const {
  RequireOpen();
  return visited_;
}

long CDaoRecordset::GetAbsolutePosition() const {
  RequireOpen();
  return IsEOF() || IsBOF() ? -1 : position_;
}

void CDaoRecordset::SetAbsolutePosition(long position) {
  RequireOpen();
  if (position < 0 || position >= static_cast<long>(RowCount()))
    Throw(CDaoException::noCurrentRecord, "The position lies outside the rows.");
  position_ = position;
  Visit();
}

int CDaoRecordset::GetFieldIndex(const char* name) const {
  for (size_t k = 0; k < names_.size(); ++k)
    if (name && names_[k].CompareNoCase(name) == 0) return static_cast<int>(k);
  return -1;
}

int CDaoRecordset::ColumnIndex(const char* name) const {
  if (const int index = GetFieldIndex(name); index >= 0) return index;
  CString message;
  message.Format("The recordset has no column %s.", name ? name : "");
  Throw(CDaoException::itemNotFound, message);
}

COleVariant CDaoRecordset::GetFieldValue(const char* name) const {
  RequireCurrent();
  return Value(ColumnIndex(name));
}

size_t CDaoRecordset::RowCount() const { return snapshot_ ? snapshot_->RowCount() : rows_.RowCount(); }

COleVariant CDaoRecordset::Value(long column) const {
  const auto row = static_cast<size_t>(position_);
  if (snapshot_) return snapshot_->Value(row, static_cast<size_t>(column));
  return rows_.Value(row, static_cast<size_t>(column));
}

CString CDaoRecordset::GetFieldName(int index) const {
  if (index < 0 || index >= static_cast<int>(names_.size())) return CString();
  return names_[static_cast<size_t>(index)];
}

COleVariant CDaoRecordset::GetFieldValue(int index) const {
  RequireCurrent();
  if (index < 0 || index >= static_cast<int>(names_.size()))
    Throw(CDaoException::itemNotFound, "The column index lies outside the columns.");
  return Value(index);
}

void CDaoRecordset::GetRowStored(std::vector<orv::db::StoredValue>& values) const {
  RequireCurrent();
  const auto row = static_cast<size_t>(position_);
  if (snapshot_)
    snapshot_->StoredRow(row, values);
  else
    rows_.StoredRow(row, values);
}

BOOL CDaoRecordset::CanAppend() const { return open_ && table_; }

void CDaoRecordset::AddNew() {
  RequireOpen();
  if (!table_) Throw(CDaoException::notSupported, "A snapshot cannot be changed.");
  adding_ = true;
  pending_.clear();
}

void CDaoRecordset::SetFieldValue(const char* name, const COleVariant& value) {
  RequireOpen();
  if (!adding_) Throw(CDaoException::notSupported, "SetFieldValue needs AddNew first.");
  const std::string column = names_[static_cast<size_t>(ColumnIndex(name))].str();
  auto same = std::find_if(pending_.begin(), pending_.end(),
                           [&](const auto& entry) { return entry.first == column; });
  if (same != pending_.end())
    same->second = value;
  else
    pending_.emplace_back(column, value);
}

void CDaoRecordset::SetFieldValue(const char* name, const char* text) {
  SetFieldValue(name, COleVariant(text));
}

void CDaoRecordset::SetFieldValueNull(const char* name) { SetFieldValue(name, COleVariant::Null()); }

void CDaoRecordset::Update() {
  RequireOpen();
  if (!adding_) Throw(CDaoException::notSupported, "Update needs AddNew first.");
  // The new row is written or refused whole; either way the edit ends.
  adding_ = false;
  const auto values = std::move(pending_);
  pending_.clear();
  ConnectionOf(m_pDatabase).InsertRow(tableName_, values);
}

void CDaoRecordset::CancelUpdate() {
  adding_ = false;
  pending_.clear();
}
