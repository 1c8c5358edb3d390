#pragma once

#include <string>

// A second start's side of the hand-over (see handover_channel.h): asks
// every running instance in turn whether it has the file open. 1 when one
// has (it comes to the front and this start should end); 0 for an empty
// file name, when no instance has it, and when the hand-over is off. Each
// instance gets at most timeoutMs to answer; sockets whose instance is
// gone are removed.
int HandOverToRunningInstance(const std::string& file, int timeoutMs);
