#pragma once

#include "1-platform/dbase/dbase.h"

// Every write to a dictionary record tries its lock this many times.
inline constexpr int kRecordLockAttempts = 5;

// Sets the connection's lock attempts for one write and restores the
// caller's number afterwards, whichever way the write ends.
class ScopedLockAttempts {
 public:
  explicit ScopedLockAttempts(CODE4* code) : code_(code), saved_(code->lockAttempts) {
    code_->lockAttempts = kRecordLockAttempts;
  }
  ~ScopedLockAttempts() { code_->lockAttempts = saved_; }
  ScopedLockAttempts(const ScopedLockAttempts&) = delete;
  ScopedLockAttempts& operator=(const ScopedLockAttempts&) = delete;

 private:
  CODE4* code_;
  int saved_;
};
