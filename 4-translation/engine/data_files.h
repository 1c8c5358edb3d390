#pragma once

#include <string>

// The system names its data files in capitals; installed files may carry
// their names in any case. Answers the existing file of the path's folder
// whose name matches the path's name without regard to case (the exact name
// first), or the path unchanged when there is none. Only the folder given is
// searched, never the current one.
std::string ResolveDataFile(const std::string& path);
