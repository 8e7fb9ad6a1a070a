// CKFSampleSetupDlg: the sample of a KF result: name and ID, blank and the
// quantities the result's formula uses (the others greyed), the weighings
// rounded with the sample-size decimals. Calculate stores and shows the
// rounded values and the net weight. The coulometric dialog greys its
// fields only from the first Calculate or OK on.
#pragma once

#include "Dialog.h"
#include "KFModelParts.h"
#include "KFSampleRules.h"

template <class Record>
class CKFSampleSetupDlg : public CDialog {
 public:
  using Parts = orv::kf::ModelParts<Record>;

  explicit CKFSampleSetupDlg(CWnd* parent = nullptr);

  typename Parts::Sample m_Sample;  // working copy
  // Sample-size decimals and rounding method (-1 round off, 0 half adjust,
  // 1 round up), and the formula that decides the enabled fields.
  int m_nSampDigit = 4;
  int m_nSampMode = 0;
  short m_nCalcNo = 0;
  orv::kf::SampleFields m_Fields;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnCalculate();
  void ApplyEnabling();
};

extern template class CKFSampleSetupDlg<CTdocHV83TitrData>;
extern template class CKFSampleSetupDlg<CTdocHC83TitrData>;
