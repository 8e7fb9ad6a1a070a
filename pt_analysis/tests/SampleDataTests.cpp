// The sample data folder the README's first command opens: its documents are
// the builders' output (ORV_WRITE_TESTDATA=1 rewrites them), and they hold
// realistic results: end points at the curve's equivalence points and the
// results a hand calculation gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AnalysisTestSupport.h"
#include "CorlaRecalcPTDoc.h"
#include "SampleDocuments.h"

namespace {

std::string StoredBytes(const CTdocPT83TitrData& record, const std::string& path) {
  CTdocPT83TitrData copy(record);
  EXPECT_EQ(copy.SaveTitrDataFile(path.c_str()), 0);
  return orv::test::ReadBytes(path);
}

}  // namespace

TEST(SampleData, TheSampleDocumentsAreTheBuildersOutput) {
  orv::test::TempFolder dir;
  const struct {
    std::string name;
    CTdocPT83TitrData record;
  } samples[] = {
      {"pt83-two-endpoints.tda", orv::test::sample::PT83TwoEndPoints()},
      {"pt42-one-endpoint.tda", orv::test::sample::PT42OneEndPoint()},
  };
  const char* write = std::getenv("ORV_WRITE_TESTDATA");
  for (const auto& s : samples) {
    SCOPED_TRACE(s.name);
    const std::string built = StoredBytes(s.record, dir.File(s.name));
    const std::string path = orv::test::StoredSampleFolder() + "/" + s.name;
    if (write && *write == '1') {
      std::filesystem::create_directories(orv::test::StoredSampleFolder());
      orv::test::WriteBytes(path, built);
    }
    EXPECT_EQ(orv::test::ReadBytes(path), built) << "rebuild with ORV_WRITE_TESTDATA=1";
  }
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
