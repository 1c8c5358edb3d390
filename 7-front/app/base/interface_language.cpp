/*
 * Turns the environment's locale settings into a language number. UserMessageLocale picks the
 * locale name, and LanguageFromLocaleName cuts it down to a lower-case code and looks that up in a
 * fixed table.
 */
#include "7-front/app/base/interface_language.h"

#include <cstdlib>

namespace {

struct IsoLanguage {
  const char* code;
  int language;
};

// ISO 639-1 codes and their primary language numbers.
constexpr IsoLanguage kIsoLanguages[] = {
    {"ar", 1},  {"bg", 2},  {"ca", 3},  {"zh", 4},  {"cs", 5},  {"da", 6},  {"de", 7},  {"el", 8},
    {"en", 9},  {"es", 10}, {"fi", 11}, {"fr", 12}, {"he", 13}, {"hu", 14}, {"is", 15}, {"it", 16},
    {"ja", 17}, {"ko", 18}, {"nl", 19}, {"nb", 20}, {"nn", 20}, {"no", 20}, {"pl", 21}, {"pt", 22},
    {"ro", 24}, {"ru", 25}, {"hr", 26}, {"sr", 26}, {"bs", 26}, {"sk", 27}, {"sq", 28}, {"sv", 29},
    {"th", 30}, {"tr", 31}, {"ur", 32}, {"id", 33}, {"uk", 34}, {"be", 35}, {"sl", 36}, {"et", 37},
    {"lv", 38}, {"lt", 39}, {"fa", 41}, {"vi", 42}, {"hy", 43}, {"eu", 45}, {"mk", 47}, {"af", 54},
    {"ka", 55}, {"hi", 57}, {"ga", 60}, {"ms", 62}, {"kk", 63}, {"sw", 65}, {"gl", 86},
};

}  // namespace

int LanguageFromLocaleName(std::string_view locale) {
  // The language code ends at the territory, code set or modifier.
  const size_t end = locale.find_first_of("_.@");
  // Without a separator, end is npos and the whole name is taken. "pt_BR.UTF-8" gives "pt" and so
  // 22; "C.UTF-8" gives "c", which matches no entry and answers 0.
  std::string code(locale.substr(0, end));
  // Only ASCII letters are changed, so the result does not depend on the C library's current
  // locale.
  for (char& c : code) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (const IsoLanguage& entry : kIsoLanguages)
    if (code == entry.code) return entry.language;
  return 0;
}

std::string UserMessageLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return std::string();
}
