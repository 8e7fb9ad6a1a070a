#include "DbConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <new>
#include <thread>

#include "DaoDatabase.h"

namespace orv::db {
namespace {

constexpr size_t kCachedStatements = 32;
// Another process may hold the file for a moment; a lock held longer is
// reported rather than waited for.
constexpr std::chrono::steady_clock::duration kBusyWait = std::chrono::seconds(2);

COleVariant IntegerValue(sqlite3_int64 value) {
  if (value >= INT32_MIN && value <= INT32_MAX) return COleVariant(static_cast<long>(value));
  return COleVariant(static_cast<long long>(value), VT_I8);
}

}  // namespace

void ResultTable::StoredRow(size_t row, std::vector<StoredValue>& values) const {
  values.resize(names.size());
  for (size_t column = 0; column < names.size(); ++column) values[column] = Stored(row, column);
}

StoredValue ResultTable::Stored(size_t row, size_t column) const {
  const Cell& cell = cells_[row * names.size() + column];
  StoredValue value;
  value.storage = cell.storage;
  value.kind = kinds_[column];
  if (cell.storage == StoredValue::Integer) value.integer = cell.integer;
  if (cell.storage == StoredValue::Real) value.real = cell.real;
  if (cell.storage == StoredValue::Text) value.text = std::string_view(texts_.data() + cell.text.offset, cell.text.length);
  return value;
}

// A stored value as the variant of its column's declared type.
COleVariant ResultTable::Value(size_t row, size_t column) const {
  const Cell& cell = cells_[row * names.size() + column];
  auto text = [&] { return CString(texts_.data() + cell.text.offset, static_cast<int>(cell.text.length)); };
  if (cell.storage == StoredValue::Null) return COleVariant::Null();
  switch (kinds_[column]) {
    case ColumnKind::Byte:
      if (cell.storage == StoredValue::Integer && cell.integer >= 0 && cell.integer <= 255)
        return COleVariant(static_cast<BYTE>(cell.integer));
      break;
    case ColumnKind::Short:
      if (cell.storage == StoredValue::Integer && cell.integer >= SHRT_MIN && cell.integer <= SHRT_MAX)
        return COleVariant(static_cast<short>(cell.integer));
      break;
    case ColumnKind::Double:
      if (cell.storage == StoredValue::Integer) return COleVariant(static_cast<double>(cell.integer));
      if (cell.storage == StoredValue::Real) return COleVariant(cell.real);
      break;
    case ColumnKind::DateTime:
      if (cell.storage == StoredValue::Text) {
        const CString stored = text();
        const COleDateTime date = ParseStoredDateTime(stored.str());
        if (date.GetStatus() == COleDateTime::valid) return COleVariant(date);
        return COleVariant(stored);
      }
      if (cell.storage == StoredValue::Integer) return COleVariant(COleDateTime(static_cast<double>(cell.integer)));
      if (cell.storage == StoredValue::Real) return COleVariant(COleDateTime(cell.real));
      break;
    default:
      break;
  }
  switch (cell.storage) {
    case StoredValue::Integer:
      return IntegerValue(cell.integer);
    case StoredValue::Real:
      return COleVariant(cell.real);
    default:
      return COleVariant(text());
  }
}

namespace {

// Resets a statement whatever way its use ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

std::string QuotedName(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

}  // namespace

Connection::Connection(const char* path, bool create, bool readOnly) {
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                    (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path, &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    CString message;
    message.Format("The database %s cannot be opened: %s", path,
                   db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_close(db_);
    db_ = nullptr;
    if (rc == SQLITE_NOMEM) throw std::bad_alloc();
    throw CDaoException(rc, message);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_handler(db_, &Connection::OnBusy, this);
  // The snapshots' tables live in memory, never in a file of their own.
  sqlite3_exec(db_, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
  // A snapshot reads its rows by id, in its own order, all over the file:
  // pages stay in memory up to 64 MiB (a cache of several hundred thousand
  // results) rather than be read again for every block of rows.
  sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
  try {
    // The engine reads a file only when first asked: ask now, so that a file
    // that is no database fails here and not at the first statement.
    Query("SELECT count(*) FROM sqlite_master");
  } catch (const CDaoException& e) {
    FinalizeAll();
    sqlite3_close(db_);
    db_ = nullptr;
    CString message;
    message.Format("The database %s cannot be opened: %s", path, e.m_strMessage.GetString());
    throw CDaoException(e.m_scode, message);
  } catch (...) {
    FinalizeAll();
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

Connection::~Connection() {
  while (!snapshots_.empty()) snapshots_.back()->Detach();
  FinalizeAll();
  sqlite3_close(db_);
}

void Connection::FinalizeAll() {
  for (auto& entry : cache_) sqlite3_finalize(entry.second);
  cache_.clear();
  index_.clear();
}

int Connection::OnBusy(void* connection, int count) {
  using Clock = std::chrono::steady_clock;
  Connection& self = *static_cast<Connection*>(connection);
  if (count == 0 && !self.transaction_) self.busyLeft_ = kBusyWait;
  if (self.busyLeft_ <= Clock::duration::zero()) return 0;
  const auto start = Clock::now();
  const Clock::duration pause = std::chrono::milliseconds(count < 4 ? 1 << count : 20);
  std::this_thread::sleep_for(std::min(pause, self.busyLeft_));
  self.busyLeft_ -= Clock::now() - start;
  return 1;
}

void Connection::RequireOpenTransaction() {
  if (transaction_ && sqlite3_get_autocommit(db_))
    throw CDaoException(CDaoException::transactionEnded,
                        "The transaction was ended by the database after a failure; nothing more is written "
                        "until it is rolled back.");
}

void Connection::Fail(int code, const char* what) {
  if ((code & 0xFF) == SQLITE_NOMEM) throw std::bad_alloc();
  CString message(what ? what : sqlite3_errmsg(db_));
  throw CDaoException(code, message);
}

sqlite3_stmt* Connection::Prepare(const std::string& sql) {
  auto found = index_.find(sql);
  if (found != index_.end()) {
    cache_.splice(cache_.begin(), cache_, found->second);
    return found->second->second;
  }
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail);
  if (rc != SQLITE_OK) Fail(rc);
  if (!statement) Fail(CDaoException::badStatement, "The statement is empty.");
  if (tail && *tail) {
    sqlite3_finalize(statement);
    Fail(CDaoException::badStatement, "The text holds more than one statement.");
  }
  if (cache_.size() >= kCachedStatements) {
    sqlite3_finalize(cache_.back().second);
    index_.erase(cache_.back().first);
    cache_.pop_back();
  }
  cache_.emplace_front(sql, statement);
  index_[sql] = cache_.begin();
  return statement;
}

void Connection::Bind(sqlite3_stmt* statement, const std::vector<Parameter>& parameters) {
  int index = 1;
  for (const Parameter& p : parameters) {
    int rc = SQLITE_OK;
    switch (p.kind) {
      case Parameter::Integer: {
        long long value = 0;
        std::from_chars(p.text.data(), p.text.data() + p.text.size(), value);
        rc = sqlite3_bind_int64(statement, index, value);
        break;
      }
      case Parameter::Real: {
        double value = 0.0;
        std::from_chars(p.text.data(), p.text.data() + p.text.size(), value);
        rc = sqlite3_bind_double(statement, index, value);
        break;
      }
      case Parameter::Text:
        // Not copied: every use of a statement ends (StatementUse) before
        // its values go, and clears them.
        rc = sqlite3_bind_text(statement, index, p.text.data(), static_cast<int>(p.text.size()), SQLITE_STATIC);
        break;
      case Parameter::Null:
        rc = sqlite3_bind_null(statement, index);
        break;
    }
    if (rc != SQLITE_OK) Fail(rc);
    ++index;
  }
}

long Connection::Execute(std::string_view text) {
  RequireOpenTransaction();
  BeforeChange();
  const TranslatedStatement translated = TranslateJetSql(text);
  sqlite3_stmt* statement = Prepare(translated.sql);
  StatementUse use(statement);
  if (sqlite3_column_count(statement) > 0)
    Fail(CDaoException::badStatement, "A statement that returns rows cannot be executed.");
  Bind(statement, translated.parameters);
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) Fail(rc);
  return static_cast<long>(sqlite3_changes(db_));
}

long Connection::ExecuteBound(const std::string& sql, const std::vector<Parameter>& parameters) {
  RequireOpenTransaction();
  BeforeChange();
  sqlite3_stmt* statement = Prepare(sql);
  StatementUse use(statement);
  if (sqlite3_column_count(statement) > 0)
    Fail(CDaoException::badStatement, "A statement that returns rows cannot be executed.");
  if (sqlite3_bind_parameter_count(statement) != static_cast<int>(parameters.size()))
    Fail(CDaoException::badStatement, "The statement's marks and values differ in number.");
  Bind(statement, parameters);
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) Fail(rc);
  return static_cast<long>(sqlite3_changes(db_));
}

void ResultTable::Clear() {
  names.clear();
  kinds_.clear();
  cells_.clear();
  texts_.clear();
}

ResultTable Connection::Query(std::string_view text) {
  ResultTable table;
  Query(text, table);
  return table;
}

void Connection::Query(std::string_view text, ResultTable& table) {
  table.Clear();
  const TranslatedStatement translated = TranslateJetSql(text);
  sqlite3_stmt* statement = Prepare(translated.sql);
  StatementUse use(statement);
  if (!sqlite3_stmt_readonly(statement))
    Fail(CDaoException::badStatement, "Only a statement that reads can open a recordset.");
  Bind(statement, translated.parameters);
  const int columns = sqlite3_column_count(statement);
  for (int k = 0; k < columns; ++k) {
    table.names.emplace_back(sqlite3_column_name(statement, k));
    table.kinds_.push_back(KindOfDeclaredType(sqlite3_column_decltype(statement, k)));
  }
  StepRows(statement, table);
}

void Connection::StepRows(sqlite3_stmt* statement, ResultTable& table) {
  for (;;) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return;
    if (rc != SQLITE_ROW) {
      table.cells_.clear();
      table.texts_.clear();
      Fail(rc);
    }
    table.AppendRow(statement);
  }
}

void ResultTable::AppendRow(sqlite3_stmt* statement) {
  const size_t columns = names.size();
  for (size_t c = 0; c < columns; ++c) {
    const int k = static_cast<int>(c);
    Cell cell;
    const int storage = sqlite3_column_type(statement, k);
    // A text column reads every value as the engine's text of it.
    if (storage == SQLITE_NULL) {
      cell.storage = StoredValue::Null;
    } else if (storage == SQLITE_INTEGER && kinds_[c] != ColumnKind::Text) {
      cell.storage = StoredValue::Integer;
      cell.integer = sqlite3_column_int64(statement, k);
    } else if (storage == SQLITE_FLOAT && kinds_[c] != ColumnKind::Text) {
      cell.storage = StoredValue::Real;
      cell.real = sqlite3_column_double(statement, k);
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, k));
      const int length = text ? sqlite3_column_bytes(statement, k) : 0;
      cell.storage = StoredValue::Text;
      cell.text.offset = static_cast<unsigned>(texts_.size());
      cell.text.length = static_cast<unsigned>(length);
      texts_.append(text ? text : "", static_cast<size_t>(length));
    }
    cells_.push_back(cell);
  }
}

// --- Snapshots ------------------------------------------------------------------

namespace {
// Rows read from a snapshot at a time: a screen of the list and more.
constexpr size_t kSnapshotBlock = 256;
constexpr const char* kChangedElsewhere =
    "The rows of the recordset were changed by another connection; it must be opened again.";
}  // namespace

std::string Connection::TakeSnapshotTable(size_t columns) {
  // Columns without a type: every value is kept as the statement gives it.
  auto reuse = std::find_if(freeSnapshotTables_.begin(), freeSnapshotTables_.end(),
                            [columns](const auto& t) { return t.first == columns; });
  if (reuse != freeSnapshotTables_.end()) {
    std::string table = std::move(reuse->second);
    freeSnapshotTables_.erase(reuse);
    return table;
  }
  std::string table = "orv_snapshot_" + std::to_string(++snapshotNumber_);
  std::string create = "CREATE TEMP TABLE " + table + "(";
  for (size_t k = 0; k < columns; ++k) create += (k ? ", c" : "c") + std::to_string(k);
  ExecuteTemporary(create + ")");
  return table;
}

void Connection::GiveBackSnapshotTable(size_t columns, const std::string& table) {
  // A table is emptied and used again rather than dropped, as every change
  // of the schema makes the engine prepare its statements anew.
  if (sqlite3_exec(db_, ("DELETE FROM temp." + table).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
    freeSnapshotTables_.emplace_back(columns, table);
  else
    sqlite3_exec(db_, ("DROP TABLE IF EXISTS temp." + table).c_str(), nullptr, nullptr, nullptr);
}

void Connection::BeforeChange() {
  for (size_t k = 0; k < snapshots_.size();) {
    Snapshot* snapshot = snapshots_[k];
    if (snapshot->holding_ == Snapshot::Holding::RowIds) snapshot->KeepRows();
    // A snapshot that could not keep its rows has left the list.
    if (k < snapshots_.size() && snapshots_[k] == snapshot) ++k;
  }
}

Snapshot::Snapshot(Connection& connection, std::string_view text) : connection_(&connection) {
  const TranslatedStatement translated = TranslateJetSql(text);
  sqlite3_stmt* statement = connection.Prepare(translated.sql);
  {
    // The statement itself gives the names and declared types of the rows.
    StatementUse use(statement);
    if (!sqlite3_stmt_readonly(statement))
      connection.Fail(CDaoException::badStatement, "Only a statement that reads can open a recordset.");
    const int columns = sqlite3_column_count(statement);
    for (int k = 0; k < columns; ++k) {
      block_.names.emplace_back(sqlite3_column_name(statement, k));
      block_.kinds_.push_back(KindOfDeclaredType(sqlite3_column_decltype(statement, k)));
    }
    // Inside a transaction the rows are copied here: a rollback would take
    // the engine's copy with it.
    if (!sqlite3_get_autocommit(connection.db_)) {
      connection_ = nullptr;
      connection.Bind(statement, translated.parameters);
      connection.StepRows(statement, block_);
      rows_ = block_.RowCount();
      return;
    }
  }
  connection.snapshots_.push_back(this);
  try {
    PlainTableQuery plain;
    if (ReadPlainTableQuery(translated.sql, plain)) {
      try {
        OpenRowIds(plain, translated);
        return;
      } catch (const CDaoException&) {
        // A table without row ids (a view) or a name the join makes
        // ambiguous: the rows are copied as they are.
        if (!table_.empty()) connection.GiveBackSnapshotTable(1, table_);
        table_.clear();
        holding_ = Holding::Memory;
      }
    }
    CopyRows(translated);
  } catch (...) {
    Detach();
    throw;
  }
}

void Snapshot::OpenRowIds(const PlainTableQuery& query, const TranslatedStatement& translated) {
  Connection& connection = *connection_;
  std::string bare = query.table;
  if (bare.size() >= 2 && (bare.front() == '[' || bare.front() == '`' || bare.front() == '"'))
    bare = bare.substr(1, bare.size() - 2);
  // Only a table with row ids (not a view), and none of whose columns is
  // named like them.
  sqlite3_stmt* kind = connection.Prepare("SELECT type, wr FROM pragma_table_list(?1)");
  {
    StatementUse use(kind);
    sqlite3_bind_text(kind, 1, bare.data(), static_cast<int>(bare.size()), SQLITE_TRANSIENT);
    int tables = 0;
    for (int rc = sqlite3_step(kind); rc != SQLITE_DONE; rc = sqlite3_step(kind)) {
      if (rc != SQLITE_ROW) connection.Fail(rc);
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(kind, 0));
      if (!type || std::string_view(type) != "table" || sqlite3_column_int(kind, 1) != 0) tables = -1;
      if (tables >= 0) ++tables;
    }
    if (tables != 1) throw CDaoException(CDaoException::notSupported, "The rows have no row ids.");
  }
  for (const TableColumn& column : connection.TableColumns(bare)) {
    std::string name = column.name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "rowid" || name == "_rowid_" || name == "oid")
      throw CDaoException(CDaoException::notSupported, "The table names a column like its row ids.");
  }
  std::string columns;
  for (const std::string& column : query.columns)
    columns += (columns.empty() ? "" : ", ") + query.table + "." + column;
  table_ = connection.TakeSnapshotTable(1);
  joined_ = "SELECT " + columns + " FROM temp." + table_ + " AS orv_ids CROSS JOIN " + query.table + " ON " +
            query.table + ".rowid = orv_ids.c0";
  fetch_ = joined_ + " WHERE orv_ids.rowid > ?1 AND orv_ids.rowid <= ?2 ORDER BY orv_ids.rowid";
  // The statement's row ids in its order, numbered 1, 2, ... by the engine
  // in the empty table.
  sqlite3_stmt* insert =
      connection.Prepare("INSERT INTO temp." + table_ + " SELECT " + query.table + ".rowid FROM " +
                         query.table + query.rest);
  connection.Prepare(fetch_);
  // The version before the ids: a change made elsewhere in between is
  // taken for one made after them.
  dataVersion_ = DataVersion();
  Fill(insert, translated, Holding::RowIds);
}

void Snapshot::CopyRows(const TranslatedStatement& translated) {
  Connection& connection = *connection_;
  table_ = connection.TakeSnapshotTable(block_.names.size());
  fetch_ = "SELECT * FROM temp." + table_ + " WHERE rowid > ?1 AND rowid <= ?2";
  Fill(connection.Prepare("INSERT INTO temp." + table_ + " " + translated.sql), translated, Holding::Table);
}

void Snapshot::Fill(sqlite3_stmt* insert, const TranslatedStatement& translated, Holding holding) {
  Connection& connection = *connection_;
  StatementUse use(insert);
  connection.Bind(insert, translated.parameters);
  const int step = sqlite3_step(insert);
  if (step != SQLITE_DONE) connection.Fail(step);
  rows_ = static_cast<size_t>(sqlite3_changes(connection.db_));
  holding_ = holding;
}

long long Snapshot::DataVersion() {
  sqlite3_stmt* version = connection_->Prepare("PRAGMA data_version");
  StatementUse use(version);
  const int rc = sqlite3_step(version);
  if (rc != SQLITE_ROW) connection_->Fail(rc);
  return sqlite3_column_int64(version, 0);
}

void Snapshot::KeepRows() {
  Connection& connection = *connection_;
  const size_t columns = block_.names.size();
  std::string copy;
  ResultTable rows;
  try {
    if (DataVersion() != dataVersion_) {
      lost_ = kChangedElsewhere;
    } else if (sqlite3_get_autocommit(connection.db_)) {
      copy = connection.TakeSnapshotTable(columns);
      sqlite3_stmt* insert =
          connection.Prepare("INSERT INTO temp." + copy + " " + joined_ + " ORDER BY orv_ids.rowid");
      StatementUse use(insert);
      const int step = sqlite3_step(insert);
      if (step != SQLITE_DONE) connection.Fail(step);
    } else {
      // Inside a transaction, whose rollback would take a copy in the engine
      // with it.
      rows.names = block_.names;
      rows.kinds_ = block_.kinds_;
      sqlite3_stmt* read = connection.Prepare(joined_ + " ORDER BY orv_ids.rowid");
      StatementUse use(read);
      connection.StepRows(read, rows);
    }
  } catch (...) {
    lost_ = "The rows of the recordset could not be kept while the database changed.";
  }
  if (!lost_.empty()) {
    // The change goes ahead; these rows can no longer be read.
    if (!copy.empty()) connection.GiveBackSnapshotTable(columns, copy);
    Detach();
    return;
  }
  connection.GiveBackSnapshotTable(1, table_);
  if (copy.empty()) {
    block_ = std::move(rows);
    first_ = 0;
    table_.clear();
    holding_ = Holding::Memory;
  } else {
    table_ = std::move(copy);
    fetch_ = "SELECT * FROM temp." + table_ + " WHERE rowid > ?1 AND rowid <= ?2";
    holding_ = Holding::Table;
  }
}

Snapshot::~Snapshot() { Detach(); }

void Snapshot::Detach() {
  if (!connection_) return;
  auto& list = connection_->snapshots_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (!table_.empty())
    connection_->GiveBackSnapshotTable(holding_ == Holding::RowIds ? 1 : block_.names.size(), table_);
  table_.clear();
  connection_ = nullptr;
  if (holding_ != Holding::Memory) {
    block_.cells_.clear();
    block_.texts_.clear();
    first_ = 0;
  }
}

void Snapshot::Fetch(size_t first) {
  if (!connection_)
    throw CDaoException(CDaoException::notOpen,
                        lost_.empty() ? "The database of the recordset is closed." : lost_.c_str());
  sqlite3_stmt* read = connection_->Prepare(fetch_);
  block_.cells_.clear();
  block_.texts_.clear();
  {
    StatementUse use(read);
    sqlite3_bind_int64(read, 1, static_cast<sqlite3_int64>(first));
    sqlite3_bind_int64(read, 2, static_cast<sqlite3_int64>(first + kSnapshotBlock));
    connection_->StepRows(read, block_);
  }
  // Read after the rows: an unchanged version means they were read as
  // they were at opening.
  if (holding_ == Holding::RowIds && DataVersion() != dataVersion_) {
    lost_ = kChangedElsewhere;
    Detach();
    throw CDaoException(CDaoException::noCurrentRecord, lost_.c_str());
  }
  first_ = first;
}

size_t Snapshot::Locate(size_t row) {
  if (holding_ == Holding::Memory) {
    if (row >= block_.RowCount())
      throw CDaoException(CDaoException::noCurrentRecord, "There is no such row.");
    return row;
  }
  if (row < first_ || row >= first_ + block_.RowCount()) {
    Fetch(row - row % kSnapshotBlock);
    if (row >= first_ + block_.RowCount())
      throw CDaoException(CDaoException::noCurrentRecord, "The row is gone from the recordset.");
  }
  return row - first_;
}

COleVariant Snapshot::Value(size_t row, size_t column) { return block_.Value(Locate(row), column); }

void Snapshot::StoredRow(size_t row, std::vector<StoredValue>& values) { block_.StoredRow(Locate(row), values); }

void Connection::ExecuteTemporary(const std::string& sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    const CString message(error ? error : sqlite3_errstr(rc));
    sqlite3_free(error);
    if ((rc & 0xFF) == SQLITE_NOMEM) throw std::bad_alloc();
    throw CDaoException(rc, message);
  }
}

void Connection::ExecuteNative(const char* sql) {
  BeforeChange();
  ExecuteTemporary(sql);
}

void Connection::BeginTransaction() {
  if (transaction_) throw CDaoException(CDaoException::badStatement, "A transaction has begun already.");
  BeforeChange();
  busyLeft_ = kBusyWait;
  transaction_ = true;
  try {
    ExecuteTemporary("BEGIN IMMEDIATE");
  } catch (...) {
    transaction_ = false;
    throw;
  }
}

void Connection::CommitTransaction() {
  if (!transaction_) throw CDaoException(CDaoException::badStatement, "No transaction has begun.");
  RequireOpenTransaction();
  BeforeChange();
  // A commit refused (a reader that holds on past the wait, a full disk)
  // leaves the transaction open for the caller to roll back.
  ExecuteTemporary("COMMIT");
  transaction_ = false;
}

void Connection::RollbackTransaction() {
  transaction_ = false;
  if (sqlite3_get_autocommit(db_)) return;
  BeforeChange();
  ExecuteTemporary("ROLLBACK");
}

bool Connection::HasTable(std::string_view name) { return !TableColumns(name).empty(); }

std::vector<TableColumn> Connection::TableColumns(std::string_view name) {
  // The table's name is bound, never pasted into the statement.
  sqlite3_stmt* statement = Prepare("SELECT name, type FROM pragma_table_info(?1)");
  StatementUse use(statement);
  sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  std::vector<TableColumn> columns;
  for (;;) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) Fail(rc);
    const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    columns.push_back({column ? column : "", KindOfDeclaredType(type)});
  }
  return columns;
}

void Connection::InsertRow(std::string_view table,
                           const std::vector<std::pair<std::string, COleVariant>>& values) {
  RequireOpenTransaction();
  BeforeChange();
  std::string sql = "INSERT INTO " + QuotedName(table);
  if (values.empty()) {
    sql += " DEFAULT VALUES";
  } else {
    std::string names;
    std::string marks;
    for (const auto& value : values) {
      names += (names.empty() ? "" : ", ") + QuotedName(value.first);
      marks += marks.empty() ? "?" : ", ?";
    }
    sql += "(" + names + ") VALUES (" + marks + ")";
  }
  sqlite3_stmt* statement = Prepare(sql);
  StatementUse use(statement);
  int index = 1;
  for (const auto& [name, v] : values) {
    int rc = SQLITE_OK;
    switch (v.vt) {
      case VT_EMPTY:
      case VT_NULL:
        rc = sqlite3_bind_null(statement, index);
        break;
      case VT_I2:
      case VT_I4:
      case VT_I8:
      case VT_UI1:
      case VT_BOOL:
        rc = sqlite3_bind_int64(statement, index, v.intVal);
        break;
      case VT_DATE: {
        const COleDateTime date(v.dblVal);
        const std::string stored = StoredDateTime(date);
        rc = sqlite3_bind_text(statement, index, stored.data(), static_cast<int>(stored.size()),
                               SQLITE_TRANSIENT);
        break;
      }
      case VT_BSTR:
        rc = sqlite3_bind_text(statement, index, v.strVal.GetString(), v.strVal.GetLength(),
                               SQLITE_TRANSIENT);
        break;
      default:
        rc = sqlite3_bind_double(statement, index, v.dblVal);
        break;
    }
    if (rc != SQLITE_OK) Fail(rc);
    ++index;
  }
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) Fail(rc);
}

}  // namespace orv::db
