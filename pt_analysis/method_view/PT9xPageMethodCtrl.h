// The "Control" page of the PT-95 method sheet. CPT9xPageMethodCtrl is the
// page base: it hides the button "Check80", and when the sheet is cancelled
// it first reads its controls back with their checks. CPT9xPageMethodCtrlSet
// shows the control parameters of the method; in view mode a choice in a
// list puts the shown values back.
#pragma once

#include "PT9xMethodViewContent.h"
#include "PropertySheet.h"

class CPT9xPageMethodCtrl : public CPropertyPage {
 public:
  explicit CPT9xPageMethodCtrl(UINT templateId);

  BOOL OnQueryCancel() override;

 protected:
  BOOL OnInitDialog() override;
};

class CPT9xPageMethodCtrlSet : public CPT9xPageMethodCtrl {
 public:
  CPT9xPageMethodCtrlSet();

  orv::pt::PT9xCtrlPageValues m_values;
  BOOL m_bView = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void ShowValuesAgain();
};
