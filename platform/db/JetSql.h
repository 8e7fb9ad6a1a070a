// The dialect of the suite's SQL texts turned into SQLite's. Callers write
// statements in the desktop database's dialect (COUNTER, byte, varchar(n),
// #date# literals, quoted texts with doubled quotes) and log them unchanged;
// the layer runs the translation below.
//
// Every literal (a quoted text, a #date#, a number outside ORDER BY and GROUP
// BY, where a number names a column) leaves the statement and becomes a bound
// parameter, so no value can change what a statement does, and statements
// that differ only in their values share one prepared form. Comments and a
// second statement are refused outright: no statement of the suite has them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "OleDateTime.h"

namespace orv::db {

// Dates and times are stored as "YYYY-MM-DD HH:MM:SS" texts: they sort and
// compare in time order, and a time alone lies on 1899-12-30.
std::string StoredDateTime(const COleDateTime& value);
// The stored form read back; invalid status when the text is no such date.
COleDateTime ParseStoredDateTime(std::string_view text);

struct Parameter {
  enum Kind { Text, Integer, Real, Null };
  Kind kind;
  std::string text;  // the value (a number in the C locale)
};

struct TranslatedStatement {
  std::string sql;                     // SQLite text, with ? for each literal
  std::vector<Parameter> parameters;  // the literals' values, in order
};

// The parameter a single literal of the dialect gives as it stands in a
// statement (a quoted text, a #date#, NULL, a number with its sign), with the
// value the translated statement would store; false for any other text.
bool LiteralParameter(std::string_view literal, Parameter& parameter);

// Throws CDaoException when the text is malformed: an unterminated literal, a
// #date# that is no date, a comment, a second statement, a CREATE TABLE with
// a column type the layer does not know.
TranslatedStatement TranslateJetSql(std::string_view statement);

// A translated reading statement of the one shape whose rows can be kept by
// their row ids: SELECT of plain column names (or *) FROM one table, then at
// most a WHERE and an ORDER BY that names no column by its number.
struct PlainTableQuery {
  std::vector<std::string> columns;  // as written; "*" for every column
  std::string table;                 // as written
  std::string rest;                  // the text after the table's name
};
// False for any other statement (DISTINCT, a join, an aggregate, GROUP BY,
// LIMIT, a compound, an alias, ...).
bool ReadPlainTableQuery(std::string_view sql, PlainTableQuery& query);

// The SQL type a column was created with, as the layer declares it; decides
// the variant type a value reads back as.
enum class ColumnKind { Unknown, Counter, Byte, Short, Long, Double, DateTime, Text };
ColumnKind KindOfDeclaredType(const char* declaredType);

}  // namespace orv::db
