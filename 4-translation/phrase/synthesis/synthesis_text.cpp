/*
 * Holds the small tests on words, language codes and class strings that the synthesis branches on;
 * none of them changes its input.
 */
#include "4-translation/phrase/synthesis/synthesis_text.h"

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"

std::string LowerCopy(std::string_view text) {
  std::string lowered(text);
  MakeLowerCase(lowered);
  return lowered;
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && LowersTo(text.substr(0, start.size()), start);
}

bool IsSourceLanguage(const char* code) {
  const char* lang = g_pszLangCode;
  if (lang == nullptr) return false;
  for (; *code != '\0'; ++code, ++lang) {
    // Masking with 0xDF drops the bit that separates ASCII upper from lower case, so "gr" equals
    // "GR".
    if (*lang == '\0' || (*lang & 0xDF) != (*code & 0xDF)) return false;
  }
  // A longer language code such as "GRX" fails here.
  return *lang == '\0';
}

bool HasParadigmTag(std::string_view classes) {
  for (size_t at = classes.find('#'); at != std::string_view::npos; at = classes.find('#', at + 1)) {
    if (at + 1 < classes.size() &&
        std::string_view("AIOHMKNSDPBTEC").find(classes[at + 1]) != std::string_view::npos)
      return true;
  }
  return false;
}

bool HasClassLetter(std::string_view classes, char letter) {
  for (size_t i = 0; i < classes.size(); ++i) {
    // In "#AB" the A belongs to the tag and only the B counts.
    if (classes[i] == letter && (i == 0 || classes[i - 1] != '#')) return true;
  }
  return false;
}

bool HasNameLetter(std::string_view classes) {
  return classes.find_first_of("OHMKNSDPBTEC") != std::string_view::npos;
}

// '1' gives 0x8000 and each next digit the next higher bit, up to 0x200000 for '7'.
unsigned CaseOfDigit(char digit) { return digit >= '1' && digit <= '7' ? 0x8000u << (digit - '1') : 0; }

char FirstCaseDigit(std::string_view text) {
  const size_t at = text.find_first_of("1234567");
  return at == std::string_view::npos ? 0 : text[at];
}
