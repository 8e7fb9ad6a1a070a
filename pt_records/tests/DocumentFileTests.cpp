// File access of the result documents (.tda of the PT-83 record, .tda7 of
// the PT-95 record): paths that do not open, exclusive access, and the
// crash-safe save that replaces a document only once it is complete.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "File.h"
#include "FileBytes.h"
#include "Tda7DocumentBuilder.h"
#include "TdaDocumentBuilder.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using orv::test::ReadFile;
using orv::test::StoreBytes;
using orv::test::TempFolder;
using orv::test::WriteFile;
using Bytes = std::vector<uint8_t>;

constexpr double kFixedDay = 45429.5;  // 17 May 2024 12:00

// Per record: its document's extension, the builder's documents of a new
// record and of a full one, and a record with the full values.
template <typename Record>
struct Document;

template <>
struct Document<CTdocPT83TitrData> {
  static constexpr const char* kExtension = ".tda";
  static Bytes Default() {
    return orv::test::tda::DocumentBuilder(orv::test::tda::DefaultValues(kFixedDay))
        .Build()
        .Bytes();
  }
  static Bytes Full() {
    return orv::test::tda::DocumentBuilder(orv::test::tda::FullValues()).Build().Bytes();
  }
  static void Fill(CTdocPT83TitrData& r) {
    orv::test::tda::FillRecord(r, orv::test::tda::FullValues());
  }
};

template <>
struct Document<CTdocPT95TitrData> {
  static constexpr const char* kExtension = ".tda7";
  static Bytes Default() {
    return orv::test::tda7::DocumentBuilder(orv::test::tda7::DefaultValues(kFixedDay))
        .Build()
        .Bytes();
  }
  static Bytes Full() {
    return orv::test::tda7::DocumentBuilder(orv::test::tda7::FullValues()).Build().Bytes();
  }
  static void Fill(CTdocPT95TitrData& r) {
    orv::test::tda7::FillRecord(r, orv::test::tda7::FullValues());
  }
};

template <typename Record>
class DocumentFile : public ::testing::Test {
 protected:
  using D = Document<Record>;
  static std::string Name(const std::string& stem) { return stem + D::kExtension; }
  static Record FullRecord() {
    Record r;
    D::Fill(r);
    return r;
  }
};

using Records = ::testing::Types<CTdocPT83TitrData, CTdocPT95TitrData>;
TYPED_TEST_SUITE(DocumentFile, Records);

TYPED_TEST(DocumentFile, FilesThatDoNotOpenAnswerMinusOne) {
  TempFolder folder;
  TypeParam r = this->FullRecord();
  const Bytes before = StoreBytes(r);
  const std::string aFolder = this->Name("a-folder");
  EXPECT_EQ(r.LoadTitrDataFile(folder.File(this->Name("missing")).c_str()), -1);
  EXPECT_EQ(r.SaveTitrDataFile(folder.File("no-folder/" + this->Name("new")).c_str()), -1);
  fs::create_directory(folder.File(aFolder));
  EXPECT_EQ(r.LoadTitrDataFile(folder.File(aFolder).c_str()), -1);
  EXPECT_EQ(r.SaveTitrDataFile(folder.File(aFolder).c_str()), -1);
  EXPECT_EQ(r.LoadTitrDataFile(nullptr), -1);
  EXPECT_EQ(r.SaveTitrDataFile(""), -1);
  EXPECT_EQ(StoreBytes(r), before);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{aFolder});
}

// Exclusive access: while another open holds the document, neither a load
// nor a save gets in, and the document stays as it was.
TYPED_TEST(DocumentFile, ADocumentHeldByAnotherOpenIsRefused) {
  TempFolder folder;
  const std::string path = folder.File(this->Name("held"));
  const Bytes stored = TestFixture::D::Full();
  WriteFile(path, stored);
  TypeParam r;
  const Bytes fresh = StoreBytes(r);

  for (UINT share : {UINT(CFile::shareDenyWrite), UINT(CFile::shareDenyNone)}) {
    SCOPED_TRACE(share);
    CFile holder;
    ASSERT_TRUE(holder.Open(path.c_str(), CFile::modeRead | share));
    EXPECT_EQ(r.LoadTitrDataFile(path.c_str()), -1);
    EXPECT_EQ(r.SaveTitrDataFile(path.c_str()), -1);
    holder.Close();
  }
  EXPECT_EQ(StoreBytes(r), fresh);
  EXPECT_EQ(ReadFile(path), stored);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{this->Name("held")});
}

TYPED_TEST(DocumentFile, SaveReplacesTheDocumentAndKeepsItsPermissions) {
  TempFolder folder;
  const std::string path = folder.File(this->Name("result"));
  WriteFile(path, TestFixture::D::Default());
  ::chmod(path.c_str(), 0640);
  TypeParam r = this->FullRecord();
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(ReadFile(path), TestFixture::D::Full());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{this->Name("result")});
}

// A write that fails part way (here the file-size limit, as a full disk
// would) raises the file exception and leaves the stored document intact.
TYPED_TEST(DocumentFile, AFailedWriteLeavesTheStoredDocumentIntact) {
  TempFolder folder;
  const std::string path = folder.File(this->Name("result"));
  const Bytes stored = TestFixture::D::Default();
  WriteFile(path, stored);
  TypeParam r = this->FullRecord();

  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  struct rlimit small = saved;
  small.rlim_cur = 8192;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    r.SaveTitrDataFile(path.c_str());
  } catch (const CFileException&) {
    threw = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_TRUE(threw);
  EXPECT_EQ(ReadFile(path), stored);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{this->Name("result")});
  // The document is free again for the next save.
  EXPECT_EQ(r.SaveTitrDataFile(path.c_str()), 0);
}

}  // namespace
