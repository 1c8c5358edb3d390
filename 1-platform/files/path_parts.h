#pragma once

#include <string>

// The folder part of a path ("." when it has none, "/" for a file at the
// root) and its last name.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
