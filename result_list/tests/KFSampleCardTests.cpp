// The KF storage of the sample memory card: the card builders' output, and
// what the KF list imports from it: the afternoon's results, each the
// sample result the instrument stored, joining the day's statistics groups.
#include <algorithm>
#include <type_traits>

#include "ListSampleCard.h"
#include "SampleCard.h"

namespace orv::test {
namespace {

bool KFStorage(const std::string& path) { return StartsWithAny(path, {"HV83/", "HC83/"}); }

TEST(KFSampleCard, TheCardIsTheCardBuildersOutput) {
  TempFolder card("orv-sample-card");
  sample::WriteSampleCardKF(card.Path());
  ExpectBuiltFolder(std::string(ORV_TESTDATA_DIR) + "/sample-card", ReadTree(card.Path()), KFStorage);
}

using KFSampleCardImport = SampleCardImport;

// A document holds what the instrument stored: the builders' result.
template <class Record>
void ExpectStored(const std::string& path, const std::vector<Record>& stored) {
  Record r;
  ASSERT_EQ(r.LoadTitrDataFile(path.c_str()), 0);
  const auto same =
      std::find_if(stored.begin(), stored.end(), [&](const Record& s) { return s.GetTitrDate() == r.GetTitrDate(); });
  ASSERT_NE(same, stored.end());
  EXPECT_EQ(r.GetSampleName(), same->GetSampleName());
  EXPECT_EQ(r.GetSampleLowSampleNo(), same->GetSampleLowSampleNo());
  EXPECT_EQ(r.GetCalcParaUnit(), "ppm");
  EXPECT_EQ(r.GetCalcResult(), same->GetCalcResult());
  EXPECT_EQ(r.GetMoisture(), same->GetMoisture());
  EXPECT_EQ(r.GetDataListCnt(), same->GetDataListCnt());
  EXPECT_EQ(r.IsPassCalcResultCheck(), same->IsPassCalcResultCheck());
  if constexpr (std::is_same_v<Record, CTdocHC83TitrData>) {
    EXPECT_EQ(r.GetFormattedFactor(), same->GetFormattedFactor());
  }
  // The statistics group of the day's first sample of the same kind.
  EXPECT_EQ(r.CheckStatisticsCondition(&stored.front(), 1, 1, 1), 1);
}

TEST_F(KFSampleCardImport, EveryResultJoinsTheSampleFolder) {
  const FolderImage added = Import();
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "question 4"), 1);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "message too new"), 0);
  EXPECT_EQ(journal_.back(), "refresh");
  ASSERT_EQ(added.size(), 4u);
  int hv = 0, hc = 0;
  for (const auto& [name, bytes] : added) {
    SCOPED_TRACE(name);
    if (HasExtension(name, ".tdv")) {
      ExpectStored(data_ + "/" + name, std::vector<CTdocHV83TitrData>{sample::HV83TolueneReplicate(9),
                                                                     sample::HV83TolueneReplicate(10)});
      ++hv;
    } else {
      ExpectStored(data_ + "/" + name, std::vector<CTdocHC83TitrData>{sample::HC83TransformerOilReplicate(5),
                                                                     sample::HC83TransformerOilReplicate(6)});
      ++hc;
    }
  }
  EXPECT_EQ(hv, 2);
  EXPECT_EQ(hc, 2);
}

}  // namespace
}  // namespace orv::test
