#pragma once

// Where a long operation shows how far it has got: the front implements it
// with its progress dialog; tests use a recording fake. Called on the
// user-interface thread only.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // The part done, in percent (0..100).
  virtual void SetPercent(int percent) = 0;
  // True once the user asked to stop (the dialog's Cancel button); the
  // operation then ends after its current step.
  virtual bool IsCancelled() { return false; }
};
