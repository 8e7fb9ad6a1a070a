// Function rights of one user in one program family: the family's functions
// with the user's level for each, and the manager and maker flags that open
// every function. Each family derives its own list and fills it in
// InitializeFunctionInfo; the outside user store reads and fills it.
#pragma once

#include <vector>

#include "OrvString.h"

class CFunctionInfo {
 public:
  CFunctionInfo();
  CFunctionInfo(int id, const char* name, int level);
  CFunctionInfo(const CFunctionInfo& src) = default;
  virtual ~CFunctionInfo();

  CFunctionInfo& operator=(const CFunctionInfo& src) = default;
  void Empty();

  const int& GetFunctionID() const { return m_FunctionID; }
  void SetFunctionID(const int& value) { m_FunctionID = value; }
  const CString& GetFunctionName() const { return m_FunctionName; }
  void SetFunctionName(const CString& value) { m_FunctionName = value; }
  const int& GetSecurityLevel() const { return m_SecurityLevel; }
  void SetSecurityLevel(const int& value) { m_SecurityLevel = value; }

 private:
  int m_FunctionID;
  CString m_FunctionName;
  int m_SecurityLevel;  // the families use 1 open, 0 closed
};

class CFunctionSecurity {
 public:
  // Runs Initialize; a family's constructor runs it again so that its own
  // InitializeFunctionInfo builds the list.
  CFunctionSecurity();
  // Copies the list (in order) and the manager, maker, changed and show flags.
  CFunctionSecurity(const CFunctionSecurity& src);
  virtual ~CFunctionSecurity();
  CFunctionSecurity& operator=(const CFunctionSecurity& src);

  // Rebuilds the list; show 1, manager, maker and changed 0.
  void Initialize();
  // The base empties the list; a family empties it through the base and
  // adds its functions.
  virtual void InitializeFunctionInfo();
  virtual int GetMachineID() const;
  virtual CString GetMachineName() const;
  // The base only makes a maker a manager; a family also sets each
  // function's level from the flags.
  virtual void SetFunctionParameter();
  // Both store the flag, mark the rights changed when it is nonzero, then
  // call SetFunctionParameter.
  virtual void SetMakerParameter(int value);
  virtual void SetManagerParameter(int value);

  // Appends a copy (duplicates allowed); always TRUE.
  BOOL AddFunctionInfo(const CFunctionInfo& info);
  // Sets the level of the first entry with the id; FALSE when there is none.
  BOOL SetFunctionSecurity(int id, int level);
  // 1 for every id for a manager or maker; else the level of the first entry
  // with the id, -1 when there is none.
  int GetFunctionSecurity(int id) const;
  CString GetFunctionName(int id) const;
  // The id at that position; -1 outside the list.
  int GetFunctionID(int index) const;
  int GetFunctionIDCount() const;

  int GetManagerParameter() const { return m_ManagerParameter; }
  int GetMakerParameter() const { return m_MakerParameter; }
  // Nonzero once a nonzero manager or maker flag was stored since Initialize.
  int GetChanged() const { return m_Changed; }
  const int& GetShow() const { return m_Show; }
  void SetShow(const int& value) { m_Show = value; }

 private:
  const CFunctionInfo* Find(int id) const;

  std::vector<CFunctionInfo> m_FunctionList;  // insertion order
  int m_ManagerParameter = 0;
  int m_MakerParameter = 0;
  int m_Changed = 0;
  int m_Show = 1;
};
