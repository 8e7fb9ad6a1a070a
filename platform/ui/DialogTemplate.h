// Dialog templates: the layout of a dialog resource, built in code. Each
// module registers its templates by resource id; a dialog is made from the
// template of the module in force (the caller's resources), as the system
// finds dialog resources. Control ids are the suite's own; the toolkit
// windows get ids of their own (its stock ids overlap the suite's ids).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ModuleState.h"
#include "UiTypes.h"

class wxDialog;
class wxWindow;

namespace orv {

// ComboBoxEx: a combo box whose items carry pictures (CComboBoxEx).
// FileNameEdit and FileNameStatic hold a file-system name (FileNameText.h):
// the texts set into them show by the file-name rule.
enum class ControlKind {
  Static, Button, Edit, ComboBox, ListBox, ListView, Progress, Plain, Spin, Tab, DateTime, ComboBoxEx, FileNameEdit,
  FileNameStatic
};

// Positions and sizes in dialog units; texts UTF-8, as written in the source.
struct DialogItem {
  ControlKind kind;
  int id;
  std::string text;
  int x;
  int y;
  int cx;
  int cy;
  DWORD style;  // WS_CHILD is implied
  DWORD exStyle = 0;
};

struct DialogTemplate {
  std::string caption;
  int cx = 0;  // client area, dialog units
  int cy = 0;
  DWORD style = 0;  // WS_VISIBLE: a modeless dialog shows once created
  std::vector<DialogItem> items;
};

// Called when a dialog is made, so a template can follow the language.
using DialogTemplateSource = std::function<DialogTemplate()>;

void RegisterDialogTemplate(ModuleState& module, UINT id, DialogTemplateSource source);
// The template of the module in force; false when it has none of that id.
bool FindDialogTemplate(UINT id, DialogTemplate& result);
// The English or the Japanese text, by the language of the string tables.
std::string ByLanguage(const char* english, const char* japanese);

// The dialog window with its controls, hidden, centred on its parent.
wxDialog* BuildDialog(const DialogTemplate& dialogTemplate, wxWindow* parent);
// A template with WS_CHILD: the dialog as a hidden child window of parent
// at its top left corner, without a frame (pages inside a dialog).
wxWindow* BuildChildDialog(const DialogTemplate& dialogTemplate, wxWindow* parent);

}  // namespace orv
