#include "4-translation/passes/german/german_purpose.h"

#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr uint32_t kGermanPurposeMarkBit = 0x100;
constexpr uint32_t kThirdPerson = 0x20000;
constexpr uint32_t kGermanPurposeModalInfinitive = 0x800010;
constexpr int kGermanPurposePassScore = 21000;

// A clause mark or a quotation mark: the purpose clause ends before it.
bool EndsPurposeClause(const std::string& code) { return german::IsClauseMark(code) || code == "\""; }

bool HasInfinitiveReading(const CFeatureSet& set) {
  for (int n = 0; n < set.GetCount(); ++n)
    if ((set.GetAt(n) & german::kVerbBit) != 0 && (set.GetAt(n) & feature::kInfinitive) != 0) return true;
  return false;
}

// "aby" joined with the conditional's person: "abych", "abys", "aby",
// "abychom", "abyste" (CP1250, Czech and Slovak alike but for the forms
// Slovak writes apart).
const char* AbyFor(uint32_t person, uint32_t number, bool slovak) {
  const bool plural = number == feature::kPlural;
  if (person == 0x8000) return plural ? (slovak ? "aby sme" : "abychom") : (slovak ? "aby som" : "abych");
  if (person == 0x10000) return plural ? (slovak ? "aby ste" : "abyste") : (slovak ? "aby si" : "abys");
  return "aby";
}

// The person and number a subject pronoun gives its verb: as the pronoun
// passes translated it ("Sie" -> "vy" or "ona"), else by the German word.
uint32_t PronounPerson(const CPhrase& pronoun) {
  static const struct {
    const char* word;
    uint32_t value;
  } kPersons[] = {
      {"j\xE1", 0x8000 | feature::kSingular},  {"ty", 0x10000 | feature::kSingular},
      {"on", kThirdPerson | feature::kSingular}, {"ona", kThirdPerson | feature::kSingular},
      {"ono", kThirdPerson | feature::kSingular}, {"my", 0x8000 | feature::kPlural},
      {"vy", 0x10000 | feature::kPlural},       {"oni", kThirdPerson | feature::kPlural},
      {"ony", kThirdPerson | feature::kPlural},  {"ich", 0x8000 | feature::kSingular},
      {"du", 0x10000 | feature::kSingular},     {"er", kThirdPerson | feature::kSingular},
      {"es", kThirdPerson | feature::kSingular}, {"man", kThirdPerson | feature::kSingular},
      {"wir", 0x8000 | feature::kPlural},       {"ihr", 0x10000 | feature::kPlural},
  };
  auto lookUp = [](const std::string& word) -> uint32_t {
    for (const auto& entry : kPersons)
      if (word == entry.word) return entry.value;
    return 0;
  };
  // The pronoun passes add their form as a variant of their own score
  // beside the dictionary's.
  for (int n = 0; n < pronoun.GetVariantCount(); ++n) {
    std::string text, marks, classes;
    int score = 0;
    int record = 0;
    pronoun.GetVariant(n, text, score, record, marks, classes);
    if (score != kGermanPurposePassScore) continue;
    MakeLowerCase(text);
    if (const uint32_t value = lookUp(text); value != 0) return value;
  }
  return lookUp(german::LowerCode(pronoun));
}

// The person and number of the main clause's verb, outside [from, to): the
// form the earlier passes settled on it, else its subject pronoun's. 0 when
// there is none (a command in the infinitive, an impersonal clause).
uint32_t MainClausePerson(CPhraseArray& phrases, int from, int to) {
  static const char* const kSubjects[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir", nullptr};
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (i >= from && i < to) continue;
    const CPhrase& verb = phrases.GetAt(i);
    const CFeatureSet& forms = verb.targetFeatures;
    for (int n = 0; n < forms.GetCount(); ++n) {
      const uint32_t value = forms.GetAt(n);
      if ((value & german::kVerbBit) == 0 || (value & kGermanPurposeModalInfinitive) == kGermanPurposeModalInfinitive) continue;
      if ((value & feature::kPersonMask) != 0 && (value & feature::kNumberMask) != 0)
        return value & (feature::kPersonMask | feature::kNumberMask);
    }
    if (verb.features.HasBits(german::kVerbBit) == 0) continue;
    for (int k : {i - 1, i + 1}) {
      if (k < 0 || k >= phrases.GetSize() || (k >= from && k < to)) continue;
      if (IsInSortedList(german::LowerCode(phrases.GetAt(k)), kSubjects) == 0) continue;
      if (const uint32_t value = PronounPerson(phrases.GetAt(k)); value != 0) return value;
    }
  }
  return 0;
}


// A noun phrase's German number and the Czech gender of its chosen word.
bool IsPluralNoun(const CPhrase& noun) { return noun.features.GetNumber(german::kNounBit) == feature::kPlural; }

bool IsCzechFeminine(CPhrase& noun) {
  if (noun.GetVariantCount() == 0) return false;
  CzechGender gender = CzechGender::kInanimate;
  return CzechNounGender(noun.GetVariantText(0), gender) && gender == CzechGender::kFeminine;
}

// The Czech object form of a third person pronoun in a clause without a
// subject of its own ("um es zu speichern", "sie zu öffnen"): "es" is "to",
// "ihn" "ho", "ihm" "mu", "ihnen" "jim"; "sie" is "je" for a plural or
// "ji"/"ho" by the Czech gender of the nearest noun before the clause.
// Null for any other word.
const char* ObjectPronoun(CPhraseArray& phrases, int pronoun, int clauseStart) {
  const std::string word = german::LowerCode(phrases.GetAt(pronoun));
  if (word == "es") return "to";
  if (word == "ihn") return "ho";
  if (word == "ihm") return "mu";
  if (word == "ihnen") return "jim";
  if (word != "sie") return nullptr;
  for (int j = clauseStart - 1; j >= 0; --j) {
    CPhrase& noun = phrases.GetAt(j);
    if (noun.features.HasBits(german::kNounBit) == 0 || noun.features.HasBits(german::kVerbBit) != 0) continue;
    if (IsPluralNoun(noun)) return "je";
    return IsCzechFeminine(noun) ? "ji" : "ho";
  }
  return "je";
}

// Gives the object pronouns of (from, to) their Czech form and moves them
// to `place`, where Czech puts a short object pronoun. The number of
// pronouns moved.
int PlaceObjectPronouns(CPhraseArray& phrases, int from, int to, int place) {
  int moved = 0;
  for (int i = from; i < to; ++i) {
    const char* object = ObjectPronoun(phrases, i, from);
    if (object == nullptr) continue;
    CPhrase& pronoun = phrases.GetAt(i);
    pronoun.SettleOn(object, kGermanPurposePassScore, " ");
    pronoun.ClearMarks();
    pronoun.features.RemoveAll();
    pronoun.features.Add(feature::kPronoun);
    pronoun.extra = 1;
    if (i != place) phrases.MovePhrase(i, i < place ? place - 1 : place);
    ++moved;
  }
  return moved;
}

// A word of the clause that makes it no bare infinitive clause: a finite
// verb (a verb written small, not the clause's infinitive), a subject
// pronoun or a conjunction that opens a clause of its own.
bool HasOwnVerbOrSubject(CPhraseArray& phrases, int from, int to) {
  static const char* const kOpeners[] = {"als",   "bevor", "da",   "dass", "da\xDF",
                                         "falls", "ich",   "nachdem", "ob",   "obwohl", "ohne", "statt",
                                         "um",    "weil",  "wenn", "wir",  nullptr};
  for (int i = from; i < to; ++i) {
    const CPhrase& word = phrases.GetAt(i);
    if (IsInSortedList(german::LowerCode(word), kOpeners) != 0) return true;
    if (word.features.HasBits(german::kVerbBit) != 0 && word.features.HasBits(german::kNounBit) == 0 &&
        !word.codes[0].empty() && IsLowerLetter(static_cast<unsigned char>(word.codes[0][0]), 0)) {
      return true;
    }
  }
  return false;
}
}  // namespace

void SayGermanPurposeClauses(CPhraseArray& phrases) {
  for (int u = 0; u + 3 < phrases.GetSize(); ++u) {
    CPhrase& um = phrases.GetAt(u);
    if (german::LowerCode(um) != "um" || um.fixed != 0) continue;
    // The clause runs to its punctuation and ends in "zu" and the infinitive.
    int end = u + 1;
    while (end < phrases.GetSize() && !EndsPurposeClause(phrases.GetAt(end).codes[0])) ++end;
    const int verb = end - 1;
    const int zu = verb - 1;
    if (zu <= u || german::LowerCode(phrases.GetAt(zu)) != "zu") continue;
    CPhrase& infinitive = phrases.GetAt(verb);
    if (infinitive.extra != 0 || infinitive.fixed != 0 || !HasInfinitiveReading(infinitive.features)) continue;
    // "um" before a noun with "zu" later is a preposition ("um 5 Uhr zu
    // Hause"): a purpose clause opens a sentence or follows a comma.
    if (u > 0 && phrases.GetAt(u - 1).codes[0] != ",") continue;
    const uint32_t personAndNumber = MainClausePerson(phrases, u, end);
    const uint32_t person = personAndNumber & feature::kPersonMask;
    const uint32_t number = personAndNumber & feature::kNumberMask;
    const bool negated = u + 1 < zu && german::LowerCode(phrases.GetAt(zu - 1)) == "nicht";
    um.SettleOn(AbyFor(person, number, g_bSlovakTarget != 0), kGermanPurposePassScore, " ");
    um.ClearMarks();
    phrases.GetAt(zu).SettleOn(" ", kGermanPurposePassScore, " ");
    phrases.GetAt(zu).ClearMarks();
    uint32_t form = kGermanPurposeModalInfinitive;
    // Without a person the participle would not know its number: the
    // infinitive stays.
    if (personAndNumber != 0) form = german::kVerbBit | german::kPastBit | kThirdPerson | number;
    // The silent words stand before the clause's punctuation once the verb
    // has moved: they leave no space there.
    phrases.GetAt(zu).spaceBefore.clear();
    if (negated) {
      form |= kGermanPurposeMarkBit;
      phrases.GetAt(zu - 1).SettleOn(" ", kGermanPurposePassScore, " ");
      phrases.GetAt(zu - 1).ClearMarks();
      phrases.GetAt(zu - 1).spaceBefore.clear();
    }
    infinitive.targetFeatures.RemoveAll();
    infinitive.targetFeatures.Add(form);
    infinitive.ClearMarks();
    infinitive.fixed = 0;
    // Czech puts the verb right behind "aby" ("aby uložil soubor"), a
    // short object pronoun between them ("abyste ho uložili").
    if (verb > u + 1) phrases.MovePhrase(verb, u + 1);
    PlaceObjectPronouns(phrases, u + 2, end, u + 1);
    u = end;
  }
}

void SayGermanInfinitiveClauses(CPhraseArray& phrases) {
  for (int c = 0; c + 3 < phrases.GetSize(); ++c) {
    if (phrases.GetAt(c).codes[0] != ",") continue;
    int end = c + 1;
    while (end < phrases.GetSize() && !EndsPurposeClause(phrases.GetAt(end).codes[0])) ++end;
    const int verb = end - 1;
    const int zu = verb - 1;
    if (zu <= c || german::LowerCode(phrases.GetAt(zu)) != "zu" || phrases.GetAt(zu).fixed != 0) continue;
    CPhrase& infinitive = phrases.GetAt(verb);
    if (infinitive.extra != 0 || infinitive.fixed != 0 || !HasInfinitiveReading(infinitive.features) ||
        HasOwnVerbOrSubject(phrases, c + 1, zu)) {
      continue;
    }
    const bool negated = c + 1 < zu && german::LowerCode(phrases.GetAt(zu - 1)) == "nicht";
    CPhrase& zuWord = phrases.GetAt(zu);
    zuWord.SettleOn(" ", kGermanPurposePassScore, " ");
    zuWord.ClearMarks();
    zuWord.spaceBefore.clear();
    if (negated) {
      phrases.GetAt(zu - 1).SettleOn(" ", kGermanPurposePassScore, " ");
      phrases.GetAt(zu - 1).ClearMarks();
      phrases.GetAt(zu - 1).spaceBefore.clear();
    }
    infinitive.targetFeatures.RemoveAll();
    infinitive.targetFeatures.Add(kGermanPurposeModalInfinitive | (negated ? kGermanPurposeMarkBit : 0));
    infinitive.ClearMarks();
    infinitive.extra = 1;
    // Czech opens the clause with its infinitive and puts a short object
    // pronoun right after it ("…, otevřít ho znovu").
    if (verb > c + 1) phrases.MovePhrase(verb, c + 1);
    PlaceObjectPronouns(phrases, c + 2, end, c + 2);
    c = end - 1;
  }
}
