#include "FunctionSecurity.h"

CFunctionInfo::CFunctionInfo() { Empty(); }

CFunctionInfo::CFunctionInfo(int id, const char* name, int level)
    : m_FunctionID(id), m_FunctionName(name), m_SecurityLevel(level) {}

CFunctionInfo::~CFunctionInfo() = default;

void CFunctionInfo::Empty() {
  m_FunctionID = 0;
  m_FunctionName.Empty();
  m_SecurityLevel = 0;
}

CFunctionSecurity::CFunctionSecurity() { Initialize(); }

CFunctionSecurity::CFunctionSecurity(const CFunctionSecurity& src)
    : m_FunctionList(src.m_FunctionList),
      m_ManagerParameter(src.m_ManagerParameter),
      m_MakerParameter(src.m_MakerParameter),
      m_Changed(src.m_Changed),
      m_Show(src.m_Show) {}

CFunctionSecurity::~CFunctionSecurity() = default;

CFunctionSecurity& CFunctionSecurity::operator=(const CFunctionSecurity& src) {
  if (this == &src) return *this;
  m_FunctionList = src.m_FunctionList;
  m_ManagerParameter = src.m_ManagerParameter;
  m_MakerParameter = src.m_MakerParameter;
  m_Changed = src.m_Changed;
  m_Show = src.m_Show;
  return *this;
}

void CFunctionSecurity::Initialize() {
  InitializeFunctionInfo();
  m_Show = 1;
  m_ManagerParameter = 0;
  m_MakerParameter = 0;
  m_Changed = 0;
}

void CFunctionSecurity::InitializeFunctionInfo() { m_FunctionList.clear(); }

int CFunctionSecurity::GetMachineID() const { return 0; }

CString CFunctionSecurity::GetMachineName() const { return CString(); }

void CFunctionSecurity::SetFunctionParameter() {
  if (m_MakerParameter != 0) m_ManagerParameter = 1;
}

void CFunctionSecurity::SetMakerParameter(int value) {
  m_MakerParameter = value;
  if (value != 0) m_Changed = 1;
  SetFunctionParameter();
}

void CFunctionSecurity::SetManagerParameter(int value) {
  m_ManagerParameter = value;
  if (value != 0) m_Changed = 1;
  SetFunctionParameter();
}

BOOL CFunctionSecurity::AddFunctionInfo(const CFunctionInfo& info) {
  m_FunctionList.push_back(info);
  return TRUE;
}

const CFunctionInfo* CFunctionSecurity::Find(int id) const {
  for (const CFunctionInfo& info : m_FunctionList)
    if (info.GetFunctionID() == id) return &info;
  return nullptr;
}

BOOL CFunctionSecurity::SetFunctionSecurity(int id, int level) {
  for (CFunctionInfo& info : m_FunctionList) {
    if (info.GetFunctionID() == id) {
      info.SetSecurityLevel(level);
      return TRUE;
    }
  }
  return FALSE;
}

int CFunctionSecurity::GetFunctionSecurity(int id) const {
  if (m_MakerParameter != 0 || m_ManagerParameter != 0) return 1;
  const CFunctionInfo* found = Find(id);
  return found ? found->GetSecurityLevel() : -1;
}

CString CFunctionSecurity::GetFunctionName(int id) const {
  const CFunctionInfo* found = Find(id);
  return found ? found->GetFunctionName() : CString();
}

int CFunctionSecurity::GetFunctionID(int index) const {
  if (index < 0 || index >= GetFunctionIDCount()) return -1;
  return m_FunctionList[static_cast<size_t>(index)].GetFunctionID();
}

int CFunctionSecurity::GetFunctionIDCount() const { return static_cast<int>(m_FunctionList.size()); }
