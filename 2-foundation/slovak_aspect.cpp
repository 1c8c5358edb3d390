#include "2-foundation/slovak_aspect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/czech_aspect.h"
#include "2-foundation/letters.h"

namespace {

// Prefixes of Slovak verbs, the longer of two with the same start first.
// "vo", "so" and "pro" are left out: too many simple verbs start so.
const char* const kSlovakPrefixes[] = {"pred", "pod", "nad", "roz", "pre", "pri", "ode", "vz", "do", "na", "ob",
                                       "od",   "po",  "vy",  "za",  "zo",  "s",   "u",  "v",  "z",  "o"};

// Perfectives that are no prefix on a verb of their own, and everyday
// (also computing) perfectives whose base verb a lexicon may lack.
const char* const kSlovakPerfectives[] = {
    "kúpiť",    "dať",       "povedať",   "vziať",     "chytiť",    "hodiť",     "pustiť",    "skočiť",
    "vrátiť",   "nechať",    "začať",     "padnúť",    "sadnúť",    "ľahnúť",    "stihnúť",   "zostať",
    "ostať",    "dostať",    "zabudnúť",  "otvoriť",   "zatvoriť",  "zavrieť",   "pochopiť",  "odpustiť",
    "vysvetliť", "rozhodnúť", "navštíviť", "pripraviť", "opraviť",  "postaviť",  "stratiť",   "obliecť",
    "vyzliecť", "umrieť",    "zomrieť",   "zaspať",    "zobudiť",   "stretnúť",  "spýtať",    "zdvihnúť",
    "požičať",  "sľúbiť",    "objaviť",   "ukázať",    "dokázať",   "predstaviť", "oznámiť",  "oženiť",
    "vydať",    "narodiť",   "zastaviť",  "poslať",    "priniesť",  "odniesť",   "nájsť",     "prísť",
    "vojsť",    "uvidieť",   "pomôcť",    "vyriešiť",  "rozbiť",    "zabiť",     "zničiť",    "splniť",
    "dokončiť", "skončiť",   "ukončiť",   "otočiť",    "vstúpiť",   "vystúpiť",  "nastúpiť",  "prestať",
    "predať",   "vybrať",    "zvoliť",    "zavolať",   "napísať",   "prečítať",  "urobiť",    "spraviť",
    "zaplatiť", "skúsiť",    "rozbaliť",  "zachrániť", "zhasnúť",   "počkať",    "pozrieť",   "zjesť",
    "prijať",   "stiahnuť",  "spustiť",   "nastaviť",  "pridať",    "odstrániť", "zobraziť",  "vytvoriť",
    "vymazať",  "zmazať",    "vytlačiť",  "skopírovať", "premenovať", "zapnúť",  "vypnúť",    "uložiť"};

// Roots that only stand after a prefix: every prefixed form is perfective.
const char* const kBoundRoots[] = {"ložiť", "pnúť", "jsť", "sunúť", "tiahnuť"};

// Prefixed verbs that stay imperfective (or are both aspects, where the
// present reading is the usual one).
const char* const kSlovakImperfectives[] = {
    "stáť",       "rozumieť",    "porozumieť", "vyzerať",    "zdať",        "potrebovať", "rozhodovať",
    "nakupovať",  "pozorovať",   "obsahovať",  "predpokladať", "podporovať", "súvisieť",  "závisieť",
    "odpovedať",  "poznať",      "smieť",      "opakovať",   "pokračovať",  "ovládať",    "obsluhovať"};

// Endings of the secondary imperfectives made from prefixed perfectives.
const char* const kSlovakImperfectiveEndings[] = {"ávať", "ievať", "ívať", "ývať", "úvať"};

// Stems that keep their long vowel in the perfective: uk-áz-ať, zav-iaz-ať,
// nap-ís-ať.
const char* const kLongPerfectiveStems[] = {"ázať", "iazať", "ísať"};

struct SlovakAspectLists {
  std::vector<std::string> prefixes, perfectives, roots, imperfectives, endings, longStems;
};

const SlovakAspectLists& SlovakLists() {
  static const SlovakAspectLists lists = [] {
    SlovakAspectLists l;
    auto convert = [](auto& source, std::vector<std::string>& out) {
      for (const char* word : source) out.push_back(Utf8ToCodePage(word, "CP1250"));
    };
    convert(kSlovakPrefixes, l.prefixes);
    convert(kSlovakPerfectives, l.perfectives);
    convert(kBoundRoots, l.roots);
    convert(kSlovakImperfectives, l.imperfectives);
    convert(kSlovakImperfectiveEndings, l.endings);
    convert(kLongPerfectiveStems, l.longStems);
    return l;
  }();
  return lists;
}

bool IsSlovakLongVowel(unsigned char c) {
  // á é í ó ú ý ô ĺ ŕ in code page 1250
  return c == 0xE1 || c == 0xE9 || c == 0xED || c == 0xF3 || c == 0xFA || c == 0xFD || c == 0xF4 || c == 0xE5 ||
         c == 0xE0;
}

bool IsSlovakVowel(unsigned char c) {
  // ä is short
  return IsSlovakLongVowel(c) || c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || c == 0xE4;
}

bool SlovakEndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool InSlovakList(const std::vector<std::string>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// zatvárať, pomáhať, prichádzať, posielať, počúvať: a long vowel or a
// diphthong (ia, ie, iu) in the syllable before the ending -ať.
bool HasSlovakImperfectiveStem(std::string_view word, const SlovakAspectLists& lists) {
  for (const std::string& stem : lists.longStems)
    if (SlovakEndsWith(word, stem)) return false;
  if (!SlovakEndsWith(word, "a\x9D")) return false;
  const size_t stem = word.size() - 2;
  size_t k = stem;
  while (k > 0 && !IsSlovakVowel(static_cast<unsigned char>(word[k - 1]))) --k;
  if (k == 0 || k == stem) return false;
  const unsigned char vowel = static_cast<unsigned char>(word[k - 1]);
  if (IsSlovakLongVowel(vowel)) return true;
  return (vowel == 'a' || vowel == 'e' || vowel == 'u') && k >= 2 && word[k - 2] == 'i';
}

}  // namespace

bool IsPerfectiveSlovakVerb(std::string_view infinitive, const std::function<bool(std::string_view)>& isVerb) {
  std::string word(infinitive);
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  // A reflexive verb is written with its "sa"/"si".
  for (std::string_view reflexive : {" sa", " si"})
    if (SlovakEndsWith(word, reflexive)) word.resize(word.size() - reflexive.size());
  const SlovakAspectLists& lists = SlovakLists();
  if (InSlovakList(lists.imperfectives, word)) return false;
  if (InSlovakList(lists.perfectives, word)) return true;
  for (const std::string& ending : lists.endings)
    if (SlovakEndsWith(word, ending)) return false;
  if (HasSlovakImperfectiveStem(word, lists)) return false;
  for (const std::string& prefix : lists.prefixes) {
    if (word.size() < prefix.size() + 3 || word.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rest = word.substr(prefix.size());
    if (InSlovakList(lists.perfectives, rest) || InSlovakList(lists.roots, rest) || isVerb(rest)) return true;
  }
  return false;
}

bool IsPerfectiveSlovakVerb(std::string_view infinitive) {
  // The Slovak pair's target lexicon is stored where the Czech one is, so
  // the same look-up reads it.
  return IsPerfectiveSlovakVerb(infinitive, IsCzechInfinitive);
}
