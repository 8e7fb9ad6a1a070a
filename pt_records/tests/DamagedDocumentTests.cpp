// Damaged .tda and .tda7 documents (DamagedDocument.h): every cut throws the
// archive exception, overwritten bytes load or throw it, and what a load
// leaves is a record that saves and loads alike.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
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

// What is no regular file under a document's name (a folder, a pipe with or
// without a writer) answers -1 at once, like a file that does not open, and
// the record keeps what it held.
TYPED_TEST(DamagedDocument, NoRegularFileAnswersMinusOneAndTheRecordStays) {
  orv::test::TempFolder folder;
  const std::string full = folder.File(std::string("full.") + TypeParam::kExtension);
  orv::test::WriteFileBytes(full, TypeParam::Build(TypeParam::Full()));
  typename TypeParam::Record r;
  ASSERT_EQ(r.LoadTitrDataFile(full.c_str()), 0);

  const std::string dir = folder.File(std::string("dir.") + TypeParam::kExtension);
  std::filesystem::create_directory(dir);
  const std::string fifo = folder.File(std::string("fifo.") + TypeParam::kExtension);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(r.LoadTitrDataFile(dir.c_str()), -1);
  EXPECT_EQ(r.LoadTitrDataFile(fifo.c_str()), -1);
  // A writer holding the pipe with a whole document waiting in it.
  const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const Bytes bytes = TypeParam::Build(TypeParam::Full());
  const std::size_t head = std::min<std::size_t>(bytes.size(), 4096);
  ASSERT_EQ(::write(writer, bytes.data(), head), static_cast<ssize_t>(head));
  EXPECT_EQ(r.LoadTitrDataFile(fifo.c_str()), -1);
  ::close(writer);

  const std::string saved = folder.File(std::string("saved.") + TypeParam::kExtension);
  ASSERT_EQ(r.SaveTitrDataFile(saved.c_str()), 0);
  EXPECT_EQ(orv::test::ReadFileBytes(saved), orv::test::ReadFileBytes(full));
}

}  // namespace
