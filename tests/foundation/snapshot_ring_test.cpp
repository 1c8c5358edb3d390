// The snapshot history ring.
#include "2-foundation/snapshot_ring.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Hands out numbers as snapshots and keeps those not yet freed in live, so a leak shows as a
// leftover entry and a double free as a failed erase.
class CountingRing : public SnapshotRing {
 public:
  Handle TakeSnapshot() override {
    live.insert(next);
    return next++;
  }
  void FreeSnapshot(Handle handle) override {
    EXPECT_EQ(live.erase(handle), 1u) << "freed twice: " << handle;
  }
  void SnapshotTaken(Handle taken, Handle previous) override { pairs.push_back({taken, previous}); }
  Handle next = 1;
  std::set<Handle> live;
  std::vector<std::pair<Handle, Handle>> pairs;
};

TEST(SnapshotRing, FillsDropsTheOldestAndFreesEverything) {
  CountingRing ring;
  EXPECT_EQ(ring.Init(0), 0);
  ASSERT_EQ(ring.Init(3), 1);
  // Init has already taken a snapshot for slot 0, and the refused Init(0) before it used up no
  // handle.
  EXPECT_EQ(ring.HandleAt(0), 1u);
  ring.Commit();  // no step made: nothing happens
  EXPECT_EQ(ring.Top(), 0);
  // Four steps after the first snapshot would need five slots; with three, the position stops at
  // index 2.
  for (int i = 0; i < 4; ++i) {
    ring.StepForward();
    ring.Commit();
  }
  EXPECT_EQ(ring.Current(), 2);
  EXPECT_EQ(ring.Top(), 2);
  EXPECT_EQ(ring.live.size(), 3u);  // the oldest were freed as the ring filled
  // The previous handle reported last is the one now just below the top.
  EXPECT_EQ(ring.pairs.back().second, ring.HandleAt(1));
  ring.Destroy();
  EXPECT_TRUE(ring.live.empty());
}

TEST(SnapshotRing, SteppingStaysInsideTheRing) {
  CountingRing ring;
  ring.Init(4);
  for (int i = 0; i < 5; ++i) ring.StepBack();
  EXPECT_EQ(ring.Current(), 0);
  for (int i = 0; i < 5; ++i) ring.StepForward();
  EXPECT_EQ(ring.Current(), 0);  // nothing above to step to
  // A depth below the present 4 is refused.
  EXPECT_EQ(ring.Grow(2), 0);
  EXPECT_EQ(ring.Grow(6), 1);
  EXPECT_EQ(ring.Depth(), 6);
  ring.Destroy();
  EXPECT_TRUE(ring.live.empty());

  // With one slot, the bottom is also the top, so neither direction has room.
  CountingRing single;
  single.Init(1);
  single.StepBack();
  EXPECT_EQ(single.StepForward(), 0);
  single.Destroy();
  EXPECT_TRUE(single.live.empty());
}

}  // namespace
