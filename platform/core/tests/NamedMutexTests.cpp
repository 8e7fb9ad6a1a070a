#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <string>

#include "NamedMutex.h"
#include "NamedObject.h"
#include "ProcessTestSupport.h"

namespace {

using orv::test::ScopedRuntimeDir;

TEST(NamedObjectTest, EscapesNamesIntoOneFileNameComponent) {
  struct Case {
    std::string name;
    const char* escaped;
  } cases[] = {
      {"Orvane CO.,LTD. Corla6 PT Result List Program",
       "Orvane%20CO.%2CLTD.%20Corla6%20PT%20Result%20List%20Program"},
      {"MM::__ORV_MEMMAPED_PC__", "MM%3A%3A__ORV_MEMMAPED_PC__"},
      {"../x/y", "..%2Fx%2Fy"},
      {"a%b", "a%25b"},
      {std::string("\x82\xA0\x00z", 4), "%82%A0%00z"},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::EscapeObjectName(c.name), c.escaped) << c.name;
}

TEST(NamedObjectTest, LongNamesStayDistinctWithinAFileName) {
  const std::string a(300, ' ');
  const std::string b = a + "x";
  const std::string ea = orv::EscapeObjectName(a);
  const std::string eb = orv::EscapeObjectName(b);
  EXPECT_EQ(ea.size(), 197u);
  EXPECT_NE(ea, eb);
  EXPECT_EQ(ea.substr(0, 180), eb.substr(0, 180));
  EXPECT_EQ(ea[180], '~');
}

TEST(NamedObjectTest, UsesTheRuntimeFolderOrAPrivateOneInTmp) {
  ScopedRuntimeDir dir;
  EXPECT_EQ(orv::ObjectFolderPath(), dir.Path() + "/orvane");
  ::setenv("XDG_RUNTIME_DIR", "relative/dir", 1);
  EXPECT_EQ(orv::ObjectFolderPath(), "/tmp/orvane-" + std::to_string(::geteuid()));
}

TEST(NamedObjectTest, RefusesAFolderOthersMayWriteOrALink) {
  ScopedRuntimeDir dir;
  const std::string folder = dir.Path() + "/orvane";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  orv::NamedMutex mutex;
  EXPECT_FALSE(mutex.Create("guard"));
  EXPECT_EQ(errno, EACCES);

  ASSERT_EQ(::rmdir(folder.c_str()), 0);
  const std::string elsewhere = dir.Path() + "/elsewhere";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
  ASSERT_EQ(::symlink(elsewhere.c_str(), folder.c_str()), 0);
  EXPECT_FALSE(mutex.Create("guard"));

  ASSERT_EQ(::unlink(folder.c_str()), 0);
  EXPECT_TRUE(mutex.Create("guard"));
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(NamedMutexTest, ExistsWhileAnyHandleIsOpen) {
  ScopedRuntimeDir dir;
  orv::NamedMutex probe;
  EXPECT_FALSE(probe.Open("Orvane CO.,LTD. Corla6 PT Result List Program"));
  EXPECT_EQ(errno, ENOENT);

  auto first = std::make_unique<orv::NamedMutex>();
  bool existed = true;
  ASSERT_TRUE(first->Create("Orvane CO.,LTD. Corla6 PT Result List Program", &existed));
  EXPECT_FALSE(existed);
  orv::NamedMutex second;
  ASSERT_TRUE(second.Create("Orvane CO.,LTD. Corla6 PT Result List Program", &existed));
  EXPECT_TRUE(existed);
  EXPECT_TRUE(probe.Open("Orvane CO.,LTD. Corla6 PT Result List Program"));
  probe.Close();

  first.reset();
  EXPECT_TRUE(probe.Open("Orvane CO.,LTD. Corla6 PT Result List Program"));
  probe.Close();
  second.Close();
  // Gone with its last handle.
  EXPECT_FALSE(probe.Open("Orvane CO.,LTD. Corla6 PT Result List Program"));
  EXPECT_FALSE(probe.Create("", &existed));
  EXPECT_EQ(errno, EINVAL);
}

TEST(NamedMutexTest, OwnershipExcludesOtherHandlesAndIsRecursiveOnOne) {
  ScopedRuntimeDir dir;
  orv::NamedMutex a;
  orv::NamedMutex b;
  ASSERT_TRUE(a.Create("MM::block"));
  ASSERT_TRUE(b.Create("MM::block"));
  EXPECT_FALSE(a.Release());
  ASSERT_TRUE(a.Wait());
  ASSERT_TRUE(a.Wait());

  auto waiter = std::async(std::launch::async, [&] { return b.Wait(); });
  EXPECT_TRUE(a.Release());
  EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(150)), std::future_status::timeout);
  EXPECT_TRUE(a.Release());
  ASSERT_EQ(waiter.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_TRUE(waiter.get());
  EXPECT_TRUE(b.IsOwned());
  EXPECT_FALSE(a.IsOwned());
  EXPECT_TRUE(b.Release());
}

TEST(NamedMutexTest, AHolderThatDiesLeavesTheMutexFreeAndGone) {
  ScopedRuntimeDir dir;
  orv::test::PipeSignal ready;
  const pid_t child = orv::test::ForkChild([&] {
    orv::NamedMutex held;
    if (!held.Create("MM::dying") || !held.Wait()) return 1;
    ready.Notify();
    ::pause();
    return 0;
  });
  ASSERT_GT(child, 0);
  ASSERT_TRUE(ready.Wait(5000));

  orv::NamedMutex mine;
  bool existed = false;
  ASSERT_TRUE(mine.Create("MM::dying", &existed));
  EXPECT_TRUE(existed);
  auto waiter = std::async(std::launch::async, [&] { return mine.Wait(); });
  EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  orv::test::KillChild(child);
  // Abandoned counts as acquired.
  ASSERT_EQ(waiter.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_TRUE(waiter.get());
  mine.Close();

  orv::NamedMutex probe;
  EXPECT_FALSE(probe.Open("MM::dying"));
}

}  // namespace
