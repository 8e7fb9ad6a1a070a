// The "Control parameter" pages of the PT-83/PT-42 method dialog: one per
// kind of method (the standard page, Level Stop, Level&EP, Stat, COD,
// Learn); the method dialog makes the one its method calls for.
#pragma once

#include <memory>

#include "MethodViewIds.h"
#include "MethodViewPane.h"

class CMethodCtrlPage : public CMethodViewPane {
 public:
  CMethodCtrlPage() : CMethodViewPane(IDD_METHOD_CTRL) {}
};

class CMethodCtrlLevelPage : public CMethodViewPane {
 public:
  CMethodCtrlLevelPage() : CMethodViewPane(IDD_METHOD_CTRL_LEVEL) {}
};

class CMethodCtrlLevelEPPage : public CMethodViewPane {
 public:
  CMethodCtrlLevelEPPage() : CMethodViewPane(IDD_METHOD_CTRL_LEVEL_EP) {}
};

class CMethodCtrlStatPage : public CMethodViewPane {
 public:
  CMethodCtrlStatPage() : CMethodViewPane(IDD_METHOD_CTRL_STAT) {}
};

class CMethodCtrlCODPage : public CMethodViewPane {
 public:
  CMethodCtrlCODPage() : CMethodViewPane(IDD_METHOD_CTRL_COD) {}
};

class CMethodCtrlLearnPage : public CMethodViewPane {
 public:
  CMethodCtrlLearnPage() : CMethodViewPane(IDD_METHOD_CTRL_LEARN) {}
};

// The control page of a template id (see orv::pt::MethodCtrlPageFor); null
// for any other id.
std::unique_ptr<CMethodViewPane> MakeMethodCtrlPage(UINT templateId);
