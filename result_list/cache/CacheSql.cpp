#include "CacheSql.h"

#include <ctime>
#include <string>

#include "Log.h"
#include "QVariant.h"

namespace orv::cache {
namespace {

// Digits with at most one point among them and an optional sign before.
bool IsPlainNumber(const CString& text) {
  const std::string& s = text.str();
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  int digits = 0;
  int points = 0;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9')
      ++digits;
    else if (s[i] == '.')
      ++points;
    else
      return false;
  }
  return digits > 0 && points <= 1;
}

}  // namespace

CString InsertStatement(const char* head, const std::vector<CString>& values) {
  std::string sql = head;
  for (size_t k = 0; k < values.size(); ++k) {
    sql += values[k].str();
    sql += k + 1 < values.size() ? "," : ")";
  }
  return CString(sql);
}

CString CutToColumn(const CString& text, int width, const char* column, const char* path) {
  if (text.GetLength() <= width) return text;
  CString line;
  line.Format("Text cut to %d bytes : %s of %s", width, column, path ? path : "");
  CLog::LogOut(2, line);
  return CQVariant::MBLeft(text, width);
}

CString QuotedText(const char* text) { return CQVariant::GetDAOSQLQuate(text, 1); }

CString DayText(const COleDateTime& value) {
  CString text;
  text.Format("%04d/%02d/%02d", value.GetYear(), value.GetMonth(), value.GetDay());
  return text;
}

CString StartTimeValue(const COleDateTime& value) {
  if (value.GetStatus() != COleDateTime::valid) return "NULL";
  return "#" + DayText(value) + value.Format(" %H:%M:%S#");
}

CString MeasTimeValue(const COleDateTime& value) {
  if (value.GetStatus() != COleDateTime::valid) return "NULL";
  return value.Format("#%H:%M:%S#");
}

CString DocumentName(const CString& path, const CString& folder) {
  return folder.GetLength() < path.GetLength() ? path.Mid(folder.GetLength() + 1) : path;
}

CString NumberOrNull(const char* text) {
  const CString value = CQVariant::NoNumericToNull(text);
  return IsPlainNumber(value) ? value : CString("NULL");
}

std::pair<InsertValues::Value&, orv::db::Parameter&> InsertValues::Next(Kind kind) {
  if (count_ == values_.size()) {
    values_.emplace_back();
    parameters_.emplace_back();
  }
  Value& value = values_[count_];
  orv::db::Parameter& parameter = parameters_[count_];
  ++count_;
  value.kind = kind;
  value.bound = true;
  return {value, parameter};
}

void InsertValues::BindLiteral(Value& value, orv::db::Parameter& parameter) const {
  const CString literal = Literal(static_cast<std::size_t>(&value - values_.data()));
  value.bound = orv::db::LiteralParameter(literal.str(), parameter);
}

void InsertValues::AddText(const CString& text) {
  orv::db::Parameter& parameter = Next(Kind::Text).second;
  parameter.kind = orv::db::Parameter::Text;
  // As QuotedText takes it: up to a first NUL byte.
  parameter.text.assign(text.GetString());
}

void InsertValues::AddText(const CString& text, int width, const char* column, const char* path) {
  if (text.GetLength() <= width)
    AddText(text);
  else
    AddText(CutToColumn(text, width, column, path));
}

void InsertValues::AddInteger(int value) {
  auto [slot, parameter] = Next(Kind::Integer);
  slot.integer = value;
  parameter.kind = orv::db::Parameter::Integer;
  parameter.text = std::to_string(value);
}

void InsertValues::AddStartTime(const COleDateTime& value) {
  auto [slot, parameter] = Next(Kind::StartTime);
  slot.date = value;
  // A four-digit year reads back from the statement's text as the same
  // fields; any other goes the text's way.
  std::tm tm{};
  const bool split = value.GetStatus() == COleDateTime::valid && value.GetAsTm(tm);
  if (split && tm.tm_year + 1900 >= 1000 && tm.tm_year + 1900 <= 9999) {
    // StoredDateTime's "YYYY-MM-DD HH:MM:SS" from one split of the date.
    char text[] = "0000-00-00 00:00:00";
    auto put = [&text](int at, int digits, int number) {
      for (int k = at + digits - 1; k >= at; --k, number /= 10) text[k] = static_cast<char>('0' + number % 10);
    };
    put(0, 4, tm.tm_year + 1900);
    put(5, 2, tm.tm_mon + 1);
    put(8, 2, tm.tm_mday);
    put(11, 2, tm.tm_hour);
    put(14, 2, tm.tm_min);
    put(17, 2, tm.tm_sec);
    parameter.kind = orv::db::Parameter::Text;
    parameter.text.assign(text, sizeof text - 1);
  } else {
    BindLiteral(slot, parameter);
  }
}

void InsertValues::AddMeasTime(const COleDateTime& value) {
  auto [slot, parameter] = Next(Kind::MeasTime);
  slot.date = value;
  BindLiteral(slot, parameter);
}

void InsertValues::AddLiteral(const CString& literal) {
  auto [slot, parameter] = Next(Kind::Literal);
  slot.literal = literal;
  BindLiteral(slot, parameter);
}

CString InsertValues::Literal(std::size_t k) const {
  const Value& value = values_[k];
  switch (value.kind) {
    case Kind::Text:
      return QuotedText(parameters_[k].text.c_str());
    case Kind::Integer:
      return CQVariant::IntToStr(value.integer);
    case Kind::StartTime:
      return StartTimeValue(value.date);
    case Kind::MeasTime:
      return MeasTimeValue(value.date);
    case Kind::Literal:
      break;
  }
  return value.literal;
}

CString InsertValues::Statement(const char* head) const {
  std::vector<CString> literals;
  literals.reserve(count_);
  for (std::size_t k = 0; k < count_; ++k) literals.push_back(Literal(k));
  return InsertStatement(head, literals);
}

bool InsertValues::Bound() const {
  for (std::size_t k = 0; k < count_; ++k)
    if (!values_[k].bound) return false;
  return true;
}

const std::vector<orv::db::Parameter>& InsertValues::Parameters() {
  parameters_.resize(count_);
  values_.resize(count_);
  return parameters_;
}

}  // namespace orv::cache
