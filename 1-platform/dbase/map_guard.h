#pragma once

#include <cstddef>

// Reads from a shared map of a file that another program may shrink meanwhile
// (a copy over a table truncates it in place). A read of a page the file no
// longer holds raises SIGBUS, which would end the process. A guarded map's
// pages that the file lost read as zeros instead, and the reading thread is
// told: its count of such reads goes up, and the caller reports the table
// as changed under it. Nothing is added to a read that meets no such page:
// the work is done by a SIGBUS handler, installed with the first guarded
// map; a SIGBUS outside a guarded map goes on to the handler that was there
// before (the process's own or the default).
//
// A map is guarded from GuardMap to UnguardMap (before it is unmapped); a
// guarded map is read by the thread that owns its table.

// False when no more maps can be guarded (the caller then reads the file
// instead of mapping it).
bool GuardMap(const void* start, std::size_t length);
void UnguardMap(const void* start);
// Reads of this thread that met a page their file no longer holds.
unsigned LostPageReads();
