// The KF build's import over a card of both KF models (HC-83, HV-83) with
// the real importers: documents written, the overwrite question both ways,
// the too-new and the damaged result, a card of refused results.
#include "KFImportCard.h"
#include "ListImportCardTest.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::test {
namespace {

struct KFFamily {
  static constexpr const char* kOverwritten = "Present HC";
  static constexpr const char* kKept = "Present HV";
  static constexpr const char* kQuestion = "question 7";
  static constexpr const char* kExtension = ".tdc";
  static void WriteFirstCard(const std::string& root) { kfimport::WriteFirstCard(root); }
  static void WriteFullCard(const std::string& root) { kfimport::WriteFullCard(root); }
  static void WriteRefusedCard(const std::string& root) { kfimport::WriteRefusedCard(root); }
  static bool IsDocumentName(const std::string& name) { return EndsWith(name, ".tdc") || EndsWith(name, ".tdv"); }
  static std::multiset<std::string> NewSamples() { return {"New HC", "New HV"}; }
  static std::string SampleName(const std::string& path) {
    if (EndsWith(path, ".tdv")) {
      CTdocHV83TitrData document;
      return document.LoadTitrDataFile(path.c_str()) == 0 ? Str(document.GetSampleName()) : "<unreadable>";
    }
    CTdocHC83TitrData document;
    return document.LoadTitrDataFile(path.c_str()) == 0 ? Str(document.GetSampleName()) : "<unreadable>";
  }
};

using KFImportCard = ImportCardTest<KFFamily>;

TEST_F(KFImportCard, EveryModelOfTheCardIntoTheDataFolder) { EveryModelOfTheCard(); }
TEST_F(KFImportCard, ACardOfRefusedResultsLeavesTheDataFolderAsItWas) { RefusedResults(); }

// A card folder without results takes a conversion call of its own: the
// count of two alone would leave the second result on the card.
TEST_F(KFImportCard, AFolderWithoutResultsDoesNotCostTheLastResult) {
  TempFolder card("orv-card");
  const kfcard::HV83Card hv(card.Path());
  hv.WriteDirInfo({u"F1", u"F2"});
  hv.WriteFileInfo("F1", 0);
  hv.WriteFileInfo("F2", 2);
  hv.WriteResult("F2", 0, kfimport::Sample<kfcard::HV83Result>(0, u"First"));
  hv.WriteResult("F2", 1, kfimport::Sample<kfcard::HV83Result>(1, u"Second"));
  EXPECT_EQ(Import(card.Path()), list::ImportOutcome::Imported);
  std::multiset<std::string> samples;
  for (const auto& [name, bytes] : ReadFolder(data_)) samples.insert(KFFamily::SampleName(data_ + "/" + name));
  EXPECT_EQ(samples, (std::multiset<std::string>{"First", "Second"}));
}

}  // namespace
}  // namespace orv::test
