#include "CacheSql.h"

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

CString StartTimeValue(const COleDateTime& value) {
  if (value.GetStatus() != COleDateTime::valid) return "NULL";
  return value.Format("#%Y/%m/%d %H:%M:%S#");
}

CString MeasTimeValue(const COleDateTime& value) {
  if (value.GetStatus() != COleDateTime::valid) return "NULL";
  return value.Format("#%H:%M:%S#");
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
  const int year = value.GetStatus() == COleDateTime::valid ? value.GetYear() : -1;
  if (year >= 1000 && year <= 9999) {
    parameter.kind = orv::db::Parameter::Text;
    parameter.text = orv::db::StoredDateTime(value);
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
