// CMethodPreDosePage: the "Predosing parameter" page of the PT-83/PT-42
// method dialog: a list of the ten pre-titration steps with their dose
// mode and burette.
#pragma once

#include "MethodViewIds.h"
#include "MethodViewPane.h"
#include "QListCtrl.h"

class CMethodPreDosePage : public CMethodViewPane {
 public:
  CMethodPreDosePage() : CMethodViewPane(IDD_METHOD_PREDOSE) {}

  CQListCtrl m_list;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
