// CConstantListDlg: the calculation variables of the current result, read
// only: all of them, or only those the formulas use, with their values and
// what each one means.
#pragma once

#include "Dialog.h"
#include "QListCtrl.h"
#include "TdocPT83VariableList.h"
#include "TdocPT95VariableList.h"

class CConstantListDlg : public CDialog {
 public:
  // kind: 0 a PT-83/PT-42 result, 1 a PT-95 result.
  explicit CConstantListDlg(int kind, CWnd* parent = nullptr);

  CTdocPT83VariableList m_VarList83;
  CTdocPT95VariableList m_VarList95;
  int m_nDisplayMode = 1;  // 1 all variables, 2 the used ones
  int m_bPT42 = 0;

  CQListCtrl& GetList() { return m_List; }

 protected:
  BOOL OnInitDialog() override;

 private:
  int m_nKind;
  CQListCtrl m_List;
};
