#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/german/german_conjunctions.h"
#include "4-translation/passes/german/german_genitives.h"
#include "4-translation/passes/german/german_passes.h"
#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/passes/german/german_plural_subjects.h"
#include "4-translation/passes/german/german_predicates.h"
#include "4-translation/passes/german/german_purpose.h"
#include "4-translation/passes/german/german_reflexives.h"
#include "4-translation/passes/german/german_relatives.h"
#include "4-translation/passes/german/german_subject_articles.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_item.h"

namespace {

constexpr uint32_t kVerbBit = 0x10;
constexpr uint32_t kMarkBit = 0x100;
constexpr uint32_t kClauseEnd = 0x10080;
constexpr uint32_t kModalInfinitive = 0x800010;
// The imperative of the second person plural ("Zadejte").
constexpr uint32_t kPoliteRequest = 0x1000000 | 0x10000 | 0x400 | 0x10;
constexpr uint32_t kFuture = 0x4000010;
constexpr uint32_t kConditional = 0x2000010;
constexpr uint32_t kInfinitivesSecondPerson = 0x10000;
constexpr char kPluralMark = '\xF8';  // "ř"

enum class Auxiliary { kNone, kModal, kWerden, kWuerde };

Auxiliary KindOf(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  if (IsInSortedList(code, kGermanModalVerbs) != 0) return Auxiliary::kModal;
  if (IsInSortedList(code, kGermanWerdenForms) != 0) return Auxiliary::kWerden;
  if (IsInSortedList(code, kGermanWuerdeForms) != 0) return Auxiliary::kWuerde;
  return Auxiliary::kNone;
}

// The word before an infinitive that goes silent and hands its mark to
// the verb: one with the mark, or "nicht", whose mark is the negation.
bool IsMarked(const CPhrase& phrase) {
  if (phrase.features.HasBits(kMarkBit) != 0) return true;
  std::string code = phrase.codes[0];
  MakeLowerCase(code);
  return code == "nicht";
}

bool StopsSearch(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return phrase.features.HasBits(kClauseEnd) != 0 ||
         (!code.empty() && (code[0] == ',' || code[0] == ':' || code[0] == ';'));
}

void GiveBlank(CPhrase& phrase) { phrase.AddVariant(" ", 21000, 0, " ", " "); }

// The first value of the set that holds the verb bit; 0 when none does.
uint32_t FirstVerbValue(const CFeatureSet& set) {
  for (int n = 0; n < set.GetCount(); ++n)
    if ((set.GetAt(n) & kVerbBit) != 0) return set.GetAt(n);
  return 0;
}

// The person and number of a modal's own reading, for a modal whose subject
// is a noun (no pronoun gave its form). German modals spell the first and
// third person singular alike; a first person has "ich" beside it, so the
// third is the reading taken.
uint32_t SourcePersonAndNumber(const CFeatureSet& set, uint32_t person = 0x20000) {
  constexpr uint32_t kPersonAndNumber = feature::kPersonMask | feature::kNumberMask | feature::kVerbFormMask;
  uint32_t found = 0;
  for (int n = 0; n < set.GetCount(); ++n) {
    const uint32_t value = set.GetAt(n);
    if ((value & kVerbBit) == 0 || (value & feature::kPersonMask) == 0) continue;
    if (found == 0 || (value & feature::kPersonMask) == person) found = value & kPersonAndNumber;
    if ((value & feature::kPersonMask) == person) break;
  }
  return found;
}

// A subject pronoun next to the verb, before it or after it in a question
// or after a fronted word: the synthesis takes the person from it.
bool PronounBeside(CPhraseArray& phrases, int verb) {
  static const char* const kSubjectPronouns[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir", nullptr};
  for (int k : {verb - 1, verb + 1}) {
    if (k >= 0 && k < phrases.GetSize() && IsInSortedList(phrases.GetAt(k).codes[0], kSubjectPronouns) != 0)
      return true;
  }
  return false;
}

// The person of a subject pronoun next to the auxiliary ("wir werden":
// first), the third when there is none: it picks among the readings of a
// form that several persons share ("werden", "würde").
uint32_t PersonBeside(CPhraseArray& phrases, int verb) {
  for (int k : {verb - 1, verb + 1}) {
    if (k < 0 || k >= phrases.GetSize()) continue;
    std::string code = phrases.GetAt(k).codes[0];
    MakeLowerCase(code);
    if (code == "ich" || code == "wir") return 0x8000;
    if (code == "du" || code == "ihr") return 0x10000;
  }
  return 0x20000;
}

void SetSingleFeature(CFeatureSet& set, uint32_t value) {
  set.RemoveAll();
  set.Add(value);
}

bool ForwardGerman() { return IsSourceLanguage("GR") && !IsReverseDirection(); }

// "sein" read as the possessive takes the verb's translation "být".
void GiveVerbSein(CPhrase& sein) {
  const char* const kByt = "b\xFDt";
  std::string text, marks, classes;
  int score = 0;
  int record = 0;
  if (sein.GetVariantCount() > 0) sein.GetVariant(0, text, score, record, marks, classes);
  if (text == kByt) return;
  sein.AddVariant(kByt, 21000, 0, " ", "C");
  sein.MakeVariantFirst(sein.items.GetSize() - 1);
}

// "sollte", "sollten": the subjunctive of "sollen" says what is advisable,
// the Czech conditional of "mít" ("měli byste").
bool IsShouldForm(const CPhrase& modal) {
  std::string code = modal.codes[0];
  MakeLowerCase(code);
  return code == "sollte" || code == "solltest" || code == "sollten" || code == "solltet";
}

// Joins the infinitive at v with its auxiliary at a (and the marked word at
// r, -1 when none); true when v was moved.
void Join(CPhraseArray& phrases, int v, int a, int r) {
  CPhrase& infinitive = phrases.GetAt(v);
  CPhrase& auxiliary = phrases.GetAt(a);
  CPhrase* marked = r > 0 ? &phrases.GetAt(r) : nullptr;
  uint32_t extra = 0;
  if (marked != nullptr) {
    GiveBlank(*marked);
    marked->ClearMarks();
    extra = kMarkBit;
  }
  const Auxiliary kind = KindOf(auxiliary);
  const uint32_t verbValue = FirstVerbValue(auxiliary.targetFeatures);
  if (auxiliary.targetFeatures.HasBits(0x110) != 0) extra = kMarkBit;
  if (kind == Auxiliary::kModal) {
    uint32_t f = (verbValue & (feature::kNumberMask | feature::kGenderMask | feature::kVerbFormMask)) | kVerbBit;
    // The polite "Sie" or "du" after it gave it the second person and went
    // silent, so no subject beside it gives the synthesis the person
    // ("können Sie": "můžete", "willst du": "chceš").
    if ((verbValue & feature::kPersonMask) == kInfinitivesSecondPerson &&
        (verbValue & feature::kNumberMask) != 0)
      f |= kInfinitivesSecondPerson;
    if ((f & feature::kVerbFormMask) == 0) f |= auxiliary.features.GetVerbForm(0) & 0xF77FFFFF;
    // Without a number the modal would come out as an infinitive ("moci").
    if ((f & feature::kNumberMask) == 0 && !PronounBeside(phrases, a)) f |= SourcePersonAndNumber(auxiliary.features);
    if (IsShouldForm(auxiliary)) {
      auxiliary.SettleOn("m\xEDt", 21000, "C");
      auxiliary.fixed = 0;
      f = (f & ~feature::kVerbFormMask) | kConditional;
      // The lexicon may read "sollte" as a conjunction only ("sollte es
      // ..."): the person and number come from its ending.
      if ((f & feature::kPersonMask) == 0 && !PronounBeside(phrases, a)) {
        const std::string code = german::LowerCode(auxiliary);
        const bool second = code.ends_with("st") || code.ends_with("tet");
        const bool plural = code.ends_with("en") || code.ends_with("tet");
        f = (f & ~feature::kNumberMask) | (second ? 0x10000 : 0x20000) |
            (plural ? feature::kPlural : feature::kSingular);
      }
    }
    SetSingleFeature(infinitive.targetFeatures, kModalInfinitive);
    SetSingleFeature(auxiliary.targetFeatures, f | extra);
  } else {
    uint32_t f = kind == Auxiliary::kWerden ? kFuture : kConditional;
    f |= verbValue & (feature::kPersonMask | feature::kNumberMask | feature::kGenderMask);
    // The infinitive carries the whole verb: without a person and number
    // from the subject it takes those of the auxiliary's own reading
    // ("wird": third singular), else it comes out as a bare infinitive.
    if ((f & feature::kNumberMask) == 0)
      f |= SourcePersonAndNumber(auxiliary.features, PersonBeside(phrases, a)) &
           (feature::kPersonMask | feature::kNumberMask);
    GiveBlank(auxiliary);
    // A later selection would give it its dictionary sense back ("stát se").
    auxiliary.MakeVariantFirst(auxiliary.items.GetSize() - 1);
    auxiliary.fixed = 1;
    SetSingleFeature(infinitive.targetFeatures, f | extra);
  }
  bool moved = false;
  if (a < v) {
    phrases.MovePhrase(v, a + 1);
    if (marked != nullptr && r > a) phrases.MovePhrase(r + 1, a + 1);
    moved = true;
  }
  infinitive.ClearMarks();
  if (marked != nullptr && moved) {
    marked->ClearMarks();
  } else {
    auxiliary.ClearMarks();
  }
}

// A finite verb of the third person whose subject is a noun ("Der Mann
// liest", "ob die Datei existiert") has no form from a pronoun, and a verb
// without person and number comes out as an infinitive: it takes its own
// third-person reading. A form that is also the infinitive ("lesen") may be
// one, and first and second persons come with their pronoun, so those stay.
void GiveFiniteVerbsTheirForm(CPhraseArray& phrases, const std::set<const CPhrase*>& joined) {
  constexpr uint32_t kThirdPerson = 0x20000;
  constexpr uint32_t kForm = feature::kPersonMask | feature::kNumberMask | feature::kVerbFormMask;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    const CFeatureSet& own = verb.features;
    uint32_t third = 0;
    bool infinitive = false;
    for (int n = 0; n < own.GetCount(); ++n) {
      const uint32_t value = own.GetAt(n);
      if ((value & kVerbBit) == 0) continue;
      if ((value & feature::kInfinitive) != 0 || (value & kModalInfinitive) == kModalInfinitive) infinitive = true;
      if (third == 0 && (value & feature::kPersonMask) == kThirdPerson && (value & feature::kNumberMask) != 0)
        third = value & kForm;
    }
    // A joined modal's form was settled before its infinitive moved.
    if (third == 0 || infinitive || joined.contains(&verb) || PronounBeside(phrases, i)) continue;
    CFeatureSet& forms = verb.targetFeatures;
    if (forms.GetCount() == 0) {
      forms.Add(third | kVerbBit);
    } else if (forms.GetCount() == 1 && (forms.GetAt(0) & kVerbBit) != 0 &&
               (forms.GetAt(0) & (feature::kNumberMask | feature::kVerbFormMask)) == 0) {
      // Only the negation that "nicht" gave it.
      SetSingleFeature(forms, forms.GetAt(0) | third);
    }
  }
}

// The comma at j stands between two numbers ("16, 32").
bool IsCommaInNumberList(CPhraseArray& phrases, int j) {
  if (j < 1 || j + 1 >= phrases.GetSize() || phrases.GetAt(j).codes[0] != ",") return false;
  const std::string& before = phrases.GetAt(j - 1).codes[0];
  const std::string& after = phrases.GetAt(j + 1).codes[0];
  return !before.empty() && !after.empty() && std::isdigit(static_cast<unsigned char>(before.back())) != 0 &&
         std::isdigit(static_cast<unsigned char>(after[0])) != 0;
}

bool HasInfiniteReading(const CFeatureSet& set) {
  for (int n = 0; n < set.GetCount(); ++n)
    if ((set.GetAt(n) & kVerbBit) != 0 && (set.GetAt(n) & feature::kInfinitive) != 0) return true;
  return false;
}

// A verb reading with a person and no reading as the infinitive: a finite
// verb the clause is built on.
bool IsFiniteOnly(const CFeatureSet& set) {
  if (HasInfiniteReading(set)) return false;
  for (int n = 0; n < set.GetCount(); ++n)
    if ((set.GetAt(n) & kVerbBit) != 0 && (set.GetAt(n) & feature::kPersonMask) != 0) return true;
  return false;
}

bool IsConjunction(const CPhrase& phrase) { return phrase.features.HasBits(0x80) != 0; }

// The infinitive at i of a command, with nothing settled on it yet.
bool IsCommandInfinitive(const CPhrase& phrase) {
  return phrase.extra == 0 && phrase.targetFeatures.GetCount() == 0 && HasInfiniteReading(phrase.features);
}

// Moves the verb at `verb` to `to`; at the sentence's start it takes the
// first word's spacing and the capital that makes it upper-case.
void FrontVerb(CPhraseArray& phrases, int verb, int to) {
  CPhrase& first = phrases.GetAt(to);
  CPhrase& moved = phrases.GetAt(verb);
  std::swap(first.spaceBefore, moved.spaceBefore);
  if (to == 0 && !first.codes[0].empty() && IsUpperLetter(static_cast<unsigned char>(first.codes[0][0]), 0) &&
      moved.items.GetSize() > 0 && !moved.items.GetAt(0).text.empty()) {
    std::string& source = moved.items.GetAt(0).text;
    source[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(source[0]), 0));
  }
  phrases.MovePhrase(verb, to);
}

// "Das Buch lesen.", "Jede Datei schreiben, die letzte Zeile zuerst.": a
// message or heading without a finite verb that ends its first clause in
// an infinitive is a command; German puts that verb last, Czech first
// ("Číst knihu."). Commands joined by "und"/"oder" each put their verb
// first ("Signale senden oder Signale auflisten"); a part without its own
// verb belongs to the next one's ("Status einer Datei oder eines
// Dateisystems anzeigen"). Not with a subject pronoun ("wir lesen" is
// finite), a modal or an auxiliary anywhere in the sentence.
void FrontCommandInfinitive(CPhraseArray& phrases) {
  int end = 0;
  while (end < phrases.GetSize() && (phrases.GetAt(end).IsPunctuation() == 0 || IsConjunction(phrases.GetAt(end))))
    ++end;
  if (end < 2 || !IsCommandInfinitive(phrases.GetAt(end - 1))) return;
  static const char* const kSubjects[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir", nullptr};
  // "Bitte die Taste drücken": a request, said by the polite imperative
  // after "prosím" ("Prosím stiskněte klávesu").
  std::string opener = phrases.GetAt(0).codes[0];
  MakeLowerCase(opener);
  const bool request = opener == "bitte";
  for (int i = request ? 1 : 0; i < phrases.GetSize(); ++i) {
    const CPhrase& phrase = phrases.GetAt(i);
    std::string code = phrase.codes[0];
    MakeLowerCase(code);
    // A capitalised noun inside the sentence is no finite verb spelled
    // alike ("die Taste": "ich taste").
    const bool noun = i > 0 && code != phrase.codes[0] && phrase.features.HasBits(0x1) != 0;
    if (i != end - 1 && ((IsFiniteOnly(phrase.features) && !noun) || KindOf(phrase) != Auxiliary::kNone ||
                         IsInSortedList(code, kSubjects) != 0))
      return;
  }
  int from = request ? 1 : 0;
  for (int i = 0; i < end; ++i) {
    const bool partEnds = i + 1 == end || IsConjunction(phrases.GetAt(i + 1));
    if (!partEnds || i == from) continue;
    const CPhrase& verb = phrases.GetAt(i);
    // Inside the clause only a verb in small letters ends a command: a
    // capitalised word there is a noun ("Lesen und Schreiben").
    const bool small = !verb.codes[0].empty() && !IsUpperLetter(static_cast<unsigned char>(verb.codes[0][0]), 0);
    if (!IsCommandInfinitive(verb) || (i + 1 < end && !small)) continue;
    // Czech negates the verb beside "žádný" ("Keine Ausgabe anzeigen":
    // "Nezobrazit žádný výstup").
    bool kein = false;
    for (int k = i - 1; k >= from && !kein && !IsConjunction(phrases.GetAt(k)); --k) {
      std::string word = phrases.GetAt(k).codes[0];
      MakeLowerCase(word);
      kein = word == "kein" || word == "keine" || word == "keinen" || word == "keinem" || word == "keiner" ||
             word == "keines";
    }
    // "nicht" right before the verb negates it the same way ("Die Datei
    // nicht löschen": "Nevymazat soubor").
    const bool nicht = i - 1 >= from && phrases.GetAt(i - 1).fixed == 0 &&
                       german::LowerCode(phrases.GetAt(i - 1)) == "nicht";
    if (nicht) {
      GiveBlank(phrases.GetAt(i - 1));
      phrases.GetAt(i - 1).MakeVariantFirst(phrases.GetAt(i - 1).items.GetSize() - 1);
      phrases.GetAt(i - 1).fixed = 1;
    }
    const uint32_t negation = kein || nicht ? kMarkBit : 0;
    // After "und"/"oder" the verb would take the person of the one before.
    if (request) {
      SetSingleFeature(phrases.GetAt(i).targetFeatures, kPoliteRequest | negation);
    } else if (from > 0 || kein || nicht) {
      SetSingleFeature(phrases.GetAt(i).targetFeatures, kModalInfinitive | negation);
    }
    FrontVerb(phrases, i, from);
    from = i + 2;
  }
}

// "können" of a passive or without a subject says what is possible, which
// Czech says impersonally: "Die Datei kann nicht gelesen werden" ->
// "Soubor nelze číst", "Kann die Datei nicht erstellen" -> "Nelze vytvořit
// soubor", past "nebylo možné". Not "könnte" (a guess, not a possibility).
const char* ImpersonalCan(const std::string& modal, bool negated) {
  std::string code = modal;
  MakeLowerCase(code);
  const bool present = code == "kann" || code == "k\xF6nnen";
  const bool past = code == "konnte" || code == "konnten";
  if (present) return negated ? "nelze" : "lze";
  if (past) return negated ? "nebylo mo\x9En\xE9" : "bylo mo\x9En\xE9";
  return nullptr;
}

bool EndsInQuestion(const CPhraseArray& phrases) {
  for (int i = phrases.GetSize() - 1; i >= 0; --i) {
    const std::string& code = phrases.GetAt(i).codes[0];
    if (code == "?") return true;
    if (code != "\"" && code != ")") return false;
  }
  return false;
}

bool SettledOn(const CPhrase& phrase, std::string_view wanted) {
  if (phrase.fixed == 0 || phrase.GetVariantCount() == 0) return false;
  std::string text, marks, classes;
  int score = 0;
  int record = 0;
  phrase.GetVariant(0, text, score, record, marks, classes);
  return text == wanted;
}

void MakeImpersonal(CPhrase& modal, const char* text) {
  modal.SettleOn(text, 21000, " ");
  modal.targetFeatures.RemoveAll();
}

// "Die Bibliothek konnte nicht initialisiert werden": with "nelze" or
// "nebylo možné" the passive's subject is the object of the Czech
// infinitive, in the accusative ("Knihovnu nebylo možné inicializovat").
// The article opening the clause before the modal at `a` says so; a noun
// phrase without one keeps its nominative.
void GivePossibleObjectItsCase(CPhraseArray& phrases, int a) {
  int s = a;
  while (s > 0 && !StopsSearch(phrases.GetAt(s - 1)) && phrases.GetAt(s - 1).IsPunctuation() == 0 &&
         !IsConjunction(phrases.GetAt(s - 1)))
    --s;
  if (s + 1 >= a || a - s > 5) return;
  CPhrase& article = phrases.GetAt(s);
  const std::string word = german::LowerCode(article);
  if (article.fixed != 0 ||
      (word != "die" && word != "der" && word != "das" && word != "ein" && word != "eine"))
    return;
  const CPhrase& noun = phrases.GetAt(a - 1);
  if (!german::StartsCapitalised(noun) ||
      (noun.features.HasBits(german::kNounBit) == 0 && noun.features.GetCount() != 0))
    return;
  article.SettleOn("(4.p.)", 21000, "4");
}

void SayWhatIsPossible(CPhraseArray& phrases, const std::set<const CPhrase*>& joined) {
  static const char* const kSubjects[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir", nullptr};
  for (int a = 0; a + 1 < phrases.GetSize(); ++a) {
    CPhrase& modal = phrases.GetAt(a);
    if (!joined.contains(&modal) || ImpersonalCan(modal.codes[0], false) == nullptr) continue;
    CPhrase& werden = phrases.GetAt(a + 1);
    std::string next = werden.codes[0];
    MakeLowerCase(next);
    if (next == "werden" && SettledOn(werden, "se")) {
      // The passive: the participle the word rules gave the verb's form.
      for (int p = a + 2; p < phrases.GetSize() && !StopsSearch(phrases.GetAt(p)); ++p) {
        CPhrase& participle = phrases.GetAt(p);
        if (participle.extra == 0 || participle.targetFeatures.GetCount() != 1) continue;
        const uint32_t value = participle.targetFeatures.GetAt(0);
        if ((value & kVerbBit) == 0) break;
        // "nicht" gave its mark to the participle next to it, else to the modal.
        const bool negated = (value & kMarkBit) != 0 || modal.targetFeatures.HasBits(kMarkBit) != 0;
        MakeImpersonal(modal, ImpersonalCan(modal.codes[0], negated));
        werden.SettleOn(" ", 21000, " ");
        GivePossibleObjectItsCase(phrases, a);
        SetSingleFeature(participle.targetFeatures, value & ~kMarkBit);
        break;
      }
      continue;
    }
    // A negated "Kann" opening a statement with no subject pronoun: a
    // message's "I cannot".
    if (a != 0 || modal.targetFeatures.HasBits(kMarkBit) == 0 || EndsInQuestion(phrases)) continue;
    bool subject = false;
    for (int i = 1; i < phrases.GetSize() && !StopsSearch(phrases.GetAt(i)); ++i) {
      std::string code = phrases.GetAt(i).codes[0];
      MakeLowerCase(code);
      subject = subject || IsInSortedList(code, kSubjects) != 0;
    }
    if (!subject) MakeImpersonal(modal, ImpersonalCan(modal.codes[0], true));
  }
}

bool IsConjunctionWord(const CPhrase& phrase);

bool IsGermanModalPassiveAdverb(const CPhrase& phrase) {
  return phrase.features.HasBits(feature::kAdverb) != 0 && phrase.features.HasBits(0x40 | 0x1) == 0;
}

// "Die Datei muss gelöscht werden", "kann nicht in die Datei geschrieben
// werden": Czech says the passive's infinitive right after its modal, and
// the reflexive "se" second in the clause, before the modal ("Soubor se musí
// smazat", "nelze zapsat do souboru").
void GermanModalPassiveInCzechOrder(CPhraseArray& phrases, const std::set<const CPhrase*>& joined) {
  for (int a = 0; a + 2 < phrases.GetSize(); ++a) {
    if (!joined.contains(&phrases.GetAt(a))) continue;
    CPhrase& werden = phrases.GetAt(a + 1);
    std::string next = werden.codes[0];
    MakeLowerCase(next);
    const bool se = SettledOn(werden, "se");
    if (next != "werden" || (!se && !SettledOn(werden, " "))) continue;
    for (int p = a + 2; p < phrases.GetSize() && !StopsSearch(phrases.GetAt(p)); ++p) {
      const CPhrase& participle = phrases.GetAt(p);
      if (participle.extra == 0 || participle.targetFeatures.GetCount() != 1) continue;
      if ((participle.targetFeatures.GetAt(0) & kVerbBit) == 0) break;
      // Adverbs stay between ("nelze dnes číst").
      int to = a + 2;
      while (to < p && IsGermanModalPassiveAdverb(phrases.GetAt(to))) ++to;
      if (p > to) phrases.MovePhrase(p, to);
      break;
    }
    // A word before the modal in its clause takes the first place, and so
    // does a subordinating conjunction ("zda se má smazat"); "a" or "ale"
    // does not, and "es" there only holds the place and goes silent.
    const CPhrase& before = phrases.GetAt(a - (a > 0 ? 1 : 0));
    const bool first = a == 0 ||
                       (!IsConjunctionWord(before) &&
                        (StopsSearch(before) || IsConjunction(before) || before.IsPunctuation() != 0)) ||
                       german::LowerCode(before) == "es";
    if (se && !first) phrases.MovePhrase(a + 1, a);
    a += 2;
  }
}

bool HasPersonReading(const CFeatureSet& set) {
  for (int n = 0; n < set.GetCount(); ++n)
    if ((set.GetAt(n) & kVerbBit) != 0 && (set.GetAt(n) & feature::kPersonMask) != 0) return true;
  return false;
}

// A noun as German writes it: capitalised, read as a noun.
bool IsGermanNoun(const CPhrase& phrase) {
  return !phrase.codes[0].empty() && IsUpperLetter(static_cast<unsigned char>(phrase.codes[0][0]), 0) &&
         phrase.features.HasBits(1) != 0;
}

bool OpensGenitive(const CPhrase& phrase) {
  std::string code = phrase.codes[0];
  MakeLowerCase(code);
  return code == "des" || code == "der" || code == "eines" || code == "einer";
}

// A word that opens a clause whose finite verb German puts last: a
// subordinating conjunction, or a relative pronoun after a comma.
// The place behind a clause's subject between from and verb: its first noun
// and a genitive after it ("die Größe der Datei"); -1 with no noun.
int PlaceBehindGermanSubject(const CPhraseArray& phrases, int from, int verb) {
  for (int i = from; i < verb; ++i) {
    if (!IsGermanNoun(phrases.GetAt(i))) continue;
    if (i + 1 < verb && OpensGenitive(phrases.GetAt(i + 1))) {
      for (int k = i + 2; k < verb; ++k)
        if (IsGermanNoun(phrases.GetAt(k))) return k + 1;
    }
    return i + 1;
  }
  return -1;
}

bool IsConjunctionWord(const CPhrase& phrase) {
  static constexpr std::string_view kConjunctions[] = {
      "bevor", "da", "damit", "dass", "da\xDF", "falls", "nachdem", "ob", "obwohl", "sobald", "soweit", "weil", "wenn"};
  std::string code = phrase.codes[0];
  MakeLowerCase(code);
  for (std::string_view word : kConjunctions)
    if (code == word) return true;
  return false;
}

bool OpensVerbLastClause(const CPhraseArray& phrases, int i) {
  static constexpr std::string_view kRelatives[] = {"das", "dem",   "den",     "denen",   "der",
                                                    "deren", "dessen", "die", "welche", "welcher", "welches"};
  if (IsConjunctionWord(phrases.GetAt(i))) return true;
  std::string code = phrases.GetAt(i).codes[0];
  MakeLowerCase(code);
  if (i == 0 || phrases.GetAt(i - 1).codes[0] != ",") return false;
  for (std::string_view word : kRelatives)
    if (code == word) return true;
  return false;
}

// "dass die Datei neu ist", "die Datei, die er liest": the finite verb that
// ends a subordinate clause goes to the front of it as Czech has it ("že je
// soubor nový", "kterou čte"): behind the subject noun, else behind the
// word or the subject pronoun that opens the clause.
// Verbs the other rules settled (a perfect, a passive, a modal and its
// infinitive) are left where they are.
void FrontVerbLastClauses(CPhraseArray& phrases, const std::set<const CPhrase*>& joined) {
  static const char* const kSubjects[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir", nullptr};
  for (int c = 0; c + 2 < phrases.GetSize(); ++c) {
    if (!OpensVerbLastClause(phrases, c)) continue;
    int end = c + 1;
    while (end < phrases.GetSize() && phrases.GetAt(end).IsPunctuation() == 0) ++end;
    const int verb = end - 1;
    int to = c + 1;
    const bool pronoun = IsInSortedList(phrases.GetAt(to).codes[0], kSubjects) != 0;
    if (pronoun) ++to;
    if (verb <= to || (end < phrases.GetSize() && IsConjunction(phrases.GetAt(end)))) continue;
    const CPhrase& last = phrases.GetAt(verb);
    if (last.extra != 0 || last.fixed != 0 || joined.contains(&last) || KindOf(last) != Auxiliary::kNone ||
        !HasPersonReading(last.features))
      continue;
    // A pronoun inside gives the verb its person where it stands.
    bool settled = false;
    for (int i = to; i < verb; ++i) {
      const CPhrase& inside = phrases.GetAt(i);
      settled = settled || inside.extra != 0 || joined.contains(&inside) ||
                IsInSortedList(inside.codes[0], kSubjects) != 0;
    }
    if (settled) continue;
    // Behind the subject, whose case the Czech word order gives: its noun
    // and a genitive after it ("dass die Größe der Datei falsch ist").
    const int behindSubject = pronoun ? -1 : PlaceBehindGermanSubject(phrases, to, verb);
    // A relative pronoun may be the subject or the object: with a noun in
    // the clause the order says which, and the German one is kept.
    if (behindSubject >= 0 && !IsConjunctionWord(phrases.GetAt(c))) continue;
    if (behindSubject >= 0) to = behindSubject;
    if (to < verb) phrases.MovePhrase(verb, to);
    c = end;
  }
}

// "falls das Fenster den Fokus erhalten soll", "die gelesen werden soll":
// a clause that puts its verbs last ends in a modal joined to its
// infinitive (or to the passive's "werden" after its participle). Czech
// says them in the main clause's order near the clause's front: the modal
// and its infinitive behind the subject ("pokud okno má získat ohnisko"),
// the passive right behind the opening word, where the word rules of the
// main clause take it up ("který se má číst", "který lze použít").
void FrontVerbLastModalClusters(CPhraseArray& phrases, const std::set<const CPhrase*>& joined) {
  for (int c = 0; c + 3 < phrases.GetSize(); ++c) {
    if (!OpensVerbLastClause(phrases, c)) continue;
    int end = c + 1;
    while (end < phrases.GetSize() && phrases.GetAt(end).IsPunctuation() == 0) ++end;
    const int modal = end - 1;
    const int verb = modal - 1;
    if (verb <= c + 1 || !joined.contains(&phrases.GetAt(modal)) ||
        KindOf(phrases.GetAt(modal)) != Auxiliary::kModal) {
      c = end - 1;
      continue;
    }
    const CPhrase& infinitive = phrases.GetAt(verb);
    if (infinitive.targetFeatures.GetCount() != 1 || infinitive.targetFeatures.GetAt(0) != kModalInfinitive) {
      c = end - 1;
      continue;
    }
    const bool passive = german::LowerCode(infinitive) == "werden" && SettledOn(infinitive, "se") &&
                         phrases.GetAt(verb - 1).extra != 0;
    static const char* const kSubjects[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir", nullptr};
    int to = c + 1;
    if (!passive && IsInSortedList(phrases.GetAt(to).codes[0], kSubjects) != 0) {
      ++to;
    } else if (!passive && IsConjunctionWord(phrases.GetAt(c))) {
      // Behind the subject noun and a genitive after it.
      if (const int behindSubject = PlaceBehindGermanSubject(phrases, to, verb); behindSubject >= 0)
        to = behindSubject;
    }
    // The modal first, then "werden" and its participle, or the infinitive.
    phrases.MovePhrase(modal, to);
    phrases.MovePhrase(modal, to + 1);
    if (passive) phrases.MovePhrase(modal, to + 2);
    c = end - 1;
  }
}

// A word the rules made silent (a separable particle, "nicht" given to its
// verb) right before a punctuation mark leaves no space before it either:
// "Geben Sie den Namen an." -> "Zadejte jméno.", not "jméno .".
void CloseSilentGaps(CPhraseArray& phrases) {
  // From the end, so that a run of silent words before the punctuation
  // ("Stellen Sie sicher,") closes as a whole.
  bool closedAfter = true;
  for (int i = phrases.GetSize() - 1; i >= 0; --i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!SettledOn(phrase, " ")) {
      closedAfter = false;
      continue;
    }
    const bool last = i + 1 == phrases.GetSize();
    const std::string& next = last ? std::string() : phrases.GetAt(i + 1).codes[0];
    if (closedAfter ||
        (next.size() == 1 && std::string_view(".,;:!?").find(next[0]) != std::string_view::npos)) {
      phrase.spaceBefore.clear();
      closedAfter = true;
    }
  }
}

}  // namespace

int JoinGermanModalInfinitives(CPhraseArray& phrases) {
  if (!ForwardGerman()) return 0;
  GivePluralSubjectsTheirVerb(phrases);
  std::set<const CPhrase*> joined;
  // The infinitives joined so far: "werden" joined to the modal after it
  // ("gelesen werden soll") is no auxiliary of that modal.
  std::set<const CPhrase*> infinitives;
  for (int c = 0; c < phrases.GetSize(); ++c) {
    const CPhrase& candidate = phrases.GetAt(c);
    const bool last = c + 1 >= phrases.GetSize();
    // The analysis reads "sein" as the possessive, but the possessive never
    // ends a clause: there it is the infinitive ("muss ein Pfad sein").
    const bool seinLast = candidate.codes[0] == "sein" && (last || phrases.GetAt(c + 1).IsPunctuation() != 0);
    if (candidate.features.HasBits(kVerbBit) == 0 && candidate.codes[0].find(' ') == std::string::npos &&
        !seinLast)
      continue;
    // A participle the word rules made a perfect or a passive of has its
    // verb form already.
    if (candidate.extra != 0) continue;
    int a = -1;
    int r = -1;
    int resume = c;
    if (!last && phrases.GetAt(c + 1).IsPunctuation() == 0) {
      const bool ends = c + 2 >= phrases.GetSize() || phrases.GetAt(c + 2).IsPunctuation() != 0;
      if (KindOf(phrases.GetAt(c + 1)) == Auxiliary::kNone || !ends) continue;
      a = c + 1;
      if (c > 0 && IsMarked(phrases.GetAt(c - 1))) r = c - 1;
    } else {
      if (!last) resume = c + 1;
      for (int j = c - 1; j >= 0 && j >= c - 10; --j) {
        const CPhrase& before = phrases.GetAt(j);
        // "muss 16, 32 oder 64 sein": the commas of a list of numbers end
        // no clause.
        if (StopsSearch(before) && !(seinLast && IsCommaInNumberList(phrases, j))) break;
        if (j == c - 1 && IsMarked(before)) r = j;
        if (KindOf(before) != Auxiliary::kNone) {
          if (!infinitives.contains(&before)) a = j;
          break;
        }
      }
      if (a < 0) {
        c = resume;
        continue;
      }
    }
    joined.insert(&phrases.GetAt(a));
    infinitives.insert(&phrases.GetAt(c));
    if (seinLast) GiveVerbSein(phrases.GetAt(c));
    Join(phrases, c, a, r);
    c = resume;
  }
  GiveRelativePronounsTheirForm(phrases);
  AgreePredicateAdjectives(phrases);
  GiveFiniteVerbsTheirForm(phrases, joined);
  FrontVerbLastModalClusters(phrases, joined);
  SayWhatIsPossible(phrases, joined);
  GermanModalPassiveInCzechOrder(phrases, joined);
  SayGermanPurposeClauses(phrases);
  SayGermanInfinitiveClauses(phrases);
  SayGermanConjunctions(phrases);
  SayGermanGenitives(phrases);
  SayGermanSubjectsBehindTheirVerb(phrases);
  FrontVerbLastClauses(phrases, joined);
  if (joined.empty()) FrontCommandInfinitive(phrases);
  PlaceGermanReflexivesSecond(phrases);
  CloseSilentGaps(phrases);
  return 0;
}

int ApplyGermanArticleCase(CPhraseArray& phrases) {
  if (!ForwardGerman() || phrases.owner == nullptr) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    std::string article = phrases.GetAt(i - 1).codes[0];
    MakeLowerCase(article);
    CPhrase& noun = phrases.GetAt(i);
    if (article != "die" || noun.GetVariantCount() == 0) continue;
    std::string text, marks, classes;
    int score = 0;
    int record = 0;
    noun.GetVariant(0, text, score, record, marks, classes);
    if (classes.find_first_of("rs") == std::string::npos) continue;
    if (marks.find(kPluralMark) == std::string::npos) marks.push_back(kPluralMark);
    s_EntryLookup entry;
    if (ReadEntry(services, record, noun.codes[0], entry)) text = entry.target;
    std::string note;
    noun.GetCaseNote(1, note);
    noun.SetItem(1, text, score, record, marks, classes);
    std::string joined;
    JoinVariantText(text, note, joined);
    WriteTargetVariant0(phrases, i, joined, score, record, marks, classes);
    changed = 1;
  }
  return changed;
}
