#pragma once

// Writers for the table layer (d4fileWriter) that interrupt a change: one
// lets a budget of bytes through and fails from there on, as a full disk
// would (the write that crosses the budget lands in part); the other ends
// the process with SIGKILL at a chosen write, before or after it lands.
// Both count the writes and bytes they were asked for. Installed while the
// object lives; process-wide, so one at a time.
#include <signal.h>
#include <unistd.h>

#include "1-platform/dbase/dbase.h"

class InterruptingWriter {
 public:
  // Fails once `budget` bytes were written (a negative budget never fails).
  static InterruptingWriter FailAfterBytes(long long budget) { return InterruptingWriter(budget, 0, false); }
  // Kills the process at write number `write` (from 1), before it lands or
  // just after.
  static InterruptingWriter KillAtWrite(int write, bool afterIt) { return InterruptingWriter(-1, write, afterIt); }

  InterruptingWriter(InterruptingWriter&& other) noexcept : installed_(other.installed_) { other.installed_ = false; }
  InterruptingWriter& operator=(InterruptingWriter&&) = delete;
  ~InterruptingWriter() {
    if (installed_) d4fileWriter(nullptr);
  }

  static long long BytesAsked() { return State().asked; }
  static int WritesAsked() { return State().writes; }

 private:
  struct Counters {
    long long budget = -1;
    long long asked = 0;
    long long written = 0;
    int writes = 0;
    int killAt = 0;
    bool killAfter = false;
  };
  static Counters& State() {
    static Counters counters;
    return counters;
  }

  InterruptingWriter(long long budget, int killAt, bool killAfter) {
    State() = Counters{budget, 0, 0, 0, killAt, killAfter};
    d4fileWriter(&Write);
  }

  static long Write(int fd, const void* bytes, unsigned long length, long long offset) {
    Counters& c = State();
    ++c.writes;
    c.asked += static_cast<long long>(length);
    if (c.killAt == c.writes && !c.killAfter) ::kill(::getpid(), SIGKILL);
    unsigned long allowed = length;
    if (c.budget >= 0) {
      if (c.written >= c.budget) return -1;
      if (static_cast<long long>(length) > c.budget - c.written)
        allowed = static_cast<unsigned long>(c.budget - c.written);
    }
    const long n = ::pwrite(fd, bytes, allowed, offset);
    if (n > 0) c.written += n;
    if (c.killAt == c.writes && c.killAfter) ::kill(::getpid(), SIGKILL);
    return n;
  }

  bool installed_ = true;
};
