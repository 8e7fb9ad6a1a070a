// The PT documents of the sample data folder the README's commands open: they
// are the builders' output (ORV_WRITE_TESTDATA=1 rewrites them), and they
// hold a lab's day: end points at the synthesised curves' equivalence
// points, the results a hand calculation gives from the amounts the curves
// were made for, a series of replicates that form one statistics group, the
// PT-95 group, a stat titration and a result in error.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "AnalysisTestSupport.h"
#include "BuiltFolder.h"
#include "CorlaRecalcPTDoc.h"
#include "SamplePT.h"

namespace {

using orv::test::sample::PTSampleDocument;

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

template <class Record>
std::string StoredBytes(const Record& record, const std::string& path) {
  Record copy(record);
  EXPECT_EQ(copy.SaveTitrDataFile(path.c_str()), 0);
  return orv::test::ReadBytes(path);
}

std::map<std::string, PTSampleDocument> ByPath() {
  std::map<std::string, PTSampleDocument> docs;
  for (PTSampleDocument& d : orv::test::sample::PTSampleDocuments()) docs.emplace(d.path, std::move(d));
  return docs;
}

const CTdocPT83TitrData& PT83(const std::map<std::string, PTSampleDocument>& docs, const std::string& path) {
  return std::get<CTdocPT83TitrData>(docs.at(path).record);
}

// Relative standard deviation in percent.
double RSD(const std::vector<double>& values) {
  double mean = 0, squares = 0;
  for (double v : values) mean += v / values.size();
  for (double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / (values.size() - 1)) / mean * 100;
}

}  // namespace

TEST(SampleData, TheSampleDocumentsAreTheBuildersOutput) {
  orv::test::TempFolder dir;
  orv::test::BuiltFiles built;
  for (const PTSampleDocument& d : orv::test::sample::PTSampleDocuments())
    built[d.path] = std::visit([&](const auto& record) { return StoredBytes(record, dir.File("doc")); }, d.record);
  orv::test::ExpectBuiltFolder(orv::test::StoredSampleFolder(), built, [](const std::string& path) {
    return EndsWith(path, ".tda") || EndsWith(path, ".tda7");
  });
}

TEST(SampleData, TheTwoEndPointResultIsRealistic) {
  CTdocPT83TitrData r;
  ASSERT_EQ(r.LoadTitrDataFile(orv::test::SamplePT83().c_str()), 0);
  ASSERT_EQ(r.GetEPCount(), 2);
  EXPECT_NEAR(r.GetEPVolume(0), 7.40, 0.02);
  EXPECT_NEAR(r.GetEPVolume(1), 10.37, 0.02);
  EXPECT_GT(r.GetDataListCnt(), 100);
  EXPECT_LE(r.GetDataListCnt(), 512);
  // Sodium hydroxide (2 EP1 - EP2) and sodium carbonate (EP2 - EP1), in %
  // of 1.25 g, with 0.1 mol/L acid of factor 1.0012.
  const double ep1 = r.GetEPVolume(0), ep2 = r.GetEPVolume(1);
  EXPECT_EQ(r.GetCalcError(0), 0);
  EXPECT_EQ(r.GetCalcError(1), 0);
  EXPECT_NEAR(r.GetCalcResult(0), (2 * ep1 - ep2) * 1.0012 * 0.1 * 40.00 / 1.25 / 10, 0.006);
  EXPECT_NEAR(r.GetCalcResult(1), (ep2 - ep1) * 1.0012 * 0.1 * 105.99 / 1.25 / 10, 0.006);
  EXPECT_EQ(r.GetFlagRecalc(), 0);
  EXPECT_EQ(r.GetUnitModel(), "PT-83");

  CTdocPT83TitrData pt42;
  ASSERT_EQ(pt42.LoadTitrDataFile(orv::test::SamplePT42().c_str()), 0);
  EXPECT_EQ(pt42.GetUnitModel(), "PT-42");
  ASSERT_EQ(pt42.GetEPCount(), 1);
  EXPECT_NEAR(pt42.GetEPVolume(0), 7.43, 0.02);
  EXPECT_NEAR(pt42.GetCalcResult(0), pt42.GetEPVolume(0) * 0.9987 * 0.1 * 60.05 / 2.0 / 10, 0.006);
}

// Each titration with one to five end points: the end points where its
// curve was made to step, and its results those of the amounts behind the
// steps (the formulas worked by hand from the step volumes).
TEST(SampleData, EachTitrationFindsTheStepsItsCurveWasMadeWith) {
  const auto docs = ByPath();
  const struct {
    std::string path;
    const char* model;
    std::vector<double> steps;
    std::vector<double> results;
  } cases[] = {
      {"pt83-chloride.tda", "PT-83", {6.85}, {6.85 * 0.9978 * 0.01 * 35.45 * 1000 / 50.0}},
      {"pt83-two-endpoints.tda",
       "PT-83",
       {7.40, 10.37},
       {(2 * 7.40 - 10.37) * 1.0012 * 0.1 * 40.00 / 1.25 / 10, (10.37 - 7.40) * 1.0012 * 0.1 * 105.99 / 1.25 / 10}},
      {"pt83-halides-three-endpoints.tda",
       "PT-83",
       {2.10, 5.35, 11.80},
       {2.10 * 1.0004 * 0.1 * 126.90 / 5.0043 / 10, 3.25 * 1.0004 * 0.1 * 79.90 / 5.0043 / 10,
        6.45 * 1.0004 * 0.1 * 35.45 / 5.0043 / 10}},
      {"pt83-acid-mix-four-endpoints.tda",
       "PT-83",
       {2.35, 5.10, 7.95, 11.40},
       {2.35 * 0.9991 * 0.5 / 2.5018, 2.75 * 0.9991 * 0.5 / 2.5018, 2.85 * 0.9991 * 0.5 / 2.5018,
        3.45 * 0.9991 * 0.5 / 2.5018}},
      {"pt83-cleaner-five-endpoints.tda",
       "PT-83",
       {1.85, 3.90, 6.20, 8.05, 10.60},
       {1.85 * 1.0021 * 0.5 * 40.00 / 10, 2.05 * 1.0021 * 0.5 * 105.99 / 10, 2.30 * 1.0021 * 0.5 * 163.94 / 10,
        1.85 * 1.0021 * 0.5 * 122.06 / 10, 10.60 * 1.0021 * 0.5 * 40.00 / 10}},
      {"pt42-one-endpoint.tda", "PT-42", {7.43}, {7.43 * 0.9987 * 0.1 * 60.05 / 2.0 / 10}},
      {"pt42-red-wine.tda", "PT-42", {7.86}, {7.86 * 0.9987 * 0.1 * 75.04 / 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const CTdocPT83TitrData& r = PT83(docs, c.path);
    EXPECT_EQ(r.GetUnitModel(), c.model);
    // Every one in mV on Ch1, so their curves lie over one another.
    EXPECT_EQ(r.GetTitrParaDetectMain(), 1);
    EXPECT_EQ(r.IsStat(), 0);
    ASSERT_EQ(r.GetEPCount(), static_cast<short>(c.steps.size()));
    for (size_t i = 0; i < c.steps.size(); ++i) EXPECT_NEAR(r.GetEPVolume(static_cast<int>(i)), c.steps[i], 0.02) << i;
    for (size_t i = 0; i < 5; ++i) {
      if (i < c.results.size()) {
        EXPECT_EQ(r.GetCalcError(static_cast<int>(i)), 0) << i;
        EXPECT_NEAR(r.GetCalcResult(static_cast<int>(i)), c.results[i], 0.012 * c.results[i]) << i;
      } else {
        EXPECT_EQ(r.GetCalcParaFormulaFlag(static_cast<short>(i)), 0) << i;
      }
    }
  }
}

// Samples 3 to 8 of the caustic lye are one statistics group whatever the
// grouping keys: same method, sample name, high sample number and ID, each
// its own titration, results a few tenths of a percent apart around the
// lye's 1.42 % sodium hydroxide and 2.53 % sodium carbonate. Tank 3, with
// no end point, joins the group only without the sample keys, and has no
// result.
TEST(SampleData, TheCausticLyeSeriesIsOneStatisticsGroup) {
  const auto docs = ByPath();
  std::vector<const CTdocPT83TitrData*> series{&PT83(docs, "pt83-two-endpoints.tda")};
  for (int n = 4; n <= 8; ++n) series.push_back(&PT83(docs, "caustic-lye/pt83-caustic-lye-" + std::to_string(n) + ".tda"));
  std::vector<double> hydroxide, carbonate;
  for (const CTdocPT83TitrData* r : series) {
    for (const CTdocPT83TitrData* other : series) {
      EXPECT_EQ(r->IsAgreeStatistics(const_cast<CTdocPT83TitrData*>(other), 1, 1, 1), 1);
      if (r != other) {
        EXPECT_NE(*r, *other);
      }
    }
    const double ep1 = r->GetEPVolume(0), ep2 = r->GetEPVolume(1), size = r->GetSampleSize1();
    EXPECT_NEAR(r->GetCalcResult(0), (2 * ep1 - ep2) * 1.0012 * 0.1 * 40.00 / size / 10, 1e-9);
    EXPECT_NEAR(r->GetCalcResult(1), (ep2 - ep1) * 1.0012 * 0.1 * 105.99 / size / 10, 1e-9);
    hydroxide.push_back(r->GetCalcResult(0));
    carbonate.push_back(r->GetCalcResult(1));
  }
  for (const auto& values : {hydroxide, carbonate}) {
    EXPECT_GT(RSD(values), 0.05);
    EXPECT_LT(RSD(values), 1.0);
  }
  EXPECT_NEAR(hydroxide[1], 1.42, 0.02);
  EXPECT_NEAR(carbonate[1], 2.53, 0.02);

  const CTdocPT83TitrData& tank3 = PT83(docs, "pt83-caustic-lye-no-endpoint.tda");
  EXPECT_EQ(tank3.GetEPCount(), 0);
  EXPECT_EQ(tank3.GetCalcError(0), 1);
  EXPECT_EQ(tank3.GetCalcError(1), 1);
  EXPECT_NEAR(tank3.GetFinalVolume(), tank3.GetTitrParaMaxVolume(), 1e-9);
  EXPECT_EQ(series[0]->IsAgreeStatistics(const_cast<CTdocPT83TitrData*>(&tank3), 1, 0, 0), 0);
  EXPECT_EQ(series[0]->IsAgreeStatistics(const_cast<CTdocPT83TitrData*>(&tank3), 0, 1, 0), 1);
}

// The stat titration holds its potential and has no end point; its activity
// comes from the volumes at 2 and 8 minutes of the dosing the curve was made
// with.
TEST(SampleData, TheStatTitrationsActivityComesFromItsVolumes) {
  const auto docs = ByPath();
  const CTdocPT83TitrData& r = PT83(docs, "pt83-lipase-stat.tda");
  EXPECT_EQ(r.IsStat(), 1);
  EXPECT_EQ(r.GetEPCount(), 0);
  auto dosed = [](double t) { return 0.0021 * t - 0.06 * (1.0 - std::exp(-t / 30.0)); };
  for (short i = 0; i < r.GetDataListCnt(); ++i) EXPECT_NEAR(r.GetDataListLevel(i), -85.0, 2.0) << i;
  EXPECT_EQ(r.GetCalcError(0), 0);
  EXPECT_NEAR(r.GetCalcResult(0), (dosed(480) - dosed(120)) * 0.9965 * 0.05 * 1000 / 6 / 0.5012, 0.001);
}

// Three acid values of one oil on the PT-95: one statistics group, each the
// acid value its curve was made for.
TEST(SampleData, ThePT95AcidValuesAreOneGroup) {
  const auto docs = ByPath();
  const double values[] = {0.2813, 0.2796, 0.2824};
  std::vector<CTdocPT95TitrData> group;
  for (int n = 1; n <= 3; ++n)
    group.push_back(std::get<CTdocPT95TitrData>(docs.at("acid-value/pt95-sunflower-oil-" + std::to_string(n) + ".tda7").record));
  for (size_t k = 0; k < group.size(); ++k) {
    const CTdocPT95TitrData& r = group[k];
    EXPECT_EQ(r.GetUnitModel(), "PT-95");
    EXPECT_EQ(r.GetCalcSuccess(0), 1);
    EXPECT_NEAR(std::atof(r.GetCalcResult(0).GetString()), values[k], 0.002) << k;
    for (const CTdocPT95TitrData& other : group) {
      EXPECT_EQ(r.IsAgreeStatistics(other, 1, 1, 0), 1);
      if (&r != &other) {
        EXPECT_NE(r, other);
      }
    }
  }
}
