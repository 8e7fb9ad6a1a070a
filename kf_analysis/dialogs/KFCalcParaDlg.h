// CKFCalcParaDlg: the calculation of a KF result: formula (calculation
// number) with its unit and coefficient K, drift, evaluation against a
// target, decimals and rounding. It works on copies of the method's
// calculation and titration parameters; the caller writes the calculation
// parameters back after IDOK. One class per program (its record).
#pragma once

#include "Dialog.h"
#include "KFCalcRules.h"
#include "KFModelParts.h"

template <class Record>
class CKFCalcParaDlg : public CDialog {
 public:
  using Parts = orv::kf::ModelParts<Record>;

  explicit CKFCalcParaDlg(CWnd* parent = nullptr);

  typename Parts::CalcPara m_CalcPara;
  typename Parts::TitrPara m_TitrPara;  // read only
  orv::kf::CalcFields m_Fields;
  // The unit the unit list shows.
  CString m_strUnit;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnCalcNoChanged();
  void OnUnitChanged();
  void OnEvaluationChanged();
  void FillUnits();
  void ShowCoefficient();
  void EnableEvaluationFields();
};

extern template class CKFCalcParaDlg<CTdocHV83TitrData>;
extern template class CKFCalcParaDlg<CTdocHC83TitrData>;
