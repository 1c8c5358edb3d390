#include <string>

#include "2-foundation/feature_set.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr uint32_t kFiniteVerb = feature::kFinite | feature::kVerb;
constexpr uint32_t kPerson1 = feature::kCase1;
constexpr uint32_t kPerson2 = feature::kCase1 << 1;
constexpr uint32_t kPerson3 = feature::kCase1 << 2;

// A subject pronoun and the person and number bits of the verb forms that
// agree with it; "sie" takes the third singular and the plural.
struct SubjectPronoun {
  const char* word;
  uint32_t agreement[2];
};
const SubjectPronoun kSubjectPronouns[] = {
    {"ich", {kPerson1 | feature::kSingular, 0}},
    {"du", {kPerson2 | feature::kSingular, 0}},
    {"er", {kPerson3 | feature::kSingular, 0}},
    {"es", {kPerson3 | feature::kSingular, 0}},
    {"sie", {kPerson3 | feature::kSingular, kPerson3 | feature::kPlural}},
    {"wir", {kPerson1 | feature::kPlural, 0}},
    {"ihr", {kPerson2 | feature::kPlural, 0}},
};

const SubjectPronoun* FindSubjectPronoun(const std::string& word) {
  for (const SubjectPronoun& pronoun : kSubjectPronouns)
    if (word == pronoun.word) return &pronoun;
  return nullptr;
}

bool AgreesWith(const CFeatureSet& forms, const SubjectPronoun& pronoun) {
  constexpr uint32_t kMask = kFiniteVerb | feature::kPersonMask | feature::kNumberMask;
  for (int n = 0; n < forms.GetCount(); ++n) {
    const uint32_t value = forms.GetAt(n) & kMask;
    for (uint32_t agreement : pronoun.agreement)
      if (agreement != 0 && value == (kFiniteVerb | agreement)) return true;
  }
  return false;
}

}  // namespace

// "Ich weiß", "er weiß": the dictionary's headword "weiß" is the adjective,
// but a finite form agreeing with the pronoun in front of it is the verb.
// Only a pronoun that opens its clause counts, so an object pronoun
// ("macht es leer") is no subject.
void ApplyGermanVerbAfterPronoun(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (state.services == nullptr || IsReverseDirection() || i == 0) return;
  CPhrase& phrase = phrases.GetAt(i);
  // A capitalised word inside the sentence is a noun ("die Weiß").
  if (phrase.GetVariantCount() == 0 || (i > 1 && word_rules::BeginsUpper(phrase.codes[0], 0))) return;
  const CPhrase& before = phrases.GetAt(i - 1);
  const SubjectPronoun* pronoun = FindSubjectPronoun(word_rules::Lowered(before.codes[0]));
  if (pronoun == nullptr || !AgreesWith(phrase.features, *pronoun)) return;
  if (i >= 2) {
    const CPhrase& opener = phrases.GetAt(i - 2);
    if (opener.IsPunctuation() == 0 && opener.features.HasBits(feature::kConjunction) == 0) return;
  }
  UseLemmaVerbSenses(state.services, phrase);
}

namespace {

// Words that open the object of a command ("Speichere die Datei", "Lösche
// alle Dateien"); a genitive article ("Ende der Datei") leaves a noun.
const char* const kImperativeObjectOpeners[] = {
    "alle",  "das",  "dein",  "deine",  "deinen", "den", "die", "diese", "diesen", "dieses",
    "dir",   "ein",  "eine",  "einen",  "es",     "ihm", "ihn", "ihnen", "jede",   "jeden",
    "jedes", "kein", "keine", "keinen", "mich",   "mir", "uns", nullptr};

bool HasSingularPresentOf(const CFeatureSet& forms, uint32_t person) {
  constexpr uint32_t kMask = kFiniteVerb | feature::kPersonMask | feature::kNumberMask;
  for (int n = 0; n < forms.GetCount(); ++n)
    if ((forms.GetAt(n) & kMask) == (kFiniteVerb | person | feature::kSingular)) return true;
  return false;
}

// A command form: spelled as the first person singular ("Speichere"), or
// a form of "du" without its ending, as a verb that turns e into i has it
// ("Gib", "Lies", "Nimm").
bool IsDuCommandForm(const std::string& word, const CFeatureSet& forms) {
  if (word.back() == 'e') return HasSingularPresentOf(forms, kPerson1);
  return !word.ends_with("st") && !word.ends_with("t") && HasSingularPresentOf(forms, kPerson2) &&
         !HasSingularPresentOf(forms, kPerson3);
}

// Pronouns that are datives alone, and the Czech clitic each becomes
// after a command ("Gib mir": "Dej mi"); as they stand they would read as
// the command's subject.
struct DativeAfterCommand {
  const char* german;
  const char* czech;
};
const DativeAfterCommand kDativesAfterCommand[] = {
    {"mir", "mi"}, {"dir", "ti"}, {"ihm", "mu"}, {"ihnen", "jim"}};

void SettleDativeAfterCommand(CPhrase& pronoun) {
  const std::string word = word_rules::Lowered(pronoun.codes[0]);
  for (const DativeAfterCommand& dative : kDativesAfterCommand)
    if (word == dative.german) pronoun.SettleOn(dative.czech, 21000, " ");
}

}  // namespace

// "Speichere die Datei", "Bitte öffne das Fenster", "Gib mir": a
// clause-opening command form with the object of a command after it is the
// imperative of "du"; the dictionary may read it as a noun ("Speicher").
// It takes its verb's senses and the Czech imperative of the second person
// singular ("Ulož soubor").
void ApplyGermanDuImperative(WordRuleState& state) {
  constexpr uint32_t kImperative = 0x1000000;
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (state.services == nullptr || IsReverseDirection() || i + 1 >= phrases.GetSize()) return;
  const bool opens = i == 0 || (i == 1 && word_rules::Lowered(phrases.GetAt(0).codes[0]) == "bitte");
  CPhrase& phrase = phrases.GetAt(i);
  const std::string& word = phrase.codes[0];
  // "Bitte" opens a request; it is no command of "bitten".
  if (!opens || word.size() < 3 || phrase.GetVariantCount() == 0 || word_rules::Lowered(word) == "bitte" ||
      !IsDuCommandForm(word, phrase.features)) {
    return;
  }
  const std::string next = word_rules::Lowered(phrases.GetAt(i + 1).codes[0]);
  if (FindInList(next, kImperativeObjectOpeners) < 0) return;
  const CPhrase& last = phrases.GetAt(phrases.GetSize() - 1);
  if (last.codes[0] == "?") return;
  SettleDativeAfterCommand(phrases.GetAt(i + 1));
  UseLemmaVerbSenses(state.services, phrase);
  phrase.targetFeatures.RemoveAll();
  phrase.targetFeatures.Add(kImperative | kPerson2 | feature::kSingular | feature::kVerb);
}
