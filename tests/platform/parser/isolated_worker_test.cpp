#include "3-services/parser/isolated_worker.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Work that stops its process on some texts, as a library's failed
// assertion does, and remembers the last text in the memory it runs in.
std::string lastSeen;

void StopOnSome(const std::string& text) {
  lastSeen = text;
  if (text == "trap") std::raise(SIGILL);
  if (text == "abort") std::abort();
  if (text == "exit") std::_Exit(3);
  if (text == "hang") pause();
}

TEST(IsolatedWorker, AStoppedChildFailsItsTextAndTheNextTextGetsANewOne) {
  IsolatedWorker worker(StopOnSome, 1);
  struct Case {
    std::string text;
    bool comesBack;
  };
  const Case cases[] = {
      {"fine", true}, {"trap", false}, {"after a trap", true}, {"abort", false}, {"", true},
      {"exit", false}, {"hang", false}, {"after a hang", true}, {std::string(100000, 'x'), true}, {std::string("a\0b", 3), true},
  };
  for (const Case& c : cases) EXPECT_EQ(worker.Run(c.text), c.comesBack) << c.text.substr(0, 20);
  // The work ran in the child: this process never saw the texts.
  EXPECT_EQ(lastSeen, "");
}

TEST(IsolatedWorker, AWorkerStopsWhileAnotherWorkersChildLives) {
  // Workers on the threads that parse ahead each have a child; a child
  // must not keep another worker's end of its channel open, or that
  // worker's child never reads the end of its input and stopping it waits
  // for ever. Done in a process of its own that an alarm ends.
  const pid_t tester = fork();
  ASSERT_GE(tester, 0);
  if (tester == 0) {
    alarm(20);
    auto first = std::make_unique<IsolatedWorker>(StopOnSome);
    auto second = std::make_unique<IsolatedWorker>(StopOnSome);
    const bool ran = first->Run("one") && second->Run("two");
    first.reset();
    second.reset();
    _exit(ran ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(tester, &status, 0), tester);
  ASSERT_TRUE(WIFEXITED(status)) << "the workers did not stop";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(IsolatedWorker, PrepareForksTheChildWithTheMemoryOfThatMoment) {
  // The work stops its child when the memory it sees says "after".
  static std::string moment;
  const auto stopAfter = [](const std::string&) {
    if (moment == "after") std::abort();
  };
  for (const bool prepared : {true, false}) {
    moment = "before";
    IsolatedWorker worker(stopAfter, 5);
    if (prepared) worker.Prepare();
    moment = "after";
    EXPECT_EQ(worker.Run("text"), prepared) << (prepared ? "prepared" : "forked at the first text");
  }
  moment.clear();
}

TEST(IsolatedWorker, ThreadsSharingOneWorkerEachGetTheAnswerToTheirOwnTexts) {
  IsolatedWorker worker(StopOnSome, 5);
  worker.Prepare();
  constexpr int kThreads = 4;
  constexpr int kTexts = 30;
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int k = 0; k < kTexts; ++k) {
        // Every seventh text of the last thread stops the child the others
        // share too.
        const bool stops = t == kThreads - 1 && k % 7 == 0;
        const std::string text = stops ? "abort" : "text " + std::to_string(t) + " " + std::to_string(k);
        if (worker.Run(text) == stops) ++wrong[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
