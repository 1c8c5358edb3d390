#include "4-translation/passes/german/german_relatives.h"

#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_item.h"

namespace {

constexpr char kGermanRelativesPluralMark = '\xF8';  // "ř"

enum Case { kNominative, kGenitive, kDative, kAccusative };

// "který" by case (rows) and by gender in the singular, then the plural's
// genders (CP1250).
constexpr const char* kKtery[4][8] = {
    {"kter\xFD", "kter\xFD", "kter\xE1", "kter\xE9", "kte\xF8\xED", "kter\xE9", "kter\xE9", "kter\xE1"},
    {"kter\xE9ho", "kter\xE9ho", "kter\xE9", "kter\xE9ho", "kter\xFD" "ch", "kter\xFD" "ch", "kter\xFD" "ch", "kter\xFD" "ch"},
    {"kter\xE9mu", "kter\xE9mu", "kter\xE9", "kter\xE9mu", "kter\xFDm", "kter\xFDm", "kter\xFDm", "kter\xFDm"},
    {"kter\xE9ho", "kter\xFD", "kterou", "kter\xE9", "kter\xE9", "kter\xE9", "kter\xE9", "kter\xE1"},
};

// The noun right before the comma, as the dictionary translates it: its
// first Czech word, and whether it stands in the plural.
bool Antecedent(const CPhrase& noun, std::string& head, bool& plural) {
  const std::string& code = noun.codes[0];
  if (code.empty() || !IsUpperLetter(static_cast<unsigned char>(code[0]), 0) || noun.GetVariantCount() == 0 ||
      noun.features.HasBits(german::kNounBit) == 0)
    return false;
  const CTextItem& item = noun.items.GetAt(1);
  if (item.record <= 0) return false;
  const std::string text = ShownItemText(item.text);
  head = CzechHeadNoun(text);
  plural = item.sourceText.find(kGermanRelativesPluralMark) != std::string::npos;
  return !head.empty();
}

// Whether the clause from `from` up to its punctuation ends in a verb and
// holds a subject of its own (a personal pronoun, or a noun after an
// article in the nominative).
bool VerbLastClause(const CPhraseArray& phrases, int from, bool& ownSubject) {
  static const char* const kSubjects[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir", nullptr};
  ownSubject = false;
  int end = from;
  while (end < phrases.GetSize() && !german::IsClauseMark(phrases.GetAt(end).codes[0])) ++end;
  if (end == from) return false;
  for (int k = from; k < end; ++k) {
    const std::string code = german::LowerCode(phrases.GetAt(k));
    if (IsInSortedList(code, kSubjects) != 0 || (code == "der" && k + 1 < end)) ownSubject = true;
  }
  return phrases.GetAt(end - 1).features.HasBits(german::kVerbBit) != 0;
}

}  // namespace

void GiveRelativePronounsTheirForm(CPhraseArray& phrases) {
  for (int i = 2; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& pronoun = phrases.GetAt(i);
    if (phrases.GetAt(i - 1).codes[0] != "," || pronoun.fixed != 0) continue;
    const std::string code = german::LowerCode(pronoun);
    if (code != "der" && code != "die" && code != "das" && code != "den" && code != "dem" && code != "denen")
      continue;
    // An article opens a noun ("..., die Datei ist neu"): the pronoun stands
    // alone before the rest of its clause.
    const CPhrase& next = phrases.GetAt(i + 1);
    if (!next.codes[0].empty() && IsUpperLetter(static_cast<unsigned char>(next.codes[0][0]), 0) &&
        next.features.HasBits(german::kNounBit) != 0 && german::LowerCode(next) != "sie")
      continue;
    bool ownSubject = false;
    if (!VerbLastClause(phrases, i + 1, ownSubject)) continue;
    std::string head;
    bool plural = false;
    CzechGender gender = CzechGender::kInanimate;
    if (!Antecedent(phrases.GetAt(i - 2), head, plural) || !CzechNounGender(head, gender)) continue;
    Case wanted = kNominative;
    if (code == "den") {
      wanted = kAccusative;
    } else if (code == "dem" || code == "denen") {
      wanted = kDative;
    } else if (code != "der" && ownSubject) {
      wanted = kAccusative;  // "die"/"das" beside another subject is its object
    }
    const char* form = kKtery[wanted][(plural ? 4 : 0) + static_cast<int>(gender)];
    pronoun.AddVariant(form, 21000, 0, " ", " ");
    pronoun.MakeVariantFirst(pronoun.items.GetSize() - 1);
    pronoun.ClearMarks();
    pronoun.fixed = 1;
  }
}
