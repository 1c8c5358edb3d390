#include "4-translation/passes/german/german_predicates.h"

#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_item.h"

namespace {

// The first Czech word of a phrase's first variant when that comes from the
// dictionary; empty otherwise.
std::string DictionaryHead(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return {};
  const CTextItem& item = phrase.items.GetAt(1);
  if (item.record <= 0) return {};
  const std::string text = ShownItemText(item.text);
  return text.substr(0, text.find(' '));
}

// The noun of a phrase's first variant from the dictionary, over adjectives
// before it ("návratová hodnota": "hodnota"); empty otherwise.
std::string DictionaryNoun(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return {};
  const CTextItem& item = phrase.items.GetAt(1);
  if (item.record <= 0) return {};
  return CzechHeadNoun(ShownItemText(item.text));
}

// A noun by the lexicon, or a compound the lexicon lacks that its parts
// made a noun of ("Systemeinstellung": "systémové nastavení").
bool IsNounPhrase(const CPhrase& phrase) {
  if (phrase.features.HasBits(german::kNounBit) != 0) return true;
  const CTextItem* first = phrase.VariantAt(0);
  return phrase.features.GetCount() == 0 && first != nullptr && first->classes.starts_with('A');
}

// The subject noun of the clause before the verb at v: the first noun
// written with a capital; none where a pronoun is the subject.
int SubjectBefore(const CPhraseArray& phrases, int v) {
  static const char* const kPronouns[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir", nullptr};
  int start = v;
  while (start > 0 && !german::IsClauseMark(phrases.GetAt(start - 1).codes[0])) --start;
  int subject = -1;
  for (int k = start; k < v; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (IsInSortedList(german::LowerCode(phrase), kPronouns) != 0) return -1;
    const std::string& code = phrase.codes[0];
    if (subject < 0 && !code.empty() && IsUpperLetter(static_cast<unsigned char>(code[0]), 0) &&
        IsNounPhrase(phrase) && !DictionaryHead(phrase).empty())
      subject = k;
  }
  return subject;
}

// The hard adjective "neplatný" in the nominative of the gender and number;
// empty for the animate plural (its stem changes: "noví", "velcí") and for
// any other word.
std::string HardAdjectiveForm(const std::string& adjective, CzechGender gender, bool plural) {
  if (adjective.size() < 3 || adjective.back() != '\xFD' || adjective.find(' ') != std::string::npos) return {};
  const std::string stem = adjective.substr(0, adjective.size() - 1);
  switch (gender) {
    case CzechGender::kAnimate: return plural ? std::string() : adjective;
    case CzechGender::kInanimate: return plural ? stem + "\xE9" : adjective;
    case CzechGender::kFeminine: return stem + (plural ? "\xE9" : "\xE1");
    case CzechGender::kNeuter: return stem + (plural ? "\xE1" : "\xE9");
  }
  return {};
}

// A preposition by its features, or by its sense, which names the case it
// governs ("für": "pro (4.p.)").
bool IsPredicatePreposition(const CPhrase& phrase) {
  if (phrase.features.HasBits(0x40) != 0 && phrase.features.HasBits(german::kNounBit) == 0) return true;
  const CTextItem* sense = phrase.VariantAt(0);
  return sense != nullptr && sense->classes.size() == 1 && sense->classes[0] >= '1' &&
         sense->classes[0] <= '7';
}

// "das", "es" or "dies" alone before the verb at v: the Czech subject "to",
// with which the predicate at `at` is neuter ("Das ist möglich": "To je
// možné"). A noun between them is the subject "es" held the place of ("Es
// ist kein Codec verfügbar").
bool NeuterPronounOpens(const CPhraseArray& phrases, int v, int at) {
  if (v < 1 || (v > 1 && !german::IsClauseMark(phrases.GetAt(v - 2).codes[0]))) return false;
  for (int k = v + 1; k < at; ++k)
    if (german::StartsCapitalised(phrases.GetAt(k))) return false;
  const std::string word = german::LowerCode(phrases.GetAt(v - 1));
  return word == "das" || word == "es" || word == "dies";
}

}  // namespace

void AgreePredicateAdjectives(CPhraseArray& phrases) {
  for (int v = 1; v + 2 < phrases.GetSize(); ++v) {
    const CPhrase& verb = phrases.GetAt(v);
    const std::string code = german::LowerCode(verb);
    if ((code != "ist" && code != "sind" && code != "war" && code != "waren") ||
        verb.features.HasBits(german::kVerbBit) == 0)
      continue;
    int end = v + 1;
    while (end < phrases.GetSize() && !german::IsClauseMark(phrases.GetAt(end).codes[0])) ++end;
    auto isAdjective = [&phrases](int k) {
      const CPhrase& phrase = phrases.GetAt(k);
      return phrase.fixed == 0 && phrase.GetVariantCount() > 0 &&
             phrase.items.GetAt(1).classes.starts_with('B');
    };
    // The adjective ends the clause, or a prepositional phrase follows it
    // ("ist notwendig für die Sicherheit"), which it must not agree with.
    int at = end - 1;
    for (int k = v + 1; k + 1 < end && !isAdjective(at); ++k)
      if (isAdjective(k) && IsPredicatePreposition(phrases.GetAt(k + 1))) at = k;
    if (at <= v || !isAdjective(at)) continue;
    CPhrase& adjective = phrases.GetAt(at);
    const int subject = SubjectBefore(phrases, v);
    CzechGender gender = CzechGender::kNeuter;
    if (subject < 0 ? !NeuterPronounOpens(phrases, v, at)
                    : !CzechNounGender(DictionaryNoun(phrases.GetAt(subject)), gender))
      continue;
    const std::string form =
        HardAdjectiveForm(DictionaryHead(adjective), gender, code == "sind" || code == "waren");
    if (form.empty()) continue;
    adjective.AddVariant(form, 21000, 0, " ", " ");
    adjective.MakeVariantFirst(adjective.items.GetSize() - 1);
    adjective.ClearMarks();
    adjective.fixed = 1;
  }
}
