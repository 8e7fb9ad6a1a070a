#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "ProcessTestSupport.h"
#include "MemoryMappedFile.h"

namespace {

using orv::test::ScopedRuntimeDir;

constexpr const char* kSystemMemory = "Orvane CO.,LTD. Corla6 PT System Memory";

// Another object on the name taking its locked view, in a thread of its own.
std::future<bool> LockInOtherThread(const char* name) {
  return std::async(std::launch::async, [name] {
    CAutoLockedMemoryMappedFile m;
    return m.Open(FILE_MAP_ALL_ACCESS, name, 164) && m.GetDataPtr(FILE_MAP_READ, 0) != nullptr;
  });
}

bool Waits(std::future<bool>& other) {
  return other.wait_for(std::chrono::milliseconds(150)) == std::future_status::timeout;
}

bool Gets(std::future<bool>& other) {
  return other.wait_for(std::chrono::seconds(5)) == std::future_status::ready && other.get();
}

TEST(MemoryMappedFileTest, OpensOrCreatesAZeroedBlockAndSharesIt) {
  ScopedRuntimeDir dir;
  CMemoryMappedFile closed;
  EXPECT_EQ(closed.GetDataPtr(FILE_MAP_ALL_ACCESS, 0), nullptr);
  unsigned long written = 99;
  EXPECT_EQ(closed.SetData(const_cast<char*>("x"), 1, &written), 0);
  EXPECT_EQ(written, 0u);

  CMemoryMappedFile a;
  ASSERT_EQ(a.Open(FILE_MAP_ALL_ACCESS, kSystemMemory, 164), 1);
  EXPECT_EQ(a.GetLastError(), 0u);
  auto* pa = static_cast<unsigned char*>(a.GetDataPtr(FILE_MAP_WRITE, 0));
  ASSERT_NE(pa, nullptr);
  for (int i = 0; i < 164; ++i) ASSERT_EQ(pa[i], 0) << i;
  std::memcpy(pa, "from a", 7);

  // Another size on an existing name opens it as it is.
  CMemoryMappedFile b;
  ASSERT_EQ(b.Open(FILE_MAP_READ, kSystemMemory, 8), 1);
  const auto* pb = static_cast<const char*>(b.GetDataPtr(FILE_MAP_READ, 164));
  ASSERT_NE(pb, nullptr);
  EXPECT_STREQ(pb, "from a");

  EXPECT_EQ(b.GetDataPtr(FILE_MAP_READ, 165), nullptr);
  EXPECT_EQ(b.GetLastError(), static_cast<DWORD>(EINVAL));

  char text[] = "set";
  ASSERT_EQ(b.SetData(text, 4, &written), 1);
  EXPECT_EQ(written, 4u);
  EXPECT_STREQ(reinterpret_cast<const char*>(pa), "set");
  char big[165] = {};
  EXPECT_EQ(b.SetData(big, sizeof big, &written), 0);
  EXPECT_EQ(written, 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(pa), "set");
}

TEST(MemoryMappedFileTest, BlockEndsWithItsLastObject) {
  ScopedRuntimeDir dir;
  {
    CMemoryMappedFile a;
    ASSERT_EQ(a.Open(FILE_MAP_ALL_ACCESS, "RSOUT", 16), 1);
    ASSERT_NE(a.GetDataPtr(FILE_MAP_WRITE, 0), nullptr);
    char data[] = "old";
    ASSERT_EQ(a.SetData(data, 3, nullptr), 1);
  }
  CMemoryMappedFile again;
  ASSERT_EQ(again.Open(FILE_MAP_ALL_ACCESS, "RSOUT", 32), 1);
  const auto* p = static_cast<const unsigned char*>(again.GetDataPtr(FILE_MAP_READ, 0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[31], 0);
}

TEST(MemoryMappedFileTest, LockedViewHoldsOneLockUntilUnmapped) {
  ScopedRuntimeDir dir;
  CAutoLockedMemoryMappedFile m;
  ASSERT_EQ(m.Open(FILE_MAP_ALL_ACCESS, kSystemMemory, 164), 1);
  ASSERT_NE(m.GetDataPtr(FILE_MAP_WRITE, 0), nullptr);
  // A second view replaces the first and keeps exactly one ownership.
  ASSERT_NE(m.GetDataPtr(FILE_MAP_WRITE, 0), nullptr);
  auto other = LockInOtherThread(kSystemMemory);
  EXPECT_TRUE(Waits(other));
  m.GetDataPtrUnmap();
  EXPECT_TRUE(Gets(other));

  // A view that cannot be had leaves the lock free.
  EXPECT_EQ(m.GetDataPtr(FILE_MAP_READ, 1000), nullptr);
  EXPECT_EQ(m.GetLastError(), static_cast<DWORD>(EINVAL));
  auto afterFailure = LockInOtherThread(kSystemMemory);
  EXPECT_TRUE(Gets(afterFailure));

  // SetData without a view writes under the lock and gives it back.
  char data[] = "locked write";
  ASSERT_EQ(m.SetData(data, sizeof data, nullptr), 1);
  auto afterSet = LockInOtherThread(kSystemMemory);
  EXPECT_TRUE(Gets(afterSet));
  EXPECT_STREQ(static_cast<const char*>(m.GetDataPtr(FILE_MAP_READ, 0)), "locked write");
  m.GetDataPtrUnmap();
}

TEST(MemoryMappedFileTest, LockedMappingMakesAnotherProcessWaitAndCarriesItsData) {
  ScopedRuntimeDir dir;
  orv::test::PipeSignal go;
  orv::test::PipeSignal acquired;
  // The child is forked before the parent takes the lock, so it shares none.
  const pid_t child = orv::test::ForkChild([&] {
    if (!go.Wait(5000)) return 1;
    CAutoLockedMemoryMappedFile m;
    if (!m.Open(FILE_MAP_ALL_ACCESS, kSystemMemory, 164)) return 2;
    auto* p = static_cast<char*>(m.GetDataPtr(FILE_MAP_WRITE, 0));
    acquired.Notify();
    if (!p) return 3;
    if (std::strcmp(p, "final from parent") != 0) return 4;
    std::strcpy(p, "reply from child");
    m.GetDataPtrUnmap();
    return 0;
  });
  ASSERT_GT(child, 0);

  CAutoLockedMemoryMappedFile m;
  ASSERT_EQ(m.Open(FILE_MAP_ALL_ACCESS, kSystemMemory, 164), 1);
  auto* p = static_cast<char*>(m.GetDataPtr(FILE_MAP_WRITE, 0));
  ASSERT_NE(p, nullptr);
  std::strcpy(p, "early from parent");
  go.Notify();
  EXPECT_FALSE(acquired.Wait(300));
  std::strcpy(p, "final from parent");
  m.GetDataPtrUnmap();
  EXPECT_TRUE(acquired.Wait(5000));
  EXPECT_EQ(orv::test::WaitChild(child), 0);

  const auto* reply = static_cast<const char*>(m.GetDataPtr(FILE_MAP_READ, 0));
  ASSERT_NE(reply, nullptr);
  EXPECT_STREQ(reply, "reply from child");
}

}  // namespace
