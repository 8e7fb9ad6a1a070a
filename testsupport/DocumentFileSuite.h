// The file access every result document shares (LoadTitrDataFile and
// SaveTitrDataFile of each record, over the common document file): paths
// that do not open, exclusive access, and the crash-safe save that replaces a
// document only once it is complete, keeping its permissions.
//
// A test program instantiates the suite once, in one source file, with one
// traits struct per record:
//   struct Tda {
//     using Record = CTdocPT83TitrData;
//     static constexpr const char* kExtension = "tda";
//     static Bytes Default();       // a stored document of a new record
//     static Bytes Full();          // the document of FullRecord()
//     static Record FullRecord();   // every member with its own value
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(PT, DocumentFile, ::testing::Types<Tda, ...>,
//                                  orv::test::DocumentNames);
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "DocumentFiles.h"
#include "File.h"
#include "TestSupport.h"

namespace orv::test {

// Test names by the documents' extensions ("tda", "tdv", ...).
class DocumentNames {
 public:
  template <typename D>
  static std::string GetName(int) {
    return D::kExtension;
  }
};

template <typename D>
class DocumentFile : public ::testing::Test {
 protected:
  using Record = typename D::Record;
  using Bytes = std::vector<std::uint8_t>;
  static std::string Name(const std::string& stem) { return stem + "." + D::kExtension; }
  static mode_t Permissions(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
  }
  TempFolder folder_;
};

TYPED_TEST_SUITE_P(DocumentFile);

TYPED_TEST_P(DocumentFile, FilesThatDoNotOpenAnswerMinusOne) {
  const TempFolder& folder = this->folder_;
  typename TestFixture::Record r = TypeParam::FullRecord();
  const auto before = StoreBytes(r);
  const std::string aFolder = this->Name("a-folder");
  EXPECT_EQ(r.LoadTitrDataFile(folder.File(this->Name("missing")).c_str()), -1);
  EXPECT_EQ(r.SaveTitrDataFile(folder.File("no-folder/" + this->Name("new")).c_str()), -1);
  std::filesystem::create_directory(folder.File(aFolder));
  EXPECT_EQ(r.LoadTitrDataFile(folder.File(aFolder).c_str()), -1);
  EXPECT_EQ(r.SaveTitrDataFile(folder.File(aFolder).c_str()), -1);
  EXPECT_EQ(r.LoadTitrDataFile(nullptr), -1);
  EXPECT_EQ(r.SaveTitrDataFile(""), -1);
  EXPECT_EQ(StoreBytes(r), before);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{aFolder});
}

// Exclusive access: while another open holds the document, neither a load
// nor a save gets in, and the document stays as it was.
TYPED_TEST_P(DocumentFile, ADocumentHeldByAnotherOpenIsRefused) {
  const std::string path = this->folder_.File(this->Name("held"));
  const auto stored = TypeParam::Full();
  WriteFileBytes(path, stored);
  typename TestFixture::Record r;
  const auto fresh = StoreBytes(r);

  for (UINT share : {UINT(CFile::shareDenyWrite), UINT(CFile::shareDenyNone)}) {
    SCOPED_TRACE(share);
    CFile holder;
    ASSERT_TRUE(holder.Open(path.c_str(), CFile::modeRead | share));
    EXPECT_EQ(r.LoadTitrDataFile(path.c_str()), -1);
    EXPECT_EQ(r.SaveTitrDataFile(path.c_str()), -1);
    holder.Close();
  }
  EXPECT_EQ(StoreBytes(r), fresh);
  EXPECT_EQ(ReadFileBytes(path), stored);
  EXPECT_EQ(this->folder_.Entries(), std::vector<std::string>{this->Name("held")});
}

TYPED_TEST_P(DocumentFile, SaveReplacesTheDocumentAndKeepsItsPermissions) {
  const std::string path = this->folder_.File(this->Name("result"));
  WriteFileBytes(path, TypeParam::Default());
  ::chmod(path.c_str(), 0640);
  typename TestFixture::Record r = TypeParam::FullRecord();
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(ReadFileBytes(path), TypeParam::Full());
  EXPECT_EQ(this->Permissions(path), 0640u);
  EXPECT_EQ(this->folder_.Entries(), std::vector<std::string>{this->Name("result")});
}

// A write that fails part way (here the file-size limit, as a full disk
// would) raises the file exception and leaves the stored document intact;
// the next save replaces it, permissions kept.
TYPED_TEST_P(DocumentFile, AFailedWriteLeavesTheStoredDocumentIntact) {
  const std::string path = this->folder_.File(this->Name("result"));
  const auto stored = TypeParam::Default();
  WriteFileBytes(path, stored);
  ::chmod(path.c_str(), 0640);
  typename TestFixture::Record r = TypeParam::FullRecord();

  EXPECT_TRUE(SaveFailsPartWay([&] { r.SaveTitrDataFile(path.c_str()); }));
  EXPECT_EQ(ReadFileBytes(path), stored);
  EXPECT_EQ(this->folder_.Entries(), std::vector<std::string>{this->Name("result")});
  // The document is free again for the next save.
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(ReadFileBytes(path), TypeParam::Full());
  EXPECT_EQ(this->Permissions(path), 0640u);
  EXPECT_EQ(this->folder_.Entries(), std::vector<std::string>{this->Name("result")});
}

REGISTER_TYPED_TEST_SUITE_P(DocumentFile, FilesThatDoNotOpenAnswerMinusOne,
                            ADocumentHeldByAnotherOpenIsRefused,
                            SaveReplacesTheDocumentAndKeepsItsPermissions,
                            AFailedWriteLeavesTheStoredDocumentIntact);

}  // namespace orv::test
