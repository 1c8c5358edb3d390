#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/morphology_helpers.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/generation/czech_passive_forms.h"
#include "4-translation/passes/german/german_passes.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/lookup/word_tests.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/passes/wordrules/czech_verbal_noun.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// A modal infinitive standing for its participle ("hat kommen können") and
// that participle, index for index.
const char* const kModalInfinitives[] = {"d\xFCrfen", "k\xF6nnen", "m\xF6gen", "m\xFCssen",
                                         "sollen",    "wollen",    "wissen",   "lassen",
                                         "h\xF6ren",  "sehen",     "helfen",   nullptr};
const char* const kModalParticiples[] = {"gedurft",   "gekonnt", "gemocht",   "gemu\xDFt",
                                         "gesollt",   "gewollt", "gewu\xDFt", "gelassen",
                                         "geh\xF6rt", "gesehen", "geholfen",  nullptr};
const char* const kHabenSein[] = {"bin",    "bist",    "habe",   "haben", "habt", "hast", "hat",  "hatte",
                                  "hatten", "hattest", "hattet", "ist",   "seid", "sind", nullptr};
const char* const kWuerde[] = {"w\xFCrde", "w\xFCrden", "w\xFCrdest", "w\xFCrdet", nullptr};
// The forms of "werden" that make a passive with a participle ("wird
// gelöscht", "wurde gelöscht", "kann gelöscht werden").
const char* const kPassiveAuxiliaries[] = {"werde", "werden", "werdet",  "wird",   "wirst",
                                           "wurde", "wurden", "wurdest", "wurdet", nullptr};
const char* const kHaette[] = {"h\xE4tte", "h\xE4tten", "h\xE4ttest", "h\xE4ttet", nullptr};

constexpr int kWindow = 10;
constexpr uint32_t kClauseEnd = 0x10080;
constexpr uint32_t kVerb = 0x10;
constexpr uint32_t kSeparableParticle = 0x200;
constexpr uint32_t kInfinitiveMark = 0x100;
constexpr uint32_t kGermanVerbsParticiple = 0x10400010;
constexpr uint32_t kPast = 0x10000010;
constexpr uint32_t kConditional = 0x2000010;
constexpr uint32_t kPresent = 0x8000010;
constexpr uint32_t kInfinitive = 0x800010;

bool IsPunctuationPhrase(CPhraseArray& phrases, int i) { return phrases.GetAt(i).IsPunctuation() != 0; }

bool EndsClause(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return phrase.features.HasBits(kClauseEnd) != 0 ||
         (!code.empty() && (code[0] == ',' || code[0] == ':' || code[0] == ';'));
}

bool InList(const CPhrase& phrase, const char* const* list) {
  return IsInSortedList(phrase.codes[0], list) != 0;
}

// The phrase after i is the last word of its clause: nothing or punctuation
// follows it.
bool EndsBefore(CPhraseArray& phrases, int j) {
  return j >= phrases.GetSize() || IsPunctuationPhrase(phrases, j);
}

bool StandsLast(CPhraseArray& phrases, int i) { return EndsBefore(phrases, i + 1); }

// The translation becomes the phrase's chosen variant and stays so: a
// silent auxiliary that a later selection gave its dictionary sense again
// would still be spoken.
void GiveFixedTranslation(CPhrase& phrase, const char* text, int score) { phrase.SettleOn(text, score, " "); }

void GiveEmptyTranslation(CPhrase& phrase, int score) { GiveFixedTranslation(phrase, " ", score); }

bool IsNicht(const CPhrase& phrase) {
  std::string code = phrase.codes[0];
  for (char& c : code) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  return code == "nicht";
}

// The word before a participle or an infinitive that goes silent and hands
// its mark to the verb: "zu", or "nicht", whose mark is the negation.
bool IsMarkedBefore(const CPhrase& phrase) {
  return phrase.features.HasBits(kInfinitiveMark) != 0 || IsNicht(phrase);
}

// Adds the negation to every verb value of the phrase's target forms; a
// verb without them gets the negation alone, its person and number still
// coming from its own forms and its subject.
void Negate(CPhrase& verb) {
  if (verb.targetFeatures.GetCount() == 0) {
    verb.targetFeatures.Add(kVerb | kInfinitiveMark);
    return;
  }
  CFeatureSet negated;
  for (int n = 0; n < verb.targetFeatures.GetCount(); ++n) {
    const uint32_t value = verb.targetFeatures.GetAt(n);
    negated.Add((value & kVerb) != 0 ? value | kInfinitiveMark : value);
  }
  verb.targetFeatures.RemoveAll();
  verb.targetFeatures.AddSet(negated);
}

// "nicht": Czech negates the verb itself ("nečte", "nečetl", "nemůže
// číst"). Before a participle or an infinitive the perfect, the passive and
// the modal's infinitive take it as their marked word; otherwise the
// finite verb after it (a clause with its verb last) or before it in the
// clause gets the negation and "nicht" goes silent.
void ApplyGermanNicht(CPhraseArray& phrases, int i) {
  if (!StandsLast(phrases, i)) {
    const CPhrase& next = phrases.GetAt(i + 1);
    const uint32_t verbForm = next.features.GetVerbForm(kVerb);
    if (next.features.HasBits(kVerb) != 0 && (verbForm == 0x400000 || verbForm == kInfinitive ||
                                              next.features.HasBits(kGermanVerbsParticiple) != 0 ||
                                              next.features.HasBits(kInfinitive) != 0))
      return;
    if (next.features.HasBits(kVerb) != 0) {
      Negate(phrases.GetAt(i + 1));
      GiveEmptyTranslation(phrases.GetAt(i), 21000);
      return;
    }
  }
  for (int j = i - 1; j >= 0 && j >= i - kWindow; --j) {
    CPhrase& before = phrases.GetAt(j);
    if (EndsClause(before)) return;
    if (before.features.HasBits(kVerb) != 0 && before.fixed == 0) {
      Negate(before);
      GiveEmptyTranslation(phrases.GetAt(i), 21000);
      return;
    }
  }
}

// The verb at j has a person reading and its clause goes on after it, but
// not with "und"/"oder" that joins another infinitive.
bool GermanKeinVerbGoesOn(CPhraseArray& phrases, int j) {
  static const char* const kJoiners[] = {"oder", "und", nullptr};
  bool person = false;
  const CFeatureSet& forms = phrases.GetAt(j).features;
  for (int n = 0; n < forms.GetCount(); ++n)
    person = person || ((forms.GetAt(n) & kVerb) != 0 && (forms.GetAt(n) & feature::kPersonMask) != 0);
  return person && !EndsBefore(phrases, j + 1) && !EndsClause(phrases.GetAt(j + 1)) &&
         FindInList(word_rules::Lowered(phrases.GetAt(j + 1).codes[0]), kJoiners) < 0;
}

// An auxiliary or a modal that ends a clause whose verbs stand last.
bool IsGermanKeinAuxiliary(const CPhrase& phrase) {
  static const char* const kPastOfSein[] = {"war", "waren", nullptr};
  return InList(phrase, kHabenSein) || InList(phrase, kPassiveAuxiliaries) ||
         InList(phrase, kGermanModalVerbs) || InList(phrase, kPastOfSein);
}

bool IsKein(const CPhrase& phrase) {
  static const char* const kKeinForms[] = {"kein", "keine", "keinem", "keinen", "keiner", "keines", nullptr};
  std::string code = phrase.codes[0];
  for (char& c : code) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  return FindInList(code, kKeinForms) >= 0;
}

// "kein": Czech says "žádný" and negates the verb as well ("hat keine
// Zeit": "nemá žádný čas"). The verb before it in its clause takes the
// negation, else with "kein" opening the clause the finite verb after it
// ("Kein Mann liest": "Žádný muž nečte"); "kein" keeps its translation.
void ApplyGermanKein(CPhraseArray& phrases, int i) {
  static const char* const kCoordinators[] = {"aber", "oder", "sondern", "und", nullptr};
  for (int j = i - 1; j >= 0 && j >= i - kWindow; --j) {
    CPhrase& before = phrases.GetAt(j);
    // A verb before "und" belongs to the other half ("Das Programm beenden
    // und keine Dateien löschen").
    if (EndsClause(before) || FindInList(word_rules::Lowered(before.codes[0]), kCoordinators) >= 0) break;
    if (before.features.HasBits(kVerb) != 0 && before.fixed == 0) {
      Negate(before);
      return;
    }
  }
  // A participle or an infinitive after it gets its form later, from the
  // perfect or the modal.
  for (int j = i + 1; j < phrases.GetSize() && j <= i + kWindow; ++j) {
    CPhrase& after = phrases.GetAt(j);
    if (EndsClause(after) || after.IsPunctuation() != 0) return;
    if (after.features.HasBits(kVerb) == 0 || after.fixed != 0) continue;
    const bool participle = after.features.HasBits(kGermanVerbsParticiple) != 0;
    if (!participle && after.features.HasBits(kInfinitive) == 0) {
      Negate(after);
    } else if (!participle && GermanKeinVerbGoesOn(phrases, j)) {
      // "Keine Pakete benötigen ein Update": a plural spelled like the
      // infinitive with the clause going on after it is the finite verb.
      Negate(after);
    } else {
      // Verbs last ("wenn keine Datei angegeben ist", "dass keine Datei
      // erzeugt werden konnte"): the auxiliary closing the clause.
      for (int k = j + 1; k < phrases.GetSize() && k <= j + 2; ++k) {
        CPhrase& auxiliary = phrases.GetAt(k);
        if (EndsClause(auxiliary) || auxiliary.IsPunctuation() != 0) break;
        if (IsGermanKeinAuxiliary(auxiliary) && EndsBefore(phrases, k + 1)) {
          Negate(auxiliary);
          break;
        }
      }
    }
    return;
  }
}

// The negation the "kein" or "nicht" rule gave a verb.
bool NegatedAuxiliary(const CPhrase& verb) {
  return verb.targetFeatures.HasBits(kVerb | kInfinitiveMark) != 0;
}

std::string LowerCode(const CPhrase& phrase) {
  std::string code = phrase.codes[0];
  for (char& c : code) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  return code;
}

bool IsGibt(const CPhrase& phrase) {
  const std::string code = LowerCode(phrase);
  return (code == "gibt" || code == "gab") && phrase.features.HasBits(kVerb) != 0;
}

// The first phrase of the clause that i stands in.
int ClauseStart(CPhraseArray& phrases, int i) {
  int start = i;
  while (start > 0 && !EndsClause(phrases.GetAt(start - 1)) && !IsPunctuationPhrase(phrases, start - 1))
    --start;
  return start;
}

// "gibt es" with the verb second says "gives it" when what comes before the
// verb is its subject: a pronoun or a noun alone, or a phrase opened by an
// article ("Der Mann gibt es ihm"). After an adverb or a prepositional
// phrase ("Hier gibt es", "Im Paket gibt es"), or opening a question, it is
// "there is".
bool SubjectBefore(CPhraseArray& phrases, int start, int verb) {
  static const char* const kSubjectOpeners[] = {
      "das",   "dein",  "deine", "der",   "die",  "dies",  "diese", "dieser", "dieses", "du",   "ein",
      "eine",  "einer", "eines", "er",    "euer", "eure",  "ich",   "ihr",    "ihre",   "jede", "jeder",
      "jedes", "man",   "mein",  "meine", "sein", "seine", "sie",   "unser",  "unsere", "wir",  nullptr};
  if (start >= verb) return false;
  if (FindInList(LowerCode(phrases.GetAt(start)), kSubjectOpeners) >= 0) return true;
  return verb - start == 1 && phrases.GetAt(start).features.HasBits(0x1) != 0;
}

// The first noun from `from` (before `end` and the clause's end, over at
// most three determiners and adjectives) is plural only and not counted
// from five on or by a quantity, whose Czech subject is singular ("existuje
// mnoho voleb", "existuje pět souborů").
bool PluralNounIn(CPhraseArray& phrases, int from, int end) {
  constexpr uint32_t kPluralNoun = feature::kNoun | feature::kPlural;
  constexpr uint32_t kSingularNoun = feature::kNoun | feature::kSingular;
  static const char* const kSmallCounts[] = {"2", "3", "4", "beide", "drei", "vier", "zwei", nullptr};
  static const char* const kQuantities[] = {"einige", "genug", "mehrere", "viele", "wenige", nullptr};
  for (int k = from; k < end && k < from + 4 && !IsPunctuationPhrase(phrases, k); ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string word = LowerCode(phrase);
    const bool number = !word.empty() && word[0] >= '0' && word[0] <= '9';
    if (FindInList(word, kQuantities) >= 0) return false;
    if (number || phrase.features.HasBits(feature::kNumeral) != 0) {
      if (FindInList(word, kSmallCounts) < 0) return false;
      continue;
    }
    if (!word_rules::BeginsUpper(phrase.codes[0], 0)) continue;
    return phrase.features.HasBits(kPluralNoun) != 0 && phrase.features.HasBits(kSingularNoun) == 0;
  }
  return false;
}

}  // namespace

// "es gibt", "gibt es", "gab es", "..., dass es ... gibt": Czech says
// "existuje", "existovalo", and "es" is no subject of its own. The verb
// takes "existovat" in the third person singular of its tense; a negation
// ("kein", "nicht") after it is added to that form later.
bool ApplyGermanEsGibt(CPhraseArray& phrases, int i) {
  if (i < 1) return false;
  int verb = -1;
  int es = -1;
  if (IsGibt(phrases.GetAt(i)) && LowerCode(phrases.GetAt(i - 1)) == "es" &&
      ClauseStart(phrases, i - 1) == i - 1) {
    verb = i;  // "Es gibt ...", "..., ob es gibt": "es" opens its clause
    es = i - 1;
  } else if (LowerCode(phrases.GetAt(i)) == "es" && IsGibt(phrases.GetAt(i - 1)) &&
             !SubjectBefore(phrases, ClauseStart(phrases, i - 1), i - 1)) {
    verb = i - 1;
    es = i;
  } else if (IsGibt(phrases.GetAt(i)) && StandsLast(phrases, i)) {
    // The verb last: "..., dass es keine Datei gibt".
    static const char* const kSubordinators[] = {"als", "bevor", "da", "dass", "da\xDF", "falls", "nachdem",
                                                 "ob",  "obwohl", "weil", "wenn", nullptr};
    // The conjunction itself ends the clause before it.
    const int start = ClauseStart(phrases, i);
    if (start > 0 && start < i && FindInList(LowerCode(phrases.GetAt(start - 1)), kSubordinators) >= 0 &&
        LowerCode(phrases.GetAt(start)) == "es") {
      verb = i;
      es = start;
    }
  }
  if (verb < 0 || phrases.GetAt(es).fixed != 0) return false;
  CPhrase& gibt = phrases.GetAt(verb);
  const bool past = LowerCode(gibt) == "gab";
  gibt.AddVariant("existovat", 21000, 0, " ", "C");
  gibt.MakeVariantFirst(gibt.items.GetSize() - 1);
  gibt.ClearMarks();
  // A "kein" before a verb that stands last has negated it already.
  const uint32_t negation = gibt.targetFeatures.HasBits(kInfinitiveMark) != 0 ? kInfinitiveMark : 0;
  gibt.targetFeatures.RemoveAll();
  // What there is is the Czech subject: a plural noun takes the present plural.
  const bool last = verb > es && StandsLast(phrases, verb);
  const bool plural = !past && (last ? PluralNounIn(phrases, es + 1, verb)
                                     : PluralNounIn(phrases, std::max(verb, es) + 1, phrases.GetSize()));
  gibt.targetFeatures.Add((past ? kPast | 0x200 | 0x4000 : kPresent | 0x20000 | (plural ? 0x400 : 0x200)) |
                          negation);
  gibt.extra = 1;
  GiveEmptyTranslation(phrases.GetAt(es), 21000);
  return true;
}

namespace {

// A modal verb stands before i in its clause ("kann ... gelöscht werden").
bool ModalBefore(CPhraseArray& phrases, int i) {
  for (int j = i - 1; j >= 0 && j >= i - kWindow; --j) {
    if (EndsClause(phrases.GetAt(j))) return false;
    if (InList(phrases.GetAt(j), kGermanModalVerbs)) return true;
  }
  return false;
}

// "..., die gelesen werden soll": in a clause that puts its verbs last the
// modal ends it, right after the passive's "werden" at a.
bool ModalEndsAfter(CPhraseArray& phrases, int a) {
  return a + 1 < phrases.GetSize() && InList(phrases.GetAt(a + 1), kGermanModalVerbs) &&
         EndsBefore(phrases, a + 2);
}

// The joined verb "anfangen" for "fängt ... an" from one code of the verb.
class ParticleJoin {
 public:
  ParticleJoin(WordRuleState& state, int particle, int verb)
      : state_(state), particle_(state.phrases.GetAt(particle)), verb_(state.phrases.GetAt(verb)) {}

  void TryCode(const std::string& code, bool& done);

 private:
  WordRuleState& state_;
  CPhrase& particle_;
  CPhrase& verb_;
};

void ParticleJoin::TryCode(const std::string& code, bool& done) {
  WordServices& services = *state_.services;
  std::string w = word_rules::Lowered(code + " " + particle_.codes[0]);
  s_EntryLookup entry;
  services.LookupFirstEntry(w, entry);
  int length;
  int stem;
  if (entry.source == w) {
    length = static_cast<int>(w.size());
    stem = length;
  } else {
    w = word_rules::Lowered(particle_.codes[0] + code);
    length = static_cast<int>(w.size());
    stem = verb_.features.GetCount() == 0 ? GetStemLength(w) : length;
    if (stem < 3) stem = std::min(3, length);
  }
  std::string last;
  for (; length >= stem; --length) {
    if (done && verb_.GetVariantCount() >= g_nVariantLimit) break;
    const std::string prefix = w.substr(0, static_cast<size_t>(length));
    int score = WordSimilarity(w, prefix);
    services.LookupFirstEntry(prefix, entry);
    if (CompareHeadwords(entry.source, last) == 0 || !word_rules::BeginsWithBytes(entry.source, prefix)) continue;
    bool accepted = false;
    while (word_rules::BeginsWithBytes(entry.source, prefix)) {
      if (CompareHeadwords(entry.source, last) != 0 && HaveSameStem(w, entry.source) != 0) {
        accepted = true;
        break;
      }
      services.LookupNextEntry(entry);
    }
    if (!accepted) continue;
    std::string h = entry.source;
    if (!done) {
      verb_.items.DeleteAll();
      if (word_rules::BeginsUpper(verb_.codes[0], 0)) h = word_rules::WithInitial(h, true, 0);
      verb_.AddVariant(h, 20000, 0, entry.type, entry.clen);
      verb_.ClearMarks();
      done = true;
    }
    last = entry.source;
    for (int n = 0;; ++n) {
      verb_.MarkPluralNoun(w, last);
      verb_.AddVariant(entry.target, entry.score / 2 - n, entry.record, entry.type, entry.clen);
      if (verb_.GetVariantCount() >= g_nVariantLimit && services.SubjectCodes().empty()) break;
      score = WordSimilarity(w, prefix);
      entry.score = score;
      services.LookupNextEntry(entry);
      if (!word_rules::BeginsWithBytes(entry.source, prefix) || HaveSameStem(w, entry.source) == 0) break;
    }
  }
}

// "wird gelöscht", "wurde gelöscht", "kann gelöscht werden": Czech says
// the passive with the reflexive "se" and the verb in the auxiliary's
// tense ("se smaže", "se smazal", "může se smazat"); the participle moves
// next to its auxiliary as in the perfect.
// The number the auxiliary's subject gave it, else the number of its own
// form ("wurde", "wurden"): a noun subject gives the auxiliary no form, and a
// verb without a number comes out as an infinitive.
uint32_t NumberOf(const CPhrase& auxiliary) {
  const uint32_t number = auxiliary.targetFeatures.GetNumber(kVerb);
  return number != 0 ? number : auxiliary.features.GetNumber(kVerb);
}

}  // namespace

// A participle the dictionary lists as an adjective ("geöffnet" "otevřený")
// that now carries a verb form takes the senses of its verb ("öffnen"
// "otevřít"): an adjective has no tense to take.
bool UseLemmaVerbSenses(WordServices* services, CPhrase& participle) {
  if (services == nullptr || participle.GetVariantCount() == 0) return false;
  std::string text, marks, classes;
  int score = 0;
  int record = 0;
  participle.GetVariant(0, text, score, record, marks, classes);
  if (classes.find('C') != std::string::npos) return false;
  for (size_t m = 1; m < participle.codes.size(); ++m) {
    const std::string& lemma = participle.codes[m];
    if (lemma.empty() || CompareHeadwords(lemma, participle.codes[0]) == 0) continue;
    s_EntryLookup entry;
    services->LookupFirstEntry(lemma, entry);
    std::vector<s_EntryLookup> verbs;
    for (int n = 0; n < g_nVariantLimit && CompareHeadwords(entry.source, lemma) == 0; ++n) {
      if (entry.clen.find('C') != std::string::npos) verbs.push_back(entry);
      services->LookupNextEntry(entry);
    }
    if (verbs.empty()) continue;
    participle.DeleteVariants();
    for (size_t n = 0; n < verbs.size(); ++n)
      participle.AddVariant(verbs[n].target, 5000 - static_cast<int>(n), verbs[n].record, verbs[n].type, verbs[n].clen);
    return true;
  }
  return false;
}

namespace {

// The third person forms of "sein" that with the participle of a verb
// taking "haben" say a state, the German state passive: "ist gelöscht",
// "sind nicht erlaubt", "war gespeichert".
const char* const kSeinThirdPerson[] = {"ist", "sind", "war", "waren", nullptr};
const char* const kSeinPast[] = {"war", "waren", nullptr};
// The past of the "werden" passive, said as the same Czech past passive
// ("wurde gelöscht": "byl smazán").
const char* const kWurde[] = {"wurde", "wurden", nullptr};

// Verbs that make their perfect with "sein": motion, change of state and
// happening ("ist aufgetreten", "ist fehlgeschlagen"). With them "ist" +
// participle is the perfect, with any other verb a state.
const char* const kSeinVerbs[] = {
    "abfahren",  "ablaufen",  "abst\xFCrzen", "abweichen",  "ankommen",    "aufstehen",   "auftauchen",
    "auftreten", "aufwachen", "ausfallen",   "auslaufen",  "bleiben",     "begegnen",    "einfallen",
    "einschlafen", "eintreffen", "eintreten", "entfallen", "entstehen",   "erfolgen",    "erl\xF6schen",
    "erscheinen", "fahren",   "fallen",      "fehlschlagen", "fliegen",   "folgen",      "gehen",
    "gelangen",  "gelingen",  "geraten",     "geschehen",  "kommen",      "laufen",      "misslingen",
    "mi\xDFlingen", "passieren", "reisen",   "rennen",     "scheitern",   "schwimmen",   "sein",
    "sinken",    "springen",  "steigen",     "sterben",    "umziehen",    "verfallen",   "vergehen",
    "verschwinden", "vorkommen", "wachsen",  "wandern",    "werden",      "zerfallen",   "zur\xFC\x63kkehren",
    "zur\xFC\x63kkommen", nullptr};

bool TakesSein(const CPhrase& participle) {
  for (size_t m = 1; m < participle.codes.size(); ++m) {
    if (participle.codes[m].empty()) continue;
    if (FindInList(word_rules::Lowered(participle.codes[m]), kSeinVerbs) >= 0) return true;
  }
  return false;
}

// The Czech noun of a subject phrase, in small letters, over adjectives
// before it ("Instalační adresář": "adresář").
std::string CzechSubjectNoun(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return {};
  std::string text = phrase.items.GetAt(1).text;
  MakeLowerCase(text);
  return CzechHeadNoun(text);
}

// A noun that a preposition before it governs ("nach dem Namen", "auf der
// Karte"): no subject.
bool AfterPreposition(CPhraseArray& phrases, int noun, int start) {
  for (int k = noun - 1; k >= start; --k) {
    const CPhrase& before = phrases.GetAt(k);
    if (before.features.HasBits(0x40) != 0 && before.features.HasBits(0x1) == 0) return true;
    // Articles, adjectives and numbers stand between; any other word ends
    // the noun phrase.
    if (word_rules::BeginsUpper(before.codes[0], 0) || before.features.HasBits(0x10 | 0x20) != 0) return false;
  }
  return false;
}

// A noun by the lexicon, or a compound the lexicon lacks that its parts
// made a noun of ("Benutzerkonto": "účet uživatele").
bool IsSubjectNounPhrase(const CPhrase& phrase) {
  if (phrase.features.HasBits(0x1) != 0) return true;
  const CTextItem* first = phrase.VariantAt(0);
  return phrase.features.GetCount() == 0 && first != nullptr && first->classes.find('A') != std::string::npos;
}

// The subject noun of the state passive whose auxiliary is at a and
// participle at i: the first capitalised noun of the clause before the
// participle that no preposition governs; kPronounSubject where a personal
// pronoun is the subject, -1 where there is none ("es", no noun).
constexpr int kPronounSubject = -2;
int StateSubject(CPhraseArray& phrases, int a, int i) {
  static const char* const kPronouns[] = {"du", "er", "ich", "ihr", "man", "sie", "wir", nullptr};
  const int start = ClauseStart(phrases, std::min(a, i));
  // A relative pronoun after its comma stands for the noun before the comma
  // ("die Datei, die geändert wurde": "soubor, který byl změněn").
  static const char* const kSubjectRelatives[] = {"das",     "der",     "die",  "welche",
                                                  "welcher", "welches", nullptr};
  if (start >= 2 && start < a && phrases.GetAt(start - 1).codes[0] == "," &&
      FindInList(LowerCode(phrases.GetAt(start)), kSubjectRelatives) >= 0) {
    const CPhrase& noun = phrases.GetAt(start - 2);
    return word_rules::BeginsUpper(noun.codes[0], 0) && IsSubjectNounPhrase(noun) ? start - 2 : -1;
  }
  for (int k = start; k < i; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (k == a) continue;
    if (FindInList(LowerCode(phrase), kPronouns) >= 0) return kPronounSubject;
    if (LowerCode(phrase) == "es") {
      // "Es wurde keine Datei gefunden": "es" before the auxiliary holds the
      // place of the subject behind it.
      if (k + 1 != a || a > i) return -1;
      k = a;
      continue;
    }
    if (word_rules::BeginsUpper(phrase.codes[0], 0) && IsSubjectNounPhrase(phrase) && !AfterPreposition(phrases, k, start))
      return k;
  }
  return -1;
}

// The gender feature of the Czech noun that is the subject of the clause of
// the auxiliary at a and the participle at i; 0 when there is none.
uint32_t SubjectGender(CPhraseArray& phrases, int a, int i) {
  const int subject = StateSubject(phrases, a, i);
  if (subject < 0) return 0;
  std::string noun = CzechSubjectNoun(phrases.GetAt(subject));
  CzechGender gender = CzechGender::kInanimate;
  if (!CzechNounGender(noun, gender)) return 0;
  switch (gender) {
    case CzechGender::kAnimate: return feature::kMasculineAnimate;
    case CzechGender::kInanimate: return feature::kMasculineInanimate;
    case CzechGender::kFeminine: return feature::kFeminine;
    case CzechGender::kNeuter: return feature::kNeuter;
  }
  return 0;
}

// A quantity or a number from five on before the subject noun ("viele
// Dateien", "zu viele Fehler", "fünf Dateien"): Czech counts it in the
// genitive plural, and its verb takes the neuter singular ("mnoho souborů
// bylo smazáno").
bool CountedSubject(CPhraseArray& phrases, int subject) {
  static const char* const kGermanCountingWords[] = {
      "acht",    "achtzig", "drei\xDFig", "elf",     "f\xFCnf",  "f\xFCnfzig", "hundert", "mehrere",
      "neun",    "neunzig", "sechs",      "sechzig", "sieben",   "siebzig",    "tausend", "viele",
      "vierzig", "wenige",  "zehn",       "zwanzig", "zw\xF6lf", nullptr};
  for (int k = subject - 1; k >= 0 && k >= subject - 3; --k) {
    const CPhrase& before = phrases.GetAt(k);
    std::string code = LowerCode(before);
    if (FindInList(code, kGermanCountingWords) >= 0) return true;
    // Adjectives may stand between ("viele neue Dateien").
    if (before.IsPunctuation() != 0 || word_rules::BeginsUpper(before.codes[0], 0)) return false;
  }
  return false;
}

// "povolen" + the ending of the subject's gender and number.
std::string WithSubjectEnding(const std::string& stem, CzechGender gender, bool plural) {
  switch (gender) {
    case CzechGender::kAnimate: return plural ? stem + "i" : stem;
    case CzechGender::kInanimate: return plural ? stem + "y" : stem;
    case CzechGender::kFeminine: return stem + (plural ? "y" : "a");
    case CzechGender::kNeuter: return stem + (plural ? "a" : "o");
  }
  return stem;
}

// "být" in the tense and number of the German auxiliary and the subject's
// gender, negated when `negated`.
std::string CzechBe(bool past, bool plural, CzechGender gender, bool negated) {
  std::string be;
  if (!past) {
    be = plural ? "jsou" : "je";
    if (negated) be = plural ? "nejsou" : "nen\xED";
    return be;
  }
  be = WithSubjectEnding("byl", gender, plural);
  return negated ? "ne" + be : be;
}

// The Czech short passive of a participle's verb ("stažen" of
// "heruntergeladen") in the verb's place of its sense, the sense's other
// words kept ("znovu načten"), once its German verb senses are read; the
// verb is empty when it has no verb sense or no regular short passive.
CzechVerbSense ParticipleShortPassive(WordServices* services, CPhrase& participle) {
  UseLemmaVerbSenses(services, participle);
  if (participle.GetVariantCount() == 0 || participle.items.GetAt(1).classes.find('C') == std::string::npos)
    return {};
  const std::string& text = participle.items.GetAt(1).text;
  CzechVerbSense sense = SplitCzechVerbSense(text);
  // A verb the Czech lexicon lacks: the sense's first word, alone.
  if (sense.verb.empty()) sense = CzechVerbSense{{}, text.substr(0, text.find(' ')), {}};
  sense.verb = ShortPassiveFromInfinitive(sense.verb);
  return sense;
}

// "Die Option ist nicht erlaubt": a form of "sein" with the participle of a
// verb that takes "haben" says the state the action left, as the Czech
// "být" + the short passive participle agreeing with the subject ("Volba
// není povolena"); "ist geändert worden" is its past ("byl změněn").
// "wurde gelöscht" says the same past ("byl smazán"). The auxiliary stands
// before the participle. False where the verb gives no regular Czech
// participle or a pronoun is the subject, so the caller keeps the perfect
// or the reflexive passive.
bool ApplyGermanStatePassive(WordServices* services, CPhraseArray& phrases, int i, int a, int p) {
  CPhrase& auxiliary = phrases.GetAt(a);
  const bool wurde = InList(auxiliary, kWurde);
  if (!wurde && (!InList(auxiliary, kSeinThirdPerson) || TakesSein(phrases.GetAt(i)))) return false;
  const bool worden = i + 1 < phrases.GetSize() && LowerCode(phrases.GetAt(i + 1)) == "worden";
  const CzechVerbSense passive = ParticipleShortPassive(services, phrases.GetAt(i));
  if (passive.verb.empty()) return false;
  CPhrase& participle = phrases.GetAt(i);
  const int subject = StateSubject(phrases, a, i);
  const std::string code = LowerCode(auxiliary);
  bool plural = code == "sind" || code == "waren" || code == "wurden";
  CzechGender gender = CzechGender::kInanimate;
  if (subject == kPronounSubject) return false;
  if (subject >= 0 && CountedSubject(phrases, subject)) {
    gender = CzechGender::kNeuter;
    plural = false;
  } else if (subject >= 0) {
    std::string noun = CzechSubjectNoun(phrases.GetAt(subject));
    if (!CzechNounGender(noun, gender)) gender = CzechGender::kInanimate;
  } else if (plural) {
    return false;  // "sind" with its subject after it ("sind Sie")
  } else {
    gender = CzechGender::kNeuter;  // "es ist erlaubt", "ist nicht erlaubt"
  }
  const bool past = worden || wurde || InList(auxiliary, kSeinPast);
  // "kein" in the clause negated the auxiliary ("Keine Datei wurde
  // gefunden": "Žádný soubor nebyl nalezen").
  const bool nicht = p >= 0 && IsNicht(phrases.GetAt(p));
  const bool negated = nicht || NegatedAuxiliary(auxiliary);
  GiveFixedTranslation(auxiliary, CzechBe(past, plural, gender, negated).c_str(), 21000);
  // No later pass reads it as a verb to conjugate again.
  auxiliary.targetFeatures.RemoveAll();
  auxiliary.features.RemoveAll();
  auxiliary.extra = 1;
  GiveFixedTranslation(participle, passive.With(WithSubjectEnding(passive.verb, gender, plural)).c_str(),
                       21000);
  participle.targetFeatures.RemoveAll();
  participle.extra = 1;
  if (worden) GiveEmptyTranslation(phrases.GetAt(i + 1), 21000);
  if (nicht) GiveEmptyTranslation(phrases.GetAt(p), 21000);
  // "es" holding the place of the subject behind the auxiliary: Czech says
  // the participle with the auxiliary and the subject after both ("Nebyl
  // nalezen žádný soubor").
  if (subject > a && a < i && a > 0 && LowerCode(phrases.GetAt(a - 1)) == "es") {
    GiveEmptyTranslation(phrases.GetAt(a - 1), 21000);
    phrases.MovePhrase(i, a + 1);
    return true;
  }
  // Verb last ("..., weil sie nicht erlaubt ist"): the auxiliary goes in
  // front of the participle, and of its "nicht".
  if (a > i) phrases.MovePhrase(a, p >= 0 && p < i ? p : i);
  return true;
}

// A clause without a finite verb whose noun subject a participle ends
// ("Dateiname nicht angegeben."), as messages say it: the Czech short
// passive participle and the past of "být" agreeing with the subject,
// negated by "nicht" before it or "kein" before the subject ("Název souboru
// nebyl zadán."). False where no noun is the subject or Czech makes no
// participle by rule.
bool ApplyGermanElidedPassive(WordServices* services, CPhraseArray& phrases, int i) {
  constexpr uint32_t kFiniteVerb = feature::kFinite | feature::kVerb;
  const int start = ClauseStart(phrases, i);
  // A subordinate clause ends in its finite verb, which may be spelled like
  // a participle ("dass sie ihm gehört").
  if (phrases.GetAt(start).features.HasBits(feature::kConjunction) != 0) return false;
  for (int k = start; k < phrases.GetSize() && !EndsClause(phrases.GetAt(k)); ++k) {
    const CPhrase& word = phrases.GetAt(k);
    if (k != i && k != start && word_rules::BeginsUpper(word.codes[0], 0)) continue;
    for (int n = 0; n < word.features.GetCount(); ++n)
      if ((word.features.GetAt(n) & kFiniteVerb) == kFiniteVerb) return false;
  }
  if (TakesSein(phrases.GetAt(i))) return false;
  const int subject = StateSubject(phrases, i, i);
  if (subject < 0) return false;
  std::string noun = CzechSubjectNoun(phrases.GetAt(subject));
  CzechGender gender = CzechGender::kInanimate;
  if (!CzechNounGender(noun, gender)) return false;
  const CzechVerbSense passive = ParticipleShortPassive(services, phrases.GetAt(i));
  if (passive.verb.empty()) return false;
  CPhrase& participle = phrases.GetAt(i);
  const CFeatureSet& number = phrases.GetAt(subject).features;
  const bool plural = number.HasBits(feature::kNoun | feature::kPlural) != 0 &&
                      number.HasBits(feature::kNoun | feature::kSingular) == 0;
  const bool nicht = i > start && IsNicht(phrases.GetAt(i - 1));
  bool kein = false;
  for (int k = start; k < subject; ++k) kein = kein || IsKein(phrases.GetAt(k));
  const bool negated = nicht || kein;
  // The past of "být" with it, as the reader asks what happened ("Název
  // souboru nebyl zadán").
  const std::string czech = CzechBe(true, plural, gender, negated) + " " +
                            passive.With(WithSubjectEnding(passive.verb, gender, plural));
  GiveFixedTranslation(participle, czech.c_str(), 21000);
  participle.targetFeatures.RemoveAll();
  participle.extra = 1;
  if (nicht) GiveEmptyTranslation(phrases.GetAt(i - 1), 21000);
  return true;
}

// The conjunctions that open a clause whose verb stands last.
const char* const kGermanPassiveClauseOpeners[] = {"dass",   "da\xDF",  "wenn",       "weil",   "ob",
                                                   "bevor",  "nachdem", "w\xE4hrend", "falls",  "sobald",
                                                   "obwohl", "damit",   "solange",    "sodass", nullptr};

// Czech puts the passive's "se" second in its clause, where the German
// auxiliary ended it: right after the conjunction that opens the clause
// ("bevor die Datei gelöscht wird": "než se soubor smaže").
void PutPassiveSeSecond(CPhraseArray& phrases, int i, int a) {
  const int start = ClauseStart(phrases, i);
  // Relative pronouns after their comma open a clause too ("die von GLib
  // nicht unterstützt wird": "která se GLibem nepodporuje").
  static const char* const kRelatives[] = {"das",    "dem", "den",    "denen",   "der",     "deren",
                                           "dessen", "die", "welche", "welcher", "welches", nullptr};
  auto opens = [&phrases](int k) {
    if (k < 0) return false;
    const std::string code = LowerCode(phrases.GetAt(k));
    if (FindInList(code, kGermanPassiveClauseOpeners) >= 0) return true;
    return k > 0 && phrases.GetAt(k - 1).codes[0] == "," && FindInList(code, kRelatives) >= 0;
  };
  // The conjunction ends the clause before it, or opens the sentence.
  const int opener = opens(start - 1) ? start - 1 : start;
  if (opener >= i || !opens(opener)) return;
  phrases.MovePhrase(a, opener + 1);
  // After a conjunction the participle joins it ("zda se přečte soubor"); a
  // relative clause keeps its verb last for the relative pronoun's rule.
  if (FindInList(LowerCode(phrases.GetAt(opener)), kGermanPassiveClauseOpeners) >= 0)
    phrases.MovePhrase(i + 1, opener + 2);
}

void ApplyGermanPassive(CPhraseArray& phrases, int i, int a, int p) {
  CPhrase& auxiliary = phrases.GetAt(a);
  const CFeatureSet& forms = auxiliary.targetFeatures;
  std::string code = auxiliary.codes[0];
  for (char& c : code) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  uint32_t value = 0;
  if (code == "werden" && (ModalBefore(phrases, std::min(i, a)) || ModalEndsAfter(phrases, a))) {
    value = kInfinitive;
  } else if (code.starts_with("wurd")) {
    value = NumberOf(auxiliary) | forms.GetGender(kVerb) | kPast;
  } else {
    // Without the auxiliary's own person and number: the third person
    // singular, as "wird".
    const uint32_t person = forms.GetPerson(kVerb);
    const uint32_t number = NumberOf(auxiliary);
    value = (person != 0 ? person : (feature::kCase1 << 2)) | (number != 0 ? number : feature::kSingular) | kPresent;
  }
  // "nicht" before the participle: the verb is negated; so it is where
  // "kein" negated the auxiliary ("Es wird keine Garantie gewährt").
  if (p > 0) {
    GiveEmptyTranslation(phrases.GetAt(p), 21000);
    value |= kInfinitiveMark;
  }
  if (NegatedAuxiliary(auxiliary)) value |= kInfinitiveMark;
  GiveFixedTranslation(auxiliary, "se", 21000);
  auxiliary.targetFeatures.RemoveAll();
  CPhrase& participle = phrases.GetAt(i);
  participle.targetFeatures.RemoveAll();
  participle.targetFeatures.Add(value);
  participle.extra = 1;
  // "Es wird geprüft, ob ...": "es" that opens the clause only holds the
  // subject's place; Czech says the verb first ("Zkontroluje se, zda").
  const bool placeholder = a > 0 && a < i && LowerCode(phrases.GetAt(a - 1)) == "es" &&
                           (a == 1 || EndsClause(phrases.GetAt(a - 2)));
  if (placeholder) {
    CPhrase& es = phrases.GetAt(a - 1);
    GiveEmptyTranslation(es, 21000);
    if (a == 1) {
      // The verb opens the sentence in the placeholder's stead.
      participle.spaceBefore.clear();
      es.spaceBefore = " ";
      participle.codes[0] = word_rules::WithInitial(participle.codes[0], true, 0);
      if (participle.GetItemCount() > 0) participle.SetSourceText(participle.codes[0]);
    }
    phrases.MovePhrase(i, a - 1);
    if (p > a && p < i) phrases.MovePhrase(p + 1, a + 1);
    return;
  }
  if (a < i) {
    // After a clause before it ("Wenn ..., wird die Eingabe verwendet") the
    // verb opens the Czech clause and "se" comes second ("..., použije se").
    const bool afterClause = a > 0 && phrases.GetAt(a - 1).codes[0] == ",";
    phrases.MovePhrase(i, afterClause ? a : a + 1);
    if (p > a && p < i) phrases.MovePhrase(p + 1, a + 1);
    return;
  }
  if (a == i + 1 && (value & ~kInfinitiveMark) != kInfinitive) PutPassiveSeSecond(phrases, i, a);
}

}  // namespace

// "hat kommen können": the modal infinitive is its participle.
void ApplyGermanModalParticiple(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  CPhrase& phrase = phrases.GetAt(i);
  if (IsReverseDirection() || phrase.features.HasBits(kVerb) == 0) return;
  const int x = FindInList(phrase.codes[0], kModalInfinitives);
  if (x < 0) return;
  bool apply = false;
  if (!StandsLast(phrases, i)) {
    const CPhrase& next = phrases.GetAt(i + 1);
    apply = (InList(next, kHabenSein) || InList(next, kWuerde)) && EndsBefore(phrases, i + 2);
  } else {
    for (int j = i - 1; j >= 0 && j >= i - kWindow; --j) {
      const CPhrase& before = phrases.GetAt(j);
      if (EndsClause(before)) break;
      if (InList(before, kHabenSein) || InList(before, kHaette)) {
        apply = true;
        break;
      }
    }
  }
  if (!apply) return;
  phrase.codes[0] = kModalParticiples[x];
  phrase.features.RemoveAll();
  phrase.features.Add(kGermanVerbsParticiple);
}

namespace {

// A particle by its features, or by the lexicon where the dictionary's sense
// as an adverb gave the phrase its features ("ab": "se", "od").
// Adjectives that stand as the particle of a verb written as one word
// ("stellen ... sicher": "sicherstellen", "legen ... fest": "festlegen");
// only a joined verb the lexicon has is taken.
const char* const kGermanAdjectiveParticles[] = {"bekannt", "fest", "frei", "offen", "sicher", nullptr};

bool IsSeparableParticle(const CPhrase& phrase) {
  if (phrase.features.HasValue(kSeparableParticle) != 0) return true;
  if (word_rules::BeginsUpper(phrase.codes[0], 0)) return false;
  if (FindInList(phrase.codes[0], kGermanAdjectiveParticles) >= 0) return true;
  return AnyAnalysisLine(phrase.codes[0], [](std::string_view line) {
    const size_t star = line.find('*');
    return star != std::string_view::npos && line.substr(star).starts_with("*F*");
  });
}

}  // namespace

// "fängt ... an": the particle at the end of the clause joins its verb.
void ApplyGermanSeparableParticle(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  CPhrase& particle = phrases.GetAt(i);
  if (state.services == nullptr || IsReverseDirection() || !StandsLast(phrases, i) || !IsSeparableParticle(particle))
    return;
  bool done = false;
  for (int j = i - 1; j >= 0 && j >= i - kWindow; --j) {
    CPhrase& verb = phrases.GetAt(j);
    if (EndsClause(verb) || word_rules::Lowered(verb.codes[0]) == "und") break;
    if (verb.features.HasBits(kVerb) == 0 || (j != 0 && word_rules::BeginsUpper(verb.codes[0], 0))) continue;
    ParticleJoin join(state, i, j);
    // The codes are copied: the join replaces the verb's items, not its codes.
    const auto codes = verb.codes;
    for (int m = 0; m < CPhrase::kCodeCount && !codes[m].empty(); ++m) join.TryCode(codes[m], done);
  }
  if (!done) return;
  GiveEmptyTranslation(particle, 10000);
  // No adjective rule gives the silent word a form back.
  if (FindInList(particle.codes[0], kGermanAdjectiveParticles) >= 0) particle.features.RemoveAll();
}

// "Die Verbindung scheiterte", "Das Laden schlug fehl": the Czech past of a
// finite German past takes the gender of its noun subject ("Spojení
// selhalo"), as the perfect's participle does. The passive's "wurde" is
// left to the passive.
namespace {
void GiveGermanPastItsSubjectGender(CPhraseArray& phrases, int i) {
  constexpr uint32_t kPastTense = 0x10000000;
  constexpr uint32_t kThirdPerson = 0x20000;
  constexpr uint32_t kForm = feature::kPersonMask | feature::kNumberMask | feature::kVerbFormMask;
  CPhrase& verb = phrases.GetAt(i);
  if (verb.features.HasBits(kVerb) == 0 || verb.targetFeatures.GetCount() > 1 || verb.extra != 0 ||
      InList(verb, kPassiveAuxiliaries))
    return;
  // The form the clause passes would give it: its own third-person past.
  uint32_t value = 0;
  if (verb.targetFeatures.GetCount() == 1) {
    value = verb.targetFeatures.GetAt(0);
  } else {
    for (int n = 0; n < verb.features.GetCount() && value == 0; ++n) {
      const uint32_t own = verb.features.GetAt(n);
      if ((own & kVerb) != 0 && (own & feature::kPersonMask) == kThirdPerson &&
          (own & feature::kNumberMask) != 0)
        value = (own & kForm) | kVerb;
    }
  }
  if ((value & kPastTense) == 0 || (value & feature::kPersonMask) != kThirdPerson ||
      (value & feature::kNumberMask) == 0 || (value & feature::kGenderMask) != 0)
    return;
  const uint32_t gender = SubjectGender(phrases, i, i);
  if (gender == 0) return;
  verb.targetFeatures.RemoveAll();
  verb.targetFeatures.Add(value | gender);
}
}  // namespace

// "hat ... gelesen": the auxiliary goes silent and the participle carries
// the tense next to it.
void ApplyGermanPerfect(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection()) return;
  GiveGermanPastItsSubjectGender(phrases, i);
  if (ApplyGermanEsGibt(phrases, i)) return;
  if (IsNicht(phrases.GetAt(i))) {
    // "nicht gespeicherte Dateien": the adjective takes the negation.
    if (!StandsLast(phrases, i) && IsGermanAttributiveParticiple(state.services, phrases, i + 1)) return;
    // "nicht vertrauensw�rdige Pakete": likewise a declined adjective.
    if (!StandsLast(phrases, i) && IsGermanAttributiveAdjective(phrases, i + 1)) return;
    ApplyGermanNicht(phrases, i);
    return;
  }
  if (IsKein(phrases.GetAt(i))) {
    ApplyGermanKein(phrases, i);
    return;
  }
  if (phrases.GetAt(i).features.HasBits(kGermanVerbsParticiple) == 0) return;
  // Moving the passive's "se" forward brings its participle round again.
  if (phrases.GetAt(i).extra != 0) return;
  // "ist ... geändert worden": the past of the state passive.
  if (!StandsLast(phrases, i) && LowerCode(phrases.GetAt(i + 1)) == "worden") {
    const int p = i > 1 && IsNicht(phrases.GetAt(i - 1)) ? i - 1 : -1;
    for (int j = i - 1; j >= 0 && j >= i - kWindow; --j) {
      const CPhrase& before = phrases.GetAt(j);
      if (EndsClause(before)) break;
      if (InList(before, kSeinThirdPerson)) {
        if (ApplyGermanStatePassive(state.services, phrases, i, j, p)) return;
        break;
      }
    }
    // Verb last: "..., dass die Datei geändert worden ist".
    if (i + 2 < phrases.GetSize() && InList(phrases.GetAt(i + 2), kSeinThirdPerson) && EndsBefore(phrases, i + 3) &&
        ApplyGermanStatePassive(state.services, phrases, i, i + 2, p)) {
      return;
    }
  }
  int a = -1;
  int p = -1;
  bool conditional = false;
  bool passive = false;
  bool modalAfter = false;
  if (!StandsLast(phrases, i)) {
    const CPhrase& next = phrases.GetAt(i + 1);
    if ((InList(next, kHabenSein) || InList(next, kSeinPast) || InList(next, kHaette) ||
         InList(next, kPassiveAuxiliaries)) &&
        EndsBefore(phrases, i + 2)) {
      a = i + 1;
      passive = InList(next, kPassiveAuxiliaries);
      if (i > 0 && IsMarkedBefore(phrases.GetAt(i - 1))) p = i - 1;
    } else if (LowerCode(next) == "werden" && ModalEndsAfter(phrases, i + 1)) {
      a = i + 1;
      passive = true;
      modalAfter = true;
      if (i > 0 && IsMarkedBefore(phrases.GetAt(i - 1))) p = i - 1;
    }
  } else {
    for (int j = i - 1; j >= 0 && j >= i - kWindow; --j) {
      const CPhrase& before = phrases.GetAt(j);
      if (EndsClause(before)) break;
      if (j == i - 1 && IsMarkedBefore(before)) p = j;
      if (InList(before, kHabenSein) || InList(before, kSeinPast)) {
        a = j;
        break;
      }
      if (InList(before, kHaette)) {
        a = j;
        conditional = true;
        break;
      }
      if (InList(before, kPassiveAuxiliaries)) {
        a = j;
        passive = true;
        break;
      }
    }
  }
  if (a < 0) {
    if (StandsLast(phrases, i)) ApplyGermanElidedPassive(state.services, phrases, i);
    return;
  }
  if (!conditional && !modalAfter && (!passive || !ModalBefore(phrases, std::min(i, a))) &&
      ApplyGermanStatePassive(state.services, phrases, i, a, p)) {
    return;
  }
  UseLemmaVerbSenses(state.services, phrases.GetAt(i));
  if (passive) {
    ApplyGermanPassive(phrases, i, a, p);
    return;
  }
  uint32_t extra = 0;
  if (p > 0) {
    extra = kInfinitiveMark;
    GiveEmptyTranslation(phrases.GetAt(p), 21000);
  }
  CPhrase& auxiliary = phrases.GetAt(a);
  const CFeatureSet& forms = auxiliary.targetFeatures;
  uint32_t gender = forms.GetGender(kVerb);
  // A noun subject gives the Czech past its gender ("Die Verbindung ist
  // fehlgeschlagen": "Spojení selhalo").
  if (gender == 0) gender = SubjectGender(phrases, a, i);
  const uint32_t v = NumberOf(auxiliary) | kVerb | gender;
  if (forms.HasBits(0x110) != 0) extra = kInfinitiveMark;
  GiveEmptyTranslation(auxiliary, 21000);
  auxiliary.targetFeatures.RemoveAll();
  CPhrase& participle = phrases.GetAt(i);
  participle.targetFeatures.RemoveAll();
  participle.targetFeatures.Add(v | extra | (conditional ? kConditional : kPast));
  participle.extra = 1;
  if (a < i) {
    // Both go behind the auxiliary: first the participle, then the marked
    // word in front of it.
    phrases.MovePhrase(i, a + 1);
    if (p > a && p < i) phrases.MovePhrase(p + 1, a + 1);
  }
}

// "zu lesen": "zu" goes silent and marks its infinitive.
void ApplyGermanZu(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  CPhrase& zu = phrases.GetAt(i);
  if (IsReverseDirection() || zu.features.HasBits(kInfinitiveMark) == 0 || zu.GetVariantCount() == 0 ||
      zu.GetVariantText(0) == " ") {
    return;
  }
  int target = -1;
  bool search = true;
  if (i + 1 < phrases.GetSize() && phrases.GetAt(i + 1).features.HasBits(kVerb) != 0) {
    if (i <= 1) {
      target = i + 1;
      search = false;
    } else {
      const CPhrase& before = phrases.GetAt(i - 1);
      if (FindInList(before.codes[0], kModalInfinitives) < 0 && before.targetFeatures.GetCount() > 0) {
        target = i - 1;
        search = false;
      }
    }
  }
  if (search) {
    for (int j = i - 1; j >= 0 && j >= i - kWindow; --j) {
      const CPhrase& before = phrases.GetAt(j);
      if (before.features.HasBits(kVerb) != 0) {
        target = j;
        break;
      }
      if (before.IsPunctuation() != 0) break;
    }
  }
  if (target < 0) return;
  CFeatureSet& forms = phrases.GetAt(target).targetFeatures;
  if (forms.GetCount() == 0) return;
  CFeatureSet marked;
  for (int n = 0; n < forms.GetCount(); ++n) {
    const uint32_t value = forms.GetAt(n);
    marked.Add((value & kVerb) != 0 ? value | 0x110 : value);
  }
  forms = marked;
  GiveEmptyTranslation(zu, 21000);
}
