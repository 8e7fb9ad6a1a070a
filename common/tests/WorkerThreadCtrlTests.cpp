#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "WorkerThreadCtrl.h"

namespace {

// Every test leaves the class-wide registry as it found it: empty.
class WorkerThreadCtrlTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(0), 0); }
};

TEST_F(WorkerThreadCtrlTest, UnregisteredThreadIsToldToStopAndNotToPause) {
  auto registered = std::make_unique<CWorkerThreadCtrl>(3);
  CWorkerThreadCtrl copy(*registered);
  EXPECT_FALSE(copy.IsStop());
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(0), 1);
  CWorkerThreadCtrl::PauseThread(TRUE, 3);
  // Destroying the original removes the thread's registration; the copy
  // then finds none.
  registered.reset();
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(0), 0);
  EXPECT_TRUE(copy.IsStop());
  EXPECT_FALSE(copy.IsPause());
}

TEST_F(WorkerThreadCtrlTest, GroupZeroCountsAllButRequestsForItReachOnlyItself) {
  CWorkerThreadCtrl zero(0);
  CWorkerThreadCtrl five(5);
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(0), 2);
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(5), 1);
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(6), 0);
  // Both objects belong to this thread: the first registration (group 0) decides.
  CWorkerThreadCtrl::PauseThread(TRUE, 5);
  EXPECT_FALSE(zero.IsPause());
  CWorkerThreadCtrl::PauseThread(TRUE, 0);
  EXPECT_TRUE(five.IsPause());
  CWorkerThreadCtrl::PauseThread(FALSE, 0);
  EXPECT_FALSE(five.IsPause());
  CWorkerThreadCtrl::StopThread(5);
  EXPECT_FALSE(zero.IsStop());
  CWorkerThreadCtrl::StopThread(0);
  EXPECT_TRUE(five.IsStop());
}

TEST_F(WorkerThreadCtrlTest, DestroyingACopyRemovesTheThreadsFirstRegistration) {
  CWorkerThreadCtrl first(1);
  CWorkerThreadCtrl second(2);
  CWorkerThreadCtrl::StopThread(2);
  {
    CWorkerThreadCtrl copy(second);
    CWorkerThreadCtrl assigned(1);
    EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(0), 3);
    assigned = second;
  }
  // The two destructors removed this thread's first two registrations,
  // those of first and second; the one made in the scope remains.
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(1), 1);
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(2), 0);
  EXPECT_FALSE(first.IsStop());
}

// Worker threads that register, report ready and poll until told to stop.
class Workers {
 public:
  explicit Workers(const std::vector<unsigned long>& groups) {
    for (unsigned long group : groups)
      threads_.emplace_back([this, group] {
        CWorkerThreadCtrl ctrl(group);
        Ready();
        while (!ctrl.IsStop()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++stopped_;
      });
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [&] { return ready_ == threads_.size(); });
  }
  ~Workers() {
    CWorkerThreadCtrl::StopAllThread();
    for (auto& t : threads_) t.join();
  }
  // Waits up to a second for the count of stopped workers to reach n.
  bool StoppedReaches(int n) {
    for (int i = 0; i < 1000 && stopped_ < n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return stopped_ == n;
  }
  std::atomic<int> stopped_{0};

 private:
  void Ready() {
    std::lock_guard lock(mutex_);
    ++ready_;
    cv_.notify_all();
  }
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::size_t ready_ = 0;
};

TEST_F(WorkerThreadCtrlTest, WorkersStopByGroup) {
  Workers workers({7, 7, 8});
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(7), 2);
  CWorkerThreadCtrl::StopThread(7);
  EXPECT_TRUE(workers.StoppedReaches(2));
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(0), 1);
  EXPECT_EQ(CWorkerThreadCtrl::GetThreadCount(8), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(workers.stopped_, 2);
}

TEST_F(WorkerThreadCtrlTest, StopOtherThreadSparesTheCaller) {
  Workers workers({4, 4});
  CWorkerThreadCtrl self(4);
  self.StopOtherThread(4);
  EXPECT_TRUE(workers.StoppedReaches(2));
  EXPECT_FALSE(self.IsStop());
  CWorkerThreadCtrl::StopAllThread();
  EXPECT_TRUE(self.IsStop());
}

}  // namespace
