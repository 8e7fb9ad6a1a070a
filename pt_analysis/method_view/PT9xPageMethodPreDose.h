// CPT9xPageMethodPreDose: the "Pre-Dose" page of the PT-95 method sheet:
// the dose mode of each of the five pre-dose steps, and a button per step
// that opens CPreDoseParaDlg with the step's values.
#pragma once

#include <array>

#include "PT9xMethodViewContent.h"
#include "PropertySheet.h"

class CPT9xPageMethodPreDose : public CPropertyPage {
 public:
  CPT9xPageMethodPreDose();

  std::array<orv::pt::PT9xPreDoseStep, orv::pt::kPT9xPreDoseSteps> m_steps;
  BOOL m_bView = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Shows the step's values in the pre-dose dialog; takes them back on OK.
  void OnDetails(int step);

 private:
  void ShowValuesAgain();
};
