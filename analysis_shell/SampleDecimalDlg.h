// CSampleDecimalDlg: the Decimal dialog of the analysis programs: how many
// decimals the sample size of the current result is shown and rounded with
// (0 to 8), and how it is rounded. A program's dialog moves the record's
// decimals into the fields before they are shown and back once they read.
#pragma once

#include "Controls.h"
#include "DecimalFields.h"
#include "Dialog.h"
#include "ModuleState.h"

namespace orv::shell {

// The dialog's template, for the program's module.
void RegisterDecimalDialog(ModuleState& module);

}  // namespace orv::shell

class CSampleDecimalDlg : public CDialog {
 public:
  explicit CSampleDecimalDlg(CWnd* parent = nullptr);

  orv::shell::DecimalFields m_Fields;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // The record's decimals into m_Fields before the controls load, and back
  // after they were read and checked.
  virtual void LoadFields() {}
  virtual void SaveFields() {}

 private:
  CSpinButtonCtrl m_Spin;
};
