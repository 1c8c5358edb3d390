#pragma once

#include <cstddef>
#include <string_view>

// A file path in running text ("/etc/fstab", "~/.bashrc", "../lib") is a
// name the reader types as written: it is cut, looked up and printed as one
// word, never split at its slashes, dots or hyphens nor translated piece by
// piece.

// Length of the path at the start of the text: a root ('/', "~/", "./" or
// "../"), then names of Latin letters, digits and "._-+~@" separated by
// slashes, with a letter among them; closing punctuation after it is no
// part of it. 0 when the text opens with no path ("/", "//", "1/2", "and/or").
size_t FilePathLength(std::string_view text);

// True when the whole text is one path.
bool IsFilePath(std::string_view text);
