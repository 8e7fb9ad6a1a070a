// The statistics search's surroundings in a test: the list's rows as paths,
// the timer as a flag, the messages and redraws counted.
#pragma once

#include <string>
#include <vector>

#include "StatisticsSearch.h"

namespace orv::test::stat {

class FakeStatisticsHost : public list::StatisticsHost {
 public:
  int RowCount() override { return rowCount >= -1 ? rowCount : static_cast<int>(paths.size()); }
  CString RowPath(int row) override {
    return row >= 0 && row < static_cast<int>(paths.size()) ? CString(paths[static_cast<std::size_t>(row)].c_str())
                                                             : CString();
  }
  void StartTimer(int p) override {
    timer = true;
    period = p;
    ++starts;
  }
  void StopTimer() override { timer = false; }
  void ShowDigitsMessage(const CString&) override { ++messages; }
  void DrawGraph() override { ++draws; }

  std::vector<std::string> paths;
  int rowCount = -2;  // -2: the number of paths
  bool timer = false;
  int period = 0;
  int starts = 0;
  int messages = 0;
  int draws = 0;
};

}  // namespace orv::test::stat
