/*
 * Splits a path at its last slash, going by the text alone.
 */
#include "1-platform/files/path_parts.h"

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // "a/b/" gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
