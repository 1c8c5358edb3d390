#pragma once

#include <cstddef>

// Reads from a shared map of a file that another program may shrink meanwhile
// (a copy over the table truncates it in place). A read of a page the file
// no longer holds raises SIGBUS, which would end the process; these reads
// answer false instead, and the caller reports the table as changed under
// it. The handler is installed at the first guarded read; a SIGBUS outside
// a guarded read goes on to the handler that was there before (the
// process's own or the default). Thread-safe: each thread guards its own
// reads.

// Copies length bytes from the map; false when the file no longer holds them.
bool GuardedCopy(void* to, const void* from, std::size_t length);
// Runs a read over the map; false when it met a page the file no longer
// holds (then it stopped there). The read must own nothing that needs
// cleaning up: it is left in the middle.
bool GuardedRead(void (*read)(void* context), void* context);
