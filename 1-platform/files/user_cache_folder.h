#pragma once

#include <string>

// The program's folder in the user's cache: $XDG_CACHE_HOME/Quenvar/, else
// ~/.cache/Quenvar/, ending in '/'; empty when no home is known. What is
// kept there can be rebuilt: a file missing or unreadable is made again.
std::string UserCacheFolder();
