// The statistics of the PT build: the worked examples of the rules in a
// table, PT-83 groups in doubles and PT-95 groups in decimal numbers, and
// 1,000 random groups of each checked against a second computation.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

#include "ListStatDocuments.h"
#include "ListStatReference.h"
#include "StatisticsCompute.h"
#include "TestSupport.h"

namespace {

using namespace orv::list;
using orv::test::TempFolder;
using orv::test::stat::StatDoc;

// A group of documents written to a folder and loaded as the build loads them.
class StatGroup {
 public:
  CStatisticsItem* Add(const StatDoc& doc, bool pt95) {
    StatDoc d = doc;
    d.second = static_cast<int>(items_.size());
    const std::string path = folder_ / ("r" + std::to_string(items_.size()) + (pt95 ? ".tda7" : ".tda"));
    if (pt95) {
      orv::test::stat::WritePt95(path, d);
    } else {
      orv::test::stat::WritePt83(path, d);
    }
    items_.push_back(LoadStatisticsReference(path.c_str()));
    EXPECT_TRUE(items_.back()) << path;
    docs_[items_.back().get()] = d;
    return items_.back().get();
  }
  std::vector<StatisticsRow> Rows(const std::vector<bool>& ticks = {}) const {
    return orv::test::stat::RowsOf(items_, ticks);
  }
  const StatDoc& Doc(const CStatisticsItem* item) const { return docs_.at(item); }
  std::vector<const CStatisticsItem*> Pool() const { return orv::test::stat::PoolOf(items_); }

 private:
  TempFolder folder_{"orv-stat"};
  std::vector<std::unique_ptr<CStatisticsItem>> items_;
  std::map<const CStatisticsItem*, StatDoc> docs_;
};

StatDoc Pt83(double r1, int digit = 2, int fraction = 0) {
  StatDoc d;
  d.results = {r1, r1, 0, 0, 0};
  d.digit = digit;
  d.fraction = fraction;
  d.errors = {0, 0, 1, 1, 1};
  return d;
}

StatDoc Pt95(const char* r1, int digit = 2, int fraction = 0) {
  StatDoc d;
  d.texts = {r1, r1, "0", "0", "0"};
  d.digit = digit;
  d.fraction = fraction;
  d.errors = {0, 0, 1, 1, 1};
  return d;
}

std::vector<std::string> Texts(StatisticsAccumulators& sums, const StatisticsRounding& r, int index) {
  for (const auto& t : FormatStatistics(sums, r))
    if (t.index == index) return {t.count.GetString(), t.mean.GetString(), t.sd.GetString(), t.rsd.GetString()};
  return {};
}

struct WorkedExample {
  const char* name;
  bool pt95;
  std::vector<const char*> values;
  int digit, fraction;
  std::vector<bool> ticks;
  StatisticsRounding rounding;
  std::vector<std::string> expected;  // number of samples, mean, SD, RSD of result 1
};

TEST(PTStatCompute, WorkedExamples) {
  const WorkedExample examples[] = {
      {"three results half up", false, {"10.00", "10.10", "10.20"}, 2, 0, {}, {4, 0},
       {"3", "10.1000", "0.1000", "0.99010"}},
      {"the same in decimals", true, {"10.00", "10.10", "10.20"}, 2, 0, {}, {4, 0},
       {"3", "10.1000", "0.1000", "0.99010"}},
      {"record cuts 1.239 to 1.23", false, {"1.239"}, 2, -1, {}, {3, 0}, {"1", "1.230", "0.000", "0.00000"}},
      {"deviations from the cut mean", false, {"1.23", "1.24"}, 2, -1, {}, {1, -1},
       {"2", "1.2", "0.0", "0.00000"}},
      {"deviations from the cut mean, decimals", true, {"1.23", "1.24"}, 2, -1, {}, {1, -1},
       {"2", "1.2", "0.0", "0.00000"}},
      {"negative results, negative RSD", false, {"-10.00", "-10.10", "-10.20"}, 2, 0, {}, {4, 0},
       {"3", "-10.1000", "0.1000", "-0.99010"}},
      {"negative results in decimals", true, {"-10.00", "-10.10", "-10.20"}, 2, 0, {}, {4, 0},
       {"3", "-10.1000", "0.1000", "-0.99010"}},
      {"every row unticked", false, {"10.00", "10.10"}, 2, 0, {false, false}, {4, 0},
       {"0", "0.0000", "0.0000", "0.00000"}},
      {"every row unticked, decimals", true, {"10.00", "10.10"}, 2, 0, {false, false}, {4, 0},
       {"0", "0.0000", "0.0000", "0.00000"}},
      {"one ticked row", false, {"10.00", "10.10"}, 2, 0, {true, false}, {4, 0},
       {"1", "10.0000", "0.0000", "0.00000"}},
      {"all equal", false, {"5.5", "5.5", "5.5"}, 2, 0, {}, {4, 0}, {"3", "5.5000", "0.0000", "0.00000"}},
      {"mean 0 with scatter", false, {"-1.00", "1.00"}, 2, 0, {}, {2, 0}, {"2", "0.00", "1.41", "0.00000"}},
      {"mean 0 with scatter, decimals", true, {"-1.00", "1.00"}, 2, 0, {}, {2, 0}, {"2", "0.00", "1.41", "0.00000"}},
      {"round up", false, {"1.01", "1.02", "1.04"}, 2, 0, {}, {1, 1}, {"3", "1.1", "0.1", "9.09091"}},
      // A zero prints without a sign, whatever sign the arithmetic left on it.
      {"equal negative results", false, {"-2.5", "-2.5", "-2.5"}, 2, 0, {}, {5, 0},
       {"3", "-2.50000", "0.00000", "0.00000"}},
      {"equal negative results, decimals", true, {"-2.5", "-2.5", "-2.5"}, 2, 0, {}, {5, 0},
       {"3", "-2.50000", "0.00000", "0.00000"}},
      {"mean rounds to zero from below", false, {"-0.01", "0.00", "0.00"}, 2, 0, {}, {2, 0},
       {"3", "0.00", "0.01", "0.00000"}},
      {"mean rounds to zero from below, decimals", true, {"-0.01", "0.00", "0.00"}, 2, 0, {}, {2, 0},
       {"3", "0.00", "0.01", "0.00000"}},
  };
  for (const WorkedExample& e : examples) {
    SCOPED_TRACE(e.name);
    StatGroup group;
    for (const char* v : e.values) {
      if (e.pt95) {
        group.Add(Pt95(v, e.digit, e.fraction), true);
      } else {
        group.Add(Pt83(std::stod(v), e.digit, e.fraction), false);
      }
    }
    StatisticsAccumulators sums;
    sums.model = e.pt95 ? StatisticsModel::kPT95 : StatisticsModel::kPT83;
    ComputeStatistics(group.Rows(e.ticks), e.rounding, sums);
    EXPECT_EQ(Texts(sums, e.rounding, 0), e.expected);
    // Result 2 takes the first result's digits and mode; results 3 to 5 are
    // in error in every record and get no row.
    EXPECT_EQ(Texts(sums, e.rounding, 1), e.expected);
    EXPECT_EQ(FormatStatistics(sums, e.rounding).size(), 2u);
  }
}

TEST(PTStatCompute, DecimalGroupsAddWithoutBinaryError) {
  StatGroup group;
  group.Add(Pt95("0.1", 1), true);
  group.Add(Pt95("0.2", 1), true);
  StatisticsAccumulators sums;
  sums.model = StatisticsModel::kPT95;
  const StatisticsRounding r{8, 0};
  ComputeStatistics(group.Rows(), r, sums);
  EXPECT_TRUE(sums.decimals[0].sum == CBCD("0.3"));
  EXPECT_STREQ(sums.decimals[0].sum.GetString(17, orv::kRoundHalfUp), "0.30000000000000000");
  EXPECT_EQ(Texts(sums, r, 0), (std::vector<std::string>{"2", "0.15000000", "0.07071068", "47.14045"}));
  // Doubles would not: the same sum in binary is off in the 17th place.
  EXPECT_NE(0.1 + 0.2, 0.3);
}

TEST(PTStatCompute, ValueEntersWithTheFirstResultsDigits) {
  StatGroup group;
  StatDoc d = Pt83(1.239, 2, -1);
  d.results[1] = 2.4567;  // result 2 has 3 decimals of its own
  const CStatisticsItem* item = group.Add(d, false);
  EXPECT_DOUBLE_EQ(item->GetStatisticsValue(0, 8, 0), 1.23);
  EXPECT_DOUBLE_EQ(item->GetStatisticsValue(1, 8, 0), 2.45);
  // The chart's points follow the dialog's setting instead.
  EXPECT_DOUBLE_EQ(item->GetChartValue(1, 3, 1), 2.457);
}

// Result texts of random groups agree with Python's decimal module and
// doubles computed from the rules to the last printed digit.
TEST(PTStatCompute, RandomGroupsAgreeWithASecondComputation) {
  for (const bool pt95 : {false, true}) {
    SCOPED_TRACE(pt95 ? "PT-95" : "PT-83");
    std::mt19937 random(pt95 ? 95 : 83);
    StatGroup pool;
    for (int k = 0; k < 120; ++k) {
      StatDoc d;
      d.digit = std::uniform_int_distribution<int>(0, 5)(random);
      d.fraction = std::uniform_int_distribution<int>(-1, 1)(random);
      for (int n = 0; n < 5; ++n) {
        const int places = std::uniform_int_distribution<int>(0, 6)(random);
        const long long whole = std::uniform_int_distribution<long long>(-2000000, 20000000)(random);
        char text[40];
        std::snprintf(text, sizeof text, "%.*f", places, static_cast<double>(whole) / 1000.0 / std::pow(10.0, places % 3));
        d.texts[static_cast<std::size_t>(n)] = text;
        d.results[static_cast<std::size_t>(n)] = std::strtod(text, nullptr);
        d.errors[static_cast<std::size_t>(n)] = std::uniform_int_distribution<int>(0, 9)(random) == 0 ? 1 : 0;
      }
      pool.Add(d, pt95);
    }
    const auto groups = orv::test::stat::RandomGroups(random, 120, 1000);
    orv::test::stat::ExpectAgreesWithReference(
        pt95 ? "pt95" : "pt83", pool.Pool(), groups, pt95 ? StatisticsModel::kPT95 : StatisticsModel::kPT83,
        [&](const CStatisticsItem& item, int n) {
          const StatDoc& d = pool.Doc(&item);
          return pt95 ? d.texts[static_cast<std::size_t>(n)]
                      : orv::test::stat::HexDouble(d.results[static_cast<std::size_t>(n)]);
        },
        [&](const CStatisticsItem& item) {
          const StatDoc& d = pool.Doc(&item);
          return std::pair<int, int>(d.digit, d.fraction);
        });
  }
}

}  // namespace
