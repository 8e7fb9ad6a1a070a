#include "CalcVariable.h"

#include "QVariant.h"

ORV_IMPLEMENT_SERIAL(CCalcVariable, CObject, 0)
ORV_IMPLEMENT_SERIAL(CCalcVariableList, CObject, 0)

namespace {

constexpr const char* kTag = "QWCalc";
// Lists written by the PT family's former calculator carry this tag.
constexpr const char* kOtherTag = "PTX";
constexpr const char* kVariableVersion = "1.00";
constexpr const char* kListVersion = "1.01";
constexpr const char* kOldListVersion = "1.00";

bool AcceptedTag(const CString& tag) { return tag == kTag || tag == kOtherTag; }

// A nonzero BOOL must never come back as FALSE from its one stored byte.
BYTE FlagByte(BOOL flag) { return flag ? 1 : 0; }

// The list's rounding flag is an int stored in one byte: its low byte, as
// the original stored it, except that a flag that rounds keeps rounding.
BYTE ListFlagByte(int flag) {
  const auto low = static_cast<BYTE>(flag & 0xFF);
  return flag != 0 && low == 0 ? 1 : low;
}

BOOL LoadFlag(CArchive& ar) {
  BYTE value = 0;
  ar >> value;
  return value;
}

}  // namespace

// --- CCalcVariable -----------------------------------------------------------

CCalcVariable::CCalcVariable() { InitParameter(); }

CCalcVariable::CCalcVariable(const CCalcVariable& src)
    : CObject(src),
      m_strName(src.m_strName),
      m_dValue(src.m_dValue),
      m_nKind(src.m_nKind),
      m_bFlag1(src.m_bFlag1),
      m_bViewFlag(src.m_bViewFlag),
      m_bFlag2(src.m_bFlag2),
      m_strText(src.m_strText) {}

CCalcVariable::~CCalcVariable() = default;

CCalcVariable& CCalcVariable::operator=(const CCalcVariable& src) {
  m_strName = src.m_strName;
  m_dValue = src.m_dValue;
  m_nKind = src.m_nKind;
  m_bFlag1 = src.m_bFlag1;
  m_bViewFlag = src.m_bViewFlag;
  m_bFlag2 = src.m_bFlag2;
  m_strText = src.m_strText;
  return *this;
}

BOOL CCalcVariable::operator==(const CCalcVariable& other) const {
  return m_strName.str() == other.m_strName.str() && m_dValue == other.m_dValue &&
         m_nKind == other.m_nKind && m_bFlag1 == other.m_bFlag1 &&
         m_bViewFlag == other.m_bViewFlag && m_bFlag2 == other.m_bFlag2 &&
         m_strText.str() == other.m_strText.str();
}

void CCalcVariable::InitParameter() {
  m_strName.Empty();
  m_dValue = 0.0;
  m_nKind = 0;
  m_bFlag1 = FALSE;
  m_bViewFlag = FALSE;
  m_bFlag2 = TRUE;
  m_strText.Empty();
}

void CCalcVariable::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << CString(kTag) << CString(kVariableVersion) << m_strName << m_dValue << m_nKind
       << FlagByte(m_bFlag1) << FlagByte(m_bViewFlag) << FlagByte(m_bFlag2) << m_strText;
    return;
  }
  CString tag;
  CString version;
  ar >> tag >> version;
  if (!AcceptedTag(tag) || version != kVariableVersion) return;
  CCalcVariable loaded;
  ar >> loaded.m_strName >> loaded.m_dValue >> loaded.m_nKind;
  loaded.m_bFlag1 = LoadFlag(ar);
  loaded.m_bViewFlag = LoadFlag(ar);
  loaded.m_bFlag2 = LoadFlag(ar);
  ar >> loaded.m_strText;
  *this = loaded;
}

// --- CCalcVariableList -------------------------------------------------------

CCalcVariableList::CCalcVariableList() { InitParameter(); }

CCalcVariableList::CCalcVariableList(const CCalcVariableList& src)
    : CObject(src),
      RoundUpFlag(src.RoundUpFlag),
      RoundUpDigit(src.RoundUpDigit),
      m_Variables(src.m_Variables) {}

CCalcVariableList::~CCalcVariableList() = default;

CCalcVariableList& CCalcVariableList::operator=(const CCalcVariableList& src) {
  if (this == &src) return *this;
  RoundUpFlag = src.RoundUpFlag;
  RoundUpDigit = src.RoundUpDigit;
  m_Variables = src.m_Variables;
  return *this;
}

BOOL CCalcVariableList::operator!=(const CCalcVariableList& other) const {
  if (RoundUpFlag != other.RoundUpFlag || RoundUpDigit != other.RoundUpDigit) return TRUE;
  if (m_Variables.size() != other.m_Variables.size()) return TRUE;
  for (size_t i = 0; i < m_Variables.size(); ++i)
    if (m_Variables[i] != other.m_Variables[i]) return TRUE;
  return FALSE;
}

void CCalcVariableList::InitParameter() {
  m_Variables.clear();
  RoundUpFlag = 0;
  RoundUpDigit = 0;
}

double CCalcVariableList::Rounded(double value) const {
  return RoundUpFlag != 0 ? CQVariant::fround(value, RoundUpDigit, 0) : value;
}

int CCalcVariableList::GetVariableCount() const { return static_cast<int>(m_Variables.size()); }

int CCalcVariableList::GetUseVariableCount() const {
  int count = 0;
  for (const CCalcVariable& variable : m_Variables)
    if (variable.m_bViewFlag) ++count;
  return count;
}

BOOL CCalcVariableList::GetVariableData(int index, CCalcVariable* out) const {
  if (out == nullptr || index < 0 || index >= GetVariableCount()) return FALSE;
  *out = m_Variables[static_cast<size_t>(index)];
  out->m_dValue = Rounded(out->m_dValue);
  return TRUE;
}

int CCalcVariableList::UseIndexToIndex(int useIndex) const {
  if (useIndex < 0) return -1;
  for (int i = 0; i < GetVariableCount(); ++i) {
    if (!m_Variables[static_cast<size_t>(i)].m_bViewFlag) continue;
    if (useIndex-- == 0) return i;
  }
  return -1;
}

BOOL CCalcVariableList::GetUseVariableData(int index, CCalcVariable* out) const {
  return GetVariableData(UseIndexToIndex(index), out);
}

BOOL CCalcVariableList::SetVariableData(int index, CCalcVariable variable) {
  if (index < 0 || index >= GetVariableCount()) return FALSE;
  variable.m_dValue = Rounded(variable.m_dValue);
  m_Variables[static_cast<size_t>(index)] = variable;
  return TRUE;
}

void CCalcVariableList::AddVariableData(CCalcVariable variable) {
  variable.m_dValue = Rounded(variable.m_dValue);
  variable.m_nKind = 0;
  const int index = FindAtName(variable.m_strName);
  if (index >= 0) {
    CCalcVariable& stored = m_Variables[static_cast<size_t>(index)];
    variable.m_bFlag1 = stored.m_bFlag1;
    variable.m_bFlag2 = stored.m_bFlag2;
    stored = variable;
    return;
  }
  variable.m_bFlag1 = TRUE;
  variable.m_bFlag2 = TRUE;
  m_Variables.push_back(variable);
}

void CCalcVariableList::ClearViewFlag() {
  for (CCalcVariable& variable : m_Variables) variable.m_bViewFlag = FALSE;
}

int CCalcVariableList::FindAtName(const CString& name) const {
  for (size_t i = 0; i < m_Variables.size(); ++i)
    if (m_Variables[i].m_strName.str() == name.str()) return static_cast<int>(i);
  return -1;
}

BOOL CCalcVariableList::SetVariableValue(CString name, double value) {
  const int index = FindAtName(name);
  if (index < 0) return FALSE;
  m_Variables[static_cast<size_t>(index)].m_dValue = Rounded(value);
  return TRUE;
}

BOOL CCalcVariableList::GetVariableDataAtName(CString name, CCalcVariable* out) const {
  return GetVariableData(FindAtName(name), out);
}

BOOL CCalcVariableList::DeleteVariableAtName(CString name) {
  const int index = FindAtName(name);
  if (index < 0) return FALSE;
  m_Variables.erase(m_Variables.begin() + index);
  return TRUE;
}

// Each variable is read into one working variable that is appended after
// every read: a variable with a tag or version not accepted repeats the one
// before it. The list changes only once everything was read.
void CCalcVariableList::ReadVariables(CArchive& ar, DWORD count) {
  std::vector<CCalcVariable> loaded;
  CCalcVariable working;
  for (DWORD i = 0; i < count; ++i) {
    working.Serialize(ar);
    loaded.push_back(working);
  }
  m_Variables.swap(loaded);
}

void CCalcVariableList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << CString(kTag) << CString(kListVersion) << ListFlagByte(RoundUpFlag) << RoundUpDigit
       << static_cast<DWORD>(m_Variables.size());
    for (CCalcVariable& variable : m_Variables) variable.Serialize(ar);
    return;
  }
  CString tag;
  CString version;
  ar >> tag >> version;
  if (!AcceptedTag(tag)) return;
  int flag = 0;
  int digit = 0;
  if (version == kListVersion) {
    flag = LoadFlag(ar);
    ar >> digit;
  } else if (version != kOldListVersion) {
    return;
  }
  DWORD count = 0;
  ar >> count;
  ReadVariables(ar, count);
  RoundUpFlag = flag;
  RoundUpDigit = digit;
}

void CCalcVariableList::LoadOldVariableList(CArchive& ar) {
  DWORD count = 0;
  ar >> count;
  ReadVariables(ar, count);
}
