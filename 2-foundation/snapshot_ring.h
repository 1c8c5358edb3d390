#pragma once

#include <cstdint>
#include <vector>

// A short history of states: a ring of up to depth snapshot handles with a
// current position, for stepping back and forward. A derived class says
// what a snapshot is; handle 0 means "none". Positions never leave the
// range of taken snapshots.
class SnapshotRing {
 public:
  using Handle = uintptr_t;

  virtual ~SnapshotRing() = default;

  virtual Handle TakeSnapshot() = 0;
  virtual void FreeSnapshot(Handle handle) = 0;
  virtual void SnapshotTaken(Handle /*taken*/, Handle /*previous*/) {}

  // Takes snapshot 0; 0 for a depth below 1.
  int Init(int depth);
  // Frees every snapshot taken.
  void Destroy();
  // After a step: drops the states above the current one and takes a new
  // snapshot after it, dropping the oldest when the ring is full.
  void Commit();
  void StepBack();
  int StepForward();
  // A deeper ring keeping the snapshots it holds; 1, or 0 when n is not
  // above the depth.
  int Grow(int n);

  int Depth() const { return depth_; }
  int Current() const { return current_; }
  int Top() const { return top_; }
  Handle HandleAt(int i) const { return i >= 0 && i < static_cast<int>(handles_.size()) ? handles_[i] : 0; }

 private:
  void FreeSlot(int i);

  int depth_ = 0;
  int current_ = 0;
  int top_ = 0;
  int stepped_ = 0;
  std::vector<Handle> handles_;
};
