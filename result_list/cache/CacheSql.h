// Values of the cache's statements as text, in the encodings the INSERT and
// query statements use.
#pragma once

#include <cstddef>
#include <vector>

#include "JetSql.h"
#include "OleDateTime.h"
#include "OrvString.h"

namespace orv::cache {

// An INSERT's text: the head (up to its "VALUES (") and the values as they
// stand in the statement, separated by "," and closed by ")".
CString InsertStatement(const char* head, const std::vector<CString>& values);

// The text between single quotes, every quote in it doubled.
CString QuotedText(const char* text);
// "YYYY/MM/DD" of a valid date, the year always with four digits (a year
// below 1000 too), as the statement's date reader takes it.
CString DayText(const COleDateTime& value);
// "#YYYY/MM/DD HH:MM:SS#", or NULL when the value is not valid.
CString StartTimeValue(const COleDateTime& value);
// "#HH:MM:SS#" (the time of day), or NULL when the value is not valid.
CString MeasTimeValue(const COleDateTime& value);
// The text cut to a column's width in bytes, never inside a double-byte
// character of the code page, so that the engine takes the row; a cut is
// logged with the column and the document.
CString CutToColumn(const CString& text, int width, const char* column, const char* path);

// The document's file name (CQFile::GetFilenameFromPath) from its path and
// the folder CQFile::GetFolderFromPath gave of it, without a second search of
// the path: what follows the folder and its separator.
CString DocumentName(const CString& path, const CString& folder);

// A formatted number as it stands, or NULL when the text is no number
// (hyphens of a value not available, an empty or malformed text), so that
// no value can break the statement it goes into.
CString NumberOrNull(const char* text);

// The values of one INSERT in statement order, each kept both as it is bound
// in place of its mark and as it stands in the logged text; the text is
// made only when asked for, and every bound value is the one the engine
// would store from that text (LiteralParameter of it). Kept from one row to
// the next, so that a refresh reuses its room.
class InsertValues {
 public:
  // Empties the list, keeping its room.
  void Clear() { count_ = 0; }
  // A text, quoted in the statement (QuotedText: up to a first NUL byte).
  void AddText(const CString& text);
  // The same, cut to a column's width first (CutToColumn).
  void AddText(const CString& text, int width, const char* column, const char* path);
  void AddInteger(int value);
  // StartTimeValue and MeasTimeValue.
  void AddStartTime(const COleDateTime& value);
  void AddMeasTime(const COleDateTime& value);
  // A value as it stands in the statement (a number, NULL).
  void AddLiteral(const CString& literal);

  std::size_t Size() const { return count_; }
  // Value k as it stands in the statement.
  CString Literal(std::size_t k) const;
  // The INSERT's text (InsertStatement of head and the literals).
  CString Statement(const char* head) const;
  // Whether every value is a plain literal, bound in place of its mark;
  // otherwise the statement runs as its text.
  bool Bound() const;
  // The bound values, in order.
  const std::vector<orv::db::Parameter>& Parameters();

 private:
  enum class Kind { Text, Integer, StartTime, MeasTime, Literal };
  struct Value {
    Kind kind = Kind::Literal;
    int integer = 0;
    COleDateTime date;
    CString literal;  // a Literal's text
    bool bound = true;
  };
  // The next slot, reused when a row before had it.
  std::pair<Value&, orv::db::Parameter&> Next(Kind kind);
  // The parameter of value from its literal (LiteralParameter).
  void BindLiteral(Value& value, orv::db::Parameter& parameter) const;

  std::vector<Value> values_;
  std::vector<orv::db::Parameter> parameters_;
  std::size_t count_ = 0;
};

}  // namespace orv::cache
