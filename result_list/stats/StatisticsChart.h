// The statistics chart: the values of the selected result across the rows
// of the results list, with the mean and the band mean ± SD, on the family's
// graph used as a plain x-y chart.
#pragma once

#include "OrvGraph.h"
#include "StatisticsCompute.h"

namespace orv::list {

struct StatisticsChartData {
  int selected = -1;  // the result index, -1 none
  bool computed = false;
  StatisticsAccumulators* sums = nullptr;
  std::vector<StatisticsRow> rows;
  int digits = 4;  // the dialog's digits and rounding mode
  int mode = 0;
};

// Value range of the chart: the values' span widened by a quarter on each
// side (all values equal: both ends at the value).
struct StatisticsChartRange {
  double bottom = 0.0;
  double top = 0.0;
};
StatisticsChartRange StatisticsValueRange(StatisticsAccumulators& sums, int result);

// Configures graph (a reset first); an empty chart when nothing is selected,
// nothing is computed or fewer than two rows contribute.
void ConfigureStatisticsChart(COrvGraph& graph, const StatisticsChartData& data);

}  // namespace orv::list
