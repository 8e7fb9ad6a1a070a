#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "ProcessTestSupport.h"
#include "SharedMemory.h"

namespace {

using orv::test::ScopedRuntimeDir;

bool AllZero(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

// Blocks of the test's lock folder in /dev/shm, where a POSIX block outlives
// its users.
int CountOwnBlocks(const ScopedRuntimeDir& dir) {
  struct stat st {};
  if (::stat((dir.Path() + "/orvane").c_str(), &st) != 0) return 0;
  char prefix[96];
  std::snprintf(prefix, sizeof prefix, "orvane-%u-%llx-%llx-", static_cast<unsigned>(::geteuid()),
                static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  int count = 0;
  if (DIR* d = ::opendir("/dev/shm")) {
    while (const dirent* e = ::readdir(d))
      if (std::strncmp(e->d_name, prefix, std::strlen(prefix)) == 0) ++count;
    ::closedir(d);
  }
  return count;
}

TEST(SharedMemoryTest, NewBlockIsZeroedAndSharedBetweenHandles) {
  ScopedRuntimeDir dir;
  orv::SharedMemory none;
  EXPECT_FALSE(none.Open("Orvane CO.,LTD. Corla6 PT System Memory"));
  EXPECT_EQ(errno, ENOENT);

  orv::SharedMemory a;
  bool existed = true;
  ASSERT_TRUE(a.Create("Orvane CO.,LTD. Corla6 PT System Memory", 164, &existed));
  EXPECT_FALSE(existed);
  EXPECT_EQ(a.Size(), 164u);
  auto va = a.Map(0, true);
  ASSERT_NE(va.data, nullptr);
  EXPECT_EQ(va.size, 164u);
  EXPECT_TRUE(AllZero(va.data, va.size));
  std::memcpy(va.data, "written by a", 13);

  // The size counts only for the creator.
  orv::SharedMemory b;
  ASSERT_TRUE(b.Create("Orvane CO.,LTD. Corla6 PT System Memory", 4096, &existed));
  EXPECT_TRUE(existed);
  EXPECT_EQ(b.Size(), 164u);
  auto vb = b.Map(13, false);
  ASSERT_NE(vb.data, nullptr);
  EXPECT_STREQ(static_cast<const char*>(vb.data), "written by a");

  ASSERT_TRUE(b.Write(160, "wxyz", 4));
  EXPECT_EQ(std::memcmp(static_cast<char*>(va.data) + 160, "wxyz", 4), 0);
  EXPECT_FALSE(b.Write(161, "wxyz", 4));
  EXPECT_EQ(errno, EINVAL);

  orv::SharedMemory::Unmap(va);
  orv::SharedMemory::Unmap(vb);
  EXPECT_EQ(va.data, nullptr);
}

TEST(SharedMemoryTest, RefusesViewsPastTheBlockAndEmptyBlocks) {
  ScopedRuntimeDir dir;
  orv::SharedMemory m;
  EXPECT_FALSE(m.Create("empty", 0));
  EXPECT_EQ(errno, EINVAL);
  ASSERT_TRUE(m.Create("small", 100));
  EXPECT_EQ(m.Map(101, true).data, nullptr);
  EXPECT_EQ(errno, EINVAL);
  auto view = m.Map(100, true);
  EXPECT_NE(view.data, nullptr);
  orv::SharedMemory::Unmap(view);
}

TEST(SharedMemoryTest, CopyOnWriteViewKeepsItsChangesPrivate) {
  ScopedRuntimeDir dir;
  orv::SharedMemory m;
  ASSERT_TRUE(m.Create("cow", 16));
  auto copy = m.Map(0, false, true);
  auto shared = m.Map(0, false);
  ASSERT_NE(copy.data, nullptr);
  static_cast<char*>(copy.data)[0] = 'x';
  EXPECT_EQ(static_cast<char*>(shared.data)[0], 0);
  orv::SharedMemory::Unmap(copy);
  orv::SharedMemory::Unmap(shared);
}

TEST(SharedMemoryTest, LastCloseEndsTheBlockAndAKilledHoldersBlockIsRenewed) {
  ScopedRuntimeDir dir;
  const int before = CountOwnBlocks(dir);
  {
    orv::SharedMemory m;
    ASSERT_TRUE(m.Create("lifetime", 32));
    ASSERT_TRUE(m.Write(0, "old", 3));
    EXPECT_EQ(CountOwnBlocks(dir), before + 1);
  }
  EXPECT_EQ(CountOwnBlocks(dir), before);

  // A holder killed with its data in the block leaves it behind in /dev/shm;
  // the next creator finds no handle open and gets a zeroed block.
  orv::test::PipeSignal ready;
  const pid_t child = orv::test::ForkChild([&] {
    orv::SharedMemory m;
    if (!m.Create("lifetime", 32) || !m.Write(0, "stale", 5)) return 1;
    ready.Notify();
    ::pause();
    return 0;
  });
  ASSERT_GT(child, 0);
  ASSERT_TRUE(ready.Wait(5000));
  orv::test::KillChild(child);

  orv::SharedMemory none;
  EXPECT_FALSE(none.Open("lifetime"));
  orv::SharedMemory m;
  bool existed = true;
  ASSERT_TRUE(m.Create("lifetime", 32, &existed));
  EXPECT_FALSE(existed);
  auto view = m.Map(0, false);
  ASSERT_NE(view.data, nullptr);
  EXPECT_TRUE(AllZero(view.data, view.size));
  orv::SharedMemory::Unmap(view);
  m.Close();
  EXPECT_EQ(CountOwnBlocks(dir), before);
}

}  // namespace
