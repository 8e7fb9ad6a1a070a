#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "ProcessTestSupport.h"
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

// A save killed half-way leaves its temporary file; the next save of the
// document removes it, but neither a live save's temporary file (whose
// writer holds it) nor another document's.
TEST_F(AtomicFileTest, ASaveRemovesTheStaleTemporariesOfItsDocumentOnly) {
  const std::string path = dir_ + "/doc.tda";
  const std::string other = dir_ + "/other.tda";
  ASSERT_TRUE(orv::WriteFileAtomically(path, "stored"));
  auto halfSave = [](const std::string& target, orv::test::PipeSignal& started) {
    return orv::test::ForkChild([&] {
      orv::AtomicFileWriter writer;
      if (!writer.Open(target) || !writer.Write("partial")) return 1;
      started.Notify();
      for (;;) ::pause();
    });
  };
  auto temporaries = [&](const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& entry : folder_.Entries())
      if (entry.rfind("." + name + ".tmp", 0) == 0) found.push_back(entry);
    return found;
  };
  for (const std::string& target : {path, other}) {
    orv::test::PipeSignal started;
    const pid_t killed = halfSave(target, started);
    ASSERT_TRUE(started.Wait(5000));
    orv::test::KillChild(killed);
  }
  const std::vector<std::string> stale = temporaries("doc.tda");
  ASSERT_EQ(stale.size(), 1u);
  ASSERT_EQ(temporaries("other.tda").size(), 1u);

  // A save in progress has removed the killed one's file, and its own stays
  // while it lives, also through a whole save meanwhile.
  orv::test::PipeSignal started;
  pid_t live = halfSave(path, started);
  // Ended whatever way the test ends.
  struct Ender {
    pid_t& pid;
    ~Ender() {
      if (pid > 0) orv::test::KillChild(pid);
    }
  } ender{live};
  ASSERT_TRUE(started.Wait(5000));
  const std::vector<std::string> held = temporaries("doc.tda");
  ASSERT_EQ(held.size(), 1u);
  EXPECT_NE(held[0], stale[0]);
  ASSERT_TRUE(orv::WriteFileAtomically(path, "second"));
  EXPECT_EQ(temporaries("doc.tda"), held);
  orv::test::KillChild(live);
  live = 0;
  ASSERT_TRUE(orv::WriteFileAtomically(path, "third"));
  EXPECT_TRUE(temporaries("doc.tda").empty());
  EXPECT_EQ(temporaries("other.tda").size(), 1u);
  std::string data;
  ASSERT_TRUE(orv::ReadWholeFile(path, data));
  EXPECT_EQ(data, "third");
}

TEST_F(AtomicFileTest, FailsInAMissingFolder) {
  EXPECT_FALSE(orv::WriteFileAtomically(dir_ + "/none/doc.tda", "x"));
  std::string data;
  EXPECT_FALSE(orv::ReadWholeFile(dir_ + "/none/doc.tda", data));
}

}  // namespace
