/*
 * Works out from a path's ending which picture file names to try. It only builds and compares
 * names and does not look at the disk, so the caller has to try the candidates in turn.
 */
#include "5-models/app_model/picture_search.h"

#include <array>

namespace {

// The Windows picture formats, and PNG, the usual one here.
constexpr std::array<const char*, 9> kExtensions = {".BMP", ".RLE", ".DIB", ".GIF", ".JPG",
                                                    ".WMF", ".EMF", ".ICO", ".PNG"};

// Only ASCII letters change, whatever the locale, so bytes of other characters in a name stay as
// they are.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (Upper(text[text.size() - suffix.size() + i]) != Upper(suffix[i])) return false;
  return true;
}

std::string Lowered(const char* text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

}  // namespace

std::vector<std::string> PictureCandidates(const std::string& path) {
  for (const char* extension : kExtensions)
    if (EndsWithNoCase(path, extension)) return {path};
  std::vector<std::string> candidates;
  // The path "a" gives "a.BMP", "a.bmp", "a.RLE" and so on, 18 names in all.
  for (const char* extension : kExtensions) {
    candidates.push_back(path + extension);
    candidates.push_back(path + Lowered(extension));
  }
  return candidates;
}

bool IsMetafileName(const std::string& path) { return EndsWithNoCase(path, ".WMF") || EndsWithNoCase(path, ".EMF"); }
