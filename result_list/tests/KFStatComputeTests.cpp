// The statistics of the KF build: one result in doubles, the values rounded
// with the statistics setting itself, mean and SD kept unrounded, and 1,000
// random groups checked against a second computation.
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

class KFGroup {
 public:
  CStatisticsItem* Add(double value, bool hv = true, int error = 0) {
    StatDoc d;
    d.results[0] = value;
    d.errors[0] = error;
    d.second = static_cast<int>(items_.size());
    const std::string path = folder_ / ("r" + std::to_string(items_.size()) + (hv ? ".tdv" : ".tdc"));
    if (hv) {
      orv::test::stat::WriteKf<CTdocHV83TitrData>(path, d);
    } else {
      orv::test::stat::WriteKf<CTdocHC83TitrData>(path, d);
    }
    items_.push_back(LoadStatisticsReference(path.c_str()));
    EXPECT_TRUE(items_.back()) << path;
    values_[items_.back().get()] = value;
    return items_.back().get();
  }
  std::vector<StatisticsRow> Rows(const std::vector<bool>& ticks = {}) const {
    return orv::test::stat::RowsOf(items_, ticks);
  }
  double Value(const CStatisticsItem* item) const { return values_.at(item); }
  std::vector<const CStatisticsItem*> Pool() const { return orv::test::stat::PoolOf(items_); }

 private:
  TempFolder folder_{"orv-stat"};
  std::vector<std::unique_ptr<CStatisticsItem>> items_;
  std::map<const CStatisticsItem*, double> values_;
};

std::vector<std::string> Texts(const std::vector<StatisticsRow>& rows, const StatisticsRounding& r) {
  StatisticsAccumulators sums;
  sums.model = StatisticsModel::kKF;
  ComputeStatistics(rows, r, sums);
  const auto texts = FormatStatistics(sums, r);
  if (texts.empty()) return {};
  return {texts[0].count.GetString(), texts[0].mean.GetString(), texts[0].sd.GetString(), texts[0].rsd.GetString()};
}

TEST(KFStatCompute, WorkedExamples) {
  struct Example {
    const char* name;
    std::vector<double> values;
    std::vector<int> errors;
    std::vector<bool> ticks;
    StatisticsRounding rounding;
    std::vector<std::string> expected;
  };
  const Example examples[] = {
      {"three results", {10.00, 10.10, 10.20}, {}, {}, {4, 0}, {"3", "10.1000", "0.1000", "0.9901"}},
      {"one ticked row", {10.00, 10.10}, {}, {true, false}, {4, 0}, {"1", "10.0000", "0.0000", "0.0000"}},
      {"every row unticked", {10.00, 10.10}, {}, {false, false}, {4, 0}, {"0", "0.0000", "0.0000", "0.0000"}},
      // Values are rounded with the setting: 1.239 and 1.249 cut to 1.2 each.
      {"values take the setting", {1.239, 1.249}, {}, {}, {1, -1}, {"2", "1.2", "0.0", "0.0"}},
      // Mean and SD stay unrounded: 1.23 and 1.24 have mean 1.235 and SD
      // 0.00707, which show cut only at the end.
      {"mean kept unrounded", {1.23, 1.24}, {}, {}, {2, -1}, {"2", "1.23", "0.00", "0.57"}},
      {"negative RSD", {-10.00, -10.10, -10.20}, {}, {}, {4, 0}, {"3", "-10.1000", "0.1000", "-0.9901"}},
      // A mean of 0 gives no RSD to divide out: 0.
      {"mean of zero", {-1.0, 1.0}, {}, {}, {4, 0}, {"2", "0.0000", "1.4142", "0.0000"}},
      // A result in error is left out, but any row makes the result valid.
      {"errors left out", {10.0, 99.0}, {0, 1}, {}, {4, 0}, {"1", "10.0000", "0.0000", "0.0000"}},
      {"every result in error", {10.0}, {1}, {}, {4, 0}, {"0", "0.0000", "0.0000", "0.0000"}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    KFGroup group;
    for (std::size_t k = 0; k < e.values.size(); ++k)
      group.Add(e.values[k], k % 2 == 0, k < e.errors.size() ? e.errors[k] : 0);
    EXPECT_EQ(Texts(group.Rows(e.ticks), e.rounding), e.expected);
  }
  EXPECT_TRUE(Texts({}, {4, 0}).empty());
}

TEST(KFStatCompute, RandomGroupsAgreeWithASecondComputation) {
  std::mt19937 random(42);
  KFGroup pool;
  for (int k = 0; k < 120; ++k) {
    const int places = std::uniform_int_distribution<int>(0, 6)(random);
    const double value = std::uniform_int_distribution<long long>(-2000000, 20000000)(random) / std::pow(10.0, places);
    pool.Add(value, k % 2 == 0, std::uniform_int_distribution<int>(0, 9)(random) == 0 ? 1 : 0);
  }
  const auto groups = orv::test::stat::RandomGroups(random, 120, 1000);
  orv::test::stat::ExpectAgreesWithReference(
      "kf", pool.Pool(), groups, StatisticsModel::kKF,
      [&](const CStatisticsItem& item, int) { return orv::test::stat::HexDouble(pool.Value(&item)); },
      [](const CStatisticsItem&) { return std::pair<int, int>(0, 0); });
}

}  // namespace
