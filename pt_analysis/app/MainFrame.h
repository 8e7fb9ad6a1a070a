// CMainFrame: the main window of the PT analysis program: the shell's frame
// (toolbars in a rebar, status bar, curve, information and data list in
// splitters, pane commands, Option, Manual, end of session) with the PT
// program's toolbars, manual command and colour message.
#pragma once

#include "AnalysisFrame.h"

class CMainFrame : public CAnalysisFrame {
 public:
  CMainFrame();
};

namespace orv::pt {
// The id of the message "ORV::PTX::GraphColor".
UINT GraphColorMessage();
}  // namespace orv::pt
