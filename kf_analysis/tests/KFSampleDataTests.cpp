// The KF documents of the sample data folder: the stored documents are the
// builders' output (ORV_WRITE_TESTDATA=1 rewrites them), their results are
// those a hand calculation gives, and the replicates of a sample form one
// statistics group, with a result outside its method's range beside them.
#include <gtest/gtest.h>

#include <map>

#include "BuiltFolder.h"
#include "KFTestSupport.h"
#include "SampleKF.h"

namespace {

using orv::test::sample::KFSampleDocument;

template <class Record>
std::string StoredBytes(const Record& record, const std::string& path) {
  Record copy(record);
  EXPECT_EQ(copy.SaveTitrDataFile(path.c_str()), 0);
  return orv::test::ReadBytes(path);
}

std::string SampleFolder() { return std::string(ORV_TESTDATA_DIR) + "/sample"; }

std::map<std::string, KFSampleDocument> ByPath() {
  std::map<std::string, KFSampleDocument> docs;
  for (KFSampleDocument& d : orv::test::sample::KFSampleDocuments()) docs.emplace(d.path, std::move(d));
  return docs;
}

template <class Record>
const Record& Get(const std::map<std::string, KFSampleDocument>& docs, const std::string& path) {
  return std::get<Record>(docs.at(path).record);
}

}  // namespace

TEST(KFSampleData, TheSampleDocumentsAreTheBuildersOutput) {
  orv::test::TempFolder dir;
  orv::test::BuiltFiles built;
  for (const KFSampleDocument& d : orv::test::sample::KFSampleDocuments())
    built[d.path] = std::visit([&](const auto& record) { return StoredBytes(record, dir.File("doc")); }, d.record);
  orv::test::ExpectBuiltFolder(SampleFolder(), built, [](const std::string& path) {
    const std::string ext = path.size() > 4 ? path.substr(path.size() - 4) : "";
    return ext == ".tdv" || ext == ".tdc";
  });
}

TEST(KFSampleData, TheResultsAreTheHandCalculations) {
  orv::test::TempFolder copy;
  CTdocHV83TitrData hv;
  const std::string hvPath = copy.File("hv83-toluene.tdv");
  std::filesystem::copy_file(SampleFolder() + "/hv83-toluene.tdv", hvPath);
  ASSERT_EQ(hv.LoadTitrDataFile(hvPath.c_str()), 0);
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
  const std::string hcPath = copy.File("hc83-transformer-oil.tdc");
  std::filesystem::copy_file(SampleFolder() + "/hc83-transformer-oil.tdc", hcPath);
  ASSERT_EQ(hc.LoadTitrDataFile(hcPath.c_str()), 0);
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

// Six toluene results of one lot and four injections of one oil are two
// statistics groups, whatever the grouping keys, each result the water its
// course was made for; the wet drum fails the method's 250 +- 25 ppm and
// joins the toluene group only without the sample keys.
TEST(KFSampleData, TheReplicatesAreStatisticsGroups) {
  const auto docs = ByPath();
  std::vector<const CTdocHV83TitrData*> toluene{&Get<CTdocHV83TitrData>(docs, "hv83-toluene.tdv")};
  for (int n = 4; n <= 8; ++n)
    toluene.push_back(&Get<CTdocHV83TitrData>(docs, "toluene/hv83-toluene-" + std::to_string(n) + ".tdv"));
  const double ppm[] = {254.0, 253.1, 255.4, 252.6, 254.8, 253.7};
  for (size_t k = 0; k < toluene.size(); ++k) {
    const CTdocHV83TitrData& r = *toluene[k];
    for (const CTdocHV83TitrData* other : toluene) {
      EXPECT_EQ(r.CheckStatisticsCondition(other, 1, 1, 1), 1);
      EXPECT_EQ(r.IsIdentical(other), &r == other ? 0 : 1);
    }
    // The titrated water in mg to 4 decimals, less the drift, per the
    // weighed sample.
    const int seconds = r.GetMeasTime().GetMinute() * 60 + r.GetMeasTime().GetSecond();
    const double water = orv::test::sample::Round(r.GetDRU1Volume() * 5.012 - 8.0 * seconds / 60000.0, 4);
    EXPECT_NEAR(r.GetCalcResult(), water / r.GetSampleWt1() * 1000.0, 0.001) << k;
    EXPECT_NEAR(r.GetCalcResult(), ppm[k], 0.2) << k;
    EXPECT_EQ(r.IsPassCalcResultCheck(), 1) << k;
  }
  const CTdocHV83TitrData& drum = Get<CTdocHV83TitrData>(docs, "hv83-toluene-drum-12.tdv");
  EXPECT_NEAR(drum.GetCalcResult(), 312.4, 0.2);
  EXPECT_EQ(drum.IsPassCalcResultCheck(), 0);
  EXPECT_EQ(toluene[0]->CheckStatisticsCondition(&drum, 1, 0, 0), 0);
  EXPECT_EQ(toluene[0]->CheckStatisticsCondition(&drum, 0, 1, 0), 1);

  std::vector<const CTdocHC83TitrData*> oil{&Get<CTdocHC83TitrData>(docs, "hc83-transformer-oil.tdc")};
  for (int n = 2; n <= 4; ++n)
    oil.push_back(&Get<CTdocHC83TitrData>(docs, "transformer-oil/hc83-transformer-oil-" + std::to_string(n) + ".tdc"));
  for (const CTdocHC83TitrData* r : oil) {
    for (const CTdocHC83TitrData* other : oil) EXPECT_EQ(r->CheckStatisticsCondition(other, 1, 1, 1), 1);
    // The coulometric water in tenths of a microgram, less the drift.
    const int seconds = r->GetMeasTime().GetMinute() * 60 + r->GetMeasTime().GetSecond();
    const double water = orv::test::sample::Round(r->GetTotalMois() - 0.013 * seconds, 1);
    EXPECT_NEAR(r->GetCalcResult(), water / (r->GetSampleWt1() - r->GetSampleWt2()), 0.001);
    EXPECT_NEAR(r->GetCalcResult(), 22.7, 0.3);
  }
}
