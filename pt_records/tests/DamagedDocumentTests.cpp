// Damaged .tda and .tda7 documents (DamagedDocument.h): every cut throws the
// archive exception, overwritten bytes load or throw it, and what a load
// leaves is a record that saves and loads alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DamagedDocument.h"
#include "DocumentFiles.h"
#include "File.h"
#include "Tda7DocumentBuilder.h"
#include "TdaDocumentBuilder.h"
#include "TestSupport.h"

namespace {

namespace damage = orv::test::damage;
using orv::test::tda::Values;
using Bytes = std::vector<std::uint8_t>;

struct Tda {
  using Record = CTdocPT83TitrData;
  static constexpr const char* kExtension = "tda";
  static Bytes Build(const Values& v) { return orv::test::tda::DocumentBuilder(v).Build().Bytes(); }
  static Values Full() { return orv::test::tda::FullValues(); }
  static std::vector<const char*> Counts() {
    return {"Record.DataListCnt", "Record.CandidateCnt",  "Record.EPDataEPCnt",
            "Record.EPDataLvCnt", "Record.BefoRsltCnt",   "Record.CalcResultCnt",
            "BefoPara.Count",     "Varlist.RoundUpDigit", "CalcPara.TargetEP",
            "OptionPara.A2Sequence"};
  }
};

struct Tda7 {
  using Record = CTdocPT95TitrData;
  static constexpr const char* kExtension = "tda7";
  static Bytes Build(const Values& v) { return orv::test::tda7::DocumentBuilder(v).Build().Bytes(); }
  static Values Full() { return orv::test::tda7::FullValues(); }
  static std::vector<const char*> Counts() {
    return {"Record.DataListCnt", "Record.CandidateCnt", "Record.EPDataEPCnt"};
  }
};

template <typename Doc>
class DamagedDocument : public ::testing::Test {};

class DocNames {
 public:
  template <typename Doc>
  static std::string GetName(int) {
    return Doc::kExtension;
  }
};

using Docs = ::testing::Types<Tda, Tda7>;
TYPED_TEST_SUITE(DamagedDocument, Docs, DocNames);

TYPED_TEST(DamagedDocument, EveryCutThrowsTheArchiveException) {
  damage::ExpectEveryCutThrows<typename TypeParam::Record>(TypeParam::Build(TypeParam::Full()));
}

TYPED_TEST(DamagedDocument, OverwrittenBytesLoadOrThrowTheArchiveException) {
  const Bytes full = TypeParam::Build(TypeParam::Full());
  std::vector<std::size_t> counts;
  for (const char* key : TypeParam::Counts()) {
    Values changed = TypeParam::Full();
    changed.Fix(key, 12345);
    counts.push_back(damage::FirstDifference(full, TypeParam::Build(changed)));
  }
  damage::ExpectOverwritesLoadOrThrow<typename TypeParam::Record>(full, counts);
}

// The same through the document file: a damaged file throws, and the file
// is let go.
TYPED_TEST(DamagedDocument, DamagedFileThrowsAndIsLetGo) {
  orv::test::TempFolder folder;
  const std::string path = folder.File(std::string("damaged.") + TypeParam::kExtension);
  const Bytes full = TypeParam::Build(TypeParam::Full());
  for (std::size_t length : {std::size_t{1}, std::size_t{40}, full.size() / 2, full.size() - 1}) {
    SCOPED_TRACE(length);
    orv::test::WriteFileBytes(path, damage::Cut(full, length));
    typename TypeParam::Record r;
    EXPECT_THROW(r.LoadTitrDataFile(path.c_str()), CArchiveException);
    CFile again;
    EXPECT_TRUE(again.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
  }
}

}  // namespace
