#include "ModuleState.h"

#include <algorithm>
#include <atomic>

#include "CodePage.h"

namespace orv {
namespace {

ModuleState& EmptyProgramState() {
  static ModuleState state("program", nullptr, 0);
  return state;
}

std::atomic<ModuleState*> g_programState{nullptr};

#if defined(_WIN32) || !defined(__GNUC__)
thread_local ModuleState* t_current = nullptr;
#endif

}  // namespace

#if defined(__GNUC__) && !defined(_WIN32)
namespace detail {
thread_local constinit ModuleState* t_currentModuleState __attribute__((tls_model("initial-exec"))) = nullptr;
}  // namespace detail
#endif

ModuleState::ModuleState(const char* name, const StringEntry* table, std::size_t count)
    : name_(name), table_(table), count_(table ? count : 0) {}

const StringEntry* ModuleState::Lookup(unsigned id) const {
  const StringEntry* end = table_ + count_;
  const StringEntry* it = std::lower_bound(
      table_, end, id, [](const StringEntry& e, unsigned value) { return e.id < value; });
  return (it != end && it->id == id) ? it : nullptr;
}

bool ModuleState::HasString(unsigned id) const { return count_ && Lookup(id) != nullptr; }

bool ModuleState::LoadString(unsigned id, CString& text) const {
  text.Empty();
  if (!count_) return false;
  const StringEntry* entry = Lookup(id);
  if (!entry) return false;
  const bool japanese = GetUILanguage() == UILanguage::Japanese;
  const UINT cp = GetACP();
  const size_t index = static_cast<size_t>(entry - table_);
  std::lock_guard<std::mutex> lock(mutex_);
  auto& texts = converted_[{japanese ? 1 : 0, cp}];
  if (texts.empty()) {
    texts.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i)
      texts.emplace_back(FromUtf8(japanese ? table_[i].japanese : table_[i].english, cp));
  }
  text = texts[index];
  return true;
}

ModuleState& CurrentModuleState() {
#if defined(__GNUC__) && !defined(_WIN32)
  ModuleState* current = detail::t_currentModuleState;
#else
  ModuleState* current = t_current;
#endif
  if (current) return *current;
  return ProgramModuleState();
}

void SetProgramModuleState(ModuleState* state) { g_programState = state; }

ModuleState& ProgramModuleState() {
  ModuleState* state = g_programState.load();
  return state ? *state : EmptyProgramState();
}

#if defined(_WIN32) || !defined(__GNUC__)
ModuleStateGuard::ModuleStateGuard(ModuleState& state) : previous_(t_current) {
  t_current = &state;
}

ModuleStateGuard::~ModuleStateGuard() { t_current = previous_; }
#endif

}  // namespace orv
