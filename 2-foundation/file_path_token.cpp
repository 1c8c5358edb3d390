#include "2-foundation/file_path_token.h"

namespace {

bool IsPathLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

bool IsPathNameChar(char ch) {
  return IsPathLetter(ch) || (ch >= '0' && ch <= '9') || ch == '.' || ch == '_' || ch == '-' || ch == '+' ||
         ch == '~' || ch == '@' || ch == '/';
}

// The root a path opens with, or 0: a slash, the home folder, the current or
// the parent folder.
size_t PathRootLength(std::string_view text) {
  for (std::string_view root : {"../", "./", "~/", "/"}) {
    if (text.substr(0, root.size()) == root) return root.size();
  }
  return 0;
}

// Punctuation that closes a sentence or a clause after a path ("in /etc.")
// and is no part of it.
constexpr std::string_view kPathTrailers = ".,;:!?-";

}  // namespace

size_t FilePathLength(std::string_view text) {
  const size_t root = PathRootLength(text);
  if (root == 0) return 0;
  size_t length = root;
  while (length < text.size() && IsPathNameChar(text[length])) ++length;
  while (length > root && kPathTrailers.find(text[length - 1]) != std::string_view::npos) --length;
  bool letter = false;
  for (size_t k = root; k < length; ++k) {
    if (text[k] == '/' && text[k - 1] == '/') return 0;  // "//": no path, a comment or an address
    letter = letter || IsPathLetter(text[k]);
  }
  return letter ? length : 0;
}

bool IsFilePath(std::string_view text) { return !text.empty() && FilePathLength(text) == text.size(); }
