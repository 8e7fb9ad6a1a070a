// Resources every analysis program registers for its module: the Option
// dialog (whether the views draw on a white background), and the File and
// View menus every program's menu bar begins with.
#pragma once

#include "DialogTemplate.h"
#include "FrameResources.h"
#include "ModuleState.h"

namespace orv::shell {

void RegisterOptionDialog(ModuleState& module);

// The About box's first lines: the icon, the program's name, the file's and
// the suite's versions; the program adds its own lines below them.
DialogTemplate AboutTemplateHead(int iconControl, int programControl, int fileVersionControl,
                                 int suiteVersionControl);

// The File menu in the language in force: Save, the CSV and Word exports,
// the print commands and Exit; withOpen puts Open at its top.
MenuItem FileMenu(bool withOpen);
// The View menu in the language in force: the toolbar modes, the pane
// commands and the status bar.
MenuItem ViewMenu();

}  // namespace orv::shell
