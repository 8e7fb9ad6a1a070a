#include "JetSql.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "DaoDatabase.h"

namespace orv::db {
namespace {

[[noreturn]] void Refuse(const std::string& what) {
  throw CDaoException(CDaoException::badStatement, CString(what));
}

bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A quoted text from its opening quote; the quote doubled stands for itself.
// Answers the position after the closing quote.
size_t ReadQuoted(std::string_view s, size_t at, std::string& value) {
  const char quote = s[at];
  for (size_t i = at + 1; i < s.size(); ++i) {
    if (s[i] != quote) {
      value += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == quote) {
      value += quote;
      ++i;
    } else {
      return i + 1;
    }
  }
  Refuse("The statement has a text without its closing quote.");
}

// The text outside literals may hold no comment, no parameter mark and no
// second statement; answers the end of the statement proper.
size_t CheckPlainChar(std::string_view s, size_t i) {
  const char c = s[i];
  const char next = i + 1 < s.size() ? s[i + 1] : '\0';
  if ((c == '-' && next == '-') || (c == '/' && next == '*'))
    Refuse("The statement holds a comment.");
  if (c == '?' || c == ':' || c == '@' || c == '$')
    Refuse(std::string("The statement holds the character '") + c + "' outside a literal.");
  if (c == ';') {
    if (!Trimmed(s.substr(i + 1)).empty()) Refuse("The text holds more than one statement.");
    return i;
  }
  return std::string_view::npos;
}

bool StartsWithWords(std::string_view s, std::initializer_list<const char*> words) {
  size_t i = 0;
  for (const char* word : words) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && IsWordChar(s[i])) ++i;
    if (Upper(s.substr(start, i - start)) != word) return false;
  }
  return true;
}

// --- CREATE TABLE -----------------------------------------------------------

// The column name as written ([name] or a plain word) and the position after.
size_t ReadName(std::string_view s, size_t i, std::string& name) {
  while (i < s.size() && IsBlank(s[i])) ++i;
  if (i < s.size() && s[i] == '[') {
    const size_t end = s.find(']', i);
    if (end == std::string_view::npos) Refuse("A name in brackets is not closed.");
    name = std::string(s.substr(i, end + 1 - i));
    return end + 1;
  }
  const size_t start = i;
  while (i < s.size() && IsWordChar(s[i])) ++i;
  if (i == start) Refuse("A name is missing in the table definition.");
  name = std::string(s.substr(start, i - start));
  return i;
}

std::string ColumnDefinition(std::string_view def) {
  std::string column;
  size_t i = ReadName(def, 0, column);
  std::string type;
  i = ReadName(def, i, type);
  const std::string upperType = Upper(type);
  // An optional size in parentheses.
  int size = -1;
  size_t j = i;
  while (j < def.size() && IsBlank(def[j])) ++j;
  if (j < def.size() && def[j] == '(') {
    const size_t close = def.find(')', j);
    if (close == std::string_view::npos) Refuse("A column size is not closed.");
    const std::string_view digits = Trimmed(def.substr(j + 1, close - j - 1));
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (ec != std::errc() || end != digits.data() + digits.size())
      Refuse("The size of column " + column + " is not a number.");
    i = close + 1;
  }
  std::string rest(Trimmed(def.substr(i)));
  const std::string upperRest = Upper(rest);

  if (upperType == "COUNTER" || upperType == "AUTOINCREMENT") {
    // The engine's own row number, never given twice, also after a DELETE.
    return column + " INTEGER PRIMARY KEY AUTOINCREMENT";
  }
  std::string sql = column + " ";
  auto range = [&](const char* declared, const char* low, const char* high, const char* what) {
    sql += std::string(declared) + " CONSTRAINT \"" + column + " " + what + "\" CHECK(" + column +
           " BETWEEN " + low + " AND " + high + ")";
  };
  if (upperType == "BYTE" || upperType == "TINYINT") {
    range("BYTE", "0", "255", "lies outside 0 to 255");
  } else if (upperType == "SHORT" || upperType == "SMALLINT" || upperType == "INTEGER2") {
    range("SHORT", "-32768", "32767", "lies outside -32768 to 32767");
  } else if (upperType == "LONG" || upperType == "INT" || upperType == "INTEGER" ||
             upperType == "INTEGER4") {
    range("LONG", "-2147483648", "2147483647", "lies outside a long integer");
  } else if (upperType == "DOUBLE" || upperType == "FLOAT" || upperType == "FLOAT8" ||
             upperType == "NUMBER") {
    sql += "DOUBLE";
  } else if (upperType == "DATETIME" || upperType == "DATE" || upperType == "TIME") {
    sql += "DATETIME";
  } else if (upperType == "VARCHAR" || upperType == "TEXT" || upperType == "CHAR") {
    // Widths count bytes, as the suite's texts are code-page bytes.
    if (size == -1) size = 255;
    if (size < 1 || size > 255) Refuse("The width of column " + column + " lies outside 1 to 255.");
    const std::string width = std::to_string(size);
    sql += "VARCHAR(" + width + ") COLLATE NOCASE CONSTRAINT \"" + column + " is longer than " +
           width + " bytes\" CHECK(length(CAST(" + column + " AS BLOB)) <= " + width + ")";
  } else if (upperType == "MEMO" || upperType == "LONGTEXT") {
    sql += "LONGTEXT COLLATE NOCASE";
  } else {
    Refuse("The column type " + type + " is not known.");
  }
  if (!rest.empty()) sql += " " + rest;
  return sql;
}

std::string TranslateCreateTable(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\'' || s[i] == '"' || s[i] == '#') Refuse("A table definition holds no literal.");
    const size_t end = CheckPlainChar(s, i);
    if (end != std::string_view::npos) {
      s = s.substr(0, end);
      break;
    }
  }
  const size_t open = s.find('(');
  const size_t close = s.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
      !Trimmed(s.substr(close + 1)).empty())
    Refuse("The table definition has no column list in parentheses.");
  std::string head(Trimmed(s.substr(0, open)));
  std::string sql = head + "(";
  const std::string_view body = s.substr(open + 1, close - open - 1);
  int depth = 0;
  size_t start = 0;
  bool first = true;
  for (size_t i = 0; i <= body.size(); ++i) {
    if (i < body.size() && body[i] == '(') ++depth;
    if (i < body.size() && body[i] == ')') --depth;
    if (i < body.size() && !(body[i] == ',' && depth == 0)) continue;
    const std::string_view def = Trimmed(body.substr(start, i - start));
    start = i + 1;
    if (def.empty()) Refuse("The table definition has an empty column.");
    const std::string keyword = Upper(def.substr(0, def.find_first_of(" \t\r\n(")));
    if (!first) sql += ", ";
    first = false;
    if (keyword == "CONSTRAINT" || keyword == "PRIMARY" || keyword == "UNIQUE" ||
        keyword == "FOREIGN" || keyword == "CHECK")
      sql += std::string(def);
    else
      sql += ColumnDefinition(def);
  }
  return sql + ")";
}

// --- Statements with literals -------------------------------------------------

void AddNumber(std::string_view number, TranslatedStatement& out) {
  const bool whole = number.find_first_of(".eE") == std::string_view::npos;
  if (whole) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size()) {
      out.sql += number;  // beyond 64 bits: the engine reads it as a real
      return;
    }
  }
  out.sql += '?';
  out.parameters.push_back({whole ? Parameter::Integer : Parameter::Real, std::string(number)});
}

}  // namespace

std::string StoredDateTime(const COleDateTime& value) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", value.GetYear(),
                value.GetMonth(), value.GetDay(), value.GetHour(), value.GetMinute(),
                value.GetSecond());
  return text;
}

COleDateTime ParseStoredDateTime(std::string_view text) {
  COleDateTime value;
  char stored[20] = {};
  if (text.size() == 19) std::memcpy(stored, text.data(), 19);
  if (text.size() != 19 || !value.ParseDateTime(stored)) value.SetStatus(COleDateTime::invalid);
  return value;
}

bool LiteralParameter(std::string_view s, Parameter& parameter) {
  if (s.empty()) return false;
  if (s == "NULL") {
    parameter = {Parameter::Null, {}};
    return true;
  }
  if (s.front() == '\'') {
    // The whole text must be the one quoted literal.
    std::string value;
    try {
      if (ReadQuoted(s, 0, value) != s.size()) return false;
    } catch (const CDaoException&) {
      return false;
    }
    parameter = {Parameter::Text, std::move(value)};
    return true;
  }
  if (s.front() == '#') {
    if (s.size() < 2 || s.back() != '#' || s.find('#', 1) != s.size() - 1) return false;
    COleDateTime date;
    if (!date.ParseDateTime(std::string(s.substr(1, s.size() - 2)).c_str())) return false;
    parameter = {Parameter::Text, StoredDateTime(date)};
    return true;
  }
  // A sign stays in the translated statement before the number's mark, so
  // the engine stores 0 minus the number: the same value, but never a
  // negative zero.
  const bool negative = s.front() == '-';
  std::string_view digits = (s.front() == '-' || s.front() == '+') ? s.substr(1) : s;
  if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string_view::npos ||
      !IsDigit(digits.front()) || digits.find('.') != digits.rfind('.'))
    return false;
  const bool whole = digits.find('.') == std::string_view::npos;
  if (whole) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    parameter = {Parameter::Integer, std::to_string(negative ? 0 - value : value)};
    return true;
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  parameter = {Parameter::Real, std::string(negative && value != 0.0 ? "-" : "") + std::string(digits)};
  return true;
}

TranslatedStatement TranslateJetSql(std::string_view s) {
  TranslatedStatement out;
  if (StartsWithWords(s, {"CREATE", "TABLE"})) {
    out.sql = TranslateCreateTable(s);
    return out;
  }
  out.sql.reserve(s.size());
  // After ORDER BY or GROUP BY a number names a column and stays as it is.
  bool numbersNameColumns = false;
  std::string previousWord;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\'' || c == '"') {
      std::string value;
      i = ReadQuoted(s, i, value);
      out.sql += '?';
      out.parameters.push_back({Parameter::Text, std::move(value)});
    } else if (c == '#') {
      const size_t end = s.find('#', i + 1);
      if (end == std::string_view::npos) Refuse("The statement has a date without its closing #.");
      const std::string literal(s.substr(i + 1, end - i - 1));
      COleDateTime date;
      if (!date.ParseDateTime(literal.c_str())) Refuse("#" + literal + "# is no date.");
      out.sql += '?';
      out.parameters.push_back({Parameter::Text, StoredDateTime(date)});
      i = end + 1;
    } else if (c == '[') {
      const size_t end = s.find(']', i);
      if (end == std::string_view::npos) Refuse("A name in brackets is not closed.");
      out.sql += s.substr(i, end + 1 - i);
      i = end + 1;
    } else if (IsWordStart(c)) {
      const size_t start = i;
      while (i < s.size() && IsWordChar(s[i])) ++i;
      const std::string word = Upper(s.substr(start, i - start));
      if (word == "BY" && (previousWord == "ORDER" || previousWord == "GROUP"))
        numbersNameColumns = true;
      previousWord = word;
      out.sql += s.substr(start, i - start);
    } else if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
      const size_t start = i;
      while (i < s.size() && (IsDigit(s[i]) || s[i] == '.')) ++i;
      if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
          i = j;
          while (i < s.size() && IsDigit(s[i])) ++i;
        }
      }
      const std::string_view number = s.substr(start, i - start);
      if (numbersNameColumns)
        out.sql += number;
      else
        AddNumber(number, out);
    } else {
      if (CheckPlainChar(s, i) != std::string_view::npos) break;
      out.sql += c;
      ++i;
    }
  }
  return out;
}

namespace {

// A token of a translated statement: a word, a quoted name, a number, or one
// other character; empty at the end.
std::string_view NextToken(std::string_view s, size_t& i) {
  while (i < s.size() && IsBlank(s[i])) ++i;
  if (i >= s.size()) return {};
  const size_t start = i;
  const char c = s[i];
  if (c == '[' || c == '`' || c == '"') {
    const size_t end = s.find(c == '[' ? ']' : c, i + 1);
    i = end == std::string_view::npos ? s.size() : end + 1;
  } else if (IsWordStart(c)) {
    while (i < s.size() && IsWordChar(s[i])) ++i;
  } else if (IsDigit(c) || c == '.') {
    while (i < s.size() && (IsWordChar(s[i]) || s[i] == '.')) ++i;
  } else {
    ++i;
  }
  return s.substr(start, i - start);
}

bool IsName(std::string_view token) {
  return !token.empty() && (IsWordStart(token.front()) || token.front() == '[' || token.front() == '`' ||
                            token.front() == '"');
}

bool IsWord(std::string_view token, const char* word) { return Upper(token) == word; }

}  // namespace

bool ReadPlainTableQuery(std::string_view s, PlainTableQuery& query) {
  size_t i = 0;
  if (!IsWord(NextToken(s, i), "SELECT")) return false;
  query.columns.clear();
  for (;;) {
    const std::string_view column = NextToken(s, i);
    if (column != "*" && (!IsName(column) || IsWord(column, "DISTINCT") || IsWord(column, "ALL")))
      return false;
    query.columns.emplace_back(column);
    const std::string_view next = NextToken(s, i);
    if (IsWord(next, "FROM")) break;
    if (next != ",") return false;
  }
  const std::string_view table = NextToken(s, i);
  if (!IsName(table)) return false;
  query.table = std::string(table);
  query.rest = std::string(s.substr(i));
  // Only a WHERE and an ORDER BY may follow, and nothing that changes which
  // rows there are or names a column by its place.
  size_t j = 0;
  std::string_view token = NextToken(query.rest, j);
  if (!token.empty() && !IsWord(token, "WHERE") && !IsWord(token, "ORDER")) return false;
  int depth = 0;
  bool ordering = false;
  for (; !token.empty(); token = NextToken(query.rest, j)) {
    if (token == "(") ++depth;
    if (token == ")") --depth;
    if (depth > 0) continue;
    if (IsWord(token, "ORDER")) ordering = true;
    for (const char* word : {"GROUP", "HAVING", "LIMIT", "OFFSET", "UNION", "INTERSECT", "EXCEPT",
                             "WINDOW", "JOIN", "INDEXED"})
      if (IsWord(token, word)) return false;
    if (ordering && (IsDigit(token.front()) || token.front() == '.')) return false;
    if (!ordering && token == ",") return false;
  }
  return depth == 0;
}

ColumnKind KindOfDeclaredType(const char* declaredType) {
  if (!declaredType) return ColumnKind::Unknown;
  const std::string type = Upper(declaredType);
  if (type == "INTEGER") return ColumnKind::Counter;
  if (type == "BYTE") return ColumnKind::Byte;
  if (type == "SHORT") return ColumnKind::Short;
  if (type == "LONG") return ColumnKind::Long;
  if (type == "DOUBLE") return ColumnKind::Double;
  if (type == "DATETIME") return ColumnKind::DateTime;
  if (type.rfind("VARCHAR", 0) == 0 || type == "LONGTEXT") return ColumnKind::Text;
  return ColumnKind::Unknown;
}

}  // namespace orv::db
