/*
 * Lets a long operation notice Esc by taking one pending event at a time from the event pump.
 * WaitOrEscape repeats that check between short sleeps until a deadline on the steady clock, which
 * changes to the system time do not move.
 */
#include "2-foundation/escape_check.h"

#include <chrono>
#include <thread>

#include "1-platform/ui/event_pump.h"

int PumpMessageOrEscape(int removeEscape) {
  EventPump* pump = GetEventPump();
  if (pump == nullptr) return 0;
  switch (pump->Peek()) {
    case EventPump::Pending::None:
      return 0;
    case EventPump::Pending::EscapeKey:
      // Left in place, the same press is reported again by the next call.
      if (removeEscape) pump->Discard();
      return 1;
    case EventPump::Pending::OtherKey:
    case EventPump::Pending::Command:
      pump->Discard();
      return 0;
    case EventPump::Pending::Other:
      pump->Dispatch();
      return 0;
  }
  return 0;
}

int WaitOrEscape(int allowEscape, uint16_t milliseconds) {
  if (milliseconds == 0) return 0;
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (Clock::now() < end) {
    if (allowEscape && PumpMessageOrEscape(1)) return 1;
    // A short sleep instead of a busy loop; the wait stays within a
    // millisecond of its length.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}
