// The correction dialogs the formula dialog opens from its buttons: blank
// values, constants, titrant factors (PT-95 results only) and the titration
// liquid compensation. Each is made with the record kind (0 PT-83/PT-42,
// 1 PT-95: every number is also kept as the text typed), filled by its
// caller and read back after OK; none touches the record itself.
#pragma once

#include "Dialog.h"
#include "RecalcFields.h"

class CBlankDlg : public CDialog {
 public:
  explicit CBlankDlg(int kind, CWnd* parent = nullptr);
  orv::pt::NumberText m_Blank[orv::pt::kBlankCount];  // BL1 to BL10

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  int m_nKind;
};

class CConstantDlg : public CDialog {
 public:
  explicit CConstantDlg(int kind, CWnd* parent = nullptr);
  orv::pt::ConstantFields m_Constants;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  int m_nKind;
};

class CFactorDlg : public CDialog {
 public:
  explicit CFactorDlg(int kind, CWnd* parent = nullptr);
  orv::pt::NumberText m_Factor[orv::pt::kFactorCount];  // TF1 to TF10

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  int m_nKind;
};

class CLiquidCompensationDlg : public CDialog {
 public:
  explicit CLiquidCompensationDlg(int kind, CWnd* parent = nullptr);
  orv::pt::LiquidCompensationFields m_Fields;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnSelchangeMode();

 private:
  void ApplyEnabling();
  int m_nKind;
};
