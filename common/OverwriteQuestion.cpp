#include "OverwriteQuestion.h"

#include <utility>

namespace orv {
namespace {

OverwriteAsker& Asker() {
  static OverwriteAsker asker;
  return asker;
}

}  // namespace

OverwriteAsker SetOverwriteAsker(OverwriteAsker asker) { return std::exchange(Asker(), std::move(asker)); }

OverwriteAnswer AskOverwrite(const OverwriteQuestion& question) {
  const OverwriteAsker& asker = Asker();
  return asker ? asker(question) : OverwriteAnswer{};
}

}  // namespace orv
