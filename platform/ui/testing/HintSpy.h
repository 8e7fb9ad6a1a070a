// A view that records the hints of its document's updates, for tests of
// what a command tells the views.
#pragma once

#include <vector>

#include "View.h"

namespace orv::test {

class HintSpy : public CView {
 public:
  void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(hint); }
  void OnDraw(CDC*) override {}
  std::vector<LPARAM> hints;
};

}  // namespace orv::test
