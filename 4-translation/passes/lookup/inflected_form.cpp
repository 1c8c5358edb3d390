/*
 * Finds the dictionary entry for a word that may be inflected. The word itself is looked up first;
 * only if its headword is missing come the Czech past form, the inflected-forms table and last the
 * foreign endings. Every step writes into the caller's one entry, so after a failed try it
 * describes that try, and a later step either overwrites it or looks the word up again. Letters
 * outside ASCII are single bytes, written as hex escapes.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/lookup/word_tests.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr char kPastFormMark[] = "\xA7";  // "§": found as a Czech past form in "l"
constexpr char kThroughForm = '\xE1';     // "á" in TYPE: reached through a form
constexpr char kEndingStripped = '\xF8';  // "ř" in TYPE: a foreign ending was stripped
constexpr std::string_view kCzechVowels =
    "a\xE1\xE9\xEC"
    "i\xEDouy\xFD";

// One rule: the ending is cut off and the replacement appended. In the table a literal is split
// between a hex escape and "ch", because "c" is itself a hex digit and would be drawn into the
// escape.
struct EndingRewrite {
  std::string_view ending;
  std::string_view replacement;
};

// Czech case endings turned towards the nominative plural; three-letter
// endings first, compared case-sensitively.
constexpr EndingRewrite kCzechEndings[] = {
    {"\xE1"
     "ch",
     "y"},
    {"ami", "y"},
    {"ech", "y"},
    {"\xED"
     "ch",
     "i"},
    {"ov\xE9", "i"},
    {"la", "l"},
    {"lo", "l"},
    {"li", "l"},
    {"\xE1m", "y"},
    {"\xF9m", "y"},
    {"em", "i"},
    {"mi", "i"},
    {"\xF9", "y"},
    {"y", "i"},
};

bool EndsWith(std::string_view text, std::string_view ending) {
  // The size test comes first: for a text shorter than the ending the subtraction would wrap
  // round.
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

void TrimSpaces(std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  // The tail is cut first, so that the index of the first kept character still holds for the
  // second erase.
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
}

class InflectedFormSearch {
 public:
  InflectedFormSearch(WordServices& services, s_EntryLookup& out)
      : services_(services), out_(out), callerScore_(out.score) {}

  // Looks the text up into the outputs; true when its headword was found.
  bool Found(const std::string& text) {
    services_.LookupFirstEntry(text, out_);
    // The score never drops below the one the caller came in with, which the constructor saved;
    // the search must therefore be built before the first look-up.
    out_.score = std::max(out_.score, callerScore_);
    return CompareHeadwords(text, out_.source) == 0;
  }

  int CorEntry();
  int ForeignEndings(const std::string& w);

 private:
  void MarkType(char mark) { out_.type.push_back(mark); }
  void InflectByTag(const std::string& tag);

  WordServices& services_;
  s_EntryLookup& out_;
  int callerScore_;
};

// The target holds the inflected-forms table's text: "base[*][/tag]".
int InflectedFormSearch::CorEntry() {
  std::string text = out_.target;
  TrimSpaces(text);
  std::string base = text;
  std::string tag;
  const size_t slash = text.find('/');
  if (slash != std::string::npos) {
    base = text.substr(0, slash);
    tag = text.substr(slash + 1);
    TrimSpaces(base);
    TrimSpaces(tag);
  }
  out_.target = text;
  // A base is followed only when it ends in a star with something before it, and only if the type
  // does not already say that a form was passed through.
  if (base.empty() || base.back() != '*' || out_.type.find(kThroughForm) != std::string::npos ||
      base == "*") {
    // The table's own text serves as the translation.
    out_.record = 0;
    out_.type.clear();
    out_.clen.clear();
    return 1;
  }
  base.pop_back();
  TrimSpaces(base);
  out_.target.clear();
  if (!Found(base)) {
    out_.record = 0;
    out_.type.clear();
    out_.clen.clear();
    return 1;
  }
  InflectByTag(tag);
  return 1;
}

// Rewrites the text in place and sets the flag only when it did; an unknown tag leaves both alone.
void ApplyTag(std::string& t, const std::string& tag, bool& changed) {
  const bool english = IsSourceLanguage("EN");
  if (tag == "s" && t.find(' ') == std::string::npos) {
    if (!english && t.size() > 2 && EndsWith(t, "ss")) {
      t += "es";
      changed = true;
    } else if ((english || IsSourceLanguage("FR")) && t.size() > 1) {
      // The "day" test has to precede the "y" test: "Monday" gives "Mondays", while "city" gives
      // "cities".
      if (t == "go" || t == "do") {
        t += "es";
        changed = true;
      } else if (t.size() > 2 && EndsWith(t, "day")) {
        t += "s";
        changed = true;
      } else if (t.back() == 'y') {
        t.replace(t.size() - 1, 1, "ies");
        changed = true;
      } else if (t.back() != 's') {
        t += "s";
        changed = true;
      }
    }
    return;
  }
  if (!english) return;
  std::string_view prefix;
  // "w" also applies to a text of several words, the tags below only to a single one: "go" with
  // "m" becomes "will not go".
  if (tag == "w") {
    prefix = "will";
  } else if (t.find(' ') == std::string::npos) {
    if (tag == "n") prefix = "not";
    if (tag == "m") prefix = "will not";
    if (tag == "o") prefix = "won't";
    if (tag == "h") prefix = "shall";
    if (tag == "i") prefix = "shan't";
  }
  if (prefix.empty()) return;
  std::string result(prefix);
  if (!t.empty() && t[0] != ' ') result += ' ';
  t = result + t;
  changed = true;
}

void InflectedFormSearch::InflectByTag(const std::string& tag) {
  bool changed = false;
  ApplyTag(out_.target, tag, changed);
  if (changed) MarkType(kThroughForm);
}

// Returns 1 when a stem was found, 0 when stems were tried in vain, and -1 when none was tried.
int InflectedFormSearch::ForeignEndings(const std::string& w) {
  // Puts each tail in turn on the stem and stops at the first headword found, whose entry stays in
  // the outputs. Italian "laghi" with "hi" tries "laga", then "lago".
  auto tryStems = [&](std::string_view ending, std::initializer_list<std::string_view> tails) {
    if (!EndsWithNoCase(w, ending)) return false;
    const std::string stem = w.substr(0, w.size() - ending.size());
    for (std::string_view tail : tails) {
      if (Found(stem + std::string(tail))) return true;
    }
    return false;
  };
  if (IsSourceLanguage("FR")) {
    if (tryStems("s", {""})) {
      MarkType(kEndingStripped);
      return 1;
    }
  } else if (IsSourceLanguage("IT")) {
    if (tryStems("he", {"a"}) || tryStems("hi", {"a", "o"}) || tryStems("i", {"o", "e", "a"}) ||
        tryStems("e", {"ia", "a"}) || tryStems("o", {""})) {
      MarkType(kEndingStripped);
      return 1;
    }
  } else if (IsSourceLanguage("SP")) {
    if (tryStems("ces", {"z"}) || tryStems("es", {""}) || tryStems("s", {""})) {
      MarkType(kEndingStripped);
      return 1;
    }
  } else if (IsSourceLanguage("GR")) {
    static const char* const kLeftAlone[] = {"an", "ca", "er", "ich", "ist", "per", nullptr};
    if (EndsWithAnyNoCase(w, kLeftAlone)) return -1;
    // Both lists need the same length: with different sizes the conditional in the loop would
    // yield a pointer, which a range loop cannot walk. They carry no closing null, as it would be
    // taken for an ending.
    static const char* const kCapitalEndings[] = {"s", "n", "e", "es", "en", "in"};
    static const char* const kOtherEndings[] = {"e", "en", "em", "es", "en", "er"};
    // The caller passes only words longer than three letters, so the first one exists.
    const bool capital = IsUpperLetter(static_cast<unsigned char>(w[0]), 0);
    // Nouns in "-nis" double their "s" before an ending ("Verzeichnisses").
    if (capital && (tryStems("nisses", {"nis"}) || tryStems("nissen", {"nis"}) || tryStems("nisse", {"nis"})))
      return 1;
    for (const char* ending : capital ? kCapitalEndings : kOtherEndings) {
      if (tryStems(ending, {""})) return 1;
    }
  } else {
    return -1;
  }
  Found(w);  // the outputs describe the word itself again
  return 0;
}

}  // namespace

int CPhraseArray::FindEntryOfInflectedForm(const std::string& word, s_EntryLookup& out,
                                           std::string& formMark) {
  WordServices* services = GetWordServices(owner);
  if (services == nullptr) return 0;
  InflectedFormSearch search(*services, out);
  std::string w = word;
  bool found = search.Found(word);
  const bool reverse = IsReverseDirection() != 0;

  // Czech past forms in "la", "lo", "li", "ly" through the form in "l".
  if (!found && w.size() > 3 && reverse && IsSourceLanguage("EN") &&
      (EndsWith(w, "la") || EndsWith(w, "lo") || EndsWith(w, "li") || EndsWith(w, "ly"))) {
    // "byla" becomes "byl".
    w.pop_back();
    found = search.Found(w);
    if (!found) {
      std::string lower = w;
      MakeLowerCase(lower);
      // No new look-up: the lowered form is compared with the headword the last one returned, for
      // a capitalised word.
      found = CompareHeadwords(lower, out.source) == 0;
    }
    if (found) {
      formMark = kPastFormMark;
      if (out.type.find(kThroughForm) == std::string::npos) out.type.push_back(kThroughForm);
    } else {
      // The steps below need the whole word again.
      w = word;
    }
  }

  // The inflected-forms table: two cycles, the second on a rewritten ending.
  if (!found && formMark.find(kPastFormMark) == std::string::npos && reverse && services->IsCorLoaded()) {
    for (int cycle = 0; cycle < 2; ++cycle) {
      std::string lower = w;
      MakeLowerCase(lower);
      if (services->LookupCor(lower, out.target)) return search.CorEntry();
      if (search.Found(w + " se")) return 1;
      // Only the lowered copy loses its final vowel; the word keeps it for the ending rules.
      if (lower.size() > 4 && kCzechVowels.find(lower.back()) != std::string_view::npos) {
        lower.pop_back();
        if (services->LookupCor(lower, out.target)) return search.CorEntry();
        if (search.Found(w + " se")) return 1;
      }
      if (cycle == 1 || w.size() <= 3) break;
      const EndingRewrite* rule = nullptr;
      // The first match wins, so longer endings must stand before those they contain: "botami"
      // gives "boty" by "ami", but "mi" would make it "botai".
      for (const EndingRewrite& candidate : kCzechEndings) {
        if (EndsWith(w, candidate.ending)) {
          rule = &candidate;
          break;
        }
      }
      if (rule == nullptr) break;
      // "hradech" becomes "hrady"; the second cycle looks that up, then "hrad" without the vowel.
      w.replace(w.size() - rule->ending.size(), rule->ending.size(), rule->replacement);
    }
  }

  if (!found && w.size() > 3) {
    const int result = search.ForeignEndings(w);
    if (result >= 0) return result;
  }
  return found ? 1 : 0;
}
