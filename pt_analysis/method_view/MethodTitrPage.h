// CMethodTitrPage: the "Titration parameter" page of the PT-83/PT-42 method
// dialog; its "Dose setting" button opens CDoseParaDlg.
#pragma once

#include "MethodViewIds.h"
#include "MethodViewPane.h"

class CMethodTitrPage : public CMethodViewPane {
 public:
  CMethodTitrPage() : CMethodViewPane(IDD_METHOD_TITR) {}
};
