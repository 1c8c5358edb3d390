/*
 * Swaps a path's file name for the matching one on disk, and leaves a path without a folder alone.
 */
#include "4-translation/engine/data_files.h"

#include "2-foundation/path_helpers.h"

std::string ResolveDataFile(const std::string& path) {
  std::string folder;
  GetFileFolder(path, folder);
  if (folder.empty()) return path;
  const std::string found = FindFileNoCase(folder, std::string_view(path).substr(folder.size()));
  return found.empty() ? path : found;
}
