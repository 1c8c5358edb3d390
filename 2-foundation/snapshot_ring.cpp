/*
 * Keeps a history of snapshot handles in a vector, with current_ as the position and top_ as the
 * last slot of the history. Init comes first: it sizes the vector and takes snapshot 0, and until
 * then Commit and the two step methods return at once. StepBack and StepForward move current_ and
 * set stepped_; Commit does its work only when that flag is set, and then clears it.
 */
#include "2-foundation/snapshot_ring.h"

#include <algorithm>

void SnapshotRing::FreeSlot(int i) {
  if (handles_[static_cast<size_t>(i)] != 0) FreeSnapshot(handles_[static_cast<size_t>(i)]);
  handles_[static_cast<size_t>(i)] = 0;
}

int SnapshotRing::Init(int depth) {
  if (depth < 1) return 0;
  handles_.assign(static_cast<size_t>(depth), 0);
  depth_ = depth;
  handles_[0] = TakeSnapshot();
  current_ = top_ = 0;
  stepped_ = 0;
  return 1;
}

void SnapshotRing::Destroy() {
  for (int i = 0; i <= top_ && i < static_cast<int>(handles_.size()); ++i) FreeSlot(i);
  handles_.clear();
  depth_ = current_ = top_ = stepped_ = 0;
}

void SnapshotRing::Commit() {
  if (depth_ <= 1 || !stepped_) return;
  for (int i = top_; i > current_; --i) FreeSlot(i);
  top_ = current_;
  if (current_ + 1 < depth_) {
    const Handle taken = TakeSnapshot();
    if (taken != 0) {
      handles_[static_cast<size_t>(current_ + 1)] = taken;
      SnapshotTaken(taken, handles_[static_cast<size_t>(current_)]);
      top_ = ++current_;
    }
  } else {
    // With depth 3, handles a, b, c become b, c, 0: the emptied slot is rotated to the end, where
    // the new handle goes.
    FreeSlot(0);
    std::rotate(handles_.begin(), handles_.begin() + 1, handles_.end());
    current_ = top_ = depth_ - 1;
    const Handle taken = TakeSnapshot();
    handles_[static_cast<size_t>(current_)] = taken;
    SnapshotTaken(taken, handles_[static_cast<size_t>(current_ - 1)]);
  }
  stepped_ = 0;
}

void SnapshotRing::StepBack() {
  if (depth_ <= 1) return;
  if (!stepped_) {
    FreeSlot(current_);
    if (current_ > 0) --current_;
  }
  if (current_ > 0) --current_;
  stepped_ = 1;
}

int SnapshotRing::StepForward() {
  if (depth_ <= 1) return 0;
  if (current_ < top_) ++current_;
  stepped_ = 1;
  return 1;
}

int SnapshotRing::Grow(int n) {
  if (n <= depth_) return 0;
  handles_.resize(static_cast<size_t>(n), 0);
  depth_ = n;
  return 1;
}
