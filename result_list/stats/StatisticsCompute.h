// The computation of the statistics over the rows of the results list: per
// result number the number of contributing rows, the mean, the standard
// deviation and the relative standard deviation, with the rounding of the
// group's model, and the texts the statistics list, the chart and the
// printed page show of them.
#pragma once

#include <array>
#include <vector>

#include "StatisticsItem.h"
#include "StatisticsSums.h"

namespace orv::list {

// The statistics' rounding setting ([Round] of the module ini).
struct StatisticsRounding {
  int digits = 4;  // StatisticsRound, 0 to 8
  int mode = 0;    // StatisticsCalc: -1 cut, 0 half up, 1 up
};

// A row of the results list: its item (none for a row without one) and
// its check box.
struct StatisticsRow {
  const CStatisticsItem* item = nullptr;
  bool ticked = true;
};

struct StatisticsAccumulators {
  static constexpr int kMaxResults = 5;
  StatisticsModel model = StatisticsModel::kPT83;
  std::array<STATISTICS_SUMS, kMaxResults> sums{};
  std::array<CStatisticsSumsBCD, kMaxResults> decimals{};

  // 5 in the PT build, 1 in the KF build.
  int ResultCount() const { return model == StatisticsModel::kKF ? 1 : kMaxResults; }
  void Reset();
  int Count(int n) const { return model == StatisticsModel::kPT95 ? decimals[n].count : sums[n].count; }
  bool Valid(int n) const {
    return (model == StatisticsModel::kPT95 ? decimals[n].valid : sums[n].valid) != 0;
  }
};

// Recomputes every accumulator from the rows (the model stays).
void ComputeStatistics(const std::vector<StatisticsRow>& rows, const StatisticsRounding& rounding,
                       StatisticsAccumulators& sums);

// The texts of one result number as the statistics list and the printed
// page show them.
struct StatisticsTexts {
  int index = 0;  // the result index, 0 to 4
  CString count;
  CString mean;
  CString sd;
  CString rsd;
};
// One entry per valid result number, in order.
std::vector<StatisticsTexts> FormatStatistics(StatisticsAccumulators& sums, const StatisticsRounding& rounding);

}  // namespace orv::list
