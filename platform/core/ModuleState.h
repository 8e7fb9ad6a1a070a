// Module state: which deliverable's resources (string tables) a lookup reads.
// A library puts its own state in force for the length of an operation with
// ORV_MANAGE_STATE; everything else reads the state in force on the thread,
// by default the program's own.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "OrvString.h"

namespace orv {

// One text of a string table, as compiled from the UTF-8 resource source.
struct StringEntry {
  unsigned id;
  const char* english;   // UTF-8
  const char* japanese;  // UTF-8
};

class ModuleState {
 public:
  // table: entries sorted by id (the resource compiler guarantees it).
  ModuleState(const char* name, const StringEntry* table, std::size_t count);
  ModuleState(const ModuleState&) = delete;
  ModuleState& operator=(const ModuleState&) = delete;

  const char* Name() const { return name_; }
  // The text of id in the user-interface language, in the active code page;
  // false when the table has no text for id.
  bool LoadString(unsigned id, CString& text) const;
  bool HasString(unsigned id) const;

 private:
  const StringEntry* Lookup(unsigned id) const;

  const char* name_;
  const StringEntry* table_;
  std::size_t count_;
  // Converted texts, per language and code page.
  mutable std::mutex mutex_;
  mutable std::map<std::pair<int, unsigned>, std::vector<CString>> converted_;
};

// The module state in force on this thread.
ModuleState& CurrentModuleState();
// The program's own state, in force where no library has switched. Without a
// call the program's state has an empty table.
void SetProgramModuleState(ModuleState* state);
ModuleState& ProgramModuleState();

#if defined(__GNUC__) && !defined(_WIN32)
namespace detail {
// The state in force on this thread; null for the program's own. Every
// record block switches the state while it loads, thousands of times a
// document, so the switch is inline and the variable is reached straight
// from the thread pointer: the core library is always loaded with its
// program (its programs and plug-ins link it), so the initial-exec model is
// open to it.
extern thread_local constinit ModuleState* t_currentModuleState
    __attribute__((tls_model("initial-exec")));
}  // namespace detail

// Puts a module state in force and restores the previous one on every exit.
class ModuleStateGuard {
 public:
  explicit ModuleStateGuard(ModuleState& state) : previous_(detail::t_currentModuleState) {
    detail::t_currentModuleState = &state;
  }
  ~ModuleStateGuard() { detail::t_currentModuleState = previous_; }
  ModuleStateGuard(const ModuleStateGuard&) = delete;
  ModuleStateGuard& operator=(const ModuleStateGuard&) = delete;

 private:
  ModuleState* previous_;
};
#else
// Puts a module state in force and restores the previous one on every exit.
class ModuleStateGuard {
 public:
  explicit ModuleStateGuard(ModuleState& state);
  ~ModuleStateGuard();
  ModuleStateGuard(const ModuleStateGuard&) = delete;
  ModuleStateGuard& operator=(const ModuleStateGuard&) = delete;

 private:
  ModuleState* previous_;
};
#endif

}  // namespace orv

#define ORV_MANAGE_STATE_CAT2(a, b) a##b
#define ORV_MANAGE_STATE_CAT(a, b) ORV_MANAGE_STATE_CAT2(a, b)
#define ORV_MANAGE_STATE(state) \
  ::orv::ModuleStateGuard ORV_MANAGE_STATE_CAT(orvModuleStateGuard_, __LINE__)(state)

// Defines orv::function(), declared in the module's header, as the module
// state over the string table that the build compiled from the module's
// resource source under the name table.
#define ORV_DEFINE_MODULE_STATE(function, moduleName, table)                       \
  extern const ::orv::StringEntry table[];                                         \
  extern const std::size_t table##Count;                                           \
  ::orv::ModuleState& ::orv::function() {                                          \
    static ::orv::ModuleState state(moduleName, table, table##Count);              \
    return state;                                                                  \
  }
