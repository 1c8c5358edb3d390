#pragma once

#include <string>

// The kind of file the translate-file dialog picks for a path typed or
// chosen: 1 an HTML page (extension htm, html or shtml, in any case), 2 a
// plain text (any other extension), `current` when the name has none.
int FileKindForPath(const std::string& path, int current);
