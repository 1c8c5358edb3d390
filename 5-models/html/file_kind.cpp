/*
 * Sorts a path into page or text by its extension, compared in ASCII capitals, so "index.Html"
 * gives 1.
 */
#include "5-models/html/file_kind.h"

#include "2-foundation/path_helpers.h"

int FileKindForPath(const std::string& path, int current) {
  std::string extension;
  GetFileExtension(path, extension);
  if (extension.empty()) return current;
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension == "HTM" || extension == "HTML" || extension == "SHTML" ? 1 : 2;
}
