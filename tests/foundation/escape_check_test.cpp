// The Esc check of long operations over a fake event queue.
#include "2-foundation/escape_check.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/fake_event_pump.h"

namespace {

using Pending = EventPump::Pending;

TEST(EscapeCheck, EachKindOfEventIsTreatedAsItShouldBe) {
  FakeEventPump pump;
  EXPECT_EQ(PumpMessageOrEscape(1), 0);  // nothing pending
  pump.Push(Pending::OtherKey);
  pump.Push(Pending::Command);
  pump.Push(Pending::Other);
  pump.Push(Pending::EscapeKey);
  EXPECT_EQ(PumpMessageOrEscape(1), 0);
  EXPECT_EQ(PumpMessageOrEscape(1), 0);
  EXPECT_EQ(PumpMessageOrEscape(1), 0);
  EXPECT_EQ(pump.discarded, (std::vector<Pending>{Pending::OtherKey, Pending::Command}));
  EXPECT_EQ(pump.dispatched, (std::vector<Pending>{Pending::Other}));
  // Without the remove flag Esc stays for the next look.
  EXPECT_EQ(PumpMessageOrEscape(0), 1);
  EXPECT_EQ(pump.queue.size(), 1u);
  EXPECT_EQ(PumpMessageOrEscape(1), 1);
  EXPECT_TRUE(pump.queue.empty());
}

TEST(EscapeCheck, WithoutAPumpNothingIsPending) {
  SetEventPump(nullptr);
  EXPECT_EQ(PumpMessageOrEscape(1), 0);
  EXPECT_EQ(WaitOrEscape(1, 2), 0);
}

TEST(EscapeCheck, WaitEndsAtEscAndLeavesNoKeyPress) {
  FakeEventPump pump;
  pump.Push(Pending::Other);
  pump.Push(Pending::EscapeKey);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(WaitOrEscape(1, 5000), 1);
  // Well short of the 5 s it would wait, even on a busy machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4000));
  EXPECT_TRUE(pump.queue.empty());
  EXPECT_EQ(pump.dispatched.size(), 1u);
}

TEST(EscapeCheck, WaitRunsItsFullLengthOtherwise) {
  FakeEventPump pump;
  EXPECT_EQ(WaitOrEscape(1, 0), 0);
  EXPECT_EQ(pump.peeks, 0);
  pump.Push(Pending::EscapeKey);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(WaitOrEscape(0, 20), 0);  // Esc not looked at
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
  EXPECT_EQ(pump.queue.size(), 1u);
  pump.queue.clear();
  EXPECT_EQ(WaitOrEscape(1, 10), 0);
  EXPECT_GT(pump.peeks, 0);
}

}  // namespace
