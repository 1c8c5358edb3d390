#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "2-foundation/czech_aspect.h"
#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/phrase/phrase_array.h"

// Czech verb groups that English builds with auxiliaries: the passive, the
// reflexive passive, the modal verbs, "nelze" and "nepoda≈ôilo se", and the
// "to" before an infinitive; with them the words whose English place or
// form the verb decides (one negation, "was" or "were", "ti", "please").
namespace reverse_clause {

using english::Contains;
using english::EndsWith;
using english::HasVariants;
using english::StartsWith;
using english::TrimBoth;
using english::Word;

namespace {

bool HasLemma(const CPhrase& phrase, std::string_view lemma) {
  for (const std::string& code : phrase.codes)
    if (Lower(code) == lemma) return true;
  return false;
}

bool IsInfinitivePhrase(const CPhrase& phrase) {
  return AllReadings(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); });
}

bool IsNegatedVerb(const CPhrase& phrase) {
  return StartsWith(Word(phrase), "ne") &&
         AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & feature::kNegation); });
}

bool IsPastVerb(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
}

// A present form of a perfective verb ("smaûe", "p¯eskoËÌ"): Czech says the
// future so. A prefixed verb in -ovat beside its perfective in -it is the
// secondary imperfective ("zastavovat" beside "zastavit").
bool IsPerfectivePresent(const CPhrase& phrase) {
  if (IsPastVerb(phrase) ||
      !AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & feature::kFinite); }) ||
      AnyReading(phrase, [](uint32_t v) { return (v & kImperative) != 0; }))
    return false;
  bool perfective = false;
  for (const std::string& code : phrase.codes) {
    const std::string lemma = Lower(code);
    if (!IsCzechInfinitive(lemma)) continue;
    if (!IsPerfectiveCzechVerb(lemma)) return false;
    if (EndsWith(lemma, "ovat") && IsCzechInfinitive(lemma.substr(0, lemma.size() - 4) + "it")) return false;
    perfective = true;
  }
  return perfective;
}

// Takes the "will" off a dictionary sense that already says the future
// ("will wipe away").
bool TakeWillLead(std::string& text) {
  const std::string lower = Lower(text);
  for (std::string_view lead : {"will not ", "will "})
    if (StartsWith(lower, lead)) {
      text = text.substr(lead.size());
      return true;
    }
  return false;
}

bool IsPunctuation(const CPhrase& phrase) {
  const std::string code = TrimBoth(phrase.codes[0]);
  return code.empty() || std::string_view(",.;:!?-()\"'").find(code[0]) != std::string_view::npos;
}

// Whether the sentence holds a clause of condition or time ("pokud",
// "kdyû", "aû", "je-li"). Such a sentence states what happens whenever the
// condition holds, and English keeps the present in both clauses: if no
// path is given, the current directory is used.
bool HasConditionClause(const CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 7> kConjunctions = {
      "pokud", "jestli", "jestli\x9E" "e", "kdy\x9E", "a\x9E", "dokud", "kdyby"};
  for (int k = 0; k < phrases.GetSize(); ++k) {
    const std::string w = Word(phrases.GetAt(k));
    if (IsOneOf(w, kConjunctions)) return true;
    if ((w == "li" && k > 0 && TrimBoth(phrases.GetAt(k - 1).codes[0]) == "-") || EndsWith(w, "-li")) return true;
  }
  return false;
}

// Whether the verb at i stands in a relative clause ("kter˝", "jenû"),
// which describes what a thing does at any time.
bool InRelativeClause(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (IsPunctuation(phrase) && !TrimBoth(phrase.codes[0]).empty()) return false;
    const std::string w = Word(phrase);
    if (StartsWith(w, "kter") || StartsWith(w, "jen\x9E") || w == "je\x9E" || w == "co") return true;
  }
  return false;
}

// The English words before a translation's verb that carry no meaning of
// their own here: "do not", "does not", "don't", "not".
std::string WithoutNegation(const std::string& text) {
  const std::string lower = Lower(text);
  for (std::string_view lead : {"do not ", "does not ", "did not ", "don't ", "doesn't ", "didn't ", "not "})
    if (StartsWith(lower, lead)) return text.substr(lead.size());
  return text;
}

// The English participle of a translation's first word ("hold up": "held
// up"); empty when its first word is already a past or is no verb.
std::string ParticipleText(const std::string& text) {
  const std::string first = FirstWordOf(text);
  if (first.empty() || IsEnglishPastWord(first) || HasEnglishTag(first, "Dp")) return {};
  const std::string participle = EnglishPastParticiple(EnglishBase(first));
  if (participle.empty()) return {};
  return participle + TrimBoth(text).substr(first.size());
}

// The participle of an infinitive's translation. Its first word is a base
// form even where the lexicon reads it as a past too ("read", "set").
std::string InfinitiveParticipleText(const std::string& text) {
  std::string verb = TrimBoth(text);
  if (StartsWith(Lower(verb), "to ")) verb = TrimBoth(verb.substr(3));
  const std::string first = FirstWordOf(verb);
  if (first.empty()) return {};
  const std::string participle = EnglishPastParticiple(Lower(first));
  if (participle.empty()) return {};
  return participle + verb.substr(first.size());
}

// A short passive participle ("podporov√°no", "pou≈æit", "zmƒõnƒõna"), which
// Czech keeps apart from the adjective ("podporovan√Ω").
bool IsPassiveParticiple(const CPhrase& phrase) {
  if (IsLParticiple(phrase) || SenseClass(phrase, 'A') || SenseClass(phrase, 'B')) return false;
  const std::string w = Word(phrase);
  bool ending = false;
  for (std::string_view e : {"n", "na", "no", "ni", "ny", "t", "ta", "to", "ti", "ty"})
    ending = ending || (w.size() > e.size() + 2 && EndsWith(w, e));
  return ending && AllReadings(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
}

// Verbs Czech says only with "se", which no passive reads: "b√°t se" is to
// fear, "pod√≠vat se" to look.
bool IsReflexiveVerb(const CPhrase& verb) {
  static constexpr std::array<std::string_view, 43> kVerbs = {"b\xE1t",
                                                              "shodovat",
                                                              "neshodovat",
                                                              "sm\xE1t",
                                                              "d\xEDvat",
                                                              "pod\xEDvat",
                                                              "st\xE1t",
                                                              "starat",
                                                              "u\xE8it",
                                                              "nau\xE8it",
                                                              "pt\xE1t",
                                                              "zeptat",
                                                              "vr\xE1tit",
                                                              "vracet",
                                                              "sna\x9Eit",
                                                              "pokusit",
                                                              "pokou\x9A"
                                                              "et",
                                                              "zd\xE1t",
                                                              "l\xED"
                                                              "bit",
                                                              "hodit",
                                                              "objevit",
                                                              "objevovat",
                                                              "dostat",
                                                              "dost\xE1vat",
                                                              "nach\xE1zet",
                                                              "jmenovat",
                                                              "rozhodnout",
                                                              "rozhodovat",
                                                              "t\xFDkat",
                                                              "skl\xE1"
                                                              "dat",
                                                              "li\x9Ait",
                                                              "zab\xFDvat",
                                                              "setkat",
                                                              "potkat",
                                                              "c\xEDtit",
                                                              "chovat",
                                                              "divit",
                                                              "zaj\xEDmat",
                                                              "spol\xE9hat",
                                                              "poda\xF8it",
                                                              "zda\xF8it",
                                                              "da\xF8it",
                                                              "p\xF8ihl\xE1sit"};
  for (std::string_view v : kVerbs)
    if (HasLemma(verb, v)) return true;
  return false;
}

// A noun in the nominative that names a thing, not a person. The
// morphology gives many things the masculine animate ("kl√≠ƒç", "ovladaƒç"),
// so only the English word tells a person.
bool IsThingSubject(const CPhrase& phrase) {
  if (Blank(phrase) || IsPersonNounText(Text(phrase))) return false;
  // Czech never names a person with a masculine inanimate noun, whatever
  // the English word looks like ("seznam": the list, not a -ist).
  const auto inanimateNominative = [](uint32_t v) {
    return (v & feature::kNoun) && !IsVerbReading(v) && HasCase(v, 1) && (v & feature::kMasculineInanimate) &&
           !(v & feature::kMasculineAnimate);
  };
  if (AllReadings(phrase, inanimateNominative)) return true;
  const std::string head = Lower(LastWordOf(Text(phrase)));
  static constexpr std::array<std::string_view, 16> kPeople = {
      "man",  "men",   "boy",     "boys",    "father", "brother", "son",   "husband",
      "user", "users", "teacher", "student", "author", "owner",   "guest", "administrator"};
  if (IsOneOf(head, kPeople) || EndsWith(head, "ist") || EndsWith(head, "ian")) return false;
  return AnyReading(phrase, [](uint32_t v) {
    return (v & feature::kNoun) && !IsVerbReading(v) && !(v & feature::kPreposition) && HasCase(v, 1);
  });
}

}  // namespace

// A sentence closed by a full stop or an exclamation mark. A message without
// one is a label that states what a program does, where English has the
// plain present for the Czech perfective ("Soubor se p¯eskoËÌ": the file is
// skipped).
bool ClosesWithStop(const CPhraseArray& phrases) {
  int last = phrases.GetSize() - 1;
  while (last >= 0 && TrimBoth(phrases.GetAt(last).codes[0]).empty()) --last;
  if (last < 0) return false;
  const std::string& mark = phrases.GetAt(last).codes[0];
  return mark == "." || mark == "!";
}

void NameThePassiveDoer(CPhraseArray& phrases, int i) {
  // The doer of a passive is in the instrumental: "snƒõzen dƒõtmi", eaten
  // by the children.
  const int agent = NextWithText(phrases, i);
  // Past the doer's adjectives and possessives ("m˝m otcem": by my father).
  int head = agent;
  while (head >= 0 &&
         !AnyReading(phrases.GetAt(head), [](uint32_t v) { return (v & feature::kNoun) != 0; }) &&
         AnyReading(phrases.GetAt(head), [](uint32_t v) {
           return (v & (feature::kAdjective | feature::kNumeral)) && !IsVerbReading(v) && HasCase(v, 7);
         }))
    head = NextWithText(phrases, head);
  if (head >= 0 &&
      AnyReading(phrases.GetAt(head),
                 [](uint32_t v) {
                   return (v & (feature::kNoun | feature::kPronoun)) && !IsVerbReading(v) && HasCase(v, 7);
                 }) &&
      !AnyReading(phrases.GetAt(head),
                  [](uint32_t v) { return (v & feature::kPreposition) || HasCase(v, 1) || HasCase(v, 4); })) {
    CPhrase& doer = phrases.GetAt(agent);
    const std::string named = TrimBoth(Text(doer));
    const std::string first = FirstWordOf(named);
    // A common noun takes "the" after "by"; a name or a determiner none.
    static constexpr std::array<std::string_view, 14> kDeterminers = {"the",   "a",     "an",  "this", "that",
                                                                      "these", "those", "my",  "your", "his",
                                                                      "her",   "its",   "our", "their"};
    const bool article =
        !first.empty() && IsLowerLetter(static_cast<unsigned char>(first[0]), 0) &&
        !IsOneOf(Lower(first), kDeterminers) &&
        AnyReading(phrases.GetAt(head), [](uint32_t v) { return (v & feature::kNoun) != 0; });
    SetText(doer, (article ? "by the " : "by ") + named);
  }
}

int TranslatePassiveParticiples(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(phrase) || !IsPassiveParticiple(phrase)) continue;
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    const std::string participle = ParticipleText(WithoutNegation(rest));
    if (participle.empty()) continue;
    SetText(phrase, participle);
    changed = 1;
    NameThePassiveDoer(phrases, i);
  }
  return changed;
}

int TranslateDativeYou(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Word(phrase) != "ti" || Lower(TrimBoth(Text(phrase))) == "you") continue;
    // "ti" before a masculine animate plural is "these" ("ti lid√©"); a
    // clitic by its verb is "you" ("nap√≠≈°u ti dopis", "l√≠b√≠ se ti").
    const int next = NextWithText(phrases, i);
    if (next >= 0 && AnyReading(phrases.GetAt(next), [](uint32_t v) {
          return (v & (feature::kNoun | feature::kAdjective | feature::kNumeral)) && !IsVerbReading(v) &&
                 (v & feature::kMasculineAnimate) && (v & feature::kPlural) && HasCase(v, 1);
        }))
      continue;
    SetText(phrase, "you");
    phrase.features.RemoveAll();
    phrase.features.Add(feature::kPronoun | feature::kSingular | (feature::kCase1 << 2));
    changed = 1;
  }
  return changed;
}

int TranslateModals(CPhraseArray& phrases) {
  struct Modal {
    std::string_view lemma, present, past, negatedPresent, negatedPast;
  };
  static constexpr std::array<Modal, 4> kModals = {{
      {"moci", "can", "could", "cannot", "could not"},
      {"moct", "can", "could", "cannot", "could not"},
      {"muset", "must", "had to", "need not", "did not have to"},
      {"sm\xECt", "may", "was allowed to", "must not", "was not allowed to"},
  }};
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(phrase) || !AnyReading(phrase, IsFiniteOrPast) ||
        IsInfinitivePhrase(phrase))
      continue;
    const Modal* modal = nullptr;
    for (const Modal& m : kModals)
      if (HasLemma(phrase, m.lemma)) modal = &m;
    if (modal == nullptr) continue;
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    // The conditional's rule has said it already ("could", "would be able").
    const std::string lower = " " + Lower(rest) + " ";
    if (Contains(lower, " would ") || Contains(lower, " should ")) continue;
    const bool past = IsPastVerb(phrase);
    const bool negated = IsNegatedVerb(phrase);
    const std::string_view word =
        negated ? (past ? modal->negatedPast : modal->negatedPresent) : (past ? modal->past : modal->present);
    const std::string text = subject + std::string(word);
    if (TrimBoth(Text(phrase)) == text) continue;
    SetText(phrase, text);
    changed = 1;
  }
  return changed;
}

namespace {

// A thing's noun in the nominative at i, read as no preposition's object,
// with the finite verb right after it: the noun's place, else -1. An
// instrumental or a genitive makes "se" the preposition ("se souborem").
int NominativeThingBeforeVerb(const CPhraseArray& phrases, int i) {
  const CPhrase& noun = phrases.GetAt(i);
  if (!IsThingSubject(noun) ||
      !AnyReading(noun,
                  [](uint32_t v) { return (v & feature::kNoun) && !IsVerbReading(v) && HasCase(v, 1); }) ||
      AnyReading(noun, [](uint32_t v) { return !IsVerbReading(v) && (HasCase(v, 7) || HasCase(v, 2)); }))
    return -1;
  const int verb = NextWithText(phrases, i);
  return verb >= 0 && AnyReading(phrases.GetAt(verb), IsFiniteOrPast) ? i : -1;
}

}  // namespace

namespace {

// A message of a verb with "se" and adverbs alone, with no closing stop,
// says what is going on: "Stahuje se" is downloading, "OpÏtovnÏ se
// instaluje" reinstalling. So does one that opens with the verb and names
// the thing it is done to after it, in the verb's number ("KopÌrujÌ se
// soubory": copying files). Answers whether it changed the verb.
bool SaysWhatIsGoingOn(CPhraseArray& phrases, int r, int verb) {
  CPhrase& phrase = phrases.GetAt(verb);
  if (ClosesWithStop(phrases) || IsQuestion(phrases) || IsPastVerb(phrase) || IsNegatedVerb(phrase) ||
      IsPerfectivePresent(phrase))
    return false;
  const uint32_t number = VerbPersonNumber(phrase) & feature::kNumberMask;
  // Only adverbs and the clitic before the verb.
  for (int k = 0; k < std::max(r, verb); ++k) {
    if (k == r || !HasVariants(phrases, k) || Blank(phrases.GetAt(k))) continue;
    if (k != verb && !AllReadings(phrases.GetAt(k), [](uint32_t v) { return (v & feature::kAdverb) != 0; }))
      return false;
  }
  // Nothing after it but adverbs, or the thing in the nominative and the
  // words that belong to it in one clause: with more it may describe what a
  // thing is for ("PouûÌv· se pro ...": is used for).
  bool thing = false;
  for (int k = verb + 1; k < phrases.GetSize(); ++k) {
    const CPhrase& candidate = phrases.GetAt(k);
    if (!HasVariants(phrases, k) || Blank(candidate) || k == r) continue;
    if (IsPunctuation(candidate)) {
      // After the thing only a closing ellipsis: any other mark joins more.
      const std::string mark = TrimBoth(candidate.codes[0]);
      if (thing && mark != "..." && mark != "\x85") return false;
      continue;
    }
    if (AllReadings(candidate, [](uint32_t v) { return (v & feature::kAdverb) != 0; })) continue;
    if (thing) {
      if (AnyReading(candidate, [](uint32_t v) { return IsFiniteOrPast(v) || (v & feature::kConjunction); }))
        return false;
      continue;
    }
    // The thing comes first after the verb, in the nominative; a word the
    // morphology lacks is a name ("SpouötÌ se dpkg"). The number is no
    // test: the analysis gives "¯eöÌ" and "informace" one number only.
    const bool name = candidate.features.GetCount() == 0 && number == feature::kSingular;
    const bool nominative = AnyReading(candidate, [](uint32_t v) {
      return (v & (feature::kNoun | feature::kAdjective)) && !IsVerbReading(v) && HasCase(v, 1);
    });
    const bool thingOrAdjective = IsThingSubject(candidate) || !AnyReading(candidate, [](uint32_t v) {
                                    return (v & feature::kNoun) != 0;
                                  });
    if (verb > r || !(name || (nominative && thingOrAdjective))) return false;
    thing = true;
  }
  if (number != feature::kSingular && !thing) return false;
  if (thing &&
      ((VerbPersonNumber(phrase) & feature::kPersonMask) != kThirdPerson || IsReflexiveVerb(phrase) ||
       AnyReading(phrase, [](uint32_t v) { return (v & kImperative) != 0; })))
    return false;
  std::string subject, rest;
  SplitSubject(Text(phrase), subject, rest);
  // A sense that is a passive already ("is upgraded") gives its verb.
  for (std::string_view be : {"is ", "are "})
    if (StartsWith(Lower(rest), be)) {
      const std::string participle = FirstWordOf(rest.substr(be.size()));
      if (!IsEnglishPastWord(participle)) return false;
      rest = EnglishBase(participle) + rest.substr(be.size() + participle.size());
    }
  const std::string first = FirstWordOf(rest);
  if (first.empty() || !IsLowerLetter(static_cast<unsigned char>(first[0]), 0)) return false;
  const std::string ing = IngForm(EnglishBase(first));
  if (ing.empty()) return false;
  SetText(phrase, ing + rest.substr(first.size()));
  // No finite verb is left for a subject to be found for.
  phrase.features.RemoveAll();
  return true;
}

}  // namespace

int TranslateFirstPersonReports(CPhraseArray& phrases) {
  // A line with no closing stop that opens with a verb of the first person
  // singular is a program speaking of itself: "Kontroluji verze" reports
  // progress (checking versions), "Nemohu otev\xF8\xEDt soubor" a failure
  // (cannot open the file). With a stop it is anyone's sentence ("Vid\xEDm
  // hrad.": I see the castle).
  if (ClosesWithStop(phrases) || IsQuestion(phrases)) return 0;
  const int verb = NextWithText(phrases, -1);
  if (verb < 0) return 0;
  CPhrase& phrase = phrases.GetAt(verb);
  const uint32_t pn = VerbPersonNumber(phrase);
  if ((pn & feature::kPersonMask) != kFirstPerson || (pn & feature::kNumberMask) != feature::kSingular ||
      IsPastVerb(phrase) || IsInfinitivePhrase(phrase) ||
      AnyReading(phrase, [](uint32_t v) { return (v & kImperative) != 0; }))
    return 0;
  std::string subject, rest;
  SplitSubject(Text(phrase), subject, rest);
  const bool negated = IsNegatedVerb(phrase);
  std::string text;
  if (HasLemma(phrase, "moci") || HasLemma(phrase, "moct")) {
    // What the program can do goes without saying; what it cannot is the
    // report.
    if (!negated) return 0;
    text = "cannot";
  } else {
    // A perfective present is a future ("Ud\xECl\xE1m": I will do), and
    // "b\xFDt", "m\xEDt", the other modal verbs, verbs of a state that
    // English says in no -ing form ("vid\xEDm": I see) and a negation say
    // no progress.
    static constexpr std::array<std::string_view, 17> kNoProgress = {"b\xFDt",
                                                                     "m\xEDt",
                                                                     "muset",
                                                                     "cht\xEDt",
                                                                     "sm\xECt",
                                                                     "um\xECt",
                                                                     "vid\xECt",
                                                                     "sly\x9A"
                                                                     "et",
                                                                     "zn\xE1t",
                                                                     "v\xEC"
                                                                     "d\xECt",
                                                                     "v\xEC\xF8it",
                                                                     "myslet",
                                                                     "rozum\xECt",
                                                                     "pot\xF8"
                                                                     "ebovat",
                                                                     "milovat",
                                                                     "doufat",
                                                                     "znamenat"};
    for (std::string_view lemma : kNoProgress)
      if (HasLemma(phrase, lemma)) return 0;
    if (negated || IsPerfectivePresent(phrase)) return 0;
    // The sense may bring its subject and "be" ("I'm reading").
    for (std::string_view lead : {"i'm ", "i am "})
      if (StartsWith(Lower(rest), lead)) rest = rest.substr(lead.size());
    const std::string first = FirstWordOf(rest);
    if (first.empty() || !IsLowerLetter(static_cast<unsigned char>(first[0]), 0)) return 0;
    const std::string base = EnglishBase(first);
    const std::string ing = EndsWith(first, "ing") && base != first ? first : IngForm(base);
    if (ing.empty()) return 0;
    text = ing + rest.substr(first.size());
  }
  SetText(phrase, text);
  // No finite verb is left for a subject to be found for.
  phrase.features.RemoveAll();
  return 1;
}

int TranslateOngoingMessages(CPhraseArray& phrases) {
  // Before a late subject is put first: the thing after the verb and its
  // clitic is what the action is done to ("KopÌrujÌ se soubory").
  // The clitic itself has no English and counts as blank.
  const int verb = NextWithText(phrases, -1);
  int r = verb + 1;
  while (verb >= 0 && r < phrases.GetSize() && !HasVariants(phrases, r)) ++r;
  if (verb < 0 || r >= phrases.GetSize()) return 0;
  if (Word(phrases.GetAt(r)) != "se" || !AnyReading(phrases.GetAt(verb), IsFiniteOrPast)) return 0;
  return SaysWhatIsGoingOn(phrases, r, verb) ? 1 : 0;
}

int TranslateReflexivePassives(CPhraseArray& phrases) {
  int changed = 0;
  for (int r = 0; r < phrases.GetSize(); ++r) {
    const CPhrase& reflexive = phrases.GetAt(r);
    if (!HasVariants(phrases, r) || Word(reflexive) != "se") continue;
    // "se" before an instrumental, or before a noun group at all, is the
    // preposition "with"; the clitic stands before its verb or after it.
    const int after = r + 1 < phrases.GetSize() ? r + 1 : -1;
    // A subject in the nominative alone may stand between the clitic and
    // its verb ("Pokud se soubor nenajde": if the file is not found).
    int subjectBetween = -1;
    if (after >= 0 && HasVariants(phrases, after) && AnyReading(phrases.GetAt(after), [](uint32_t v) {
          return !IsVerbReading(v) && (HasCase(v, 7) || (v & (feature::kNoun | feature::kAdjective)));
        })) {
      subjectBetween = NominativeThingBeforeVerb(phrases, after);
      if (subjectBetween < 0) continue;
    }
    // The verb follows the clitic, past adverbs ("se ji≈æ nepou≈æ√≠v√°"), or
    // comes just before it ("pou≈æ√≠v√° se").
    int verb = -1;
    for (int k = subjectBetween >= 0 ? subjectBetween + 1 : r + 1; k < phrases.GetSize() && verb < 0; ++k) {
      const CPhrase& next = phrases.GetAt(k);
      if (!HasVariants(phrases, k) || IsPunctuation(next)) break;
      if (AnyReading(next, IsFiniteOrPast))
        verb = k;
      else if (!AllReadings(next, [](uint32_t v) { return (v & feature::kAdverb) != 0; }))
        break;
    }
    const int before = PreviousWithText(phrases, r);
    if (verb < 0 && before >= 0 && AnyReading(phrases.GetAt(before), IsFiniteOrPast)) verb = before;
    if (verb < 0) continue;
    CPhrase& phrase = phrases.GetAt(verb);
    const uint32_t pn = VerbPersonNumber(phrase);
    if ((pn & feature::kPersonMask) != kThirdPerson || IsReflexiveVerb(phrase) ||
        AnyReading(phrase, [](uint32_t v) { return (v & kImperative) != 0; }))
      continue;
    const bool past = IsPastVerb(phrase);
    if (past && !IsLParticiple(phrase)) continue;
    uint32_t number = (pn & feature::kPlural) ? feature::kPlural : feature::kSingular;
    // Only a thing named before the verb is read as what the action is done
    // to ("Soubor se p≈ôeskoƒç√≠": the file is skipped); a person washes.
    bool thing = subjectBetween >= 0 && verb > subjectBetween;
    for (int k = std::min(r, verb) - 1; k >= 0 && !thing; --k) {
      const CPhrase& candidate = phrases.GetAt(k);
      if (!HasVariants(phrases, k) || Blank(candidate)) continue;
      if (IsPunctuation(candidate) ||
          AnyReading(candidate, [](uint32_t v) { return (v & feature::kConjunction) != 0; }))
        break;
      const int previous = PreviousWithText(phrases, k);
      const bool afterPreposition = previous >= 0 && AnyReading(phrases.GetAt(previous), [](uint32_t v) {
                                      return (v & feature::kPreposition) != 0;
                                    });
      thing = !afterPreposition && IsThingSubject(candidate);
      // "zobrazÌ" is the third person of both numbers; the subject decides,
      // unless it may be a genitive after the real subject ("kontrola hesla").
      const bool afterNoun = previous >= 0 && AnyReading(phrases.GetAt(previous), [](uint32_t v) {
                               return (v & feature::kNoun) && !IsVerbReading(v);
                             });
      if (thing && !afterNoun && AllReadings(candidate, [](uint32_t v) {
            return !HasCase(v, 2) && (!HasCase(v, 1) || !(v & feature::kNoun) || (v & feature::kPlural));
          }))
        number = feature::kPlural;
    }
    if (!thing) {
      if (SaysWhatIsGoingOn(phrases, r, verb)) changed = 1;
      continue;
    }
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    std::string verbText = WithoutNegation(rest);
    const bool future = TakeWillLead(verbText);
    std::string participle = ParticipleText(verbText);
    // A present's base form may be a past as well ("cut", "set").
    if (participle.empty() && !past && HasEnglishTag(FirstWordOf(verbText), "0"))
      participle = InfinitiveParticipleText(verbText);
    if (participle.empty()) continue;
    std::string auxiliary =
        past ? (number == feature::kPlural ? "were" : "was") : (number == feature::kPlural ? "are" : "is");
    if (future) auxiliary = "will";
    if (IsNegatedVerb(phrase)) auxiliary += " not";
    if (future) auxiliary += " be";
    SetText(phrase, auxiliary + " " + participle);
    changed = 1;
  }
  return changed;
}

int TranslatePerfectiveFutures(CPhraseArray& phrases) {
  // A question asks about the future alike ("Kdy zaËne film?": when will the
  // film start); a line with no closing mark is a label that says what a
  // command does.
  if (!(ClosesWithStop(phrases) || IsQuestion(phrases)) || HasConditionClause(phrases) ||
      DescribesWhatItDoes(phrases))
    return 0;
  static constexpr std::array<std::string_view, 16> kNotPlainVerbs = {
      "is", "are", "am", "was", "were", "be", "can", "could", "must", "should", "will", "would", "may", "might", "shall", "do"};
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !IsPerfectivePresent(phrase) || InRelativeClause(phrases, i)) continue;
    // A second person that opens the sentence is the imperative spelled
    // alike ("Otev¯ete knihy.").
    if (PreviousWithText(phrases, i) < 0 && (VerbPersonNumber(phrase) & feature::kPersonMask) == kSecondPerson)
      continue;
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    rest = TrimBoth(WithoutNegation(rest));
    const std::string first = FirstWordOf(rest);
    if (first.empty() || IsOneOf(Lower(first), kNotPlainVerbs) || IsEnglishPastWord(first)) continue;
    // Only a verb the English lexicon knows: a sense may be a noun.
    const std::string base = EnglishBase(first);
    if (base.empty() || EnglishPastParticiple(base).empty()) continue;
    SetText(phrase, subject + "will " + base + rest.substr(first.size()));
    changed = 1;
  }
  return changed;
}

namespace {

// "nenÌ moûnÈ" and "nebylo moûnÈ" before an infinitive: cannot, could not;
// empty for any other word before "moûnÈ" (the positive keeps "it is
// possible to": English has no subjectless "can").
std::string PossibleModal(const CPhraseArray& phrases, int i) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kForms = {
      {{"nen\xED", "cannot"}, {"nebylo", "could not"}}};
  const int before = PreviousWithText(phrases, i);
  if (before < 0) return {};
  const std::string w = Word(phrases.GetAt(before));
  for (const auto& [form, modal] : kForms)
    if (w == form) return std::string(modal);
  return {};
}

// Spelled as a Czech infinitive: -t after a vowel, s or z.
bool SpelledAsInfinitive(const std::string& w) {
  if (w.size() < 4 || w.back() != 't') return false;
  return std::string_view("a\xE1" "e\xE9\xECi\xEDouy\xFDsz").find(w[w.size() - 2]) != std::string_view::npos;
}

// A word the morphology lacks, spelled as an infinitive ("nalÈzt",
// "zjistit"), where a modal word wants one.
bool IsUnknownInfinitive(const CPhrase& phrase) {
  return phrase.features.GetCount() == 0 && SpelledAsInfinitive(Word(phrase));
}

// A word known only as a verb by its dictionary class, with no form
// ("p¯ijmout"), spelled as an infinitive.
bool IsFormlessInfinitive(const CPhrase& phrase) {
  return AllReadings(phrase, [](uint32_t v) { return v == feature::kVerb; }) &&
         SpelledAsInfinitive(Word(phrase));
}

// Moves the noun group that opens the sentence and ends before `modal`
// ("P¯Ìznaky kl·vesnice nelze p¯eËÌst") to after the infinitive; false, and
// nothing moved, when anything else stands before the modal.
bool PutOpeningObjectAfter(CPhraseArray& phrases, int modal, int infinitive) {
  if (NextWithText(phrases, modal) != infinitive || infinitive != modal + 1) return false;
  int first = -1;
  for (int k = 0; k < modal; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!HasVariants(phrases, k)) continue;
    // A word a rule has emptied ("nenÌ" of "nenÌ moûnÈ") would trail the
    // moved group.
    if (Blank(phrase)) return false;
    if (IsPunctuation(phrase) ||
        !AnyReading(phrase, [](uint32_t v) { return (v & (feature::kNoun | feature::kAdjective)) != 0; }) ||
        AnyReading(phrase, [](uint32_t v) {
          return (v & (feature::kPreposition | feature::kConjunction)) != 0 || IsVerbReading(v);
        }))
      return false;
    if (first < 0) first = k;
  }
  if (first != 0) return false;
  const std::string& opening = phrases.GetAt(0).codes[0];
  const bool capital = opening.size() > 1 && IsUpperLetter(static_cast<unsigned char>(opening[0]), 0) &&
                       !IsUpperLetter(static_cast<unsigned char>(opening[1]), 0);
  const std::string openingBlank = phrases.GetAt(0).spaceBefore;
  const std::string modalBlank = phrases.GetAt(modal).spaceBefore;
  if (capital) SetInitialCapital(phrases.GetAt(0), false);
  for (int m = 0; m < modal; ++m) phrases.MovePhrase(0, infinitive);
  // The modal and the infinitive now open the sentence.
  phrases.GetAt(0).spaceBefore = openingBlank;
  phrases.GetAt(2).spaceBefore = modalBlank;
  if (capital) {
    SetInitialCapital(phrases.GetAt(0), true);
    // The moved word's English had its capital from the opening place.
    CPhrase& moved = phrases.GetAt(2);
    const std::string text = TrimBoth(Text(moved));
    const std::string head = FirstWordOf(text);
    if (head.size() > 1 && IsUpperLetter(static_cast<unsigned char>(head[0]), 0) &&
        !IsUpperLetter(static_cast<unsigned char>(head[1]), 0) && !AnalyseEnglish(Lower(head)).empty())
      SetText(moved, Lower(head) + text.substr(head.size()));
  }
  return true;
}

}  // namespace

namespace {

// The English subject of a personal pronoun in the dative at i ("mu":
// he), empty for any other word.
std::string DativeDoer(const CPhraseArray& phrases, int i) {
  if (i < 0) return {};
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kDativeSubjects = {
      {{"mi", "I"},
       {"ti", "you"},
       {"mu", "he"},
       {"j\xED", "she"},
       {"n\xE1m", "we"},
       {"v\xE1m", "you"},
       {"jim", "they"}}};
  const std::string word = Lower(english::TrimBoth(phrases.GetAt(i).codes[0]));
  for (const auto& [dative, subject] : kDativeSubjects)
    if (word == dative) return std::string(subject);
  return {};
}

// "t¯eba" and "pot¯eba" after "je" (or joined to it in one phrase of the
// dictionary) say what must be done; "je nutnÈ" stays "it is necessary".
bool IsNeedWord(std::string_view word) {
  // Told by its size first: the test runs on every word.
  if (word.size() != 5 && word.size() != 7) return false;
  const std::string w = Lower(std::string(word));
  return w == "t\xF8"
              "eba" ||
         w == "pot\xF8"
              "eba";
}

// Czech negative words with their English negative and the "any" word said
// after a negated verb.
struct NegativeWord {
  std::string_view lemma, negative, any;
};
constexpr std::array<NegativeWord, 5> kNegativeWords = {{{"nikdo", "nobody", "anybody"},
                                                         {"nic", "nothing", "anything"},
                                                         {"nikdy", "never", "ever"},
                                                         {"nikde", "nowhere", "anywhere"},
                                                         {"\x9E\xE1"
                                                          "dn\xFD",
                                                          "no", "any"}}};

// After "cannot" or "could not" the negation is said: the negative words
// of the infinitive's clause read "any" ("Nelze nalÈzt û·dn˝ soubor": cannot
// find any file).
int SayInabilityNegativesAsAny(CPhraseArray& phrases, int infinitive) {
  int changed = 0;
  for (int k = infinitive + 1; k < phrases.GetSize(); ++k) {
    CPhrase& phrase = phrases.GetAt(k);
    if (!HasVariants(phrases, k) || Blank(phrase)) continue;
    if (IsPunctuation(phrase) || AnyReading(phrase, [](uint32_t v) {
          return (v & feature::kConjunction) != 0 || (IsVerbReading(v) && (v & feature::kFinite) != 0);
        }))
      break;
    const std::string text = TrimBoth(Text(phrase));
    const std::string first = FirstWordOf(text);
    for (const NegativeWord& word : kNegativeWords) {
      if (!HasLemma(phrase, word.lemma) || Lower(first) != word.negative) continue;
      SetText(phrase, std::string(word.any) + text.substr(first.size()));
      changed = 1;
      break;
    }
  }
  return changed;
}

}  // namespace

int TranslateInability(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(phrase)) continue;
    const std::string w = Word(phrase);
    // "nelze", "lze" and "(ne)poda≈ôilo se" before an infinitive.
    std::string modal;
    if (w == "nelze")
      modal = "cannot";
    else if (w == "lze")
      modal = "can";
    else if ((HasLemma(phrase, "poda\xF8it") || HasLemma(phrase, "zda\xF8it")) && IsPastVerb(phrase))
      modal = IsNegatedVerb(phrase) ? "could not" : "managed";
    else if (w == "mo\x9En\xE9")
      modal = PossibleModal(phrases, i);
    else if ((IsNeedWord(w) && PreviousWithText(phrases, i) >= 0 &&
              Lower(Word(phrases.GetAt(PreviousWithText(phrases, i)))) == "je") ||
             (w.size() > 3 && (w[0] == 'j' || w[0] == 'J') && w[1] == 'e' && w[2] == ' ' &&
              IsNeedWord(std::string_view(w).substr(3))))
      modal = "must";
    if (modal.empty()) continue;
    int infinitive = NextWithText(phrases, i);
    // The dative of "(ne)poda\xF8ilo se mu" names who did it: he could not.
    const std::string doer =
        modal == "managed" || modal == "could not" ? DativeDoer(phrases, infinitive) : "";
    if (!doer.empty()) {
      const int pronoun = infinitive;
      infinitive = NextWithText(phrases, pronoun);
      if (infinitive < 0 || !IsInfinitivePhrase(phrases.GetAt(infinitive))) continue;
      SetText(phrases.GetAt(pronoun), " ");
      SetText(phrase, doer + " " + modal + (modal == "managed" ? " to" : ""));
      changed = 1;
      continue;
    }
    if (infinitive < 0 || !(IsInfinitivePhrase(phrases.GetAt(infinitive)) || IsUnknownInfinitive(phrases.GetAt(infinitive))))
      continue;
    // "(ne)bylo moûnÈ" says it in "moûnÈ" alone, "je t¯eba" in "must"; the
    // form of "b˝t" goes.
    if (w == "mo\x9En\xE9" || (modal == "must" && IsNeedWord(w)))
      SetText(phrases.GetAt(PreviousWithText(phrases, i)), " ");
    // A noun before the group is the infinitive's object: "Soubor nelze
    // otev≈ô√≠t" is the file cannot be opened.
    bool object = false;
    for (int k = i - 1; k >= 0 && !object; --k) {
      const CPhrase& candidate = phrases.GetAt(k);
      if (!HasVariants(phrases, k) || Blank(candidate)) continue;
      if (IsPunctuation(candidate) || AnyReading(candidate, [](uint32_t v) {
            return (v & (feature::kConjunction | feature::kVerb)) != 0;
          }))
        break;
      const int previous = PreviousWithText(phrases, k);
      const bool afterPreposition = previous >= 0 && AnyReading(phrases.GetAt(previous), [](uint32_t v) {
                                      return (v & feature::kPreposition) != 0;
                                    });
      object =
          !afterPreposition && !IsPersonNounText(Text(candidate)) && AnyReading(candidate, [](uint32_t v) {
            return (v & feature::kNoun) && !IsVerbReading(v) && (HasCase(v, 4) || HasCase(v, 1));
          });
    }
    // An object after the infinitive keeps it active: "Z tabulky nelze
    // odstranit polo≈æku" is cannot remove the item.
    const int after = NextWithText(phrases, infinitive);
    if (after >= 0 && AnyReading(phrases.GetAt(after), [](uint32_t v) {
          return (v & (feature::kNoun | feature::kAdjective | feature::kPronoun)) && !IsVerbReading(v) &&
                 HasCase(v, 4);
        }))
      object = false;
    // What must be done names its object after the infinitive past an
    // adverb too ("zadat p¯inejmenöÌm dvÏ ËÌsla"); an adverb before the
    // group is none ("D·le je pot¯eba").
    if (object && modal == "must") {
      const int later = after < 0 ? -1 : NextWithText(phrases, after);
      const auto named = [](uint32_t v) {
        return (v & (feature::kNoun | feature::kAdjective | feature::kNumeral)) != 0 && !IsVerbReading(v);
      };
      // "je" has gone blank already.
      const int before = PreviousWithText(phrases, i);
      // The dictionary may know the adverb by its sense's class alone.
      object = !(before >= 0 && (SenseClass(phrases.GetAt(before), 'P') ||
                                 AnyReading(phrases.GetAt(before),
                                            [](uint32_t v) { return (v & feature::kAdverb) != 0; }))) &&
               !(after >= 0 &&
                 AnyReading(phrases.GetAt(after), [](uint32_t v) { return (v & feature::kAdverb) != 0; }) &&
                 later >= 0 && AnyReading(phrases.GetAt(later), named));
    }
    // A message without a closing stop says what cannot be done, the
    // object after the verb: "Reûim konzoly nelze p¯eËÌst" is cannot read
    // the console mode.
    if (object && modal == "cannot" && !ClosesWithStop(phrases) && !IsQuestion(phrases) &&
        PutOpeningObjectAfter(phrases, i, infinitive)) {
      SetText(phrases.GetAt(0), modal);
      changed = 1;
      continue;
    }
    std::string text = modal;
    if (object && modal != "managed") {
      CPhrase& verb = phrases.GetAt(infinitive);
      const std::string participle = InfinitiveParticipleText(Text(verb));
      if (participle.empty()) continue;
      SetText(verb, participle);
      text += " be";
    } else if (modal == "managed") {
      text += " to";
    } else if (modal == "must") {
      // Whoever reads the message is the one who must: "Je t¯eba zadat
      // jmÈno" is you must enter the name.
      text = "you must";
    } else if (modal == "cannot" || modal == "could not") {
      changed |= SayInabilityNegativesAsAny(phrases, infinitive);
    }
    if (TrimBoth(Text(phrase)) == text) continue;
    SetText(phrase, text);
    changed = 1;
  }
  return changed;
}

namespace {

// A relative pronoun in the nominative, with the comma the dictionary may
// join to it (", kter\xFD").
bool IsNominativeWhich(const CPhrase& phrase) {
  static constexpr std::array<std::string_view, 5> kWhich = {"kter\xFD", "kter\xE1", "kter\xE9",
                                                             "kte\xF8\xED", "je\x9E"};
  std::string w = Word(phrase);
  if (StartsWith(w, ",")) w = TrimBoth(w.substr(1));
  return IsOneOf(w, kWhich);
}

}  // namespace

int TranslateRelativeInfinitives(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i + 3 < phrases.GetSize(); ++i) {
    CPhrase& which = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(which) || !IsNominativeWhich(which)) continue;
    // After a preposition the pronoun is no subject ("po kter\xE9m").
    const int before = PreviousWithText(phrases, i);
    if (before >= 0 && IsPreposition(phrases.GetAt(before))) continue;
    const CPhrase& se = phrases.GetAt(i + 1);
    CPhrase& must = phrases.GetAt(i + 2);
    CPhrase& verb = phrases.GetAt(i + 3);
    const std::string modal = Word(must);
    if (Word(se) != "se" || (modal != "m\xE1" && modal != "maj\xED") || !HasLemma(must, "m\xEDt") ||
        !HasVariants(phrases, i + 3) || !IsInfinitivePhrase(verb))
      continue;
    const std::string infinitive = TrimBoth(Text(verb));
    if (infinitive.empty()) continue;
    SetText(which, " ");
    SetText(must, " ");
    if (!StartsWith(Lower(infinitive), "to ")) SetText(verb, "to " + infinitive);
    changed = 1;
  }
  return changed;
}

int AgreePastBe(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !HasLemma(verb, "b\xFDt") || !IsLParticiple(verb)) continue;
    const std::string text = Lower(TrimBoth(Text(verb)));
    const bool negated = EndsWith(text, " not");
    const std::string be = negated ? text.substr(0, text.size() - 4) : text;
    if (be != "was" && be != "were") continue;
    // "byla" is a feminine singular and a neuter plural alike: the subject
    // before it tells which.
    const int noun = PreviousWithText(phrases, i);
    if (noun < 0) continue;
    const CPhrase& subject = phrases.GetAt(noun);
    const int previous = PreviousWithText(phrases, noun);
    if (previous >= 0 &&
        AnyReading(phrases.GetAt(previous), [](uint32_t v) { return (v & feature::kPreposition) != 0; }))
      continue;
    uint32_t numbers = 0;
    for (int k = 0; k < subject.features.GetCount(); ++k) {
      const uint32_t v = subject.features.GetAt(k);
      if ((v & (feature::kNoun | feature::kPronoun)) && !IsVerbReading(v) && HasCase(v, 1))
        numbers |= v & feature::kNumberMask;
    }
    std::string wanted;
    if (numbers == feature::kSingular)
      wanted = "was";
    else if (numbers == feature::kPlural)
      wanted = "were";
    if (wanted.empty() || wanted == be) continue;
    SetText(verb, wanted + (negated ? " not" : ""));
    changed = 1;
  }
  return changed;
}

namespace {

// "doesn't know" without its negation, in the form the auxiliary carried:
// knows; "did not see": saw; "don't": the bare verb. The text as it was
// when it holds no such auxiliary.
std::string WithoutDoNot(const std::string& text) {
  // "hasn't", "haven't": the form of "have" the subject before it takes.
  for (std::string_view have : {" hasn't", " haven't"}) {
    const size_t at = Lower(text + " ").find(std::string(have) + " ");
    if (at == std::string::npos) continue;
    const std::string subject = Lower(TrimBoth(text.substr(0, at)));
    const bool third = subject.empty() || subject == "he" || subject == "she" || subject == "it";
    return text.substr(0, at) + (third ? " has" : " have") + text.substr(at + have.size());
  }
  static constexpr std::array<std::string_view, 6> kAuxiliaries = {" doesn't ",  " didn't ",  " don't ",
                                                                   " does not ", " did not ", " do not "};
  const std::string lower = Lower(text);
  // The other contracted negatives keep their verb: "weren't" were, "can't"
  // can, "won't" will.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kContracted = {
      {{" isn't ", " is "},
       {" aren't ", " are "},
       {" wasn't ", " was "},
       {" weren't ", " were "},
       {" can't ", " can "},
       {" couldn't ", " could "},
       {" won't ", " will "},
       {" wouldn't ", " would "},
       {" shouldn't ", " should "},
       {" mustn't ", " must "},
       {" shan't ", " shall "},
       {" hadn't ", " had "},
       {" needn't ", " need "}}};
  for (const auto& [negative, positive] : kContracted) {
    const size_t at = lower.find(negative);
    if (at == std::string::npos) continue;
    return text.substr(0, at) + std::string(positive) + text.substr(at + negative.size());
  }
  for (std::string_view auxiliary : kAuxiliaries) {
    const size_t at = lower.find(auxiliary);
    if (at == std::string::npos) continue;
    const std::string after = text.substr(at + auxiliary.size());
    const std::string verb = FirstWordOf(after);
    if (verb.empty()) return text;
    std::string form = verb;
    if (StartsWith(auxiliary, " does")) form = EnglishThirdPerson(verb);
    if (StartsWith(auxiliary, " did")) form = EnglishPast(verb);
    if (form.empty()) return text;
    return text.substr(0, at) + " " + form + after.substr(verb.size());
  }
  return text;
}

}  // namespace

int TranslateNegativeWords(CPhraseArray& phrases) {
  bool negatedVerb = false;
  for (int i = 0; i < phrases.GetSize() && !negatedVerb; ++i)
    negatedVerb = HasVariants(phrases, i) && IsNegatedVerb(phrases.GetAt(i));
  if (!negatedVerb) {
    // Without a negated verb "û·dn˝" says the negation itself: a heading
    // "û·dnÈ vstupnÌ soubory" is no input files, not any.
    int changed = 0;
    for (int i = 0; i < phrases.GetSize(); ++i) {
      CPhrase& phrase = phrases.GetAt(i);
      if (!HasVariants(phrases, i) || Blank(phrase) || !HasLemma(phrase, kNegativeWords[4].lemma)) continue;
      const std::string text = TrimBoth(Text(phrase));
      if (Lower(FirstWordOf(text)) != "any") continue;
      SetText(phrase, (text[0] == 'A' ? "No" : "no") + text.substr(3));
      changed = 1;
    }
    return changed;
  }
  // Czech negates every word of the clause, English once: the first
  // negative word keeps it, the others read "any-", and the verb's own
  // negation goes ("nebyl nalezen": has been found).
  int changed = 0;
  bool negativeWord = false;
  for (int i = 0; i < phrases.GetSize() && !negativeWord; ++i)
    for (const NegativeWord& word : kNegativeWords)
      negativeWord = negativeWord || HasLemma(phrases.GetAt(i), word.lemma);
  if (!negativeWord) return 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !IsNegatedVerb(verb)) continue;
    const std::string text = " " + TrimBoth(Text(verb)) + " ";
    std::string plain = text;
    plain = WithoutDoNot(text);
    for (std::string_view from : {" cannot ", " not "}) {
      const size_t at = Lower(plain).find(from);
      if (plain == text && at != std::string::npos)
        plain.replace(at, from.size(), from == " cannot " ? " can " : " ");
    }
    // A bare verb of a third person singular present ("nefunguje": work)
    // takes its -s once no "does not" carries the person, unless the sense
    // has it already ("happens").
    const std::string bare = TrimBoth(plain);
    const std::string base = EnglishBase(bare);
    if (plain == text && bare.find(' ') == std::string::npos && !IsEnglishPastWord(bare) &&
        (base == bare || EnglishThirdPerson(base) != bare) &&
        (VerbPersonNumber(verb) & (feature::kPersonMask | feature::kNumberMask)) ==
            (kThirdPerson | feature::kSingular) &&
        !AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); }))
      plain = " " + EnglishThirdPerson(bare) + " ";
    if (plain == text || TrimBoth(plain).empty()) continue;
    SetText(verb, TrimBoth(plain));
    changed = 1;
  }
  bool first = true;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(phrase)) continue;
    if (IsPunctuation(phrase) && TrimBoth(phrase.codes[0]) != "-") first = true;
    for (const NegativeWord& word : kNegativeWords) {
      if (!HasLemma(phrase, word.lemma)) continue;
      const std::string text(first ? word.negative : word.any);
      first = false;
      if (Lower(TrimBoth(Text(phrase))) == text) break;
      // "≈æ√°dn√Ω" before a noun leaves the noun's own words ("no file").
      if (word.lemma == kNegativeWords[4].lemma) {
        const std::string current = Lower(FirstWordOf(Text(phrase)));
        if (current != "no" && current != "any" && current != "none" && current != "not") break;
      }
      SetText(phrase, text);
      changed = 1;
      break;
    }
  }
  return changed;
}

int PutPleaseFirst(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& please = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Word(please) != "pros\xEDm" || Lower(TrimBoth(Text(please))) != "please")
      continue;
    // "Zadejte pros√≠m n√°zev": English asks first, "Please enter the name".
    const int verb = PreviousWithText(phrases, i);
    if (verb < 0 || PreviousWithText(phrases, verb) >= 0 ||
        !AnyReading(phrases.GetAt(verb), [](uint32_t v) { return IsVerbReading(v) && (v & kImperative); }))
      continue;
    CPhrase& command = phrases.GetAt(verb);
    SetText(command, "please " + TrimBoth(Text(command)));
    SetText(please, " ");
    changed = 1;
  }
  return changed;
}

int AddInfinitiveTo(CPhraseArray& phrases) {
  // The modals, wherever they stand in a verb's text ("can I"), and the
  // words that take the bare infinitive right after them.
  static constexpr std::array<std::string_view, 10> kModals = {"can",   "cannot", "could", "must", "may",
                                                               "might", "should", "shall", "will", "would"};
  static constexpr std::array<std::string_view, 13> kBareAfter = {
      "to", "let", "and", "or", "but", "nor", "please", "do", "does", "did", "be", "help", "make"};
  const auto bareAfter = [&](const std::string& text) {
    const std::string words = " " + Lower(TrimBoth(text)) + " ";
    // "would like" wants "to" after its modal.
    if (LastWordOf(words) == "like") return false;
    for (std::string_view w : kModals)
      if (Contains(words, " " + std::string(w) + " ")) return true;
    // "need" wants "to" unless it is the modal "need not".
    const std::string last = LastWordOf(words);
    return IsOneOf(last, kBareAfter) || Contains(words, "n't ") || Contains(words, " need not ");
  };
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    // An infinitive the morphology lacks counts by its spelling where a
    // finite verb governs it ("Chcete p¯ijmout zmÏny?").
    const bool unknown = !IsInfinitivePhrase(phrase) && IsFormlessInfinitive(phrase);
    if (!HasVariants(phrases, i) || Blank(phrase) || (!IsInfinitivePhrase(phrase) && !unknown)) continue;
    const std::string text = TrimBoth(Text(phrase));
    if (unknown && (text.find(' ') != std::string::npos || AnalyseEnglish(Lower(text)).empty())) continue;
    const std::string first = Lower(FirstWordOf(text));
    if (first == "to" || IsSubjectPronoun(first) || IsEnglishPastWord(first)) continue;
    // The word the infinitive depends on: adverbs and pronouns between
    // them do not count ("m≈Ø≈æe to rozb√≠t", "m≈Ø≈æete nap≈ô√≠klad zadat").
    int governor = PreviousWithText(phrases, i);
    // An adverb that reads as a modal ("nelze": cannot) governs itself.
    while (governor >= 0 && !IsPunctuation(phrases.GetAt(governor)) &&
           !bareAfter(Lower(TrimBoth(Text(phrases.GetAt(governor))))) &&
           AllReadings(phrases.GetAt(governor),
                       [](uint32_t v) { return (v & (feature::kAdverb | feature::kPronoun)) != 0; }))
      governor = PreviousWithText(phrases, governor);
    if (governor < 0) continue;
    const CPhrase& before = phrases.GetAt(governor);
    if (unknown && !AnyReading(before, IsFiniteOrPast)) continue;
    if (IsPunctuation(before) || IsInfinitivePhrase(before) ||
        AnyReading(before, [](uint32_t v) { return (v & feature::kPreposition) != 0; }))
      continue;
    const std::string words = Lower(TrimBoth(Text(before)));
    if (bareAfter(words)) continue;
    // A conjunction other than "whether" joins clauses, not an infinitive.
    if (LastWordOf(words) != "whether" &&
        AnyReading(before, [](uint32_t v) { return (v & feature::kConjunction) != 0; }))
      continue;
    // A modal's object may stand between it and its infinitive ("sm√≠ tento
    // krok vynechat": may skip this step).
    bool modal = false;
    if (!AnyReading(before, IsFiniteOrPast)) {
      for (int k = PreviousWithText(phrases, governor); k >= 0 && !modal; k = PreviousWithText(phrases, k)) {
        const CPhrase& candidate = phrases.GetAt(k);
        if (IsPunctuation(candidate) ||
            AnyReading(candidate, [](uint32_t v) { return (v & feature::kConjunction) != 0; }))
          break;
        if (AnyReading(candidate, IsFiniteOrPast)) {
          modal = bareAfter(Text(candidate));
          break;
        }
      }
    }
    if (modal) continue;
    SetText(phrase, "to " + text);
    changed = 1;
  }
  return changed;
}

namespace {

// The negated verb's text with "no longer" for its "not" ("is not used":
// is no longer used; "does not work": no longer works); empty when it
// holds no negation of these shapes.
std::string NoLongerText(const std::string& text) {
  std::string t = " " + TrimBoth(text) + " ";
  const std::string lower = Lower(t);
  size_t at = lower.find(" cannot ");
  if (at != std::string::npos) return TrimBoth(t.replace(at, 8, " can no longer "));
  for (std::string_view auxiliary : {" does not ", " do not ", " did not "}) {
    at = lower.find(auxiliary);
    if (at == std::string::npos) continue;
    const std::string after = t.substr(at + auxiliary.size());
    const std::string verb = FirstWordOf(after);
    if (verb.empty()) return {};
    const std::string form = auxiliary == " does not "  ? EnglishThirdPerson(verb)
                             : auxiliary == " did not " ? EnglishPast(verb)
                                                        : verb;
    return TrimBoth(t.substr(0, at) + " no longer " + form + after.substr(verb.size()));
  }
  at = lower.find(" not ");
  if (at == std::string::npos) return {};
  return TrimBoth(t.replace(at, 5, " no longer "));
}

}  // namespace

int TranslateNoLonger(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!HasVariants(phrases, i)) continue;
    const std::string word = Lower(Word(phrases.GetAt(i)));
    if (word != "ji\x9E" && word != "u\x9E") continue;
    // "jiû" beside a negated verb: "se jiû nepouûÌv·", is no longer used;
    // past clitics and adverbs only, for before a noun group "jiû" is
    // that group's ("jiû bÏûÌcÌho agenta": an agent already running).
    int verb = -1;
    for (int k = i + 1; k < phrases.GetSize() && verb < 0; ++k) {
      if (!HasVariants(phrases, k) || IsMark(phrases.GetAt(k))) break;
      const CPhrase& next = phrases.GetAt(k);
      if (IsNegatedVerb(next)) {
        verb = k;
      } else if (!IsOneOf(Lower(Word(next)), std::array<std::string_view, 5>{"se", "si", "mi", "ti", "mu"}) &&
                 !AllReadings(next, [](uint32_t v) { return (v & feature::kAdverb) != 0; })) {
        break;
      }
    }
    // After the verb it closes the clause ("nepouûÌv· se jiû").
    const int before = PreviousWithText(phrases, i);
    const int after = NextWithText(phrases, i);
    if (verb < 0 && before >= 0 && HasVariants(phrases, before) && IsNegatedVerb(phrases.GetAt(before)) &&
        (after < 0 || IsMark(phrases.GetAt(after))))
      verb = before;
    if (verb < 0) continue;
    const std::string text = NoLongerText(Text(phrases.GetAt(verb)));
    if (text.empty()) continue;
    SetText(phrases.GetAt(verb), text);
    SetText(phrases.GetAt(i), "");
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
