// The PT storage of the sample memory card: the card builders' output, and
// what the PT list imports from it: the afternoon's results, each the
// sample result the instrument stored, joining the day's statistics groups.
#include <algorithm>

#include "ListSampleCard.h"
#include "SampleCard.h"

namespace orv::test {
namespace {

bool PTStorage(const std::string& path) { return StartsWithAny(path, {"PT83/", "PT-42/", "PT-95/"}); }

TEST(PTSampleCard, TheCardIsTheCardBuildersOutput) {
  TempFolder card("orv-sample-card");
  sample::WriteSampleCardPT(card.Path());
  ExpectBuiltFolder(std::string(ORV_TESTDATA_DIR) + "/sample-card", ReadTree(card.Path()), PTStorage);
}

using PTSampleCardImport = SampleCardImport;

TEST_F(PTSampleCardImport, EveryResultJoinsTheSampleFolder) {
  const FolderImage added = Import();
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "question 6"), 1);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "message too new"), 0);
  EXPECT_EQ(journal_.back(), "refresh");

  // Each document holds what the instrument stored: the builders' result.
  const std::vector<CTdocPT83TitrData> pt83 = {sample::PT83CausticLye(9), sample::PT83CausticLye(10),
                                                sample::PT42RedWine(5), sample::PT42RedWine(6)};
  const std::vector<CTdocPT95TitrData> pt95 = {sample::PT95AcidValue(4), sample::PT95AcidValue(5)};
  ASSERT_EQ(added.size(), pt83.size() + pt95.size());
  int lye = 0, wine = 0, oil = 0;
  for (const auto& [name, bytes] : added) {
    SCOPED_TRACE(name);
    const std::string path = data_ + "/" + name;
    if (HasExtension(name, ".tda7")) {
      CTdocPT95TitrData r;
      ASSERT_EQ(r.LoadTitrDataFile(path.c_str()), 0);
      const auto same = std::find_if(pt95.begin(), pt95.end(), [&](const auto& s) { return s.GetTitrDate() == r.GetTitrDate(); });
      ASSERT_NE(same, pt95.end());
      EXPECT_EQ(r.GetCalcResult(0), same->GetCalcResult(0));
      EXPECT_EQ(r.GetEPVolume(0), same->GetEPVolume(0));
      EXPECT_EQ(r.GetDataListCnt(), same->GetDataListCnt());
      // The oil's statistics group of the day: same method, name and number.
      EXPECT_EQ(r.IsAgreeStatistics(pt95[0], 1, 1, 0), 1);
      ++oil;
      continue;
    }
    CTdocPT83TitrData r;
    ASSERT_EQ(r.LoadTitrDataFile(path.c_str()), 0);
    const auto same = std::find_if(pt83.begin(), pt83.end(), [&](const auto& s) { return s.GetTitrDate() == r.GetTitrDate(); });
    ASSERT_NE(same, pt83.end());
    EXPECT_EQ(r.GetUnitModel(), same->GetUnitModel());
    EXPECT_EQ(r.GetMethodName(), same->GetMethodName());
    EXPECT_EQ(r.GetSampleID(), same->GetSampleID());
    EXPECT_EQ(r.GetSampleLowSampleNo(), same->GetSampleLowSampleNo());
    ASSERT_EQ(r.GetEPCount(), same->GetEPCount());
    for (int e = 0; e < r.GetEPCount(); ++e) EXPECT_EQ(r.GetEPVolume(e), same->GetEPVolume(e)) << e;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(r.GetCalcError(i), same->GetCalcError(i)) << i;
      EXPECT_EQ(r.GetCalcResult(i), same->GetCalcResult(i)) << i;
    }
    EXPECT_EQ(r.GetDataListCnt(), same->GetDataListCnt());
    if (r.GetUnitModel() == "PT-83") {
      // Samples 9 and 10 of the caustic-lye series.
      EXPECT_EQ(r.IsAgreeStatistics(const_cast<CTdocPT83TitrData*>(&pt83[0]), 1, 1, 1), 1);
      EXPECT_EQ(r.GetSampleName(), "Caustic lye, tank 2");
      ++lye;
    } else {
      // The PT-42 stores no sample name.
      EXPECT_EQ(r.GetSampleName(), "");
      ++wine;
    }
  }
  EXPECT_EQ(lye, 2);
  EXPECT_EQ(wine, 2);
  EXPECT_EQ(oil, 2);
}

}  // namespace
}  // namespace orv::test
