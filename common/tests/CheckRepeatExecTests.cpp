#include <gtest/gtest.h>

#include <memory>

#include "ProcessTestSupport.h"
#include "CheckRepeatExec.h"

namespace {

constexpr const char* kGuard = "Orvane CO.,LTD. Corla6 PT Result List Program";

TEST(CheckRepeatExecTest, SecondInstanceIsToldUntilTheFirstEnds) {
  orv::test::ScopedRuntimeDir dir;
  auto first = std::make_unique<CCheckRepeatExec>();
  EXPECT_EQ(first->CheckRepeatExecute(kGuard), FALSE);
  {
    CCheckRepeatExec second;
    EXPECT_EQ(second.CheckRepeatExecute(kGuard), TRUE);
    // A guard of another name is not disturbed.
    EXPECT_EQ(second.CheckRepeatExecute("Orvane CO.,LTD. Corla6 KF Result List Program"), FALSE);
  }
  first.reset();
  CCheckRepeatExec third;
  EXPECT_EQ(third.CheckRepeatExecute(kGuard), FALSE);
}

TEST(CheckRepeatExecTest, AKilledFirstInstanceLeavesTheWayFree) {
  orv::test::ScopedRuntimeDir dir;
  orv::test::PipeSignal ready;
  const pid_t first = orv::test::ForkChild([&] {
    CCheckRepeatExec guard;
    if (guard.CheckRepeatExecute(kGuard) != FALSE) return 1;
    ready.Notify();
    ::pause();
    return 0;
  });
  ASSERT_GT(first, 0);
  ASSERT_TRUE(ready.Wait(5000));
  {
    CCheckRepeatExec second;
    EXPECT_EQ(second.CheckRepeatExecute(kGuard), TRUE);
  }
  orv::test::KillChild(first);
  CCheckRepeatExec next;
  EXPECT_EQ(next.CheckRepeatExecute(kGuard), FALSE);
}

}  // namespace
