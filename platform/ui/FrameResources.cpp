#include "FrameResources.h"

#include <map>
#include <mutex>

#include "FrameworkIds.h"
#include "OrvString.h"

namespace orv {
namespace {

template <typename T>
class ModuleRegistry {
 public:
  void Add(ModuleState& module, UINT id, T value) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_[{&module, id}] = std::move(value);
  }
  bool Find(UINT id, T& result) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find({&CurrentModuleState(), id});
    if (it == entries_.end()) return false;
    result = it->second;
    return true;
  }

 private:
  std::mutex mutex_;
  std::map<std::pair<const ModuleState*, UINT>, T> entries_;
};

ModuleRegistry<MenuTemplateSource>& Menus() {
  static ModuleRegistry<MenuTemplateSource> registry;
  return registry;
}
ModuleRegistry<AcceleratorTable>& Accelerators() {
  static ModuleRegistry<AcceleratorTable> registry;
  return registry;
}
ModuleRegistry<ToolbarTemplate>& Toolbars() {
  static ModuleRegistry<ToolbarTemplate> registry;
  return registry;
}
ModuleRegistry<PictureDrawer>& Icons() {
  static ModuleRegistry<PictureDrawer> registry;
  return registry;
}
ModuleRegistry<BitmapTemplate>& Bitmaps() {
  static ModuleRegistry<BitmapTemplate> registry;
  return registry;
}

void CollectIds(const std::vector<MenuItem>& items, std::vector<UINT>& ids) {
  for (const MenuItem& item : items) {
    if (item.kind == MenuItem::Kind::Command) ids.push_back(item.id);
    if (item.kind == MenuItem::Kind::Popup) CollectIds(item.items, ids);
  }
}

std::string CommandString(UINT id) {
  if (!CurrentModuleState().HasString(id)) return {};
  CString text;
  text.LoadString(id);
  return text.str();
}

}  // namespace

void RegisterMenuTemplate(ModuleState& module, UINT id, MenuTemplateSource source) {
  Menus().Add(module, id, std::move(source));
}

bool FindMenuTemplate(UINT id, MenuTemplate& result) {
  MenuTemplateSource source;
  if (!Menus().Find(id, source) || !source) return false;
  result = source();
  return true;
}

std::vector<UINT> MenuCommandIds(const MenuTemplate& menu) {
  std::vector<UINT> ids;
  CollectIds(menu, ids);
  return ids;
}

void RegisterAcceleratorTable(ModuleState& module, UINT id, AcceleratorTable table) {
  Accelerators().Add(module, id, std::move(table));
}

bool FindAcceleratorTable(UINT id, AcceleratorTable& result) { return Accelerators().Find(id, result); }

AcceleratorTable StandardAcceleratorTable() {
  constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
  constexpr BYTE kShift = FVIRTKEY | FSHIFT;
  return {
      {kCtrl, 'N', ID_FILE_NEW},          {kCtrl, 'O', ID_FILE_OPEN},
      {kCtrl, 'S', ID_FILE_SAVE},         {kCtrl, 'P', ID_FILE_PRINT},
      {kCtrl, 'Z', ID_EDIT_UNDO},         {kCtrl, 'X', ID_EDIT_CUT},
      {kCtrl, 'C', ID_EDIT_COPY},         {kCtrl, 'V', ID_EDIT_PASTE},
      {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO}, {kShift, VK_DELETE, ID_EDIT_CUT},
      {kCtrl, VK_INSERT, ID_EDIT_COPY},   {kShift, VK_INSERT, ID_EDIT_PASTE},
      {FVIRTKEY, VK_F6, ID_NEXT_PANE},    {kShift, VK_F6, ID_PREV_PANE},
  };
}

void RegisterToolbarTemplate(ModuleState& module, UINT id, ToolbarTemplate toolbar) {
  Toolbars().Add(module, id, std::move(toolbar));
}

bool FindToolbarTemplate(UINT id, ToolbarTemplate& result) { return Toolbars().Find(id, result); }

void RegisterIcon(ModuleState& module, UINT id, PictureDrawer drawer) { Icons().Add(module, id, std::move(drawer)); }

bool FindIcon(UINT id, PictureDrawer& result) { return Icons().Find(id, result); }

void RegisterBitmap(ModuleState& module, UINT id, BitmapTemplate bitmap) {
  Bitmaps().Add(module, id, std::move(bitmap));
}

bool FindBitmap(UINT id, BitmapTemplate& result) { return Bitmaps().Find(id, result); }

namespace detail {

namespace {
std::mutex g_idMutex;
std::map<UINT, int>& ToToolkit() {
  static std::map<UINT, int> ids;
  return ids;
}
std::map<int, UINT>& FromToolkit() {
  static std::map<int, UINT> ids;
  return ids;
}
}  // namespace

int ToolkitCommandId(UINT commandId) {
  std::lock_guard<std::mutex> lock(g_idMutex);
  auto it = ToToolkit().find(commandId);
  if (it != ToToolkit().end()) return it->second;
  const int id = 10000 + static_cast<int>(ToToolkit().size());
  ToToolkit().emplace(commandId, id);
  FromToolkit().emplace(id, commandId);
  return id;
}

UINT CommandIdFromToolkit(int toolkitId) {
  std::lock_guard<std::mutex> lock(g_idMutex);
  auto it = FromToolkit().find(toolkitId);
  return it == FromToolkit().end() ? 0 : it->second;
}

}  // namespace detail

std::string CommandPrompt(UINT id) {
  const std::string text = CommandString(id);
  return text.substr(0, text.find('\n'));
}

std::string CommandTooltip(UINT id) {
  const std::string text = CommandString(id);
  const size_t newline = text.find('\n');
  return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}

}  // namespace orv
