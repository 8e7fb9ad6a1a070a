// CDoseParaDlg: the dose parameters of the titration, opened by "Dose
// setting" on the titration page; modal, read-only, OK only.
#pragma once

#include "MethodViewIds.h"
#include "MethodViewPane.h"

class CDoseParaDlg : public CMethodViewPane {
 public:
  CDoseParaDlg() : CMethodViewPane(IDD_DOSE_PARA) {}
};
