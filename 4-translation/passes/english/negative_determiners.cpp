// "no" before a noun is the determiner "žádný", not the answer "ne"; the
// synthesis then negates the clause's verb ("No packages require it" ->
// "Žádné balíky ho nevyžadují").
#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Words after "no" that make another phrase of it ("no longer", "no one",
// "no matter how").
constexpr std::array<std::string_view, 7> kOtherPhrases = {"doubt", "less", "longer", "matter",
                                                           "more",  "one",  "sooner"};

bool StartsOtherPhrase(const std::string& word) {
  for (std::string_view other : kOtherPhrases) {
    if (word == other) return true;
  }
  return false;
}

// The index of the variant of phrase i that is a form of "žádný" (Slovak
// "žiadny"); -1 when there is none.
int NegativeDeterminerVariant(const CPhrase& phrase) {
  const char* const stem = g_bSlovakTarget ? "\x9Eiadn"
                                           : "\x9E\xE1"
                                             "dn";
  for (int j = 0; j < phrase.GetVariantCount(); ++j) {
    if (english::StartsWith(english::TrimBoth(phrase.ReadVariant(j).text), stem)) return j;
  }
  return -1;
}

unsigned char FirstByteOf(const std::string& code) {
  return code.empty() ? 0 : static_cast<unsigned char>(code[0]);
}

}  // namespace

int ChooseNegativeDeterminers(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    // A unit of "no" the dictionary gives with "bez" ("no problems": "bez
    // problémů") leaves a "with" before it nothing to say.
    if (i > 0 && english::Word(phrase).starts_with("no ") && english::HasVariants(phrases, i) &&
        english::Word(phrases.GetAt(i - 1)) == "with" && english::HasVariants(phrases, i - 1) &&
        english::StartsWith(english::TrimBoth(phrase.ReadVariant(0).text), "bez ")) {
      english::Variant with = phrases.GetAt(i - 1).ReadVariant(0);
      if (english::TrimBoth(with.text).empty()) continue;
      with.text = " ";
      english::WriteBack(phrases, i - 1, with, false);
      changed = 1;
      continue;
    }
    if (english::Word(phrase) != "no" || !english::HasVariants(phrases, i + 1)) continue;
    const std::string before = i > 0 ? english::Word(phrases.GetAt(i - 1)) : std::string();
    if (before == "without") continue;
    const CPhrase& next = phrases.GetAt(i + 1);
    // A noun or an adjective before one follows the determiner; opening a
    // message, also a word whose sense has no class ("No footnotes here").
    const std::string nextClasses = english::TrimBoth(next.ReadVariant(0).classes);
    const bool unclassedWordFirst =
        i == 0 && nextClasses.empty() && IsLowerLetter(FirstByteOf(next.codes[0]), 0);
    if ((nextClasses.find_first_of("AB") == std::string::npos && !unclassedWordFirst) ||
        StartsOtherPhrase(english::Word(next))) {
      continue;
    }
    // "with no X" is "bez X" ("comes with no warranty": "je bez záruky").
    if (before == "with" && english::HasVariants(phrases, i - 1)) {
      english::Variant without = phrases.GetAt(i - 1).ReadVariant(0);
      if (english::TrimBoth(without.text) == "bez") continue;
      without.text = "bez (2.p.)";
      english::WriteBack(phrases, i - 1, without, false);
      english::Variant none = phrase.ReadVariant(0);
      none.text = " ";
      english::WriteBack(phrases, i, none, false);
      changed = 1;
      continue;
    }
    const int j = NegativeDeterminerVariant(phrase);
    if (j <= 0) continue;
    if (phrases.owner != nullptr) ChoosePhraseVariant(phrases.owner, j + 1, i);
    english::WriteBack(phrases, i, phrase.ReadVariant(j));
    changed = 1;
  }
  return changed;
}
