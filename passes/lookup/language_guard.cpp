/*
 * Tells which language is being translated from by comparing the global language code with a given
 * one, and derives the letter-table flag from that.
 */
#include "passes/lookup/language_guard.h"

#include "foundation/morphology.h"

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsSourceLanguage(std::string_view code) {
  const char* lang = g_pszLangCode;
  // While no language code is set, no language matches.
  if (lang == nullptr) return false;
  std::string_view current(lang);
  if (current.size() != code.size()) return false;
  for (size_t i = 0; i < code.size(); ++i) {
    if (AsciiUpper(current[i]) != AsciiUpper(code[i])) return false;
  }
  return true;
}

int SourceLetterFlag() { return IsSourceLanguage("RU") ? 1 : 0; }
