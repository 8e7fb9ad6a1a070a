// The PT build's import over a card of every PT model (DPU-83, PT-42,
// PT-95) with the real importers: documents written, the overwrite question
// both ways, the too-new and the damaged result, a card of refused results.
#include "ListImportCardTest.h"
#include "PTImportCard.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::test {
namespace {

struct PTFamily {
  static constexpr const char* kOverwritten = "Present 83";
  static constexpr const char* kKept = "Present 95";
  static constexpr const char* kQuestion = "question 9";
  static constexpr const char* kExtension = ".tda";
  static void WriteFirstCard(const std::string& root) { ptimport::WriteFirstCard(root); }
  static void WriteFullCard(const std::string& root) { ptimport::WriteFullCard(root); }
  static void WriteRefusedCard(const std::string& root) { ptimport::WriteRefusedCard(root); }
  static bool IsDocumentName(const std::string& name) { return EndsWith(name, ".tda") || EndsWith(name, ".tda7"); }
  // The new PT-83 and PT-95 results and both PT-42 ones (named by their
  // sample IDs); nothing of the damaged, the too-new or the later result.
  static std::multiset<std::string> NewSamples() { return {"New 83", "New 95", "", ""}; }
  static std::string SampleName(const std::string& path) {
    if (EndsWith(path, ".tda7")) {
      CTdocPT95TitrData document;
      return document.LoadTitrDataFile(path.c_str()) == 0 ? Str(document.GetSampleName()) : "<unreadable>";
    }
    CTdocPT83TitrData document;
    return document.LoadTitrDataFile(path.c_str()) == 0 ? Str(document.GetSampleName()) : "<unreadable>";
  }
};

using PTImportCard = ImportCardTest<PTFamily>;

TEST_F(PTImportCard, EveryModelOfTheCardIntoTheDataFolder) { EveryModelOfTheCard(); }
TEST_F(PTImportCard, ACardOfRefusedResultsLeavesTheDataFolderAsItWas) { RefusedResults(); }

}  // namespace
}  // namespace orv::test
