#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

// Czech names a format, protocol or standard in capitals after the noun it
// qualifies ("obrázek TIFF", "knihovna PCRE", "klíè GPG"); English puts the
// name before the noun: the TIFF image, the PCRE library, a GPG key.
namespace reverse_clause {

using english::EndsWith;
using english::HasVariants;
using english::StartsWith;
using english::TrimBoth;
using english::Word;

bool IsCapitalsName(std::string_view word) {
  if (word.size() < 2 || word.size() > 8) return false;
  int capitals = 0;
  for (const char c : word) {
    if (c >= 'A' && c <= 'Z') {
      ++capitals;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return capitals >= 2 && word[0] >= 'A' && word[0] <= 'Z';
}

std::string NounHeadWord(const std::string& text) {
  const std::string first = FirstWordOf(text);
  if (!IsCapitalsName(first)) return first;
  const std::string rest = TrimBoth(TrimBoth(text).substr(first.size()));
  const std::string second = FirstWordOf(rest);
  return !second.empty() && IsLowerLetter(static_cast<unsigned char>(second[0]), 0) ? second : first;
}

namespace {

// A capitals word the Czech lexicon does not know, left as written.
bool CapitalNameAt(const CPhraseArray& phrases, int i) {
  const CPhrase& phrase = phrases.GetAt(i);
  if (!HasVariants(phrases, i) || phrase.codes.empty() || phrase.features.GetCount() != 0) return false;
  const std::string code = TrimBoth(phrase.codes[0]);
  return IsCapitalsName(code) && TrimBoth(Text(phrase)) == code;
}

// Only noun readings: no verb, pronoun, numeral or preposition among them.
bool CapitalNameOnlyNoun(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) { return (v & feature::kNoun) != 0; }) &&
         !AnyReading(phrase, [](uint32_t v) {
           return (v & (feature::kVerb | feature::kPronoun | feature::kNumeral | feature::kPreposition)) != 0;
         });
}

// A noun the name can qualify, with an English sense in lower case.
bool CapitalNameNounAt(const CPhraseArray& phrases, int i) {
  const CPhrase& phrase = phrases.GetAt(i);
  if (!HasVariants(phrases, i) || SenseClass(phrase, 'B')) return false;
  if (!CapitalNameOnlyNoun(phrase)) return false;
  const std::string text = TrimBoth(Text(phrase));
  if (text.empty()) return false;
  // A noun form read as a preposition ("pomocí": using, "bìhem": during).
  const std::string w = Lower(Word(phrase));
  if (EndsWith(LastWordOf(text), "ing") && !EndsWith(w, "n\xED") && !EndsWith(w, "t\xED")) return false;
  // The sentence's first word has its capital from the Czech.
  const std::string first = FirstWordOf(text);
  return IsLowerLetter(static_cast<unsigned char>(text[0]), 0) ||
         (PreviousWithText(phrases, i) < 0 && !AnalyseEnglish(Lower(first)).empty());
}

// A verbal noun after "pøi", "pro" or "k" reads as a verb's -ing form, which
// takes the name after it as its object ("pøi ètení XML": while reading XML).
bool CapitalNameGerundAt(const CPhraseArray& phrases, int i) {
  const std::string w = Lower(Word(phrases.GetAt(i)));
  if (!EndsWith(w, "n\xED") && !EndsWith(w, "t\xED")) return false;
  const int before = PreviousWithText(phrases, i);
  if (before < 0) return false;
  const std::string p = Lower(Word(phrases.GetAt(before)));
  return p == "p\xF8i" || p == "pro" || p == "k" || p == "ke";
}

}  // namespace

int PutCapitalNamesBeforeNouns(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    const int name = i + 1;
    if (!CapitalNameAt(phrases, name) || !CapitalNameNounAt(phrases, i) || CapitalNameGerundAt(phrases, i))
      continue;
    // A genitive after its head noun makes a compound with the name before
    // both ("obsluha signálu SIGUSR1": the SIGUSR1 signal handler), which
    // the articles' rule builds; a verbal noun's genitive is its object
    // ("uložení obrázku TIFF": saving the TIFF image). After words the
    // dictionary lacks the noun is English already ("mailing list FAQ").
    if (i > 0 && HasVariants(phrases, i - 1)) {
      const CPhrase& before = phrases.GetAt(i - 1);
      const std::string head = Lower(Word(before));
      const bool genitive = CapitalNameOnlyNoun(before) && !EndsWith(head, "n\xED") &&
                            !EndsWith(head, "t\xED") &&
                            AnyReading(phrases.GetAt(i), [](uint32_t v) { return HasCase(v, 2); });
      if (genitive || (before.untranslated != 0 && before.features.GetCount() == 0 && !IsMark(before)))
        continue;
    }
    // What follows the name may belong to it: a joined part ("UTF-8"), a
    // number ("ISO 8601"), another name ("GNU tar", "DNS over TLS").
    const int after = name + 1;
    if (after < phrases.GetSize()) {
      const CPhrase& next = phrases.GetAt(after);
      const std::string code = next.codes.empty() ? std::string() : TrimBoth(next.codes[0]);
      const bool joined = next.spaceBefore.empty() && !code.empty() &&
                          std::string_view(".,;:!?)\"'\x94").find(code[0]) == std::string_view::npos;
      const bool number = !code.empty() && code[0] >= '0' && code[0] <= '9';
      if (joined || number || (!IsMark(next) && next.untranslated != 0)) continue;
    }
    CPhrase& noun = phrases.GetAt(i);
    std::string text = TrimBoth(Text(noun));
    if (IsUpperLetter(static_cast<unsigned char>(text[0]), 0))
      text = Lower(FirstWordOf(text)) + text.substr(FirstWordOf(text).size());
    const std::string first = FirstWordOf(text);
    const std::string article = first == "the" || first == "a" || first == "an" ? first + " " : std::string();
    const std::string written = TrimBoth(phrases.GetAt(name).codes[0]);
    SetText(noun, article + written + " " + text.substr(article.size()));
    // An untranslated word shows its target text: both go blank.
    english::WriteBack(phrases, name, english::Variant{"", 20000, 0, " ", " "}, false);
    phrases.GetAt(name).spaceBefore.clear();
    changed = 1;
    ++i;
  }
  return changed;
}

}  // namespace reverse_clause
