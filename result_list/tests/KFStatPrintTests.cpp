// The statistics report of the KF build: one result column, the mean's
// unit taken from the reference's calculation unit beside the means and the
// percent unit beside the RSD, and the worked example's values.
#include <gtest/gtest.h>

#include "ListStatDocuments.h"
#include "StatisticsPrint.h"

namespace orv::list {
namespace {

using orv::test::stat::StatDoc;

class KFStatPrintTest : public orv::test::stat::StatTest {};

TEST_F(KFStatPrintTest, FirstPageCarriesTheUnitsAndOneResultColumn) {
  std::vector<StatisticsResultRow> rows;
  const double values[] = {10.00, 10.10, 10.20};
  for (int k = 0; k < 3; ++k) {
    StatDoc d;
    d.second = k;
    d.results[0] = values[k];
    d.unit = "ppm";
    const std::string path = dir_.File("r" + std::to_string(k) + ".tdv");
    orv::test::stat::WriteKf<CTdocHV83TitrData>(path, d);
    rows.push_back({LoadStatisticsReference(path.c_str()), true});
    ASSERT_TRUE(rows.back().item) << path;
  }
  StatisticsAccumulators sums;
  sums.model = StatisticsModel::kKF;
  std::vector<StatisticsRow> computation;
  for (const auto& r : rows) computation.push_back({r.item.get(), r.ticked});
  ComputeStatistics(computation, ReadStatisticsRounding(), sums);

  const auto texts = orv::test::stat::PrintedPage(rows, sums, 0);
  // Rows of 40: the high sample number in row 7, the statistics from row 11.
  struct Placed {
    const char* text;
    int left, top, format;
  };
  const Placed placed[] = {{"Method filename", 0, 120, 1}, {"Number of samples", 0, 440, 1}, {"Means", 0, 480, 1},
                           {"[ppm]", 150, 480, 1},         {"RSD", 0, 560, 1},               {"[%]", 150, 560, 1},
                           {"3", 700, 440, 4},             {"10.1000", 700, 480, 4},         {"0.1000", 700, 520, 4},
                           {"0.9901", 700, 560, 4},        {"[Data List]", 0, 680, 1}};
  for (const Placed& p : placed) {
    // The data list may show the same text elsewhere.
    bool found = false;
    for (auto [at, end] = texts.equal_range(p.text); at != end; ++at)
      found = found || (at->second.left == p.left && at->second.top == p.top && at->second.format == p.format);
    EXPECT_TRUE(found) << p.text << " at " << p.left << ", " << p.top;
  }
  EXPECT_EQ(texts.count("[ppm]"), 1u);
  EXPECT_EQ(texts.count("[%]"), 1u);
  // One result column, headed "Result" over the statistics and the list.
  EXPECT_EQ(texts.count("Result"), 2u);
  EXPECT_EQ(texts.count("Result 2"), 0u);
  EXPECT_EQ(texts.find("r2.tdv")->second.top, 40 * (17 + 2 + 2));
}

}  // namespace
}  // namespace orv::list
