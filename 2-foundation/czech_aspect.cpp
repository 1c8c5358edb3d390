#include "2-foundation/czech_aspect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"

namespace {

// Prefixes of Czech verbs, the longer of two with the same start first.
const char* const kPrefixes[] = {"před", "pod", "nad", "roz", "pře", "při", "pro", "ode", "vze", "do", "na", "ob",
                                 "od",   "po",  "vy",  "vz",  "za",  "ze",  "se",  "ve",  "s",  "u",  "v",  "z",
                                 "o"};

// Perfectives that are no prefix on a verb of their own.
const char* const kPerfectives[] = {
    "koupit",   "dát",       "říct",      "říci",      "vzít",     "chytit",   "chytnout", "hodit",
    "pustit",   "skočit",    "vrátit",    "nechat",    "začít",    "padnout",  "sednout",  "lehnout",
    "stihnout", "zůstat",    "dostat",    "zapomenout", "otevřít", "zavřít",   "pochopit", "odpustit",
    "vysvětlit", "rozhodnout", "navštívit", "připravit", "opravit", "postavit", "ztratit",  "obléknout",
    "svléknout", "umřít",    "zemřít",    "usnout",    "probudit", "vzbudit",  "setkat",   "zeptat",
    "zvednout", "půjčit",    "slíbit",    "objevit",   "ukázat",   "dokázat",  "představit", "oznámit",
    "oženit",   "vdát",      "narodit",   "zastavit",  "poslat",   "přinést",  "odnést",   "najít",
    "potkat",   "uslyšet",   "uvidět",    "pomoci",    "pomoct",   "říct",     "vyřešit",  "rozbít",
    "zabít",    "zničit",    "splnit",    "dokončit",  "skončit",  "ukončit",  "otočit",   "vstoupit",
    "vystoupit", "nastoupit", "přestat",  "prodat",    "vybrat",   "zvolit",   "zavolat",  "napsat",
    "přečíst",  "udělat",    "zaplatit",  "zkusit",    "rozbalit", "zachránit", "zhasnout",
    "počkat",   "podívat",   "sníst",     "odpovědět", "najíst",
    // Frequent in messages and manuals; their roots are no verbs of their own.
    "uložit",   "vložit",    "přeložit",  "odložit",   "selhat",   "vypnout",  "zapnout",  "odeslat",
    "umožnit",  "uvolnit",   "získat",    "pokusit",   "odmítnout", "přijmout", "zobrazit", "odstranit",
    "obnovit",  "zjistit",   "zhroutit"};

// Prefixed verbs that stay imperfective.
const char* const kImperfectives[] = {"stát", "rozumět",  "vypadat",   "zdát",     "potřebovat", "rozhodovat",
                                      "nakupovat", "vykupovat", "pozorovat", "obsahovat", "předpokládat",
                                      "podporovat", "souviset", "záviset",  "odpovídat",  "pocházet"};

// Endings of the secondary imperfectives made from prefixed perfectives.
const char* const kImperfectiveEndings[] = {"ávat", "ívat", "ývat", "ovávat"};

struct Lists {
  std::vector<std::string> prefixes, perfectives, imperfectives, endings;
};

const Lists& CodePageLists() {
  static const Lists lists = [] {
    Lists l;
    auto convert = [](auto& source, std::vector<std::string>& out) {
      for (const char* word : source) out.push_back(Utf8ToCodePage(word, "CP1250"));
    };
    convert(kPrefixes, l.prefixes);
    convert(kPerfectives, l.perfectives);
    convert(kImperfectives, l.imperfectives);
    convert(kImperfectiveEndings, l.endings);
    return l;
  }();
  return lists;
}

bool IsLongVowel(unsigned char c) {
  // á é í ó ú ů ý in code page 1250
  return c == 0xE1 || c == 0xE9 || c == 0xED || c == 0xF3 || c == 0xFA || c == 0xF9 || c == 0xFD;
}

bool IsVowel(unsigned char c) {
  return IsLongVowel(c) || c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || c == 0xEC;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// zavírat, pomáhat, odpovídat, přicházet, poslouchat: a long vowel (or
// "ou") in the syllable before the ending -at/-et/-ět.
bool HasImperfectiveStem(std::string_view word) {
  size_t stem = 0;
  // -ázat keeps its vowel in the perfective too (ukázat, přivázat).
  if (EndsWith(word, "\xE1zat")) return false;
  if (EndsWith(word, "at") || EndsWith(word, "et"))
    stem = word.size() - 2;
  else if (EndsWith(word, "\xECt"))
    stem = word.size() - 2;
  else
    return false;
  size_t k = stem;
  while (k > 0 && !IsVowel(static_cast<unsigned char>(word[k - 1]))) --k;
  if (k == 0 || k == stem) return false;
  const unsigned char vowel = static_cast<unsigned char>(word[k - 1]);
  return IsLongVowel(vowel) || (vowel == 'u' && k >= 2 && word[k - 2] == 'o');
}

bool Contains(const std::vector<std::string>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

bool IsPerfectiveCzechVerb(std::string_view infinitive, const std::function<bool(std::string_view)>& isVerb) {
  std::string word(infinitive);
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  // A reflexive verb is written with its "se"/"si".
  for (std::string_view reflexive : {" se", " si"})
    if (EndsWith(word, reflexive)) word.resize(word.size() - reflexive.size());
  const Lists& lists = CodePageLists();
  if (Contains(lists.imperfectives, word)) return false;
  if (Contains(lists.perfectives, word)) return true;
  for (const std::string& ending : lists.endings)
    if (EndsWith(word, ending)) return false;
  if (HasImperfectiveStem(word)) return false;
  for (const std::string& prefix : lists.prefixes) {
    if (word.size() < prefix.size() + 3 || word.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rest = word.substr(prefix.size());
    if (Contains(lists.perfectives, rest) || isVerb(rest)) return true;
    // The prefix can shorten the root's vowel: na-psat from psát.
    if (EndsWith(rest, "at") && isVerb(rest.substr(0, rest.size() - 2) + "\xE1t")) return true;
  }
  return false;
}

namespace {

bool IsInfinitiveInLexicon(std::string_view word) {
    char buffer[1024];
    const int lines = AnalyzeWord(word, buffer, sizeof buffer);
    std::string_view result(buffer);
    for (int n = 0; n < lines && !result.empty(); ++n) {
      const size_t end = std::min(result.find('\n'), result.size());
      const std::string_view line = result.substr(0, end);
      result.remove_prefix(std::min(end + 1, result.size()));
      // "entry*tag*base": the infinitive of a verb whose base is the word
      const size_t last = line.rfind('*');
      if (last == std::string_view::npos || last == 0) continue;
      const size_t previous = line.rfind('*', last - 1);
      if (previous == std::string_view::npos) continue;
      const std::string_view tag = line.substr(previous + 1, last - previous - 1);
      const std::string_view bases = line.substr(last + 1);
      if (tag != "V0") continue;
      size_t at = 0;
      while (at <= bases.size()) {
        const size_t comma = std::min(bases.find(',', at), bases.size());
        if (bases.substr(at, comma - at) == word) return true;
        at = comma + 1;
      }
    }
    return false;
}

}  // namespace

// The Czech lexicon is stored mode 1 in either direction: RestoreLexicon
// opens a stored mode as it is, where SelectLexicon(1) would open the
// source's lexicon when translating from Czech.
bool IsCzechInfinitive(std::string_view word) {
  const int16_t before = GetLexiconMode();
  if (before != 1) RestoreLexicon(1);
  const bool infinitive = IsInfinitiveInLexicon(word);
  if (before != 1) RestoreLexicon(before);
  return infinitive;
}

bool IsPerfectiveCzechVerb(std::string_view infinitive) {
  const int16_t before = GetLexiconMode();
  if (before != 1) RestoreLexicon(1);
  const bool perfective = IsPerfectiveCzechVerb(infinitive, IsInfinitiveInLexicon);
  if (before != 1) RestoreLexicon(before);
  return perfective;
}
