#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AtomicFile.h"
#include "TestSupport.h"

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    dir_ = folder_.Path();
  }
  size_t Entries() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++n;
    return n;
  }
  orv::test::TempFolder folder_{"orv-atomic"};
  std::string dir_;
};

TEST_F(AtomicFileTest, ReplacesAndKeepsPermissions) {
  std::string path = dir_ + "/doc.tda";
  ASSERT_TRUE(orv::WriteFileAtomically(path, "first"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(orv::WriteFileAtomically(path, "second"));
  std::string data;
  ASSERT_TRUE(orv::ReadWholeFile(path, data));
  EXPECT_EQ(data, "second");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, AnUncommittedWriteLeavesTheOldFile) {
  std::string path = dir_ + "/doc.tda";
  ASSERT_TRUE(orv::WriteFileAtomically(path, "stored"));
  {
    orv::AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    ASSERT_TRUE(writer.Write("partial"));
    // Dropped without Commit, as when serialisation throws half-way.
  }
  std::string data;
  ASSERT_TRUE(orv::ReadWholeFile(path, data));
  EXPECT_EQ(data, "stored");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, FailsInAMissingFolder) {
  EXPECT_FALSE(orv::WriteFileAtomically(dir_ + "/none/doc.tda", "x"));
  std::string data;
  EXPECT_FALSE(orv::ReadWholeFile(dir_ + "/none/doc.tda", data));
}

}  // namespace
