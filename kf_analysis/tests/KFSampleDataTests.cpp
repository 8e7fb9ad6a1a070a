// The KF samples of the sample data folder: the stored documents are the
// builders' output (ORV_WRITE_TESTDATA=1 rewrites them), and their results
// are those a hand calculation gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "KFSampleDocuments.h"
#include "KFTestSupport.h"

namespace {

template <class Record>
std::string StoredBytes(const Record& record, const std::string& path) {
  Record copy(record);
  EXPECT_EQ(copy.SaveTitrDataFile(path.c_str()), 0);
  return orv::test::ReadBytes(path);
}

std::string SamplePath(const std::string& name) { return std::string(ORV_TESTDATA_DIR) + "/sample/" + name; }

void CompareOrWrite(const std::string& name, const std::string& built) {
  const char* write = std::getenv("ORV_WRITE_TESTDATA");
  if (write && *write == '1') {
    std::ofstream out(SamplePath(name), std::ios::binary | std::ios::trunc);
    out << built;
  }
  EXPECT_EQ(orv::test::ReadBytes(SamplePath(name)), built) << name << ": rebuild with ORV_WRITE_TESTDATA=1";
}

}  // namespace

TEST(KFSampleData, TheSampleDocumentsAreTheBuildersOutput) {
  orv::test::TempFolder dir;
  CompareOrWrite("hv83-toluene.tdv", StoredBytes(orv::test::sample::HV83Toluene(), dir.File("a.tdv")));
  CompareOrWrite("hc83-transformer-oil.tdc", StoredBytes(orv::test::sample::HC83TransformerOil(), dir.File("a.tdc")));
}

TEST(KFSampleData, TheResultsAreTheHandCalculations) {
  CTdocHV83TitrData hv;
  ASSERT_EQ(hv.LoadTitrDataFile(SamplePath("hv83-toluene.tdv").c_str()), 0);
  // 0.2580 mL x 5.012 mg/mL less 150 s x 8 ug/min, per 5.0123 g, in ppm.
  const double hvWater = 0.2580 * 5.012 - 150 * 8.0 / 60000.0;
  EXPECT_NEAR(hv.GetMoisture(), hvWater, 1e-9);
  // The record keeps its variables to 8 significant digits.
  EXPECT_NEAR(hv.GetCalcResult(), hvWater / 5.0123 * 1000.0, 0.001);
  EXPECT_EQ(hv.GetFlagCalcErr(), 0);
  EXPECT_EQ(hv.GetFlagRecalc(), 0);
  EXPECT_EQ(hv.IsPassCalcResultCheck(), 1);
  EXPECT_EQ(hv.GetDataListCnt(), 76);
  EXPECT_NEAR(hv.GetDataListTotalMois(75), hvWater + 0.02, 0.005);

  CTdocHC83TitrData hc;
  ASSERT_EQ(hc.LoadTitrDataFile(SamplePath("hc83-transformer-oil.tdc").c_str()), 0);
  // 31.6 ug less 300 s x 0.013 ug/s, per 12.4581 - 11.2354 g.
  const double hcWater = 31.6 - 300 * 0.013;
  EXPECT_NEAR(hc.GetMoisture(), hcWater, 1e-9);
  EXPECT_NEAR(hc.GetCalcResult(), hcWater / (12.4581 - 11.2354), 0.001);
  EXPECT_EQ(hc.GetFlagCalcErr(), 0);
  EXPECT_EQ(hc.GetDataListCnt(), 61);
  // The factor the report, list and exports show is the one the instrument
  // reported with the result: the sample's FA it was calculated with.
  EXPECT_EQ(hc.GetFormattedFactor(), "1.00000");
  EXPECT_EQ(hc.GetFormattedFactor(), hc.GetFormattedSampleFactor());
}
