#include "StatisticsChart.h"

#include <cmath>

#include "AxisStyle.h"
#include "LineGraphStyle.h"
#include "QVariant.h"
#include "StatisticsBuild.h"

namespace orv::list {

namespace {

constexpr UINT IDS_STATISTICS_RESULT = 25201;
constexpr int kSeriesCount = 5;

// A decimal number as the chart's double: its text with 8 decimals, half up.
double ChartDouble(CBCD value) { return CQVariant::StrToDouble(value.GetString(8, kRoundHalfUp)); }

void EmptyChart(COrvGraph& graph, int rows) {
  graph.SetXLabelViewMode(0, 0x202);
  graph.SetYLabelViewMode(0, 0x203);
  graph.SetYMinRange(0, 1.0);
  graph.SetYMaxRange(0, 0.0);
  graph.SetXMinRange(0, 0.0);
  graph.SetXMaxRange(0, rows);
  graph.SetXDimStr(0, "-----");
  graph.SetYDimStr(0, "-----");
}

void HorizontalLine(COrvGraph& graph, int index, double y, int rows) {
  graph.SetGraphViewMode(index, 1);
  graph.SetLineGraphStyle(index, CLineGraphStyle(RGB(0, 0, 255), 0, 1));
  graph.AddData(index, 0.0, y);
  graph.AddData(index, rows, y);
}

}  // namespace

StatisticsChartRange StatisticsValueRange(StatisticsAccumulators& sums, int result) {
  StatisticsChartRange range;
  if (sums.model == StatisticsModel::kPT95) {
    const CStatisticsSumsBCD& s = sums.decimals[result];
    CBCD r = (s.maximum - s.minimum) / CBCD("4.0");
    if (r < CBCD(0)) r = CBCD(0) - r;
    range.bottom = ChartDouble(s.minimum - r);
    range.top = ChartDouble(s.maximum + r);
  } else {
    const STATISTICS_SUMS& s = sums.sums[result];
    const double r = std::fabs(s.maximum - s.minimum) * 0.25;
    range.bottom = s.minimum - r;
    range.top = s.maximum + r;
  }
  return range;
}

void ConfigureStatisticsChart(COrvGraph& graph, const StatisticsChartData& d) {
  ResetStatisticsGraph(graph);
  const int n = static_cast<int>(d.rows.size());
  CAxisStyle axis;
  axis.SetLabelFont(StatisticsAxisFont());
  graph.SetXRangeStyle(0, axis);
  axis.SetDecimal(d.digits);
  graph.SetYRangeStyle(0, axis);

  const int s = d.selected;
  if (s < 0 || s >= StatisticsAccumulators::kMaxResults || !d.computed || !d.sums || d.sums->Count(s) <= 1) {
    EmptyChart(graph, n);
    return;
  }
  StatisticsAccumulators& sums = *d.sums;
  CString dim;
  dim.Format(CQVariant::LoadStringA(IDS_STATISTICS_RESULT), s + 1);
  graph.SetXDimStr(0, dim);
  graph.SetXLabelViewMode(0, 0x202);
  graph.SetYLabelViewMode(0, 3);

  const StatisticsChartRange range = StatisticsValueRange(sums, s);
  for (int index = 0; index < kSeriesCount; ++index) {
    graph.SetYMinRange(index, range.bottom);
    graph.SetYMaxRange(index, range.top);
    graph.SetXMinRange(index, 0.0);
    graph.SetXMaxRange(index, n - 1);
  }

  // The lines run to x = n, past the X range's end at n - 1: to the edge.
  double mean, upper, lower;
  if (sums.model == StatisticsModel::kPT95) {
    const CStatisticsSumsBCD& b = sums.decimals[s];
    const CBCD m = b.GetMean();
    mean = ChartDouble(m);
    upper = ChartDouble(m + b.SD);
    lower = ChartDouble(m - b.SD);
  } else {
    const STATISTICS_SUMS& b = sums.sums[s];
    mean = b.GetMean();
    upper = mean + b.SD;
    lower = mean - b.SD;
  }
  HorizontalLine(graph, 1, mean, n);
  HorizontalLine(graph, 2, upper, n);
  HorizontalLine(graph, 3, lower, n);

  graph.SetGraphViewMode(4, 1);
  graph.SetLineGraphStyle(4, CLineGraphStyle(RGB(255, 0, 0), 0, 1));
  for (int k = 0; k < n; ++k) {
    const StatisticsRow& row = d.rows[static_cast<std::size_t>(k)];
    if (!row.ticked || !row.item || row.item->IsCalcResultError(s)) continue;
    graph.AddData(4, k, row.item->GetChartValue(s, d.digits, d.mode));
  }
}

}  // namespace orv::list
