// CPT9xPageMethodTitr: the "Titration / Dose" page of the PT-95 method
// sheet: the titration and dose parameters of the method. In view mode a
// choice in a list or a click on a check box puts the shown values back.
#pragma once

#include "PT9xMethodViewContent.h"
#include "PropertySheet.h"

class CPT9xPageMethodTitr : public CPropertyPage {
 public:
  CPT9xPageMethodTitr();

  orv::pt::PT9xTitrPageValues m_values;
  BOOL m_bView = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // In view mode: the values shown again, whatever the user chose.
  void ShowValuesAgain();
};
