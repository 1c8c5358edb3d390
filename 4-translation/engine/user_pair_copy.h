#pragma once

#include <string>
#include <vector>

// A pair the data build installed (its main table listed in the data
// folder's record) is never written in place: a system install is read-only
// and a shared one would carry every user's edits to everyone. The first
// dictionary edit copies the pair's main and part tables and their two
// index files into the user's data folder,
//   $XDG_DATA_HOME/Quenvar/pairs/<hash of the shipped folder>/
// (else ~/.local/share/Quenvar/pairs/...), and the pair is read from those
// copies from then on.

// Whether the table at PATH is a shipped one (listed in its folder's record).
bool IsShippedTable(const std::string& tablePath);

// Where the user's copy of a shipped file goes (same file name); empty when
// neither XDG_DATA_HOME nor HOME is set.
std::string UserCopyPath(const std::string& shippedPath);

// Copies each of FILES that exists to its UserCopyPath, in the order given,
// each through a temporary file renamed into place, so a copy is whole or
// absent. The main table goes last: its copy then exists only when the
// others were made. An empty name is skipped. False with *why set (naming
// the file) on the first failure.
bool MakeUserCopies(const std::vector<std::string>& files, std::string* why);
