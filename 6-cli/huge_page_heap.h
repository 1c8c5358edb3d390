#pragma once

// Page faults are dear: on some virtual machines each one costs tens of
// microseconds, and a one-line translation touched a few hundred heap pages,
// more than all its other work. Grows the heap once, in one large step kept
// for the whole run, and asks for it to be backed by huge pages where the
// system offers them (transparent huge pages, "madvise" or "always"): the
// run then faults a few times instead. Call it first thing in main, before
// any thread starts; without huge pages it only leaves a larger heap.
void BackHeapWithHugePages();
