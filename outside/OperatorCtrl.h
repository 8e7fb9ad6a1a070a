// COperatorCtrl: a stand-in for the outside operator library Corla6USR10
// that the analysis programs and result lists call. The current operator
// (the person responsible) is kept in the settings store, so every program
// of the suite sees the same one:
//   HKEY_CURRENT_USER\Software\Orvane\Corla6USR10
//     NowOperator   the current operator's name (empty: none)
//     StartUpView   1: ask for the operator when a program starts
//     Operators     the names chosen before, newest first (at most 20),
//                   separated by tabs
// SelectOperator (the start-up question) and SetOperator(parent) (the
// "Person responsible" commands) show real dialogs. Callers create an
// object for each use and keep none.
#pragma once

#include <vector>

#include "OrvString.h"

class CWnd;

class COperatorCtrl {
 public:
  COperatorCtrl();
  virtual ~COperatorCtrl();

  // The operator dialog: pick a name from the list or type one (an empty
  // name means no operator). 1 when confirmed (the choice is stored), 0
  // when cancelled.
  int SelectOperator(CWnd* parent = nullptr);
  // The current operator's name; empty when none is set.
  CString GetNowOperator();
  // The registration of the person responsible: the operator dialog under
  // its own caption. 1 when confirmed (the name is stored), 0 when
  // cancelled.
  int SetOperator(CWnd* parent = nullptr);
  // Makes name the current operator (blanks around it dropped; empty: none)
  // and puts it first in the list of names. 1 when stored.
  int SetOperator(const char* name);
  // Nonzero: the programs ask for the operator at start-up.
  int GetStartUpView();
  int SetStartUpView(int ask);
  // The names chosen before, newest first.
  std::vector<CString> GetOperatorList();

  static constexpr int kMaxOperators = 20;
  // Longest name kept, in bytes of the active code page.
  static constexpr int kMaxNameLength = 64;

 private:
  // The operator dialog of that template; the confirmed name stored.
  int AskOperator(unsigned templateId, CWnd* parent);
};
