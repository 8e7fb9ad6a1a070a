#include "CacheSql.h"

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

bool LogWanted(int level) { return level <= CLog::m_nLogLevel && !CLog::m_szLogFile.IsEmpty(); }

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

}  // namespace orv::cache
