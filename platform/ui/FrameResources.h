// The resources of a program's frame, built in code and registered per
// module by resource id as dialog templates are: menus, accelerator tables,
// toolbars, icons and bitmaps.
// A menu follows the language of the string tables when it is made; toolbar
// buttons and icons are drawn on a device context, so the program's
// pictures stay toolkit-free. Command prompts and tooltips are strings of the
// program's table with the command's id ("prompt\ntooltip").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DC.h"
#include "ModuleState.h"
#include "UiTypes.h"

// One key of an accelerator table: key is a virtual key (letters and
// digits as their capitals, VK_F1 ... for the function keys) with
// FVIRTKEY and the modifiers FCONTROL, FSHIFT, FALT.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};

namespace orv {

struct MenuItem {
  enum class Kind { Command, Separator, Popup };
  Kind kind = Kind::Command;
  UINT id = 0;
  std::string text;  // UTF-8, "&" marks the mnemonic; "\t" the key shown
  std::vector<MenuItem> items;  // a popup's items
  bool check = false;           // the item can carry a check mark

  static MenuItem Command(UINT id, std::string text) { return {Kind::Command, id, std::move(text), {}, false}; }
  static MenuItem Check(UINT id, std::string text) { return {Kind::Command, id, std::move(text), {}, true}; }
  static MenuItem Separator() { return {Kind::Separator, 0, {}, {}, false}; }
  static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
    return {Kind::Popup, 0, std::move(text), std::move(items), false};
  }
};

// The popups of a menu bar.
using MenuTemplate = std::vector<MenuItem>;
using MenuTemplateSource = std::function<MenuTemplate()>;
void RegisterMenuTemplate(ModuleState& module, UINT id, MenuTemplateSource source);
// The template of the module in force; false when it has none of that id.
bool FindMenuTemplate(UINT id, MenuTemplate& result);
// Every command id of the template, popups included, in menu order.
std::vector<UINT> MenuCommandIds(const MenuTemplate& menu);

// The keys of a frame. The frame made from a resource id loads the table
// of that id once (CFrameWnd::LoadFrame).
using AcceleratorTable = std::vector<ACCEL>;
void RegisterAcceleratorTable(ModuleState& module, UINT id, AcceleratorTable table);
bool FindAcceleratorTable(UINT id, AcceleratorTable& result);
// The framework's keys of a document program: Ctrl+N new, Ctrl+O open,
// Ctrl+S save, Ctrl+P print, undo, cut, copy and paste (Ctrl+Z, Ctrl+X,
// Ctrl+C, Ctrl+V and the older Alt+Backspace, Shift+Delete, Ctrl+Insert,
// Shift+Insert), F6 and Shift+F6 for the next and the previous pane.
AcceleratorTable StandardAcceleratorTable();

// Draws one picture of size x size pixels on a white image.
using PictureDrawer = std::function<void(CDC& dc, int size)>;

struct ToolbarTemplate {
  int buttonSize = 16;
  std::vector<UINT> ids;  // ID_SEPARATOR (0) for a gap
  // Draws the button of a command.
  std::function<void(CDC& dc, UINT id, int size)> draw;
};
void RegisterToolbarTemplate(ModuleState& module, UINT id, ToolbarTemplate toolbar);
bool FindToolbarTemplate(UINT id, ToolbarTemplate& result);

void RegisterIcon(ModuleState& module, UINT id, PictureDrawer drawer);
bool FindIcon(UINT id, PictureDrawer& result);

// A bitmap of width x height pixels, drawn on a white image (a strip of
// pictures side by side that an image list cuts up, for one).
struct BitmapTemplate {
  int width = 0;
  int height = 0;
  std::function<void(CDC& dc)> draw;
};
void RegisterBitmap(ModuleState& module, UINT id, BitmapTemplate bitmap);
bool FindBitmap(UINT id, BitmapTemplate& result);

// The prompt (before "\n") and the tooltip (after it) of a command's string
// in the table of the module in force, as code-page text; both empty
// without one.
std::string CommandPrompt(UINT id);
std::string CommandTooltip(UINT id);

namespace detail {
// The toolkit's id of a command in menus and toolbars: the toolkit takes
// only ids below 0x7FFF, and its stock ids lie among the suite's. Each
// command gets an id of its own from 10000 on, the same for the process's
// life; 0 maps back for an id the layer never gave out.
int ToolkitCommandId(UINT commandId);
UINT CommandIdFromToolkit(int toolkitId);
}  // namespace detail

}  // namespace orv
