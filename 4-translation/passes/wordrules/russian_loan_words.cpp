#include <algorithm>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/russian_letters.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

// Russian loan words of international stock the lexicon lacks: the verbs
// in "-ировать" with their nouns and participles, the adjectives in
// "-ционный", "-альный", "-ивный", "-ический" and the nouns in "-ция" have
// Czech words of the same stock in "-ovat", "-ování", "-ovaný", "-ující",
// "-ční", "-ální", "-ivní", "-ický" and "-ce" ("декодировать" "dekodovat",
// "конфигурационный" "konfigurační"). A reader of a program's message
// understands the Czech loan where a word in capitals stops him.

namespace {

struct RussianLoanEnding {
  std::string_view russian;  // code page 1251
  std::string_view czech;    // code page 1250
};

// The verb's forms after its "-ир-".
constexpr RussianLoanEnding kRussianLoanVerbEndings[] = {
    {"\xEE\xE2\xE0\xF2\xFC", "ovat"},                       // овать ovat
    {"\xEE\xE2\xE0\xF2\xFC\xF1\xFF", "ovat"},               // оваться ovat
    {"\xF3\xE5\xF2", "uje"},                                // ует uje
    {"\xF3\xE5\xF2\xF1\xFF", "uje"},                        // уется uje
    {"\xF3\xFE\xF2", "uj\xED"},                             // уют ují
    {"\xF3\xFE\xF2\xF1\xFF", "uj\xED"},                     // уются ují
    {"\xF3\xFE", "uji"},                                    // ую uji
    {"\xF3\xE5\xEC", "ujeme"},                              // уем ujeme
    {"\xF3\xE5\xF2\xE5", "ujete"},                          // уете ujete
    {"\xF3\xE9", "uj"},                                     // уй uj
    {"\xF3\xE9\xF2\xE5", "ujte"},                           // уйте ujte
    {"\xEE\xE2\xE0\xEB", "oval"},                           // овал oval
    {"\xEE\xE2\xE0\xEB\xE0", "ovala"},                      // овала ovala
    {"\xEE\xE2\xE0\xEB\xEE", "ovalo"},                      // овало ovalo
    {"\xEE\xE2\xE0\xEB\xE8", "ovali"},                      // овали ovali
    {"\xEE\xE2\xE0\xED", "ov\xE1n"},                        // ован ován
    {"\xEE\xE2\xE0\xED\xE0", "ov\xE1na"},                   // ована ována
    {"\xEE\xE2\xE0\xED\xEE", "ov\xE1no"},                   // овано ováno
    {"\xEE\xE2\xE0\xED\xFB", "ov\xE1ny"},                   // ованы ovány
    {"\xEE\xE2\xE0\xED\xE8\xE5", "ov\xE1n\xED"},            // ование ování
    {"\xEE\xE2\xE0\xED\xE8\xFF", "ov\xE1n\xED"},            // ования ování
    {"\xEE\xE2\xE0\xED\xE8\xFE", "ov\xE1n\xED"},            // ованию ování
    {"\xEE\xE2\xE0\xED\xE8\xE8", "ov\xE1n\xED"},            // овании ování
    {"\xEE\xE2\xE0\xED\xE8\xE5\xEC", "ov\xE1n\xEDm"},       // ованием ováním
    {"\xEE\xE2\xE0\xED\xE8\xE9", "ov\xE1n\xED"},            // ований ování
    {"\xEE\xE2\xE0\xED\xE8\xFF\xEC", "ov\xE1n\xEDm"},       // ованиям ováním
    {"\xEE\xE2\xE0\xED\xE8\xFF\xF5", "ov\xE1n\xED\x63h"},   // ованиях ováních
    {"\xEE\xE2\xE0\xED\xE8\xFF\xEC\xE8", "ov\xE1n\xEDmi"},  // ованиями ováními
    {"\xEE\xE2\xE0\xED\xED\xFB\xE9", "ovan\xFD"},           // ованный ovaný
    {"\xEE\xE2\xE0\xED\xED\xE0\xFF", "ovan\xE1"},           // ованная ovaná
    {"\xEE\xE2\xE0\xED\xED\xEE\xE5", "ovan\xE9"},           // ованное ované
    {"\xEE\xE2\xE0\xED\xED\xFB\xE5", "ovan\xE9"},           // ованные ované
    {"\xEE\xE2\xE0\xED\xED\xEE\xE3\xEE", "ovan\xE9ho"},     // ованного ovaného
    {"\xEE\xE2\xE0\xED\xED\xEE\xEC\xF3", "ovan\xE9mu"},     // ованному ovanému
    {"\xEE\xE2\xE0\xED\xED\xEE\xEC", "ovan\xE9m"},          // ованном ovaném
    {"\xEE\xE2\xE0\xED\xED\xEE\xE9", "ovan\xE9"},           // ованной ované
    {"\xEE\xE2\xE0\xED\xED\xF3\xFE", "ovanou"},             // ованную ovanou
    {"\xEE\xE2\xE0\xED\xED\xFB\xF5", "ovan\xFD\x63h"},      // ованных ovaných
    {"\xEE\xE2\xE0\xED\xED\xFB\xEC", "ovan\xFDm"},          // ованным ovaným
    {"\xEE\xE2\xE0\xED\xED\xFB\xEC\xE8", "ovan\xFDmi"},     // ованными ovanými
    {"\xF3\xFE\xF9\xE8\xE9", "uj\xED\x63\xED"},             // ующий ující
    {"\xF3\xFE\xF9\xE0\xFF", "uj\xED\x63\xED"},             // ующая ující
    {"\xF3\xFE\xF9\xE5\xE5", "uj\xED\x63\xED"},             // ующее ující
    {"\xF3\xFE\xF9\xE8\xE5", "uj\xED\x63\xED"},             // ующие ující
    {"\xF3\xFE\xF9\xE5\xE3\xEE", "uj\xED\x63\xEDho"},       // ующего ujícího
    {"\xF3\xFE\xF9\xE5\xEC\xF3", "uj\xED\x63\xEDmu"},       // ующему ujícímu
    {"\xF3\xFE\xF9\xE5\xEC", "uj\xED\x63\xEDm"},            // ующем ujícím
    {"\xF3\xFE\xF9\xE5\xE9", "uj\xED\x63\xED"},             // ующей ující
    {"\xF3\xFE\xF9\xF3\xFE", "uj\xED\x63\xED"},             // ующую ující
    {"\xF3\xFE\xF9\xE8\xF5", "uj\xED\x63\xED\x63h"},        // ующих ujících
    {"\xF3\xFE\xF9\xE8\xEC", "uj\xED\x63\xEDm"},            // ующим ujícím
    {"\xF3\xFE\xF9\xE8\xEC\xE8", "uj\xED\x63\xEDmi"},       // ующими ujícími
};

// The suffixes before a verb's "-ова-"/"-у-": "-ицир-" "-ik-",
// "-изир-" "-iz-", "-ир-" none.
constexpr RussianLoanEnding kRussianLoanVerbSuffixes[] = {
    {"\xE8\xF6\xE8\xF0", "ik"},  // ицир ik
    {"\xE8\xE7\xE8\xF0", "iz"},  // изир iz
    {"\xE8\xF0", ""},            // ир
};

// The adjective suffixes, soft in Czech but "-ick-".
constexpr RussianLoanEnding kRussianLoanAdjectiveSuffixes[] = {
    {"\xF6\xE8\xEE\xED\xED", "\xE8n"},  // ционн čn
    {"\xE0\xEB\xFC\xED", "\xE1ln"},     // альн áln
    {"\xE8\xE2\xED", "ivn"},            // ивн ivn
    {"\xE8\xF7\xE5\xF1\xEA", "ick"},    // ическ ick
};

struct RussianLoanAdjectiveEnding {
  std::string_view russian;
  std::string_view soft;  // "-ní", "-ního"
  std::string_view hard;  // "-ký", "-kého"
};

constexpr RussianLoanAdjectiveEnding kRussianLoanAdjectiveEndings[] = {
    {"\xFB\xE9", "\xED", "\xFD"},            // ый í ý
    {"\xE8\xE9", "\xED", "\xFD"},            // ий í ý
    {"\xE0\xFF", "\xED", "\xE1"},            // ая í á
    {"\xEE\xE5", "\xED", "\xE9"},            // ое í é
    {"\xE5\xE5", "\xED", "\xE9"},            // ее í é
    {"\xFB\xE5", "\xED", "\xE9"},            // ые í é
    {"\xE8\xE5", "\xED", "\xE9"},            // ие í é
    {"\xEE\xE3\xEE", "\xEDho", "\xE9ho"},    // ого ího ého
    {"\xE5\xE3\xEE", "\xEDho", "\xE9ho"},    // его ího ého
    {"\xEE\xEC\xF3", "\xEDmu", "\xE9mu"},    // ому ímu ému
    {"\xE5\xEC\xF3", "\xEDmu", "\xE9mu"},    // ему ímu ému
    {"\xEE\xEC", "\xEDm", "\xE9m"},          // ом ím ém
    {"\xE5\xEC", "\xEDm", "\xE9m"},          // ем ím ém
    {"\xEE\xE9", "\xED", "\xE9"},            // ой í é
    {"\xE5\xE9", "\xED", "\xE9"},            // ей í é
    {"\xF3\xFE", "\xED", "ou"},              // ую í ou
    {"\xFE\xFE", "\xED", "ou"},              // юю í ou
    {"\xFB\xF5", "\xED\x63h", "\xFD\x63h"},  // ых ích ých
    {"\xE8\xF5", "\xED\x63h", "\xFD\x63h"},  // их ích ých
    {"\xFB\xEC", "\xEDm", "\xFDm"},          // ым ím ým
    {"\xE8\xEC", "\xEDm", "\xFDm"},          // им ím ým
    {"\xFB\xEC\xE8", "\xEDmi", "\xFDmi"},    // ыми ími ými
    {"\xE8\xEC\xE8", "\xEDmi", "\xFDmi"},    // ими ími ými
};

constexpr RussianLoanEnding kRussianLoanNounEndings[] = {
    {"\xF6\xE8\xFF", "ce"},              // ция ce
    {"\xF6\xE8\xE8", "ce"},              // ции ce
    {"\xF6\xE8\xFE", "ci"},              // цию ci
    {"\xF6\xE8\xE5\xE9", "c\xED"},       // цией cí
    {"\xF6\xE8\xE9", "c\xED"},           // ций cí
    {"\xF6\xE8\xFF\xEC", "c\xEDm"},      // циям cím
    {"\xF6\xE8\xFF\xF5", "c\xED\x63h"},  // циях cích
    {"\xF6\xE8\xFF\xEC\xE8", "cemi"},    // циями cemi
};

// Code page 1250 letters of "а" to "я" in a loan's stem; "я" and "ю" after
// a consonant only soften it ("инсталляция" "instalace").
constexpr std::string_view kRussianLoanLetters[] = {
    "a", "b", "v", "g", "d", "e",  "\x9E", "z",    "i",    "j",        "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "ch", "c",    "\xE8", "\x9A", "\x9A\xE8", "",  "y", "",  "e", "u", "a"};

// Stems shorter than this are as often native words.
constexpr size_t kShortestRussianLoanStem = 3;

bool IsRussianLoanVowel(char c) {
  return std::string_view("\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF").find(c) != std::string_view::npos;
}

// The stem in Czech letters: "кс" as "x", a doubled consonant once; empty
// when a letter is no small Cyrillic one.
std::string RussianLoanStem(std::string_view stem) {
  std::string out;
  for (size_t k = 0; k < stem.size(); ++k) {
    const auto c = static_cast<unsigned char>(stem[k]);
    if (c == 0xB8) {  // "ё"
      out += 'e';
      continue;
    }
    if (c < 0xE0) return {};
    if (c == 0xEA && k + 1 < stem.size() && stem[k + 1] == '\xF1') {  // "кс"
      out += 'x';
      ++k;
      continue;
    }
    if (k > 0 && stem[k] == stem[k - 1] && !IsRussianLoanVowel(stem[k])) continue;
    const bool soft = c == 0xFE || c == 0xFF;  // "ю", "я"
    if (soft && (k == 0 || IsRussianLoanVowel(stem[k - 1]) || stem[k - 1] == '\xFC' || stem[k - 1] == '\xFA'))
      out += 'j';
    out += kRussianLoanLetters[c - 0xE0];
  }
  return out;
}

bool RussianLoanStemFits(std::string_view stem) {
  return stem.size() >= kShortestRussianLoanStem && std::any_of(stem.begin(), stem.end(), IsRussianLoanVowel);
}

// The verb's forms: the ending, the suffix and a stem before them.
std::string RussianLoanVerb(std::string_view word) {
  for (const RussianLoanEnding& ending : kRussianLoanVerbEndings) {
    if (!word.ends_with(ending.russian)) continue;
    const std::string_view rest = word.substr(0, word.size() - ending.russian.size());
    for (const RussianLoanEnding& suffix : kRussianLoanVerbSuffixes) {
      if (!rest.ends_with(suffix.russian)) continue;
      const std::string_view stem = rest.substr(0, rest.size() - suffix.russian.size());
      if (!RussianLoanStemFits(stem)) return {};
      const std::string czech = RussianLoanStem(stem);
      return czech.empty() ? czech : czech + std::string(suffix.czech) + std::string(ending.czech);
    }
  }
  return {};
}

std::string RussianLoanAdjective(std::string_view word) {
  for (const RussianLoanAdjectiveEnding& ending : kRussianLoanAdjectiveEndings) {
    if (!word.ends_with(ending.russian)) continue;
    const std::string_view rest = word.substr(0, word.size() - ending.russian.size());
    for (const RussianLoanEnding& suffix : kRussianLoanAdjectiveSuffixes) {
      if (!rest.ends_with(suffix.russian)) continue;
      const std::string_view stem = rest.substr(0, rest.size() - suffix.russian.size());
      if (!RussianLoanStemFits(stem)) return {};
      const std::string czech = RussianLoanStem(stem);
      const bool hard = suffix.czech.ends_with('k');
      return czech.empty()
                 ? czech
                 : czech + std::string(suffix.czech) + std::string(hard ? ending.hard : ending.soft);
    }
  }
  return {};
}

std::string RussianLoanNoun(std::string_view word) {
  for (const RussianLoanEnding& ending : kRussianLoanNounEndings) {
    if (!word.ends_with(ending.russian)) continue;
    const std::string_view stem = word.substr(0, word.size() - ending.russian.size());
    if (!RussianLoanStemFits(stem)) return {};
    const std::string czech = RussianLoanStem(stem);
    return czech.empty() ? czech : czech + std::string(ending.czech);
  }
  return {};
}

}  // namespace

size_t CzechHardAdjectiveEnding(std::string_view word, std::string& czech) {
  std::string soft;
  return CzechAdjectiveEndings(word, czech, soft);
}

size_t CzechAdjectiveEndings(std::string_view word, std::string& hard, std::string& soft) {
  for (const RussianLoanAdjectiveEnding& ending : kRussianLoanAdjectiveEndings) {
    if (!word.ends_with(ending.russian)) continue;
    hard = ending.hard;
    soft = ending.soft;
    return ending.russian.size();
  }
  return 0;
}

std::string CzechOfRussianLoan(const std::string& word, bool& takesNe) {
  const std::string lower = LoweredRussian(word);
  takesNe = true;
  std::string czech = RussianLoanVerb(lower);
  if (czech.empty()) czech = RussianLoanAdjective(lower);
  if (!czech.empty()) return czech;
  takesNe = false;
  return RussianLoanNoun(lower);
}

void ApplyRussianLoanWord(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhrase& phrase = phrases.GetAt(i);
  if (phrase.untranslated == 0 || phrase.fixed != 0) return;
  const std::string& word = phrase.codes[0];
  // A word in capitals is an acronym or a name.
  if (word.size() < 2 || (IsUpperLetter(static_cast<unsigned char>(word[0]), 1) &&
                          IsUpperLetter(static_cast<unsigned char>(word[1]), 1)))
    return;
  bool takesNe = false;
  std::string czech = CzechOfRussianLoan(word, takesNe);
  if (czech.empty()) return;
  // Czech writes "ne" joined to a verb, a participle or an adjective.
  if (takesNe && i > 0) {
    CPhrase& ne = phrases.GetAt(i - 1);
    if (LoweredRussian(ne.codes[0]) == "\xED\xE5") {  // "не"
      czech.insert(0, "ne");
      if (ne.fixed == 0 || ne.GetVariantCount() == 0 || ne.ReadVariant(0).text != " ")
        ne.SettleOn(" ", 21000, " ");
    }
  }
  if (IsUpperLetter(static_cast<unsigned char>(word[0]), 1))
    czech[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(czech[0]), 0));
  phrase.SettleOn(czech, 21000, " ");
  phrase.untranslated = 0;
}
