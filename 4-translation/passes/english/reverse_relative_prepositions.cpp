#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

// A preposition before "který" or "jenž" opens a relative clause or asks
// which one ("soubor, do kterého zapisujete": the file into which you
// write; "v kterém souboru": in which file). English says the preposition
// and "which", or "whom" of a person; the senses of the single words
// ("whose", "whereby", "since") fit neither.
namespace reverse_clause {

using english::HasVariants;
using english::TrimBoth;

namespace {

// The English of a Czech preposition before a relative pronoun; empty for
// one whose sense depends on more than the relative ("za").
std::string_view RelativePrepositionEnglish(std::string_view czech) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kPrepositions = {{
      {"v", "in"},
      {"ve", "in"},
      {"na", "on"},
      {"do", "into"},
      {"z", "from"},
      {"ze", "from"},
      {"od", "from"},
      {"s", "with"},
      {"se", "with"},
      {"o", "about"},
      {"pro", "for"},
      {"k", "to"},
      {"ke", "to"},
      {"po", "after"},
      {"p\xF8i", "during"},
      {"u", "at"},
      {"pod", "under"},
      {"nad", "above"},
      {"p\xF8"
       "es",
       "through"},
      {"bez", "without"},
      {"podle", "according to"},
      {"mezi", "among"},
      {"p\xF8"
       "ed",
       "before"},
      {"b\xEChem", "during"},
      {"kv\xF9li", "because of"},
      {"proti", "against"},
      {"d\xEDky", "thanks to"},
  }};
  for (const auto& [cz, en] : kPrepositions)
    if (cz == czech) return en;
  return {};
}

// Whether the word as written may be a relative: a cheap test before any
// copy, the pass looks at every word.
bool MayBeRelative(std::string_view written) {
  return written.size() > 2 && ((written.size() > 4 && (written[0] == 'k' || written[0] == 'K') &&
                                 written.compare(1, 3, "ter") == 0) ||
                                written.back() == '\x9E');
}

// A form of "který", or of "jenž" as it stands after a preposition ("nìmž",
// "nichž").
bool IsRelativeAfterPreposition(std::string_view word) {
  static constexpr std::array<std::string_view, 11> kJenz = {
      "n\xECm\x9E", "nich\x9E",   "n\xED\x9E", "n\xECho\x9E", "n\xECj\x9E", "n\xECmu\x9E",
      "nim\x9E",    "n\xEDm\x9E", "nimi\x9E",  "je\x9E",      "ni\x9E"};
  return (word.size() > 4 && word.substr(0, 4) == "kter") || IsOneOf(word, kJenz);
}

// Whether the noun before the comma that opens the clause names a person:
// "whom" then, else "which".
bool RelativeNamesPerson(const CPhraseArray& phrases, int preposition) {
  const int comma = PreviousWithText(phrases, preposition);
  if (comma < 0 || TrimBoth(phrases.GetAt(comma).codes[0]) != ",") return false;
  const int noun = PreviousWithText(phrases, comma);
  if (noun < 0 || !HasVariants(phrases, noun)) return false;
  const CPhrase& phrase = phrases.GetAt(noun);
  // Every noun reading of a masculine animate ("uživatel"; "cíle" is
  // read as one too).
  return IsPersonNounText(Text(phrase)) ||
         (AnyReading(phrase, [](uint32_t v) { return (v & feature::kNoun) != 0; }) &&
          AllReadings(phrase,
                      [](uint32_t v) { return !(v & feature::kNoun) || (v & feature::kMasculineAnimate); }));
}

// Whether a noun follows the relative: "který" is its determiner then
// ("pro který typ": for which type).
bool RelativeBeforeNoun(const CPhraseArray& phrases, int relative) {
  const int next = NextWithText(phrases, relative);
  return next >= 0 && HasVariants(phrases, next) &&
         IsRelativeDeterminerOf(phrases.GetAt(relative), phrases.GetAt(next));
}

}  // namespace

bool IsRelativeDeterminerOf(const CPhrase& relative, const CPhrase& noun) {
  if (AnyReading(noun, IsVerbReading)) return false;
  // The same case and number: "kterém" (the locative) before "program"
  // (a nominative) opens a clause whose subject that is.
  uint32_t forms = 0;
  for (int k = 0; k < relative.features.GetCount(); ++k)
    forms |= relative.features.GetAt(k) & (feature::kCaseMask | feature::kNumberMask);
  return AnyReading(noun, [forms](uint32_t v) {
    return (v & feature::kNoun) != 0 && (v & forms & feature::kCaseMask) != 0 &&
           ((v & feature::kNumberMask) == 0 || (v & forms & feature::kNumberMask) != 0);
  });
}

int TranslatePrepositionRelatives(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!HasVariants(phrases, i)) continue;
    CPhrase& phrase = phrases.GetAt(i);
    const std::string& written = phrase.codes[0];
    // The dictionary may hold the pair as one phrase ("na kterém").
    const size_t writtenBlank = written.find(' ');
    if (writtenBlank != std::string::npos ? !MayBeRelative(std::string_view(written).substr(writtenBlank + 1))
                                          : written.size() > 5 || i + 1 >= phrases.GetSize())
      continue;
    const int relativeAt = NextWithText(phrases, i);
    if (writtenBlank == std::string::npos &&
        (relativeAt < 0 || !MayBeRelative(phrases.GetAt(relativeAt).codes[0])))
      continue;
    const std::string word = Lower(TrimBoth(written));
    const size_t blank = word.find(' ');
    if (blank != std::string::npos) {
      const std::string_view english = RelativePrepositionEnglish(std::string_view(word).substr(0, blank));
      if (english.empty() || !IsRelativeAfterPreposition(std::string_view(word).substr(blank + 1))) continue;
      const char* pronoun = RelativeBeforeNoun(phrases, i)    ? "which"
                            : RelativeNamesPerson(phrases, i) ? "whom"
                                                              : "which";
      const std::string text = std::string(english) + " " + pronoun;
      if (Lower(TrimBoth(Text(phrase))) == text) continue;
      SetText(phrase, text);
      changed = 1;
      continue;
    }
    const std::string_view english = RelativePrepositionEnglish(word);
    const int relative = NextWithText(phrases, i);
    if (english.empty() || relative < 0 || !HasVariants(phrases, relative) ||
        !IsRelativeAfterPreposition(Lower(TrimBoth(phrases.GetAt(relative).codes[0]))))
      continue;
    const char* pronoun = RelativeBeforeNoun(phrases, relative) ? "which"
                          : RelativeNamesPerson(phrases, i)     ? "whom"
                                                                : "which";
    if (Lower(TrimBoth(Text(phrase))) == english && Lower(TrimBoth(Text(phrases.GetAt(relative)))) == pronoun)
      continue;
    SetText(phrase, std::string(english));
    SetText(phrases.GetAt(relative), pronoun);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
