#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "1-platform/ui/event_pump.h"

// An event queue filled by the test; records what was dropped and what was
// handled. Installs itself as the pump while it lives. A test can hold the
// events back (`gate`: none is shown while it answers false) and run its own
// code after each event is handed on (`onDispatch`).
class FakeEventPump : public EventPump {
 public:
  FakeEventPump() { SetEventPump(this); }
  ~FakeEventPump() override { SetEventPump(nullptr); }

  void Push(Pending event) { queue.push_back(event); }

  Pending Peek() override {
    if (gate && !gate()) return Pending::None;
    ++peeks;
    return queue.empty() ? Pending::None : queue.front();
  }
  void Discard() override {
    if (queue.empty()) return;
    discarded.push_back(queue.front());
    queue.pop_front();
  }
  void Dispatch() override {
    if (queue.empty()) return;
    dispatched.push_back(queue.front());
    queue.pop_front();
    if (onDispatch) onDispatch();
  }

  void EnableCommands(bool enable) override { commandSwitches.push_back(enable); }

  std::deque<Pending> queue;
  std::vector<bool> commandSwitches;  // each call of EnableCommands
  std::vector<Pending> discarded;
  std::vector<Pending> dispatched;
  int peeks = 0;
  std::function<bool()> gate;
  std::function<void()> onDispatch;
};
