// The main list's background load: status while loading, stop and join,
// the completion report and its owner.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "4-translation/engine/corrections/cor_grm.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Counts completion reports and lets the test wait for one.
class ReportWaiter {
 public:
  CCorGrm::CompletionCallback Callback() {
    return [this](int parameter) {
      std::lock_guard<std::mutex> guard(mutex_);
      ++count_;
      parameter_ = parameter;
      done_.notify_all();
    };
  }
  bool WaitFor(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return done_.wait_for(lock, 30s, [&] { return count_ >= count; });
  }
  int Count() {
    std::lock_guard<std::mutex> guard(mutex_);
    return count_;
  }
  int Parameter() {
    std::lock_guard<std::mutex> guard(mutex_);
    return parameter_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  int count_ = 0;
  int parameter_ = -1;
};

std::string LargeList(int lines) {
  std::string text;
  for (int i = lines; i > 0; --i) text += "key" + std::to_string(i) + " \\\\ value \\\\ A\n";
  return text;
}

TEST(CorGrmLoaderTest, AnswersLoadingWhileTheWorkerWaitsThenFoundAfter) {
  TempDir dir;
  WriteFileBytes(dir / "corr.lst", "pes \\\\ dog\nkocka \\\\ cat\n");
  std::mutex loaderLock;
  CCorGrm list;
  list.SetLoaderLock(loaderLock);
  ReportWaiter waiter;
  list.SetOwner(waiter.Callback(), 7);
  std::string text;
  {
    // Holding the loader lock keeps the worker from loading.
    std::lock_guard<std::mutex> hold(loaderLock);
    list.StartBackgroundLoad(dir / "corr.lst");
    EXPECT_TRUE(list.IsLoading());
    EXPECT_EQ(list.LookupText("pes", "", text), kCorGrmLoading);
    std::vector<std::string> texts, classes;
    EXPECT_EQ(list.LookupAll("pes", texts, classes), kCorGrmLoading);
  }
  ASSERT_TRUE(waiter.WaitFor(1));
  list.StopLoading();  // joins the ended worker
  EXPECT_EQ(waiter.Count(), 1);
  EXPECT_EQ(waiter.Parameter(), 7);
  EXPECT_EQ(list.LookupText("pes", "", text), kCorGrmFound);
  EXPECT_EQ(text, "dog");
  EXPECT_EQ(list.LookupText("kun", "", text), kCorGrmNotFound);
}

TEST(CorGrmLoaderTest, StopDuringLargeLoadReturnsQuicklyAndLeavesListNotLoaded) {
  TempDir dir;
  WriteFileBytes(dir / "big.lst", LargeList(400'000));
  CCorGrm list;
  ReportWaiter waiter;
  list.SetOwner(waiter.Callback(), 0);
  list.StartBackgroundLoad(dir / "big.lst");
  std::this_thread::sleep_for(5ms);
  const auto start = std::chrono::steady_clock::now();
  list.StopLoading();
  // The list left unloaded shows the stop cut the load short; the bound is
  // loose because a worker at the lowest priority waits long on a busy machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_FALSE(list.IsLoading());
  std::string text;
  EXPECT_EQ(list.LookupText("key1", "", text), kCorGrmNotLoaded);
  EXPECT_EQ(list.GetCount(), 0u);
  // A stopped load still reports, once.
  EXPECT_EQ(waiter.Count(), 1);
}

TEST(CorGrmLoaderTest, StopRightAfterStartIsNotLost) {
  TempDir dir;
  WriteFileBytes(dir / "l", "a \\\\ b\n");
  std::mutex loaderLock;
  CCorGrm list;
  list.SetLoaderLock(loaderLock);
  {
    std::lock_guard<std::mutex> hold(loaderLock);
    list.StartBackgroundLoad(dir / "l");
    // The worker has not begun; its stop must still count.
    list.RequestStop();
  }
  list.StopLoading();
  std::string text;
  EXPECT_EQ(list.LookupText("a", "", text), kCorGrmNotLoaded);
}

TEST(CorGrmLoaderTest, ClearedOwnerIsNeverCalledAndReloadJoinsTheOldWorker) {
  TempDir dir;
  WriteFileBytes(dir / "l", "a \\\\ b\n");
  std::mutex loaderLock;
  CCorGrm list;
  list.SetLoaderLock(loaderLock);
  std::atomic<int> calls{0};
  list.SetOwner([&](int) { ++calls; }, 0);
  {
    std::lock_guard<std::mutex> hold(loaderLock);
    list.StartBackgroundLoad(dir / "l");
    // The owner goes away while the worker waits for the lock.
    list.SetOwner({}, 0);
  }
  list.StopLoading();
  EXPECT_EQ(calls.load(), 0);

  ReportWaiter waiter;
  list.SetOwner(waiter.Callback(), 1);
  list.StartBackgroundLoad(dir / "l");
  list.StartBackgroundLoad(dir / "l");  // stops and joins the first
  ASSERT_TRUE(waiter.WaitFor(2));
  list.StopLoading();
  EXPECT_EQ(waiter.Count(), 2);
  std::string text;
  EXPECT_EQ(list.LookupText("a", "", text), kCorGrmFound);
}

TEST(CorGrmLoaderTest, SaveIsRefusedWhileTheWorkerRuns) {
  TempDir dir;
  const std::string original = "b \\\\ 2\na \\\\ 1\n";
  WriteFileBytes(dir / "l", original);
  std::mutex loaderLock;
  CCorGrm list;
  list.SetLoaderLock(loaderLock);
  {
    std::lock_guard<std::mutex> hold(loaderLock);
    list.StartBackgroundLoad(dir / "l");
    EXPECT_EQ(list.SaveList(false), CorGrmSaveResult::kRefused);
  }
  list.StopLoading();
  EXPECT_EQ(ReadFileBytes(dir / "l"), original);

  // Another list's load holds the shared lock: refused rather than waiting.
  CCorGrm other;
  other.SetLoaderLock(loaderLock);
  other.LoadNow(dir / "l", 1);
  {
    std::lock_guard<std::mutex> hold(loaderLock);
    EXPECT_EQ(other.SaveList(false), CorGrmSaveResult::kRefused);
  }
  EXPECT_EQ(ReadFileBytes(dir / "l"), original);
  EXPECT_EQ(other.SaveList(false), CorGrmSaveResult::kSaved);
}

TEST(CorGrmLoaderTest, DestroyingALoadingListJoinsItsWorker) {
  TempDir dir;
  WriteFileBytes(dir / "big.lst", LargeList(50'000));
  ReportWaiter waiter;
  {
    CCorGrm list;
    list.SetOwner(waiter.Callback(), 0);
    list.StartBackgroundLoad(dir / "big.lst");
  }
  EXPECT_EQ(waiter.Count(), 1);
}

}  // namespace
