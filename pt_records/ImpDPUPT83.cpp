#include "ImpDPUPT83.h"

extern const orv::StringEntry ImpDPUPT83Strings[];
extern const std::size_t ImpDPUPT83StringsCount;

namespace orv {

ModuleState& ImpDpuPt83ModuleState() {
  static ModuleState state("ImpDPUPT83", ImpDPUPT83Strings, ImpDPUPT83StringsCount);
  return state;
}

}  // namespace orv
