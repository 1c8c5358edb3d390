// French, Spanish and Italian verbs into Czech: the person the verb's ending
// carries, the negation joined to its verb, the compound past and passive,
// and the fixed "cannot" openings.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "2-foundation/czech_aspect_pairs.h"
#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/generation/czech_passive_forms.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/passes/wordrules/czech_verbal_noun.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

using romance::Language;

namespace {

constexpr uint32_t kVerbBit = feature::kVerb;
constexpr uint32_t kNegationMark = 0x100;
constexpr uint32_t kPresent = feature::kFinite;
constexpr uint32_t kPast = 0x10000000;
constexpr uint32_t kConditional = 0x2000000;
constexpr uint32_t kParticipleReading = 0x400000;
constexpr uint32_t kInfinitive = feature::kInfinitive | feature::kVerb;
constexpr uint32_t kPersonAndNumber = feature::kPersonMask | feature::kNumberMask;
// Czech past and passive forms need a gender; without one from the
// subject, the masculine (animate for the first and second person, who
// are people; inanimate for the third, mostly things in real text).
constexpr uint32_t kPeopleGender = feature::kMasculineAnimate;
constexpr uint32_t kThingsGender = feature::kMasculineInanimate;

bool ForwardRomance(Language& language) {
  if (IsReverseDirection()) return false;
  if (IsSourceLanguage("FR")) {
    language = Language::kFrench;
  } else if (IsSourceLanguage("SP")) {
    language = Language::kSpanish;
  } else if (IsSourceLanguage("IT")) {
    language = Language::kItalian;
  } else {
    return false;
  }
  return true;
}

// The ending the Czech past and the short passive take after their stem
// ("byl-a", "odstran\xECn-o") for a subject of `gender` and number.
std::string CzechPastAgreementEnding(CzechGender gender, bool plural) {
  switch (gender) {
    case CzechGender::kAnimate:
      return plural ? "i" : "";
    case CzechGender::kInanimate:
      return plural ? "y" : "";
    case CzechGender::kFeminine:
      return plural ? "y" : "a";
    case CzechGender::kNeuter:
      return plural ? "a" : "o";
  }
  return {};
}

// The stem of the short passive a finished act takes: of the verb's
// perfective partner where the list holds one. "dostat" (receive) has no
// passive Czech says; "p\xF8ijmout" lends its own ("Byl p\xF8ijat bal\xEDk").
std::string RomanceFinishedPassiveStem(const std::string& verb) {
  if (verb == "dostat" || verb == "dost\xE1vat") return "p\xF8ijat";
  // "zkusit" (try) says its passive through "vyzkou\x9Aet".
  if (verb == "zkusit" || verb ==
                              "zkou\x9A"
                              "et")
    return "vyzkou\x9A"
           "en";
  const std::string perfective = CzechPerfectivePartner(verb);
  return ShortPassiveFromInfinitive(perfective.empty() ? verb : perfective);
}

// "of" between two nouns, also joined to the article ("de", "du", "di",
// "della", "dell'").
bool RomanceOfPreposition(const std::string& w) {
  static const std::initializer_list<std::string_view> kOf = {"de",    "d'",    "d\x92", "du",      "des",
                                                              "del",   "di",    "dello", "della",   "dei",
                                                              "degli", "delle", "dell'", "dell\x92"};
  return std::find(kOf.begin(), kOf.end(), w) != kOf.end();
}

uint32_t DefaultGender(uint32_t person) {
  return (person & feature::kPersonMask) == 0x20000 ? kThingsGender : kPeopleGender;
}

class VerbWalk {
 public:
  VerbWalk(CPhraseArray& phrases, Language language) : phrases_(phrases), language_(language) {}
  void Run();

 private:
  void Walk();
  int Size() { return phrases_.GetSize(); }
  CPhrase& At(int i) { return phrases_.GetAt(i); }
  std::string Word(int i) {
    if (i < 0 || i >= Size()) return {};
    return word_rules::Lowered(At(i).codes[0]);
  }
  // French "n'a", "n'est": the word without its glued negation.
  std::string Bare(int i, bool& negated) {
    std::string w = Word(i);
    negated = false;
    if (language_ == Language::kFrench && w.size() > 2 && w[0] == 'n' && (w[1] == '\'' || w[1] == '\x92')) {
      negated = true;
      w.erase(0, 2);
    }
    return w;
  }
  bool IsClauseBreak(int i) { return i < 0 || i >= Size() || At(i).IsPunctuation() != 0; }
  bool IsNegation(const std::string& w) {
    return language_ == Language::kFrench ? (w == "ne" || w == "n'") : (w == "no" || w == "non");
  }

  // Spanish "nunca", "jamás" before the verb: Czech negates the verb too
  // and keeps the word ("Nunca leo": "Nikdy nečtu").
  // Spanish and Italian "none", "nobody", "nothing" opening the clause
  // (French says "ne" besides).
  bool OpensWithNone(const std::string& w) {
    if (language_ == Language::kSpanish)
      return w == "ning\xFAn" || w == "ninguna" || w == "ninguno" || w == "nadie";
    return language_ == Language::kItalian &&
           (w == "nessun" || w == "nessuno" || w == "nessuna" || w == "niente" || w == "nulla");
  }
  bool IsNeverBeforeVerb(const std::string& w) {
    return language_ == Language::kSpanish && (w == "nunca" || w == "jam\xE1s");
  }
  void SilenceNegation(int i) {
    if (!IsNeverBeforeVerb(Word(i))) Silence(i);
  }

  // The phrase says `text` and nothing else from here on.
  void Say(int i, std::string_view text, std::string_view classes);
  // A silent word before the end of its clause leaves no space either
  // ("Vous ne parlez pas." -> "Nemluvíte.").
  void Silence(int i) {
    Say(i, " ", " ");
    if (i + 1 >= Size() || IsClauseBreak(i + 1)) At(i).spaceBefore.clear();
  }
  // The phrase is the Czech verb `lemma` in the form `forms`.
  void SayVerb(int i, std::string_view lemma, uint32_t forms) {
    Say(i, lemma, "C");
    At(i).fixed = 0;
    At(i).targetFeatures.RemoveAll();
    At(i).targetFeatures.Add(forms);
  }
  // The first verb variant made the first; false when the phrase has none.
  bool PreferVerb(int i);
  bool PreferVerbOfLemma(int i);
  bool HasVerbFirst(int i);
  bool IsVerbSense(int i, int item);
  bool FutureBe(int i, uint32_t negation);
  bool ReflexivePassive(int i, uint32_t person, uint32_t negation);
  bool ComePassive(int i, uint32_t negation);
  bool HasParticipleReading(int i);
  bool LooksInfinitive(const std::string& w);
  bool IsParticiple(int i, uint32_t& agreement);

  bool FixedOpening(int i);
  bool TakesAnObject(int verb);
  bool AfterPoliteYou(int i);
  bool HaveTo(int i, uint32_t negation);
  bool ExistentialPlural(int k);
  CzechGender GenderOfNounFrom(int k);
  int SkipAdverbs(int j);
  bool IsAdverbBetween(const std::string& w);
  bool CompoundPast(int i, uint32_t negation);
  bool BePassive(int i, uint32_t negation);
  bool ReflexivePast(int i, uint32_t negation);
  void FiniteVerb(int i, uint32_t negation, bool pronoun);
  void SayImperfectiveOfPresent(int i);
  void SayImperfective(int i);
  bool FrenchNegatedInfinitive(int i, int negation);
  void SayPerfectiveOfFuture(int i);
  void SilenceFrenchPas(int verb);
  bool AsksTheReader(int i, uint32_t person);
  bool ActsForTheReader(int verb, int action, uint32_t person);
  bool OpensSentence(int i);
  std::string FirstCzechVerb(int i);
  uint32_t GenderOfSubjectAfter(int verb, int opener, uint32_t person);
  bool PoliteCommand(int i);
  bool ItalianInstruction(int i);
  bool NegatedAdjective(int i, int negation);
  void PutBeforeHead(int i, int head);
  bool HappenedAfterItsSubject(int k, int reflexive);
  void BeInfinitive(int i);
  bool CanOfThirdPerson(int i);
  void PutReflexiveAfterVerb();
  void ReflexiveBeforeNegatedVerb();
  void OneReflexive();
  void FrenchAdverbsAfterVerbs();
  bool NounAfterPossessive(int i);
  bool NounAfterPreposition(int i);
  void SayNounOfWord(int i);
  void ConjunctionThatAfterVerbs();
  void CountsOfMoreAndLess();
  bool CanReflexiveInfinitive(int i);
  void OneByOne();
  bool IsCount(int k);
  void SpansOfTime();
  void CloseSilentGaps();
  bool HasNounReading(int i);
  bool HasNounFirst(int i);
  bool HasFiniteReading(int i);
  bool SubjectBefore(int i);
  bool ObjectAfter(int i);
  bool VerbBetweenSubjectAndObject(int i);
  void PlaceObjectPronouns();
  int SubjectPronounBefore(int i);
  bool FrenchObjectOfSubject(int i);
  const char* SpeakerObject(int i, int k, uint32_t speaker, int subject);
  void PurposeInfinitives();
  void GerundsAfterNouns();
  void ItalianActsInProgress();
  void PresentParticipleAfterNoun(int j);
  std::string ParticipleEndingOfHead(int noun);
  void ThingsThatHappened();
  void AuthenticationRequired();
  void PluralArticlesOfThe();
  std::string VerbalNounOf(int j);
  std::string OngoingVerbalNounOf(int j);
  void SayVerbalNoun(int j, const std::string& text);
  void NoLongerBeforeVerb();
  void ParticipleAdjectives();
  void FrenchNoneOpenings();
  std::string ShortPassiveAfterBe(int i, const std::string& lemma);
  std::string ShortPassiveOfPerson(int i, const std::string& lemma, uint32_t person);
  CzechGender ClauseSubjectGender(int from, CzechGender fallback);
  bool PastPassiveAfterSubject(int have, int been, int participle, uint32_t person, uint32_t negation);
  CzechVerbSense CzechVerbOfSenses(int i);
  void SayBeInfinitive(int i);
  bool EndsInQuestionMark(int i);
  bool ItalianSonoOfThirdPlural(int i, int next);
  bool ConditionalModal(int i, uint32_t negation);
  int SpelledPlural(int i);
  void SayPerfective(int i);
  void PastReflexivePassives();
  void VerblessNegatedParticiples();
  void ItalianFailures();
  void OpeningParticiples();
  void ClickPhrases();
  void VerbsWithFixedComplement();
  void ItalianBothAnd();
  bool SubjectOfPassive(int verb, CzechGender& gender, bool& plural);

  CPhraseArray& phrases_;
  Language language_;
  // The walk has met the verb of the clause it is in.
  bool clauseHasVerb_ = false;
  // The clause opened with "it could not be done" ("nepoda\xF8ilo se").
  bool clauseFailed_ = false;
};

void VerbWalk::Say(int i, std::string_view text, std::string_view classes) { At(i).SettleOn(text, 21000, classes); }

// A Czech infinitive ends in "-t" or "-ci" ("dostat", "moci"); a conjunction
// such as "poněvadž" does not.
bool SpeltAsInfinitive(std::string_view text) {
  const std::string_view word = text.substr(0, text.find(' '));
  return word.ends_with('t') || word.ends_with("ci");
}

// A verb sense: one of the verb class, or one spelt as an infinitive without
// class letters of a word the lexicon reads as a verb ("ricevuto": "dostat";
// not "visto": "poněvadž").
bool VerbWalk::IsVerbSense(int i, int item) {
  const CPhrase& phrase = At(i);
  const CTextItem& sense = phrase.items.GetAt(item);
  if (sense.classes.find('C') != std::string::npos) return true;
  return sense.classes.find_first_not_of(' ') == std::string::npos && phrase.features.HasBits(kVerbBit) != 0 &&
         SpeltAsInfinitive(sense.text);
}

bool VerbWalk::HasVerbFirst(int i) { return At(i).items.GetSize() > 1 && IsVerbSense(i, 1); }

bool VerbWalk::PreferVerb(int i) {
  if (HasVerbFirst(i)) return true;
  CPhrase& phrase = At(i);
  for (int k = 2; k < phrase.items.GetSize(); ++k) {
    if (IsVerbSense(i, k)) {
      // The verb also takes the best score, so that no later ordering by
      // score puts the noun back ("hecho": skutečnost, dělat).
      const int lead = phrase.items.GetAt(1).score;
      phrase.MakeVariantFirst(k);
      phrase.items.GetAt(1).score = std::max(phrase.items.GetAt(1).score, lead + 1);
      return true;
    }
  }
  return false;
}

// A participle after an auxiliary, a word after "no", is the verb's, also
// where the dictionary gave its spelling only a noun's senses ("produit":
// product; "encuentro": meeting).
bool VerbWalk::PreferVerbOfLemma(int i) {
  if (PreferVerb(i)) return true;
  return romance::AddInfinitiveVerbSenses(language_, At(i), GetWordServices(phrases_.owner)) && PreferVerb(i);
}

bool VerbWalk::HasParticipleReading(int i) {
  const CFeatureSet& set = At(i).features;
  for (int n = 0; n < set.GetCount(); ++n)
    if ((set.GetAt(n) & kVerbBit) != 0 && (set.GetAt(n) & kParticipleReading) != 0) return true;
  return false;
}

bool VerbWalk::IsParticiple(int i, uint32_t& agreement) {
  if (IsClauseBreak(i)) return false;
  return romance::IsParticipleForm(language_, Word(i), agreement) || HasParticipleReading(i);
}

// Infinitives, also with an enclitic pronoun ("conectarse", "farlo"), and
// gerunds keep their form.
bool VerbWalk::LooksInfinitive(const std::string& w) {
  auto ends = [&](std::string_view e) { return w.size() > e.size() + 1 && w.ends_with(e); };
  switch (language_) {
    case Language::kSpanish:
      // "ver", "dar", "ir": a stem of one letter or none.
      if (w == "ver" || w == "dar" || w == "ir") return true;
      // Not "-erte", "-arte": "fuerte", "aparte".
      for (std::string_view e :
           {"ar",    "er",    "ir",    "arse",  "erse",  "irse",  "arlo",  "erlo",  "irlo", "arla",
            "erla",  "irla",  "arlos", "erlos", "irlos", "arme",  "erme",  "irme",  "irte", "arnos",
            "ernos", "irnos", "arle",  "erle",  "irle",  "arles", "erles", "irles", "ndo"})
        if (ends(e)) return true;
      return false;
    case Language::kFrench:
      for (std::string_view e : {"er", "ir", "re", "oir", "ant"})
        if (ends(e)) return true;
      return w.starts_with("d'");
    case Language::kItalian:
      // "fare", "dire", "dare": a stem of one letter.
      if (w.size() == 4 && (w == "fare" || w == "dire" || w == "dare" || w == "bere")) return true;
      for (std::string_view e : {"are", "ere", "ire", "arsi", "ersi", "irsi", "arlo", "erlo", "irlo", "arla",
                                 "erla", "irla", "arli", "erli", "irli", "arne", "erne", "irne", "ndo", "rre"})
        if (ends(e)) return true;
      return false;
  }
  return false;
}

// An opening that says something cannot or could not be done, or that
// there is something; the first word says `czech`, the words after it go
// silent, and so does one of `then` right after them.
struct CannotOpening {
  Language language;
  // Alternatives of one word are parted by '|'.
  std::initializer_list<std::string_view> words;
  std::string_view then;
  std::string_view czech;
  // Also inside a clause ("Los datos no se pueden leer").
  bool anywhere = false;
  // "There is": Czech "je"/"nen\xED" turn plural before a plural thing ("Hay
  // errores": "Jsou chyby").
  bool existential = false;
  // "There was": the Czech past "byl" agrees with the thing named after it
  // ("Hubo un error": "Byla chyba").
  bool past = false;
};

bool WordIsOneOf(std::string_view alternatives, const std::string& w) {
  size_t start = 0;
  while (start <= alternatives.size()) {
    const size_t bar = alternatives.find('|', start);
    const size_t end = bar == std::string_view::npos ? alternatives.size() : bar;
    if (alternatives.substr(start, end - start) == w) return true;
    start = end + 1;
  }
  return false;
}

// "No se pudo X" (it could not be done), "No se puede X", "Impossible de
// X", "Impossibile X", "Non \xE8 stato possibile X" at the head of a
// clause: Czech says "nepoda\xF8ilo se X" or "nelze X" before the
// infinitive. Longer openings first.
constexpr std::string_view kFailed = "nepoda\xF8ilo se";
constexpr std::string_view kCannot = "nelze";
// "Se intent\xF3 abrir": an attempt at one act, by nobody named.
constexpr std::string_view kAttempted = "byl u\xE8in\xECn pokus";
const CannotOpening kCannotOpenings[] = {
    {Language::kSpanish, {"no", "se", "pudo|pudieron"}, "", kFailed, true},
    {Language::kSpanish, {"no", "se", "puede|pueden"}, "", kCannot, true},
    // The reflexive of "can" and "must" before an infinitive says what may
    // or has to be done, by nobody named: "lze", "je t\xF8\x65\x62\x61" ("Se
    // deben proporcionar dos cadenas": "Je t\xF8\x65\x62\x61 zadat dva
    // \xF8\x65t\xECzce").
    {Language::kSpanish, {"se", "puede|pueden"}, "", "lze", true},
    {Language::kSpanish, {"se", "debe|deben"}, "", "je t\xF8\x65\x62\x61", true},
    {Language::kSpanish, {"no", "se", "ha|han", "podido"}, "", kFailed},
    {Language::kSpanish, {"no", "ha", "sido", "posible"}, "", kFailed},
    {Language::kSpanish, {"no", "fue", "posible"}, "", kFailed},
    {Language::kSpanish, {"no", "es", "posible"}, "", kCannot},
    {Language::kSpanish, {"imposible"}, "", kCannot},
    {Language::kSpanish, {"se", "intent\xF3"}, "", kAttempted},
    {Language::kSpanish, {"se", "ha", "intentado"}, "", kAttempted},
    {Language::kItalian, {"si", "\xE8", "tentato"}, "di", kAttempted},
    {Language::kItalian, {"si", "tent\xF2"}, "di", kAttempted},
    {Language::kFrench, {"impossible"}, "de|d'", kCannot},
    {Language::kFrench, {"on", "ne|n'", "peut|pourra"}, "pas", kCannot},
    {Language::kFrench, {"il", "n'", "a", "pas", "\xE9t\xE9", "possible"}, "de|d'", kFailed},
    {Language::kFrench, {"il", "n'", "est", "pas", "possible"}, "de|d'", kCannot},
    // A message without its subject: "Ne peut pas ouvrir le fichier".
    {Language::kFrench, {"ne", "peut"}, "pas", kCannot},
    // French "il y a" is "there is": "je", "nen\xED"; "il y a eu", "il y
    // avait" there was: "byl".
    {Language::kFrench, {"il", "y", "a", "eu"}, "", "byl", false, true, true},
    {Language::kFrench, {"il", "y", "avait"}, "", "byl", false, true, true},
    {Language::kFrench, {"il", "n'", "y", "a", "pas", "eu"}, "de|d'", "nebyl", false, true, true},
    {Language::kFrench, {"il", "n'", "y", "avait", "pas"}, "de|d'", "nebyl", false, true, true},
    {Language::kFrench, {"il", "n'", "y", "a", "pas"}, "de|d'", "nen\xED", false, true},
    {Language::kFrench, {"il", "y", "a"}, "", "je", false, true},
    // "il faut" and an infinitive: what needs doing ("je t\xF8\x65\x62\x61"), or
    // must not be done ("nesm\xED se").
    {Language::kFrench, {"il", "ne|n'", "faut"}, "pas", "nesm\xED se"},
    {Language::kFrench, {"il", "faut"}, "", "je t\xF8\x65\x62\x61"},
    {Language::kFrench, {"il", "est", "n\xE9\x63\x65ssaire"}, "de|d'", "je nutn\xE9"},
    {Language::kSpanish, {"no", "hay"}, "", "nen\xED", true, true},
    {Language::kSpanish, {"hay", "que"}, "", "je t\xF8\x65\x62\x61", true},
    {Language::kSpanish, {"hay"}, "", "je", true, true},
    {Language::kSpanish, {"no", "hubo"}, "", "nebyl", true, true, true},
    {Language::kSpanish, {"hubo"}, "", "byl", true, true, true},
    {Language::kItalian, {"c'\xE8", "stato|stata|stati|state"}, "", "byl", true, true, true},
    {Language::kItalian, {"ci", "sono", "stati|state"}, "", "byl", true, true, true},
    {Language::kItalian, {"c'era|c'erano"}, "", "byl", true, true, true},
    {Language::kItalian, {"non", "c'era|c'erano"}, "", "nebyl", true, true, true},
    {Language::kItalian, {"non", "c'\xE8", "stato|stata|stati|state"}, "", "nebyl", true, true, true},
    // The future of "there is": "bude", "nebude".
    {Language::kSpanish, {"no", "habr\xE1"}, "", "nebude", true, true},
    {Language::kSpanish, {"habr\xE1"}, "", "bude", true, true},
    {Language::kFrench, {"il", "n'", "y", "aura", "pas"}, "de|d'", "nebude", false, true},
    {Language::kFrench, {"il", "y", "aura"}, "", "bude", false, true},
    {Language::kItalian, {"non", "ci", "sar\xE0|saranno"}, "", "nebude", true, true},
    {Language::kItalian, {"ci", "sar\xE0|saranno"}, "", "bude", true, true},
    {Language::kSpanish, {"hace", "falta"}, "", "je t\xF8\x65\x62\x61"},
    // The reflexive of "need" says what is needed: "je t\xF8\x65\x62\x61".
    {Language::kSpanish, {"se", "necesita|necesitan"}, "", "je t\xF8\x65\x62\x61", true},
    {Language::kSpanish, {"es", "necesario"}, "", "je nutn\xE9"},
    {Language::kItalian, {"non", "c'\xE8"}, "", "nen\xED", true, true},
    {Language::kItalian, {"non", "ci", "sono"}, "", "nen\xED", true, true},
    {Language::kItalian, {"c'\xE8"}, "", "je", true, true},
    {Language::kItalian, {"ci", "sono"}, "", "je", true, true},
    {Language::kItalian, {"\xE8", "necessario"}, "", "je nutn\xE9"},
    {Language::kItalian, {"bisogna|occorre"}, "", "je t\xF8\x65\x62\x61"},
    {Language::kItalian, {"non", "\xE8", "stato", "possibile"}, "di", kFailed},
    {Language::kItalian, {"non", "si", "\xE8", "potuto"}, "", kFailed},
    {Language::kItalian, {"non", "si", "pu\xF2|possono"}, "", kCannot},
    {Language::kItalian, {"non", "\xE8", "possibile"}, "di", kCannot},
    {Language::kItalian, {"impossibile"}, "di", kCannot},
};

// The plural of the Czech "there is" ("je": jsou, "nebude": nebudou).
std::string ExistentialOfPlural(const std::string& singular) {
  if (singular == "je") return "jsou";
  if (singular == "nen\xED") return "nejsou";
  // "bude": budou.
  return singular.substr(0, singular.size() - 1) + "ou";
}

// Spanish "can" before an infinitive with its reflexive joined ("No pueden
// leerse los bloques", "El fichero no pudo abrirse") says what cannot be
// or could not be done: "nelze", "nepoda\xF8ilo se"; without "no" the
// present is "lze".
bool VerbWalk::CanReflexiveInfinitive(int i) {
  if (language_ != Language::kSpanish) return false;
  const bool negated = Word(i) == "no";
  const int modal = negated ? i + 1 : i;
  if (modal + 1 >= Size() || IsClauseBreak(modal) || IsClauseBreak(modal + 1)) return false;
  const std::string can = Word(modal);
  const bool present = can == "puede" || can == "pueden";
  const bool past = can == "pudo" || can == "pudieron";
  const std::string infinitive = Word(modal + 1);
  if (!(present || (past && negated)) || infinitive.size() < 6 || !infinitive.ends_with("rse")) return false;
  Say(i, !negated ? std::string_view("lze") : present ? kCannot : kFailed, "P");
  if (negated) Silence(modal);
  clauseFailed_ = past;
  return true;
}

bool VerbWalk::FixedOpening(int i) {
  if (CanReflexiveInfinitive(i)) return true;
  const bool clauseStart = i == 0 || IsClauseBreak(i - 1);
  for (const CannotOpening& opening : kCannotOpenings) {
    if (opening.language != language_ || !(clauseStart || opening.anywhere)) continue;
    int k = i;
    bool same = true;
    for (std::string_view alternatives : opening.words) {
      same = same && !IsClauseBreak(k) && WordIsOneOf(alternatives, Word(k));
      ++k;
    }
    if (!same) continue;
    if (!opening.then.empty() && !IsClauseBreak(k) && WordIsOneOf(opening.then, Word(k))) ++k;
    std::string czech(opening.czech);
    if (opening.past)
      czech += CzechPastAgreementEnding(GenderOfNounFrom(k), ExistentialPlural(k));
    else if (opening.existential && ExistentialPlural(k))
      czech = ExistentialOfPlural(czech);
    Say(i, czech, "P");
    for (int n = i + 1; n < k; ++n) Silence(n);
    // An attempt at a thing named by a noun: "pokus o" and the accusative
    // ("Se intent\xF3 una conexi\xF3n": "Byl u\xE8in\xECn pokus o p\xF8ipojen\xED").
    if (opening.czech == kAttempted && k > i + 1 && romance::IsArticle(language_, Word(k)))
      Say(k - 1, "o (4.p.)", "4");
    // "Impossibile X", "Impossible de X", "Imposible X" is a message that X
    // cannot be done once: "nelze zapsat", as after "nepoda\xF8ilo se".
    clauseFailed_ = opening.czech == kFailed || opening.czech == kAttempted ||
                    (opening.czech == kCannot && opening.words.size() == 1);
    return true;
  }
  return false;
}

// The Czech gender of the first noun from k on in its clause, within a few
// words (an article, a number, an adjective before it); the inanimate where
// none tells.
CzechGender VerbWalk::GenderOfNounFrom(int k) {
  CzechGender gender = CzechGender::kInanimate;
  for (int n = k; n < k + 4 && !IsClauseBreak(n); ++n) {
    if (!HasNounFirst(n)) continue;
    const std::string& sense = At(n).items.GetAt(1).text;
    CzechNounGender(sense.substr(0, sense.find(' ')), gender);
    break;
  }
  return gender;
}

// What "there is" names from k on is plural: a plural article or
// determiner, a number from two to four ("jsou t\xF8i soubory"; from five
// Czech counts with "je"), or a noun the lexicon reads only as a plural.
bool VerbWalk::ExistentialPlural(int k) {
  static const std::initializer_list<std::string_view> kPluralWords = {
      "des",     "les",   "plusieurs", "quelques", "deux",   "trois",  "quatre", "unos",   "unas",
      "los",     "las",   "algunos",   "algunas",  "varios", "varias", "dos",    "tres",   "cuatro",
      "dei",     "degli", "delle",     "i",        "gli",    "le",     "alcuni", "alcune", "diversi",
      "diverse", "due",   "tre",       "quattro",  "2",      "3",      "4"};
  if (IsClauseBreak(k)) return false;
  const std::string w = Word(k);
  for (std::string_view plural : kPluralWords)
    if (w == plural) return true;
  if (romance::IsArticle(language_, w)) return false;
  const CFeatureSet& readings = At(k).features;
  bool plural = false;
  for (int n = 0; n < readings.GetCount(); ++n) {
    const uint32_t v = readings.GetAt(n);
    if ((v & feature::kNoun) == 0) continue;
    if ((v & feature::kPlural) == 0) return false;
    plural = true;
  }
  return plural && HasNounFirst(k);
}

int VerbWalk::SkipAdverbs(int j) {
  while (j < Size() && IsAdverbBetween(Word(j))) ++j;
  return j;
}

// A word that stands between an auxiliary and its participle ("pas",
// "d\xE9j\xE0", "ya", "mai", an adverb of manner: "fortement",
// "correctamente").
bool VerbWalk::IsAdverbBetween(const std::string& w) {
  static const std::initializer_list<std::string_view> kBetween = {
      "pas", "jamais", "plus", "d\xE9j\xE0", "encore", "toujours", "bien", "ya", "todav\xED" "a", "nunca",
      "mai",  "gi\xE0", "ancora", "sempre", "pi\xF9"};
  if (w.size() > 6 && (language_ == Language::kFrench ? w.ends_with("ment") : w.ends_with("mente")))
    return true;
  return std::find(kBetween.begin(), kBetween.end(), w) != kBetween.end();
}

// "ha hablado", "a parlé", "ha parlato": the participle takes the Czech
// past with the person of "have", which goes silent. "ha sido creado",
// "a été créé", "è stato creato": a past of "být" and a passive participle.
bool VerbWalk::CompoundPast(int i, uint32_t negation) {
  bool glued = false;
  uint32_t person = romance::PersonOfHave(language_, Bare(i, glued));
  if (person == 0) return false;
  if (glued) negation = kNegationMark;
  const int j = SkipAdverbs(i + 1);
  uint32_t agreement = 0;
  if (!IsParticiple(j, agreement)) {
    // "n'a pas de", "n'ont pas": "nemá", "nemají".
    if (glued || negation != 0) SayVerb(i, "m\xEDt", kPresent | kVerbBit | person | negation);
    return glued || negation != 0;
  }
  uint32_t gender = GenderOfSubjectAfter(j, i, person);
  if (romance::IsBeenParticiple(language_, Word(j))) {
    // The Czech starter lexicon has no passive participles: the reflexive
    // passive says the same ("se smazal", it was deleted).
    uint32_t passive = 0;
    const int k = SkipAdverbs(j + 1);
    if (!IsParticiple(k, passive)) return false;
    if (PastPassiveAfterSubject(i, j, k, person, negation)) return true;
    if (!PreferVerbOfLemma(k)) {
      // A participle the dictionary lacks: at least the past of "být".
      Silence(i);
      Say(j, "b\xFDt", "C");
      At(j).fixed = 0;
      At(j).targetFeatures.RemoveAll();
      At(j).targetFeatures.Add(kPast | kVerbBit | person | gender | negation);
      return true;
    }
    Silence(i);
    Say(j, "se", "P");
    At(k).targetFeatures.RemoveAll();
    At(k).targetFeatures.Add(kPast | kVerbBit | person | gender | negation);
    return true;
  }
  if (!PreferVerbOfLemma(j)) return false;
  Silence(i);
  if (((person & feature::kPersonMask) == 0x20000 && AfterPoliteYou(i)) || ActsForTheReader(i, j, person)) {
    person = 0x10000 | feature::kPlural;
    gender = kPeopleGender;
  }
  At(j).targetFeatures.RemoveAll();
  At(j).targetFeatures.Add(kPast | kVerbBit | person | gender | negation);
  return true;
}

// French and Italian make the compound past of a reflexive verb with
// "be": "s'est produite", "si è verificato", "si sono chiusi". Czech says
// the reflexive past ("vyskytla se", "zavřely se"): "be" goes silent, the
// participle takes the past in the person and number of "be".
bool VerbWalk::ReflexivePast(int i, uint32_t negation) {
  if (language_ == Language::kSpanish || i == 0) return false;
  const std::string reflexive = Word(i - 1);
  const bool french = language_ == Language::kFrench &&
                      (reflexive == "se" || reflexive == "s'" || reflexive == "s\x92");
  if (!french && !(language_ == Language::kItalian && reflexive == "si")) return false;
  bool glued = false;
  uint32_t person = romance::PersonOfBe(language_, Bare(i, glued));
  if (person == 0 || glued) return false;
  person &= kPersonAndNumber;
  const int j = SkipAdverbs(i + 1);
  uint32_t agreement = 0;
  if (!IsParticiple(j, agreement) || romance::IsBeenParticiple(language_, Word(j)) || !PreferVerbOfLemma(j))
    return false;
  Say(i - 1, "se", "P");
  Silence(i);
  At(j).targetFeatures.RemoveAll();
  At(j).targetFeatures.Add(kPast | kVerbBit | person | DefaultGender(person) | negation);
  if (language_ == Language::kFrench) SilenceFrenchPas(j);
  return true;
}

// "es/est/è + participle": the form of "be" keeps its translation and
// takes the negation; the participle its adjective. Italian "è stato +
// participle" is a past passive, said with the reflexive as above.
bool VerbWalk::BePassive(int i, uint32_t negation) {
  bool glued = false;
  uint32_t person = romance::PersonOfBe(language_, Bare(i, glued));
  if (person == 0) return false;
  if (glued) negation = kNegationMark;
  const int j = SkipAdverbs(i + 1);
  person &= kPersonAndNumber;
  if (language_ == Language::kItalian && romance::IsBeenParticiple(language_, Word(j))) {
    uint32_t passive = 0;
    const int k = SkipAdverbs(j + 1);
    if (IsParticiple(k, passive) && PastPassiveAfterSubject(i, j, k, person, negation)) return true;
    if (IsParticiple(k, passive) && PreferVerbOfLemma(k)) {
      Silence(i);
      Say(j, "se", "P");
      At(k).targetFeatures.RemoveAll();
      At(k).targetFeatures.Add(kPast | kVerbBit | person | DefaultGender(person) | negation);
      return true;
    }
    // "è stato" alone: the past of "být".
    Silence(i);
    Say(j, "b\xFDt", "C");
    At(j).fixed = 0;
    At(j).targetFeatures.RemoveAll();
    At(j).targetFeatures.Add(kPast | kVerbBit | person | DefaultGender(person) | negation);
    return true;
  }
  // French and Italian make the past of verbs of motion and change with
  // "be" ("est survenue", "sono arrivati"): the Czech past, "be" silent.
  if (romance::IsPastWithBe(language_, Word(j)) && PreferVerbOfLemma(j)) {
    // Italian "sono" with a singular participle is "io sono arrivato".
    if (language_ == Language::kItalian && Word(i) == "sono" && (Word(j).ends_with("o") || Word(j).ends_with("a")))
      person = 0x8000 | feature::kSingular;
    Silence(i);
    At(j).targetFeatures.RemoveAll();
    At(j).targetFeatures.Add(kPast | kVerbBit | person | DefaultGender(person) | negation);
    return true;
  }
  // The simple past of "be" with a participle ("fue eliminada", "fut
  // supprimé") is an event, the reflexive past passive too; an imperfect
  // ("era", "était") describes a state and keeps "být".
  if (romance::IsPreteriteOfBe(language_, Word(i))) {
    uint32_t passive = 0;
    if (IsParticiple(j, passive) && PreferVerbOfLemma(j)) {
      Say(i, "se", "P");
      At(j).targetFeatures.RemoveAll();
      At(j).targetFeatures.Add(kPast | kVerbBit | person | DefaultGender(person) | negation);
      return true;
    }
  }
  if (glued || ItalianSonoOfThirdPlural(i, j)) {
    SayVerb(i, "b\xFDt", kPresent | kVerbBit | person | negation);
  } else if (At(i).targetFeatures.GetCount() == 0 &&
             (negation != 0 || ((language_ != Language::kItalian || Word(i) != "sono") &&
                                !(i > 0 && romance::IsCliticPronoun(language_, Word(i - 1)))))) {
    // The person of "be" also where its subject follows ("Est\xE1
    // desactivada la opci\xF3n": "Je deaktivov\xE1na volba"); Italian "sono"
    // keeps its first sense ("jsem") when it says no more, and so does "be"
    // after a pronoun, which the reflexive past and passive read.
    At(i).targetFeatures.Add(kPresent | kVerbBit | person | negation);
  }
  return true;
}

// Italian "sono" is "I am" and "they are": without "io" before it and
// without a singular word after it ("sono pronto") it is "they are"
// ("Sono necessari due file": jsou nutn\xE9).
bool VerbWalk::ItalianSonoOfThirdPlural(int i, int next) {
  if (language_ != Language::kItalian || Word(i) != "sono") return false;
  for (int k = i - 1; k >= 0 && !IsClauseBreak(k); --k)
    if (Word(k) == "io") return false;
  const std::string after = Word(next);
  return !(after.ends_with("o") || after.ends_with("a"));
}

// The conditional of "must" and "can" ("devrait", "pourraient",
// "dovrebbe", "potrebbero") is the Czech conditional of "m\xEDt" and "moci"
// ("by m\xECl", "by mohly"), agreeing with its subject.
bool VerbWalk::ConditionalModal(int i, uint32_t negation) {
  struct Form {
    Language language;
    std::string_view word;
    const char* czech;
    uint32_t person;
  };
  constexpr uint32_t kHeSheIt = 0x20000 | feature::kSingular;
  constexpr uint32_t kThey = 0x20000 | feature::kPlural;
  constexpr uint32_t kYouPlural = 0x10000 | feature::kPlural;
  static const Form kForms[] = {
      {Language::kFrench, "devrait", "m\xEDt", kHeSheIt},
      {Language::kFrench, "devraient", "m\xEDt", kThey},
      {Language::kFrench, "devriez", "m\xEDt", kYouPlural},
      {Language::kFrench, "pourrait", "moci", kHeSheIt},
      {Language::kFrench, "pourraient", "moci", kThey},
      {Language::kFrench, "pourriez", "moci", kYouPlural},
      {Language::kItalian, "dovrebbe", "m\xEDt", kHeSheIt},
      {Language::kItalian, "dovrebbero", "m\xEDt", kThey},
      {Language::kItalian, "dovreste", "m\xEDt", kYouPlural},
      {Language::kItalian, "potrebbe", "moci", kHeSheIt},
      {Language::kItalian, "potrebbero", "moci", kThey},
      {Language::kItalian, "potreste", "moci", kYouPlural},
  };
  const std::string w = Word(i);
  for (const Form& form : kForms) {
    if (form.language != language_ || w != form.word) continue;
    Say(i, form.czech, "C");
    At(i).fixed = 0;
    At(i).targetFeatures.RemoveAll();
    At(i).targetFeatures.Add(kConditional | kVerbBit | form.person | negation);
    if (language_ == Language::kFrench && negation != 0) SilenceFrenchPas(i);
    return true;
  }
  return false;
}

// The future of "be" ("será", "seront", "sarò") is the Czech future of
// "být", a word of its own: "bude", "budou", with the negation "nebude".
bool VerbWalk::FutureBe(int i, uint32_t negation) {
  const uint32_t person = romance::PersonOfFutureBe(language_, Word(i));
  if (person == 0) return false;
  static const char* const kForms[2][3] = {{"budu", "bude\x9A", "bude"}, {"budeme", "budete", "budou"}};
  const int p = (person & feature::kPersonMask) == 0x8000 ? 0 : (person & feature::kPersonMask) == 0x10000 ? 1 : 2;
  const int n = (person & feature::kPlural) != 0 ? 1 : 0;
  std::string form = kForms[n][p];
  if (negation != 0) form = "ne" + form;
  Say(i, form, "C");
  return true;
}

// Italian "vengono installati" (the present of "come" and a participle) is
// a passive: Czech says the reflexive and the participle's verb in the
// person of "come" ("nainstaluj\xED se"). False when no participle follows.
// (A future of "be" and a participle keeps "budou" and the participle's
// adjective: a present of the reflexive would say no future for most
// verbs.)
bool VerbWalk::ReflexivePassive(int i, uint32_t person, uint32_t negation) {
  const int j = SkipAdverbs(i + 1);
  uint32_t agreement = 0;
  if (!IsParticiple(j, agreement) || romance::IsBeenParticiple(language_, Word(j)) || !PreferVerbOfLemma(j))
    return false;
  Say(i, "se", "P");
  At(j).targetFeatures.RemoveAll();
  At(j).targetFeatures.Add(kPresent | kVerbBit | (person & kPersonAndNumber) | negation);
  return true;
}

// Italian "viene", "vengono" before a participle.
bool VerbWalk::ComePassive(int i, uint32_t negation) {
  if (language_ != Language::kItalian) return false;
  const std::string w = Word(i);
  if (w != "viene" && w != "vengono") return false;
  return ReflexivePassive(i, w == "viene" ? 0x20000 | feature::kSingular : 0x20000 | feature::kPlural,
                          negation);
}

// The gender of a Czech past of the third person whose subject follows it
// ("Fall\xF3 la conexi\xF3n": "Selhalo p\xF8ipojen\xED"): the verb (or its auxiliary,
// `opener`) opens the clause, bar a negation and pronouns, and an article
// and a noun follow the verb. Else the default gender.
uint32_t VerbWalk::GenderOfSubjectAfter(int verb, int opener, uint32_t person) {
  if ((person & feature::kPersonMask) != 0x20000 || IsClauseBreak(verb + 1) || TakesAnObject(verb) ||
      !romance::IsArticle(language_, Word(verb + 1)) || !HasNounFirst(verb + 2))
    return DefaultGender(person);
  for (int m = opener - 1; m >= 0 && !IsClauseBreak(m); --m) {
    const std::string w = Word(m);
    if (!IsNegation(w) && !romance::IsCliticPronoun(language_, w)) return DefaultGender(person);
  }
  const std::string& sense = At(verb + 2).items.GetAt(1).text;
  CzechGender gender = CzechGender::kInanimate;
  if (!CzechNounGender(sense.substr(0, sense.find(' ')), gender)) return DefaultGender(person);
  switch (gender) {
    case CzechGender::kAnimate:
      return feature::kMasculineAnimate;
    case CzechGender::kInanimate:
      return feature::kMasculineInanimate;
    case CzechGender::kFeminine:
      return feature::kFeminine;
    case CzechGender::kNeuter:
      return feature::kNeuter;
  }
  return DefaultGender(person);
}

// The verb's first Czech verb sense governs the accusative ("zadat (4.p.)"):
// the noun after it is its object, not its subject ("Ha introducido una
// contrase\xF1a": "Zadal heslo").
// Czech verbs of things that happen or end, which take no object though a
// dictionary's note says so after an English sense ("fail a test").
bool IsCzechEventVerb(const std::string& infinitive) {
  static const std::initializer_list<std::string_view> kEvents = {"selhat",
                                                                  "skon\xE8it",
                                                                  "vypr\x9A"
                                                                  "et",
                                                                  "nastat",
                                                                  "vzniknout",
                                                                  "chyb\xECt",
                                                                  "zmizet",
                                                                  "p\xF8"
                                                                  "estat",
                                                                  "uplynout",
                                                                  "doj\xEDt",
                                                                  "p\xF8ij\xEDt",
                                                                  "odej\xEDt",
                                                                  "zem\xF8\xEDt",
                                                                  "spadnout"};
  for (std::string_view verb : kEvents)
    if (infinitive == verb) return true;
  return false;
}

// Czech verbs whose person is in the dative: those that govern it
// ("pomáhat", "děkovat") and those of giving and telling, whose person is
// the one given or told ("dát", "psát", "říct").
bool IsCzechDativeVerb(const std::string& infinitive) {
  static const std::initializer_list<std::string_view> kDative = {"pom\xE1hat",
                                                                  "pomoci",
                                                                  "pomoct",
                                                                  "d\xECkovat",
                                                                  "pod\xECkovat",
                                                                  "odpov\xED"
                                                                  "dat",
                                                                  "odpov\xEC"
                                                                  "d\xECt",
                                                                  "telefonovat",
                                                                  "v\xEC\xF8it",
                                                                  "rozum\xECt",
                                                                  "radit",
                                                                  "poradit",
                                                                  "pat\xF8it",
                                                                  "chyb\xECt",
                                                                  "l\xED"
                                                                  "bit",
                                                                  "vyhovovat",
                                                                  "p\xF8\xE1t",
                                                                  "pop\xF8\xE1t",
                                                                  "blahop\xF8\xE1t",
                                                                  "gratulovat",
                                                                  "volat",
                                                                  "zavolat",
                                                                  "ps\xE1t",
                                                                  "napsat",
                                                                  "poslat",
                                                                  "pos\xEDlat",
                                                                  "d\xE1t",
                                                                  "d\xE1vat",
                                                                  "\xF8\xED"
                                                                  "ct",
                                                                  "\xF8\xED"
                                                                  "ci",
                                                                  "\xF8\xEDkat",
                                                                  "uk\xE1zat",
                                                                  "ukazovat",
                                                                  "vysv\xECtlit",
                                                                  "vysv\xECtlovat",
                                                                  "nab\xED"
                                                                  "dnout",
                                                                  "nab\xEDzet",
                                                                  "sl\xED"
                                                                  "bit",
                                                                  "slibovat",
                                                                  "doporu\xE8it",
                                                                  "doporu\xE8ovat",
                                                                  "p\xF9j\xE8it",
                                                                  "vr\xE1tit",
                                                                  "p\xF8in\xE9st",
                                                                  "sd\xEClit",
                                                                  "ozn\xE1mit"};
  for (std::string_view verb : kDative)
    if (infinitive == verb) return true;
  return false;
}

// Czech verbs of a state, which a thing is in rather than the reader does.
bool IsCzechStateVerb(const std::string& infinitive) {
  static const std::initializer_list<std::string_view> kStates = {
      "b\xFDt", "obsahovat", "existovat", "z\xF9stat", "trvat", "znamenat", "vypadat"};
  return std::find(kStates.begin(), kStates.end(), infinitive) != kStates.end();
}

bool VerbWalk::TakesAnObject(int verb) {
  const CPhrase& phrase = At(verb);
  for (int k = 1; k < phrase.items.GetSize(); ++k) {
    if (!IsVerbSense(verb, k)) continue;
    const CTextItem& sense = phrase.items.GetAt(k);
    if (sense.caseNote.find('4') == std::string::npos) return false;
    const std::string first = sense.text.substr(0, sense.text.find(' '));
    const std::string lemma = CzechVerbLemma(first);
    return !IsCzechEventVerb(lemma.empty() ? first : lemma);
  }
  return false;
}

// Spanish "usted", "ustedes" right before the verb (past a negation): the
// reader, whom Czech addresses in the second person plural.
bool VerbWalk::AfterPoliteYou(int i) {
  if (language_ != Language::kSpanish) return false;
  for (int k = i - 1; k >= 0 && !IsClauseBreak(k); --k) {
    const std::string w = Word(k);
    if (w == "usted" || w == "ustedes") {
      Silence(k);
      return true;
    }
    if (!IsNegation(w) && !romance::IsCliticPronoun(language_, w)) return false;
  }
  return false;
}

// Spanish "tener que" and an infinitive is "must": "muset" in the person
// of "tener", "que" silent ("Tienes que leer": "Mus\xED\x9A \xE8\xEDst").
bool VerbWalk::HaveTo(int i, uint32_t negation) {
  if (language_ != Language::kSpanish || Word(i + 1) != "que" || IsClauseBreak(i + 2) ||
      !LooksInfinitive(Word(i + 2)))
    return false;
  const std::string w = Word(i);
  if (w != "tengo" && w != "tienes" && w != "tiene" && w != "tenemos" && w != "ten\xE9is" && w != "tienen")
    return false;
  uint32_t person = romance::PersonOfEnding(language_, w);
  // "Tiene que reiniciar" opening a message: "Mus\xEDte restartovat".
  if (language_ == Language::kSpanish && OpensSentence(i) && person == (0x20000 | feature::kSingular))
    person = 0x10000 | feature::kPlural;
  SayVerb(i, "muset", kPresent | kVerbBit | person | negation);
  Silence(i + 1);
  return true;
}

// A future by its ending ("encontrar\xE1", "trouvera", "trover\xE0"); some
// present forms of French "-rer" verbs read alike and are left as they are.
bool SpeltAsFuture(Language language, const std::string& w) {
  static const char* const kSpanish[] = {"r\xE9", "r\xE1s", "r\xE1", "remos", "r\xE9is", "r\xE1n"};
  static const char* const kFrench[] = {"rai", "ras", "ra", "rons", "rez", "ront"};
  static const char* const kItalian[] = {"r\xF2", "rai", "r\xE0", "remo", "rete", "ranno"};
  const auto& endings = language == Language::kSpanish  ? kSpanish
                        : language == Language::kFrench ? kFrench
                                                        : kItalian;
  for (const char* ending : endings)
    if (w.size() > std::string_view(ending).size() + 1 && w.ends_with(ending)) return true;
  return false;
}

// A finite verb takes the person and number of its ending unless a subject
// pronoun gives them; a past reading of the form makes it a Czech past.
void VerbWalk::FiniteVerb(int i, uint32_t negation, bool pronoun) {
  CFeatureSet& forms = At(i).targetFeatures;
  if (forms.GetCount() != 0) return;
  bool pastReading = false;
  bool presentReading = false;
  const CFeatureSet& own = At(i).features;
  for (int n = 0; n < own.GetCount(); ++n) {
    const uint32_t v = own.GetAt(n);
    if ((v & kVerbBit) == 0) continue;
    if ((v & kPast) != 0 && (v & kParticipleReading) == 0) pastReading = true;
    if ((v & kPresent) != 0) presentReading = true;
  }
  const bool past = pastReading && !presentReading;
  if (pronoun) {
    if (negation != 0) forms.Add(kVerbBit | negation);
    if (!past && SpeltAsFuture(language_, Word(i))) SayPerfectiveOfFuture(i);
    return;
  }
  uint32_t person = romance::PersonOfEnding(language_, Word(i));
  if (AsksTheReader(i, person) || ActsForTheReader(i, i, person)) person = 0x10000 | feature::kPlural;
  // A past "-o" is the Spanish and Italian third person ("pudo", "fece").
  if (past && (person & feature::kPersonMask) == 0x8000 && (person & feature::kSingular) != 0 &&
      (Word(i).ends_with("o") || Word(i).ends_with("\xF2")))
    person = 0x20000 | feature::kSingular;
  // An Italian present of the second person singular opening a message
  // without "tu" is a command ("Apri una shell", "Consenti l'accesso"):
  // Czech messages say the infinitive ("Otev\xF8\xEDt shell").
  if (language_ == Language::kItalian && !past && person == (0x10000 | feature::kSingular) &&
      OpensSentence(i) && !EndsInQuestionMark(i) && !SpeltAsFuture(language_, Word(i))) {
    forms.Add(kInfinitive | negation);
    return;
  }
  forms.Add((past ? kPast | GenderOfSubjectAfter(i, i, person) : kPresent) | kVerbBit | person | negation);
  if (past) return;
  if (SpeltAsFuture(language_, Word(i)))
    SayPerfectiveOfFuture(i);
  else
    SayImperfectiveOfPresent(i);
}

// A Romance future says one act to come; the present of a Czech
// perfective says it ("llamar\xE1": zavol\xE1, not vol\xE1). The first verb
// sense takes its perfective partner where the list holds one.
void VerbWalk::SayPerfectiveOfFuture(int i) {
  if (At(i).fixed != 0 || !HasVerbFirst(i)) return;
  CTextItem& first = At(i).items.GetAt(1);
  const CzechVerbSense sense = SplitCzechVerbSense(first.text);
  const std::string perfective = CzechPerfectivePartner(sense.verb);
  if (perfective.empty()) return;
  const std::string padded = " " + first.text + " ";
  const size_t at = padded.find(" " + sense.verb + " ");
  if (at == std::string::npos) return;
  first.text.replace(at, sense.verb.size(), perfective);
}

// A Romance present says what goes on or holds; the present of a Czech
// perfective says the future ("uk\xE1\x9Ee"). The first verb sense takes its
// imperfective partner ("indique": ukazuje, "No se encuentra": Nenach\xE1z\xED
// se).
void VerbWalk::SayImperfectiveOfPresent(int i) {
  if (At(i).fixed != 0 || !HasVerbFirst(i)) return;
  // The first and second persons keep it ("No encuentro": "Nenajdu"), and
  // so does what follows on a condition ("Si hay un error, el programa
  // termina": "skon\xE8\xED").
  const CFeatureSet& forms = At(i).targetFeatures;
  if (forms.GetCount() == 0 || (forms.GetAt(0) & feature::kPersonMask) != 0x20000) return;
  for (int k = 0; k < i; ++k)
    if (At(k).items.GetSize() > 1 && At(k).items.GetAt(1).text == "pokud") return;
  SayImperfective(i);
}

// The first verb sense takes its imperfective partner where the list holds
// one ("zobrazit": zobrazovat).
void VerbWalk::SayImperfective(int i) {
  if (!HasVerbFirst(i)) return;
  CTextItem& first = At(i).items.GetAt(1);
  const CzechVerbSense sense = SplitCzechVerbSense(first.text);
  const std::string imperfective = CzechImperfectivePartner(sense.verb);
  if (imperfective.empty()) return;
  const std::string padded = " " + first.text + " ";
  const size_t at = padded.find(" " + sense.verb + " ");
  if (at == std::string::npos) return;
  first.text.replace(at, sense.verb.size(), imperfective);
}

// "\xBFDesea continuar?", "\xBFPuede repetirlo?": a question that opens with
// a verb of the third person singular before an infinitive asks the reader
// ("usted"), whom Czech addresses in the second person plural ("P\xF8ejete
// si pokra\xE8ovat?").
bool VerbWalk::AsksTheReader(int i, uint32_t person) {
  if (language_ != Language::kSpanish || person != (0x20000 | feature::kSingular)) return false;
  if (!(i == 0 || IsClauseBreak(i - 1)) || IsClauseBreak(i + 1) || !LooksInfinitive(Word(i + 1)))
    return false;
  return EndsInQuestionMark(i + 1);
}

// A Spanish or Italian message that opens with a bare third person
// singular of what the reader does ("Ha introducido", "Puede seleccionar",
// "Deve specificare") speaks to "usted", "Lei": Czech says the second person plural
// ("Zadali jste", "M\xF9\x9Eete vybrat"). `action` is the phrase whose first
// Czech verb sense says the deed (the participle of a compound past, else
// the verb). Before an infinitive of something that happens ("Puede
// ocurrir un error") the subject follows and the verb keeps its person; so
// after the reflexive "se", "si", which says a passive ("Se guard\xF3 el
// archivo": "Byl ulo\x9Een soubor").
bool VerbWalk::ActsForTheReader(int verb, int action, uint32_t person) {
  if ((language_ != Language::kSpanish && language_ != Language::kItalian) ||
      person != (0x20000 | feature::kSingular) || !OpensSentence(verb))
    return false;
  for (int k = 0; k < verb; ++k)
    if (Word(k) == "se" || Word(k) == "si") return false;
  static const std::initializer_list<std::string_view> kReaderDeeds = {"cht\xEDt",
                                                                       "moci",
                                                                       "pot\xF8"
                                                                       "ebovat",
                                                                       "m\xEDt",
                                                                       "p\xF8\xE1t",
                                                                       "zadat",
                                                                       "vybrat",
                                                                       "zvolit",
                                                                       "vlo\x9Eit",
                                                                       "zkusit",
                                                                       "ulo\x9Eit",
                                                                       "zru\x9Eit",
                                                                       "sm\xECt",
                                                                       "muset"};
  const std::string deed = FirstCzechVerb(action);
  if (std::find(kReaderDeeds.begin(), kReaderDeeds.end(), deed) == kReaderDeeds.end()) return false;
  if (action != verb || IsClauseBreak(verb + 1)) return true;
  // "Debe ser", "Puede contener": a state of the thing the message is about.
  const std::string next = FirstCzechVerb(verb + 1);
  if (IsCzechStateVerb(next)) return false;
  // "Debe especificar" asks the reader for an entry; "Debe leer" tells what
  // the program must do.
  static const std::initializer_list<std::string_view> kReaderEntries = {
      "zadat", "vybrat", "zvolit", "vlo\x9Eit", "ur\xE8it", "potvrdit", "zkusit", "ulo\x9Eit"};
  if (deed == "muset")
    return std::find(kReaderEntries.begin(), kReaderEntries.end(), next) != kReaderEntries.end();
  return !LooksInfinitive(Word(verb + 1)) || !IsCzechEventVerb(next);
}

// The infinitive of phrase i's first verb sense ("p\xF8\xE1t" of "p\xF8\xE1t si");
// empty when no sense is a verb.
std::string VerbWalk::FirstCzechVerb(int i) {
  for (int k = 1; k < At(i).items.GetSize(); ++k) {
    if (!IsVerbSense(i, k)) continue;
    const std::string& text = At(i).items.GetAt(k).text;
    const std::string first = text.substr(0, text.find(' '));
    const std::string lemma = CzechVerbLemma(first);
    return lemma.empty() ? first : lemma;
  }
  return {};
}

// Only an opening mark, a negation or unstressed pronouns come before
// phrase i in its sentence.
bool VerbWalk::OpensSentence(int i) {
  for (int k = i - 1; k >= 0; --k) {
    if (At(k).IsPunctuation() != 0) {
      const std::string& mark = At(k).codes[0];
      if (mark == "\xBF" || mark == "\xA1") continue;
      return false;
    }
    const std::string w = Word(k);
    if (!IsNegation(w) && !romance::IsCliticPronoun(language_, w)) return false;
  }
  return true;
}

// Whether the clause of phrase i ends with a question mark.
bool VerbWalk::EndsInQuestionMark(int i) {
  int end = i;
  while (end < Size() && !IsClauseBreak(end)) ++end;
  return end < Size() && At(end).codes[0] == "?";
}

void VerbWalk::SilenceFrenchPas(int verb) {
  if (language_ != Language::kFrench) return;
  for (int j = verb + 1; j < Size() && j <= verb + 3 && !IsClauseBreak(j); ++j) {
    if (Word(j) == "pas") {
      Silence(j);
      return;
    }
  }
}

// "être" is "být"; "doivent être enlevés", "possono essere autenticati":
// be with a participle after a modal is the reflexive passive in Czech
// ("musí se odstranit", "nemohou se ověřit").
void VerbWalk::BeInfinitive(int i) {
  const int j = SkipAdverbs(i + 1);
  uint32_t agreement = 0;
  if (IsParticiple(j, agreement) && PreferVerbOfLemma(j)) {
    const int modal = i >= 1 && Word(i - 1) == "pas" ? i - 2 : i - 1;
    if (CanOfThirdPerson(modal)) {
      // "Le fichier ne peut pas \xEAtre lu", "il file non pu\xF2 essere letto":
      // nothing can do it, "soubor nelze \xE8\xEDst".
      bool negated = false;
      const CFeatureSet& forms = At(modal).targetFeatures;
      for (int n = 0; n < forms.GetCount(); ++n) negated = negated || (forms.GetAt(n) & kNegationMark) != 0;
      Say(modal, negated ? "nelze" : "lze", "P");
      Silence(i);
      At(j).targetFeatures.RemoveAll();
      At(j).targetFeatures.Add(kInfinitive);
      return;
    }
    // "doivent \xEAtre indiqu\xE9es": a modal of the third person keeps
    // "b\xFDt" and the short passive agreeing with the subject ("mus\xED b\xFDt
    // zad\xE1ny"); other persons take the reflexive passive.
    const CzechVerbSense sense = CzechVerbOfSenses(j);
    const std::string& lemma = sense.verb;
    // Only with the subject before the modal: a subject after it reads as
    // the participle's noun.
    bool subjectBefore = false;
    for (int k = modal - 1; k >= 0 && !IsClauseBreak(k) && !subjectBefore; --k)
      subjectBefore = HasNounFirst(k);
    const uint32_t person = subjectBefore && At(modal).targetFeatures.GetCount() > 0
                                ? At(modal).targetFeatures.GetAt(0) & kPersonAndNumber
                                : 0;
    const std::string shortForm =
        lemma.empty() ? std::string() : sense.With(ShortPassiveOfPerson(j, lemma, person));
    if (!shortForm.empty()) {
      SayBeInfinitive(i);
      Say(j, shortForm, "B");
      return;
    }
    Say(i, "se", "P");
    At(j).targetFeatures.RemoveAll();
    At(j).targetFeatures.Add(kInfinitive);
    return;
  }
  SayBeInfinitive(i);
}

void VerbWalk::SayBeInfinitive(int i) {
  Say(i, "b\xFDt", "C");
  At(i).fixed = 0;
  At(i).targetFeatures.RemoveAll();
  At(i).targetFeatures.Add(kInfinitive);
}

// The first of phrase i's senses that names a verb, split round it; an
// empty verb when none does.
CzechVerbSense VerbWalk::CzechVerbOfSenses(int i) {
  CzechVerbSense sense;
  for (int k = 1; k < At(i).items.GetSize() && sense.verb.empty(); ++k)
    sense = SplitCzechVerbSense(At(i).items.GetAt(k).text);
  return sense;
}

// A present or future of "can" in the third person ("peut", "pueden",
// "potr\xE0") that this pass made a verb.
bool VerbWalk::CanOfThirdPerson(int i) {
  if (i < 0 || IsClauseBreak(i) || At(i).targetFeatures.GetCount() == 0) return false;
  static const std::initializer_list<std::string_view> kCan[3] = {
      {"peut", "peuvent", "pourra", "pourront"},
      {"puede", "pueden", "podr\xE1", "podr\xE1n"},
      {"pu\xF2", "possono", "potr\xE0", "potranno"}};
  const std::string w = Word(i);
  for (std::string_view can : kCan[static_cast<int>(language_)])
    if (w == can) return true;
  return false;
}

// "una firma non valida", "un archivo no válido": the negation right before
// an adjective after its noun is the Czech "ne-" of the adjective
// ("neplatný").
bool VerbWalk::NegatedAdjective(int i, int negation) {
  if (negation < 1 || negation != i - 1) return false;
  // Past the noun's other adjectives and an adverb ("risorsa
  // temporaneamente non disponibile", "expresi\xF3n regular anterior no
  // v\xE1lida").
  int noun = negation - 1;
  bool adverb = false;
  for (int hops = 0; hops < 3 && noun > 0 && !IsClauseBreak(noun) && !HasNounFirst(noun); ++hops) {
    const CPhrase& between = At(noun);
    if (between.items.GetSize() < 2) break;
    const std::string& classes = between.items.GetAt(1).classes;
    if (classes.find('B') == std::string::npos && classes.find('P') == std::string::npos) break;
    if (classes.find('B') == std::string::npos) adverb = true;
    --noun;
  }
  const bool nounBefore = HasNounFirst(noun);
  // After a name in capitals ("DNS TTL non valido") the adjective stays
  // where it is: its sense takes "ne-" at once.
  const std::string& name = At(negation - 1).codes[0];
  const bool nameBefore =
      name.size() > 1 && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos;
  if (!nounBefore && !nameBefore) return false;
  CPhrase& phrase = At(i);
  if (phrase.items.GetSize() < 2 || phrase.items.GetAt(1).classes.find('B') == std::string::npos) return false;
  // Only a Czech adjective's own form ("platn\xFD", "vnit\xF8n\xED") takes the prefix;
  // an adverb sense ("jist\xEC") keeps the negation a word of its own.
  std::string& czech = phrase.items.GetAt(1).text;
  if (czech.find(' ') != std::string::npos || !(czech.ends_with("\xFD") || czech.ends_with("\xED"))) return false;
  // The noun or name is another noun's attribute ("Classe di DNS non
  // valida", "clase de punto flotante no v\xE1lida"): the adjective tells
  // about that head and goes before it, agreeing ("Neplatn\xE1 t\xF8\xEDda
  // DNS"). Right after the attribute the agreement finds the head itself.
  const int attribute = nounBefore ? noun : negation - 1;
  const bool ofHead = !adverb && (!nounBefore || attribute != negation - 1) && attribute >= 2 &&
                      HasNounFirst(attribute - 2) && RomanceOfPreposition(Word(attribute - 1));
  if (ofHead || (nounBefore && !adverb)) {
    SilenceNegation(negation);
    phrase.targetFeatures.Add(kNegationMark | feature::kAdjective);
    if (ofHead) PutBeforeHead(i, attribute - 2);
    return true;
  }
  if (!nounBefore && czech.starts_with("ne")) return false;
  SilenceNegation(negation);
  // Said where it stands, in the nominative of the noun it tells about
  // ("Hodnota TTL neplatn\xE1", "Zdroj do\xE8\x61sn\xEC nedostupn\xFD").
  const int head = nounBefore ? noun : negation - 2;
  CzechGender gender = CzechGender::kInanimate;
  if (HasNounFirst(head)) {
    const std::string& sense = At(head).items.GetAt(1).text;
    CzechNounGender(sense.substr(0, sense.find(' ')), gender);
  }
  if (czech.ends_with("\xFD") && SpelledPlural(i) == 1) {
    // The plural the adjective's spelling says: "-\xED" of people, "-\xE1"
    // of the neuter, else "-\xE9".
    czech.back() = gender == CzechGender::kAnimate  ? '\xED'
                   : gender == CzechGender::kNeuter ? '\xE1'
                                                    : '\xE9';
  } else if (czech.ends_with("\xFD") && gender == CzechGender::kFeminine) {
    czech.back() = '\xE1';
  } else if (czech.ends_with("\xFD") && gender == CzechGender::kNeuter) {
    czech.back() = '\xE9';
  }
  czech.insert(0, "ne");
  if (nounBefore) {
    // A word of its own, which the agreement with the nearest noun leaves
    // as it is.
    Say(i, std::string(czech), "P");
    At(i).fixed = 1;
  }
  return true;
}

// Moves the adjective at i before its head noun at `head`; the place keeps
// its space and capital: none before the sentence's first word, which
// opens with a capital letter.
void VerbWalk::PutBeforeHead(int i, int head) {
  phrases_.MovePhrase(i, head);
  std::swap(At(head).spaceBefore, At(head + 1).spaceBefore);
  const std::string& noun = At(head + 1).codes[0];
  std::string& moved = At(head).items.GetAt(0).text;
  if (!noun.empty() && !moved.empty() && IsUpperLetter(static_cast<unsigned char>(noun[0]), 0))
    moved[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(moved[0]), 0));
}

// French "ne pas", "ne plus", "ne jamais" before an infinitive negate the
// infinitive ("Ne pas afficher": "Nezobrazovat"); "plus" says "už" and
// "jamais" "nikdy" before it.
bool VerbWalk::FrenchNegatedInfinitive(int i, int negation) {
  if (language_ != Language::kFrench || negation < 0 || negation != i - 1) return false;
  const std::string w = Word(i);
  if (w != "pas" && w != "plus" && w != "jamais") return false;
  const std::string next = Word(i + 1);
  if (IsClauseBreak(i + 1) || At(i + 1).fixed != 0 || !LooksInfinitive(next) || next.starts_with("d'") ||
      next.ends_with("ant") || romance::IsBeInfinitive(language_, next) || !PreferVerb(i + 1))
    return false;
  if (w == "pas")
    Silence(i);
  else
    Say(i, w == "plus" ? "u\x9E" : "nikdy", "P");
  return true;
}

// A request to the reader: Spanish "Utilice", "Vea" (the present
// subjunctive of "usted" opening a clause: an "-ar" verb's form in "-e",
// another verb's in "-a"), French "Veuillez" before an infinitive. Czech
// says the polite imperative ("Použijte", "Zadejte").
bool VerbWalk::PoliteCommand(int i) {
  constexpr uint32_t kPoliteImperative = 0x1000000 | 0x10000 | 0x400 | kVerbBit;
  const std::string w = Word(i);
  // French "Ne laissez pas": the request may follow its "ne".
  const bool afterNe = language_ == Language::kFrench && i > 0 && (Word(i - 1) == "ne" || Word(i - 1) == "n'") &&
                       (i == 1 || IsClauseBreak(i - 2));
  if (!(i == 0 || IsClauseBreak(i - 1) || afterNe)) return false;
  if (language_ == Language::kFrench && w == "veuillez" && i + 1 < Size() && LooksInfinitive(Word(i + 1)) &&
      HasVerbFirst(i + 1)) {
    Silence(i);
    At(i + 1).targetFeatures.RemoveAll();
    At(i + 1).targetFeatures.Add(kPoliteImperative);
    return true;
  }
  // French "Voir la page", "Voyez le manuel": a pointer to more reading.
  if (language_ == Language::kFrench && !afterNe && (w == "voir" || w == "voyez") && !IsClauseBreak(i + 1) &&
      !EndsInQuestionMark(i)) {
    Say(i, "viz (4.p.)", "4");
    return true;
  }
  // French "Appuyez", "Ne laissez pas": a verb in "-ez" without "vous",
  // outside a question ("Pouvez-vous ... ?" lost its "vous" already).
  const std::string next = Word(i + 1);
  if (language_ == Language::kFrench && w.ends_with("ez") && w != "veuillez" && HasVerbFirst(i) &&
      next != "vous" && next != "-vous" && !EndsInQuestionMark(i)) {
    At(i).targetFeatures.RemoveAll();
    At(i).targetFeatures.Add(kPoliteImperative);
    return true;
  }
  if (language_ == Language::kItalian && ItalianInstruction(i)) {
    At(i).targetFeatures.RemoveAll();
    At(i).targetFeatures.Add(kPoliteImperative);
    return true;
  }
  if (language_ != Language::kSpanish || !HasVerbFirst(i)) return false;
  const std::string lemma = word_rules::Lowered(At(i).headword);
  if (lemma.size() < 3 || lemma == w) return false;
  const bool arVerb = lemma.ends_with("ar");
  const bool otherVerb = lemma.ends_with("er") || lemma.ends_with("ir");
  if (!((arVerb && w.ends_with("e")) || (otherVerb && w.ends_with("a")))) return false;
  // "Vea la p\xE1gina": a pointer to more reading, Czech "viz".
  if (lemma == "ver" && w == "vea") {
    Say(i, "viz (4.p.)", "4");
    return true;
  }
  At(i).targetFeatures.RemoveAll();
  At(i).targetFeatures.Add(kPoliteImperative);
  return true;
}

// Italian instructions open a sentence with the infinitive ("Premere il
// pulsante"): Czech says the polite imperative ("Stiskn\xECte").
// An infinitive that is the subject of a verb after it ("Cambiare il nome
// non permetter\xE0 ...") is no instruction.
bool VerbWalk::ItalianInstruction(int i) {
  const std::string w = Word(i);
  const bool infinitive =
      w.size() > 4 && (w.ends_with("are") || w.ends_with("ere") || w.ends_with("ire") || w.ends_with("rre"));
  if (!infinitive || !OpensSentence(i) || !HasVerbFirst(i)) return false;
  for (int k = i + 1; !IsClauseBreak(k); ++k) {
    const std::string later = Word(k);
    if (IsNegation(later) || romance::PersonOfBe(language_, later) != 0 || SpeltAsFuture(language_, later) ||
        (HasFiniteReading(k) && HasVerbFirst(k)))
      return false;
  }
  return true;
}

// Czech puts "se" after the first word of its clause, never first: a
// clause that opens with the reflexive and its verb swaps them ("Se
// encontró" -> "Našel se").
void VerbWalk::PutReflexiveAfterVerb() {
  auto silent = [this](int k) { return At(k).items.GetSize() > 1 && At(k).items.GetAt(1).text == " "; };
  for (int i = 0; i + 1 < Size(); ++i) {
    // Words gone silent before it do not count ("No se escribió": "Nenapsal
    // se").
    int first = i;
    while (first > 0 && !IsClauseBreak(first - 1) && silent(first - 1)) --first;
    if (!(first == 0 || IsClauseBreak(first - 1))) continue;
    // The reflexive of the source, or "se" a passive gave.
    const std::string w = Word(i);
    const bool said = At(i).items.GetSize() > 1 && At(i).items.GetAt(1).text == "se";
    if (w != "se" && w != "si" && !said) continue;
    // Spanish "si", Italian "se" ("if"), or an opening that took the
    // reflexive's place ("Se necesita": "Je t\xF8\x65\x62\x61") stay first.
    if (!said && !silent(i)) continue;
    // Past the words that went silent ("Se ha detectado").
    int v = i + 1;
    while (v + 1 < Size() && silent(v)) ++v;
    CPhrase& verb = At(v);
    if (verb.targetFeatures.GetCount() == 0 || !HasVerbFirst(v)) continue;
    CPhrase& reflexive = At(i);
    std::swap(reflexive.spaceBefore, verb.spaceBefore);
    if (!reflexive.codes[0].empty() && IsUpperLetter(static_cast<unsigned char>(reflexive.codes[0][0]), 0) &&
        verb.items.GetSize() > 0 && !verb.items.GetAt(0).text.empty()) {
      std::string& source = verb.items.GetAt(0).text;
      source[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(source[0]), 0));
    }
    phrases_.MovePhrase(v, i);
    i = v;
  }
}

// A negated verb whose Czech sense brings its own reflexive ("parecer":
// "zd\xE1t se") after a word of its clause: the clitic stands second, before
// the verb ("El formato no parece v\xE1lido": "Form\xE1t se nezd\xE1 platn\xFD"). A
// verb that opens its clause keeps it behind ("Nezd\xE1 se").
void VerbWalk::ReflexiveBeforeNegatedVerb() {
  auto silent = [this](int k) { return At(k).items.GetSize() > 1 && At(k).items.GetAt(1).text == " "; };
  for (int i = 1; i < Size(); ++i) {
    CPhrase& verb = At(i);
    if (verb.targetFeatures.GetCount() != 1 || !HasVerbFirst(i)) continue;
    const uint32_t form = verb.targetFeatures.GetAt(0);
    if ((form & kVerbBit) == 0 || (form & kNegationMark) == 0) continue;
    int before = i - 1;
    while (before >= 0 && !IsClauseBreak(before) && silent(before)) --before;
    if (IsClauseBreak(before)) continue;
    CTextItem& sense = verb.items.GetAt(1);
    const size_t blank = sense.text.find(' ');
    if (blank == std::string::npos) continue;
    const size_t end = sense.text.find(' ', blank + 1);
    const std::string clitic = sense.text.substr(blank + 1, end == std::string::npos ? end : end - blank - 1);
    if (clitic != "se" && clitic != "si") continue;
    const std::string rest = end == std::string::npos ? std::string() : sense.text.substr(end);
    sense.SetText(clitic + " " + sense.text.substr(0, blank) + rest);
  }
}

// A verb whose Czech sense brings its own reflexive ("encontrarse":
// "nach\xE1zet se") says it once: the source's reflexive beside it goes
// silent ("Se encontraron tres errores": "Nach\xE1zely se t\xF8i chyby").
void VerbWalk::OneReflexive() {
  auto silent = [this](int k) { return At(k).items.GetSize() > 1 && At(k).items.GetAt(1).text == " "; };
  auto ownReflexive = [this](int k) {
    if (k < 0 || k >= Size() || At(k).targetFeatures.GetCount() == 0 || !HasVerbFirst(k)) return false;
    const std::string text = " " + At(k).items.GetAt(1).text + " ";
    return text.find(" se ") != std::string::npos || text.find(" si ") != std::string::npos;
  };
  for (int r = 0; r < Size(); ++r) {
    const std::string w = Word(r);
    if (w != "se" && w != "si" && w != "s'" && w != "s\x92") continue;
    if (At(r).items.GetSize() < 2 || At(r).items.GetAt(1).text != "se") continue;
    int before = r - 1;
    while (before >= 0 && silent(before)) --before;
    int after = r + 1;
    while (after < Size() && silent(after)) ++after;
    if (ownReflexive(before) || ownReflexive(after)) Silence(r);
  }
}

// The word after a possessive determiner is its noun, not a verb of the
// same spelling ("su uso": "jeho pou\x9Eit\xED", not "pou\x9Eiji"): a noun
// sense goes first. False where no possessive comes before.
bool VerbWalk::NounAfterPossessive(int i) {
  if (i < 1 || IsClauseBreak(i - 1) || !romance::IsPossessiveDeterminer(language_, Word(i - 1))) return false;
  SayNounOfWord(i);
  return true;
}

// A word right after a preposition is a noun, not a finite verb of the
// same spelling ("para uso interno": "pro vnit\xF8n\xED pou\x9Eit\xED"); an
// infinitive or a participle after it stays as it is.
bool VerbWalk::NounAfterPreposition(int i) {
  uint32_t agreement = 0;
  if (i < 1 || IsClauseBreak(i - 1) || !romance::IsPlainPreposition(language_, Word(i - 1)) ||
      LooksInfinitive(Word(i)) || IsParticiple(i, agreement))
    return false;
  SayNounOfWord(i);
  return true;
}

// Phrase i's first noun sense goes first; with verb senses only, the
// verbal noun of the first says it.
void VerbWalk::SayNounOfWord(int i) {
  if (HasNounFirst(i)) return;
  CPhrase& phrase = At(i);
  for (int k = 2; k < phrase.items.GetSize(); ++k) {
    if (phrase.items.GetAt(k).classes.find('A') == std::string::npos) continue;
    const int lead = phrase.items.GetAt(1).score;
    phrase.MakeVariantFirst(k);
    phrase.items.GetAt(1).score = std::max(phrase.items.GetAt(1).score, lead + 1);
    return;
  }
  if (HasVerbFirst(i)) {
    const std::string noun = VerbalNounOf(i);
    if (noun.empty()) return;
    Say(i, noun, "A");
    // Declined in the case its preposition governs.
    phrase.fixed = 0;
  }
}

// Spanish and French "que", Italian "che" right after a verb open what it
// says, thinks or shows: Czech ", \x9Ee" ("indica que la tabla est\xE1
// corrupta": "ukazuje, \x9Ee tabulka je po\x9Akozen\xE1"), not the relative "kter\xFD".
void VerbWalk::ConjunctionThatAfterVerbs() {
  for (int i = 1; i + 1 < Size(); ++i) {
    const std::string w = Word(i);
    const bool that = language_ == Language::kItalian  ? w == "che"
                      : language_ == Language::kFrench ? (w == "que" || w == "qu'" || w == "qu\x92")
                                                       : w == "que";
    const CFeatureSet& before = At(i - 1).targetFeatures;
    if (!that || At(i).fixed != 0 || IsClauseBreak(i - 1) || IsClauseBreak(i + 1) || before.GetCount() != 1 ||
        (before.GetAt(0) & kVerbBit) == 0 || At(i).items.GetSize() < 2 ||
        At(i).items.GetAt(1).text.find_first_not_of(' ') == std::string::npos)
      continue;
    // French "ne ... que" is "only".
    bool only = false;
    for (int k = i - 1; language_ == Language::kFrench && k >= 0 && !IsClauseBreak(k) && !only; --k) {
      bool glued = false;
      const std::string bare = Bare(k, glued);
      only = IsNegation(bare) || bare == "n\x92" || glued;
    }
    if (only) continue;
    Say(i, ", \236e", "J");
  }
}

// Spanish "m\xE1s", "menos" and Italian "pi\xF9", "meno" right before a plural
// noun count it: Czech "v\xEDce", "m\xE9n\xEC" govern the genitive plural as
// numerals do ("m\xE1s particiones": "v\xEDce odd\xEDl\xF9"), not as adverbs. A
// count that opens its clause is left: as a subject it would want the
// verb in the neuter singular.
void VerbWalk::CountsOfMoreAndLess() {
  if (language_ == Language::kFrench) return;
  for (int i = 1; i + 1 < Size(); ++i) {
    const std::string w = Word(i);
    const bool count =
        language_ == Language::kSpanish ? (w == "m\xE1s" || w == "menos") : (w == "pi\xF9" || w == "meno");
    if (!count || IsClauseBreak(i - 1) || At(i).fixed != 0 || At(i).items.GetSize() < 2 ||
        IsClauseBreak(i + 1) || !HasNounFirst(i + 1) || SpelledPlural(i + 1) != 1)
      continue;
    const std::string czech = At(i).items.GetAt(1).text;
    if (czech.find(' ') == std::string::npos) Say(i, czech, " ");
  }
}

// A noun, "por"/"par"/"per" and the same noun again says one after
// another: Czech "po" and the locative ("l\xEDnea por l\xEDnea", "octet par
// octet": "\xF8\xE1\x64\x65k po \xF8\xE1\x64ku", "bajt po bajtu").
void VerbWalk::OneByOne() {
  const std::string_view by = language_ == Language::kSpanish  ? "por"
                              : language_ == Language::kFrench ? "par"
                                                               : "per";
  for (int i = 1; i + 1 < Size(); ++i) {
    if (At(i).fixed != 0 || Word(i) != by || IsClauseBreak(i - 1) || IsClauseBreak(i + 1) ||
        !HasNounFirst(i - 1) || !HasNounFirst(i + 1) || Word(i - 1) != Word(i + 1))
      continue;
    Say(i, "po (6.p.)", "6");
  }
}

// The Czech units of time a span is counted in.
bool IsCzechTimeUnit(std::string_view sense) {
  static constexpr std::string_view kUnits[] = {"sekunda",
                                                "minuta",
                                                "hodina",
                                                "den",
                                                "t\xFD"
                                                "den",
                                                "m\xEC"
                                                "s\xED"
                                                "c",
                                                "rok"};
  const std::string_view word = sense.substr(0, sense.find_first_of(" ("));
  for (std::string_view unit : kUnits)
    if (word == unit) return true;
  return false;
}

// A count before a noun: digits, an indefinite article or a Czech number
// word of the first sense.
bool VerbWalk::IsCount(int k) {
  const std::string w = Word(k);
  if (!w.empty() && w.find_first_not_of("0123456789") == std::string::npos) return true;
  if (w == "un" || w == "une" || w == "una" || w == "uno" || w == "un'") return true;
  if (At(k).items.GetSize() < 2) return false;
  static constexpr std::string_view kNumbers[] = {"jeden",
                                                  "dva",
                                                  "t\xF8i",
                                                  "\xE8ty\xF8i",
                                                  "p\xECt",
                                                  "\x9A"
                                                  "est",
                                                  "sedm",
                                                  "osm",
                                                  "dev\xECt",
                                                  "deset",
                                                  "dvan\xE1\x63t",
                                                  "patn\xE1\x63t",
                                                  "dvacet",
                                                  "t\xF8i"
                                                  "cet",
                                                  "n\xECkolik"};
  const std::string& text = At(k).items.GetAt(1).text;
  for (std::string_view number : kNumbers)
    if (text == number) return true;
  return false;
}

// "dans trois jours", "en tres d\xEDas", "fra tre giorni", "in un'ora": a
// preposition before a count of a unit of time says when the span is over:
// Czech "za" and the accusative ("za t\xF8i dny", "za hodinu").
void VerbWalk::SpansOfTime() {
  for (int i = 0; i + 2 < Size(); ++i) {
    const std::string w = Word(i);
    const bool opens = language_ == Language::kFrench    ? (w == "dans" || w == "en")
                       : language_ == Language::kSpanish ? (w == "en" || w == "dentro de")
                                                         : (w == "fra" || w == "tra" || w == "in");
    if (!opens || At(i).fixed != 0 || IsClauseBreak(i + 1) || IsClauseBreak(i + 2)) continue;
    if (!IsCount(i + 1) || At(i + 2).items.GetSize() < 2 || !IsCzechTimeUnit(At(i + 2).items.GetAt(1).text))
      continue;
    Say(i, "za (4.p.)", "4");
  }
}

// French "si" and "m\xEAme" after a verb are adverbs, not "if" and "same":
// "si" before an adjective is "tak" ("Le fichier est si grand": "Soubor je
// tak velk\xFD"), "m\xEAme" is "ani" after a negated verb and "dokonce"
// after another ("ne semble m\xEAme pas": "nezd\xE1 se ani").
void VerbWalk::FrenchAdverbsAfterVerbs() {
  if (language_ != Language::kFrench) return;
  for (int i = 1; i + 1 < Size(); ++i) {
    const CFeatureSet& before = At(i - 1).targetFeatures;
    if (At(i).fixed != 0 || IsClauseBreak(i - 1) || before.GetCount() != 1 ||
        (before.GetAt(0) & kVerbBit) == 0)
      continue;
    const std::string w = Word(i);
    if (w == "si" && !IsClauseBreak(i + 1) && At(i + 1).items.GetSize() > 1 &&
        At(i + 1).items.GetAt(1).classes.find('B') != std::string::npos && !HasVerbFirst(i + 1)) {
      Say(i, "tak", "P");
    } else if (w == "m\xEAme" && Word(i + 1) != "si") {
      Say(i, (before.GetAt(0) & kNegationMark) != 0 ? "ani" : "dokonce", "P");
    }
  }
}

// The Czech form of an unstressed object pronoun of the third person ("lo":
// "ho", "lui": "mu"); null for other words. The first and second persons are
// left as they are: their Czech form depends on the verb's case.
const char* CzechObjectPronoun(Language language, const std::string& w) {
  switch (language) {
    case Language::kSpanish:
      if (w == "lo") return "ho";
      if (w == "la") return "ji";
      if (w == "los" || w == "las") return "je";
      if (w == "le") return "mu";
      if (w == "les") return "jim";
      return nullptr;
    case Language::kFrench:
      if (w == "le" || w == "l'") return "ho";
      if (w == "la") return "ji";
      if (w == "les") return "je";
      if (w == "lui") return "mu";
      if (w == "leur") return "jim";
      return nullptr;
    case Language::kItalian:
      if (w == "lo" || w == "l'") return "ho";
      if (w == "la") return "ji";
      if (w == "li") return "je";
      if (w == "gli") return "mu";
      return nullptr;
  }
  return nullptr;
}

// The person and number of an unstressed object pronoun of the first or
// second person ("me", "te", "nos", "vous", "ci"); 0 for other words.
// French "nous", "vous" are also subjects: the caller tells them apart.
uint32_t PersonOfSpeakerPronoun(Language language, const std::string& w) {
  constexpr uint32_t kFirst = 0x8000;
  constexpr uint32_t kSecond = 0x10000;
  switch (language) {
    case Language::kSpanish:
      if (w == "me") return kFirst | feature::kSingular;
      if (w == "te") return kSecond | feature::kSingular;
      if (w == "nos") return kFirst | feature::kPlural;
      if (w == "os") return kSecond | feature::kPlural;
      return 0;
    case Language::kFrench:
      if (w == "me" || w == "m'" || w == "m\x92") return kFirst | feature::kSingular;
      if (w == "te" || w == "t'" || w == "t\x92") return kSecond | feature::kSingular;
      if (w == "nous") return kFirst | feature::kPlural;
      if (w == "vous") return kSecond | feature::kPlural;
      return 0;
    case Language::kItalian:
      if (w == "mi" || w == "m'" || w == "m\x92") return kFirst | feature::kSingular;
      if (w == "ti" || w == "t'" || w == "t\x92") return kSecond | feature::kSingular;
      if (w == "ci") return kFirst | feature::kPlural;
      if (w == "vi") return kSecond | feature::kPlural;
      return 0;
  }
  return 0;
}

// The Czech unstressed form of a pronoun of the first or second person:
// the accusative ("vidím tě") or the dative ("přeji ti").
const char* CzechSpeakerPronoun(uint32_t person, bool dative) {
  const bool plural = (person & feature::kPlural) != 0;
  if ((person & feature::kPersonMask) == 0x8000)
    return plural ? (dative ? "n\xE1m" : "n\xE1s") : (dative ? "mi" : "m\xEC");
  return plural ? (dative ? "v\xE1m" : "v\xE1s") : (dative ? "ti" : "t\xEC");
}

// The person and number a subject pronoun gives its verb; 0 for other
// words.
uint32_t PersonOfSubjectPronoun(Language language, const std::string& w) {
  constexpr uint32_t kFirst = 0x8000;
  constexpr uint32_t kSecond = 0x10000;
  constexpr uint32_t kThird = 0x20000;
  switch (language) {
    case Language::kSpanish:
      if (w == "yo") return kFirst | feature::kSingular;
      if (w == "t\xFA") return kSecond | feature::kSingular;
      if (w == "\xE9l" || w == "ella" || w == "usted") return kThird | feature::kSingular;
      if (w == "nosotros" || w == "nosotras") return kFirst | feature::kPlural;
      if (w == "vosotros" || w == "vosotras") return kSecond | feature::kPlural;
      if (w == "ellos" || w == "ellas" || w == "ustedes") return kThird | feature::kPlural;
      return 0;
    case Language::kFrench:
      if (w == "je" || w == "j'" || w == "j\x92") return kFirst | feature::kSingular;
      if (w == "tu") return kSecond | feature::kSingular;
      if (w == "il" || w == "elle" || w == "on") return kThird | feature::kSingular;
      if (w == "nous") return kFirst | feature::kPlural;
      if (w == "vous") return kSecond | feature::kPlural;
      if (w == "ils" || w == "elles") return kThird | feature::kPlural;
      return 0;
    case Language::kItalian:
      if (w == "io") return kFirst | feature::kSingular;
      if (w == "tu") return kSecond | feature::kSingular;
      if (w == "lui" || w == "lei" || w == "egli" || w == "ella") return kThird | feature::kSingular;
      if (w == "noi") return kFirst | feature::kPlural;
      if (w == "voi") return kSecond | feature::kPlural;
      if (w == "loro" || w == "essi" || w == "esse") return kThird | feature::kPlural;
      return 0;
  }
  return 0;
}

// Words an object pronoun shares with the article. Spanish "lo" is no
// article before a noun ("lo importante", "lo que"): a verb after it is
// one ("Lo compro").
bool IsArticleToo(Language language, const std::string& w) {
  switch (language) {
    case Language::kSpanish:
      return w == "la" || w == "los" || w == "las";
    case Language::kFrench:
      return w == "le" || w == "la" || w == "les" || w == "l'";
    case Language::kItalian:
      return w == "lo" || w == "la" || w == "l'" || w == "gli";
  }
  return false;
}

bool VerbWalk::HasNounReading(int i) {
  const CFeatureSet& set = At(i).features;
  for (int n = 0; n < set.GetCount(); ++n)
    if ((set.GetAt(n) & feature::kNoun) != 0) return true;
  return false;
}

bool VerbWalk::HasNounFirst(int i) {
  return i >= 0 && i < Size() && At(i).items.GetSize() > 1 && At(i).items.GetAt(1).classes.find('A') != std::string::npos;
}

// A finite reading of the lexicon's: a verb in a tense, no participle.
bool VerbWalk::HasFiniteReading(int i) {
  const CFeatureSet& set = At(i).features;
  for (int n = 0; n < set.GetCount(); ++n) {
    const uint32_t v = set.GetAt(n);
    if ((v & kVerbBit) != 0 && (v & (kPresent | kPast)) != 0 && (v & kParticipleReading) == 0) return true;
  }
  return false;
}

// A noun (or a name) ends the words before `i`, also with an adjective
// after it, and no verb of the clause came before it.
bool VerbWalk::SubjectBefore(int i) {
  if (i < 1 || IsClauseBreak(i - 1)) return false;
  // A relative pronoun after its noun opens a clause of its own ("le
  // programme qui lit le fichier").
  const std::string relative = Word(i - 1);
  const bool opensRelative = relative == (language_ == Language::kFrench    ? "qui"
                                          : language_ == Language::kSpanish ? "que"
                                                                            : "che");
  if (opensRelative && i >= 2 && HasNounFirst(i - 2)) return true;
  if (clauseHasVerb_) return false;
  auto name = [this](int k) {
    return At(k).items.GetSize() > 1 && At(k).items.GetAt(1).classes.starts_with("#");
  };
  const bool adjective =
      At(i - 1).items.GetSize() > 1 && At(i - 1).items.GetAt(1).classes.find('B') != std::string::npos;
  int head = adjective && i >= 2 && !IsClauseBreak(i - 2) ? i - 2 : i - 1;
  // Past an adjective's "non" gone silent ("une signature non valable").
  if (adjective && head > 0 && !IsClauseBreak(head - 1) && At(head).items.GetSize() > 1 &&
      At(head).items.GetAt(1).text == " ")
    --head;
  return HasNounFirst(head) || name(head) || OpensWithNone(Word(head));
}

// An article or a determiner opens the words after `i`: an object or a
// subject that follows its verb. French "des" is also "of the", and is
// left out.
bool VerbWalk::ObjectAfter(int i) {
  if (IsClauseBreak(i + 1)) return false;
  const std::string w = Word(i + 1);
  if (language_ == Language::kFrench && w == "des") return false;
  if (romance::IsArticle(language_, w)) return true;
  static const std::initializer_list<std::string_view> kDeterminers[3] = {
      {"ce",  "cet",  "cette", "ces",    "mon",       "ma",    "mes",   "ton",
       "ta",  "tes",  "son",   "sa",     "ses",       "notre", "nos",   "votre",
       "vos", "leur", "leurs", "chaque", "plusieurs", "aucun", "aucune"},
      {"este",     "esta",     "estos", "estas",  "ese",    "esa",       "esos",    "esas",
       "mi",       "mis",      "tu",    "tus",    "su",     "sus",       "nuestro", "nuestra",
       "nuestros", "nuestras", "cada",  "varios", "varias", "ning\xFAn", "ninguna"},
      {"questo", "questa", "questi", "queste", "quel", "quello", "quella", "quei", "quelle", "ogni", "alcuni",
       "alcune", "nessun", "nessuno", "nessuna"}};
  for (std::string_view d : kDeterminers[static_cast<int>(language_)])
    if (w == d) return true;
  return false;
}

// "Maria legge il libro", "Le programme lit le fichier": a word with a
// finite-verb reading after the subject and before an article is the verb,
// also where the dictionary gave the spelling only a noun's senses ("legge":
// law). Spanish and Italian also open a clause with the verb before its
// subject ("Falta el nombre", "Manca il nome").
bool VerbWalk::VerbBetweenSubjectAndObject(int i) {
  if (At(i).targetFeatures.GetCount() != 0 || !HasFiniteReading(i) || !ObjectAfter(i)) return false;
  // A preposition or a conjunction that shares a verb's spelling (Spanish
  // "para": for, stops) stays what its first sense says.
  if (At(i).items.GetSize() > 1 && At(i).items.GetAt(1).classes.find_first_of("AC") == std::string::npos)
    return false;
  const bool opening = (i == 0 || IsClauseBreak(i - 1)) && language_ != Language::kFrench;
  if (!opening && !SubjectBefore(i)) return false;
  return PreferVerbOfLemma(i);
}

// French "nous", "vous" at i after a subject pronoun or a noun subject of
// their clause: the object of the verb after them.
bool VerbWalk::FrenchObjectOfSubject(int i) {
  if (language_ != Language::kFrench || i < 1) return false;
  const std::string w = Word(i);
  if (w != "nous" && w != "vous") return false;
  return SubjectPronounBefore(i) >= 0 || HasNounFirst(i - 1);
}

// The subject pronoun of the clause before phrase i, past the negation and
// other unstressed pronouns ("Je ne vous", "Nous vous"); -1 when there is
// none.
int VerbWalk::SubjectPronounBefore(int i) {
  for (int m = i - 1; m >= 0 && !IsClauseBreak(m); --m) {
    const std::string w = Word(m);
    if (PersonOfSubjectPronoun(language_, w) != 0) return m;
    bool glued = false;
    if (!IsNegation(w) && !romance::IsCliticPronoun(language_, w) && !IsNegation(Bare(m, glued))) return -1;
  }
  return -1;
}

// The Czech form of an object pronoun of the first or second person at i
// whose verb is k: the reflexive where it names the verb's own subject
// ("Me llamo", "Nous nous voyons"), null where the Czech verb brings its
// own; else the dative where the verb governs it or takes a direct object
// besides ("Te deseo un buen viaje": "Přeji ti"), the accusative elsewhere
// ("Te veo": "Vidím tě").
const char* VerbWalk::SpeakerObject(int i, int k, uint32_t speaker, int subject) {
  uint32_t person = 0;
  const CFeatureSet& forms = At(k).targetFeatures;
  if (forms.GetCount() != 0) person = forms.GetAt(0) & kPersonAndNumber;
  if (person == 0 && subject >= 0) person = PersonOfSubjectPronoun(language_, Word(subject));
  // A reflexive is the dative only beside a direct object ("Me lavo las
  // manos": "Myji si ruce").
  const bool objectAfter = ObjectAfter(k);
  if (person == (speaker & kPersonAndNumber)) {
    const std::string sense = " " + At(k).items.GetAt(1).text + " ";
    if (sense.find(" se ") != std::string::npos || sense.find(" si ") != std::string::npos) return nullptr;
    return objectAfter ? "si" : "se";
  }
  bool dative = objectAfter || IsCzechDativeVerb(FirstCzechVerb(k));
  for (int m = i + 1; m < k; ++m) dative = dative || CzechObjectPronoun(language_, Word(m)) != nullptr;
  return CzechSpeakerPronoun(speaker, dative);
}

// An object pronoun stands before its verb in French, Spanish and Italian
// ("lo lee", "je l'ai vu"); Czech says it after the verb ("čte ho", "viděl
// jsem ho"). Only before a word this pass made a verb; a word the article
// shares needs a verb with no noun reading, or a subject pronoun, a noun or
// the negation before it ("la liste" stays an article and a noun).
void VerbWalk::PlaceObjectPronouns() {
  auto silent = [this](int k) { return At(k).items.GetSize() > 1 && At(k).items.GetAt(1).text == " "; };
  for (int i = 0; i + 1 < Size(); ++i) {
    const std::string w = Word(i);
    const char* czech = CzechObjectPronoun(language_, w);
    const uint32_t speaker = czech == nullptr ? PersonOfSpeakerPronoun(language_, w) : 0;
    if (czech == nullptr && speaker == 0) continue;
    const int subject = SubjectPronounBefore(i);
    if (language_ == Language::kFrench && (w == "nous" || w == "vous") && !FrenchObjectOfSubject(i)) continue;
    int k = i + 1;
    while (k < Size() && k <= i + 3 && !IsClauseBreak(k) &&
           (silent(k) || romance::IsCliticPronoun(language_, Word(k))))
      ++k;
    if (k >= Size() || k > i + 3 || IsClauseBreak(k)) continue;
    CPhrase& verb = At(k);
    bool made = false;
    for (int n = 0; n < verb.targetFeatures.GetCount(); ++n) made = made || (verb.targetFeatures.GetAt(n) & kVerbBit) != 0;
    // After a subject pronoun the verb takes its person from the pronoun
    // and carries no form of its own ("Je le connais").
    made = made || (subject >= 0 && verb.targetFeatures.GetCount() == 0);
    if (!made || !HasVerbFirst(k)) continue;
    if (speaker != 0) {
      // Italian "ci", "vi" before "be" say "there" ("ci sono").
      if (language_ == Language::kItalian && romance::PersonOfBe(language_, Word(k)) != 0) continue;
      czech = SpeakerObject(i, k, speaker, subject);
    }
    // After a subject ("Le programme le supprime") the article reading is
    // out, as it is before an auxiliary the compound past made silent
    // ("L'ho visto").
    bool auxiliary = false;
    for (int m = i + 1; m < k; ++m) auxiliary = auxiliary || (silent(m) && !romance::IsCliticPronoun(language_, Word(m)));
    if (IsArticleToo(language_, w) && HasNounReading(k) && !auxiliary) {
      const std::string before = Word(i - 1);
      if (!(romance::IsSubjectPronoun(language_, before) || IsNegation(before) || before == "se" || before == "si" ||
            HasNounFirst(i - 1)))
        continue;
    }
    // A null form: the Czech verb brings its own reflexive ("Me llamo":
    // "Jmenuji se").
    if (czech == nullptr)
      Say(i, " ", " ");
    else
      Say(i, czech, "P");
    CPhrase& pronoun = At(i);
    // The capital goes to the words that now open the sentence, a silent
    // auxiliary's included ("L'ho trovato": "Našel jsem ho").
    if (!pronoun.codes[0].empty() && IsUpperLetter(static_cast<unsigned char>(pronoun.codes[0][0]), 0)) {
      for (int m = i + 1; m <= k; ++m) {
        if (At(m).items.GetSize() == 0 || At(m).items.GetAt(0).text.empty()) continue;
        std::string& source = At(m).items.GetAt(0).text;
        source[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(source[0]), 0));
      }
    }
    std::string space = " ";
    std::swap(space, pronoun.spaceBefore);
    phrases_.MovePhrase(i, k);
    At(i).spaceBefore = space;
    i = k;
  }
}

// French "Pas de" opening a clause without a "ne" ("Pas de couleur", "Pas
// d'expression pr\xE9c\xE9dente") says there is none: Czech "\x9E\xE1dn\xFD",
// agreeing with the noun, which stays in the nominative.
void VerbWalk::FrenchNoneOpenings() {
  if (language_ != Language::kFrench) return;
  for (int i = 0; i + 2 < Size(); ++i) {
    if (Word(i) != "pas" || !IsClauseBreak(i - 1)) continue;
    const std::string de = Word(i + 1);
    if (de != "de" && de != "d'" && de != "d\x92") continue;
    const CPhrase& next = At(i + 2);
    if (next.items.GetSize() < 2 || next.items.GetAt(1).classes.find_first_of("AB") == std::string::npos)
      continue;
    Say(i,
        "\x9E\xE1"
        "dn\xFD",
        "B");
    // Declined to agree with its noun.
    At(i).fixed = 0;
    Silence(i + 1);
  }
}

// A past participle that is no verb of its clause describes a noun: right
// after it ("los prefijos eliminados") or after a present "be" ("la tabla
// está dañada"). Czech says the passive participle as an adjective, made
// from the verb's first Czech sense ("odstraněné předpony", "tabulka je
// poškozená"); an adjective sense of the participle's own is kept.
void VerbWalk::ParticipleAdjectives() {
  for (int i = 0; i < Size(); ++i) {
    CPhrase& phrase = At(i);
    if (phrase.fixed != 0 || phrase.targetFeatures.GetCount() != 0 || phrase.items.GetSize() < 2 ||
        !HasParticipleReading(i) || phrase.items.GetAt(1).classes.find('B') != std::string::npos)
      continue;
    // An adjective by its sense's class, or by the lexicon reading the word
    // only as one ("iniciales").
    auto adjectiveFirst = [&](int k) {
      if (k < 0 || At(k).items.GetSize() < 2) return false;
      if (At(k).items.GetAt(1).classes.find('B') != std::string::npos) return true;
      const CFeatureSet& readings = At(k).features;
      for (int n = 0; n < readings.GetCount(); ++n)
        if ((readings.GetAt(n) & feature::kClassMask) != feature::kAdjective) return false;
      return readings.GetCount() > 0;
    };
    const bool afterNoun = HasNounFirst(i - 1) || (adjectiveFirst(i - 1) && HasNounFirst(i - 2));
    // A participle that opens its clause before a noun ("Abortada
    // transferencia": "Zru\x9Aen\xFD p\xF8esun") describes that noun too.
    const bool opensBeforeNoun = (i == 0 || IsClauseBreak(i - 1)) && HasNounFirst(i + 1);
    // "be" also before "pas" or an adverb ("n'est pas support\xE9": "nen\xED
    // podporov\xE1n").
    int be = i - 1;
    while (be > 0 && !IsClauseBreak(be) && IsAdverbBetween(Word(be))) --be;
    const std::string before = Word(i - 1);
    bool glued = false;
    const std::string beWord = Bare(be, glued);
    const bool afterBe =
        (romance::PersonOfBe(language_, beWord) != 0 && !romance::IsPreteriteOfBe(language_, beWord)) ||
        romance::PersonOfFutureBe(language_, beWord) != 0;
    // "Operaci\xF3n no permitida": the negation is the adjective's "ne-".
    const bool negated = (IsNegation(before) || (language_ == Language::kFrench && before == "non")) &&
                         i >= 2 && HasNounFirst(i - 2);
    if (!afterNoun && !afterBe && !negated && !opensBeforeNoun) continue;
    const CzechVerbSense sense = CzechVerbOfSenses(i);
    const std::string& lemma = sense.verb;
    if (lemma.empty()) continue;
    if (afterBe) {
      // The state a finished act left: the perfective's participle ("Les
      // fichiers sont copi\xE9s": "jsou zkop\xEDrov\xE1ny").
      const std::string perfective = CzechPerfectivePartner(lemma);
      std::string shortForm = sense.With(ShortPassiveAfterBe(i, perfective.empty() ? lemma : perfective));
      if (shortForm.empty() && !perfective.empty()) shortForm = sense.With(ShortPassiveAfterBe(i, lemma));
      if (!shortForm.empty()) {
        Say(i, shortForm, "B");
        continue;
      }
    }
    // An adverb before the verb stays ("znovu na\xE8ten\xFD"); an object
    // after it has no place beside a declined adjective.
    std::string adjective = CzechPassiveAdjective(lemma);
    if (adjective.empty()) continue;
    if (sense.after.empty()) adjective = sense.With(adjective);
    Say(i, adjective, "B");
    // Declined to agree with its noun.
    phrase.fixed = 0;
    if (negated) {
      Silence(i - 1);
      phrase.targetFeatures.Add(kNegationMark | feature::kAdjective);
    }
    // After "N de N" the participle's number tells its noun: the first
    // ("nombres de fichero transformados": přeměněná jména souboru).
    uint32_t agreement = 0;
    romance::IsParticipleForm(language_, Word(i), agreement);
    const int own = (agreement & feature::kPlural) != 0 ? 1 : 0;
    const std::string linker = Word(i - 2);
    const bool genitive = linker == "de" || linker == "di" || linker == "du" || linker == "des" ||
                          linker.starts_with("del") || linker.starts_with("dell");
    // An article joined to "de" tells the number of its noun better than
    // the noun's spelling ("du temps": singular).
    const bool pluralLinker = linker == "des" || linker == "dei" || linker == "degli" || linker == "delle";
    const bool singularLinker = linker == "du" || linker == "del" || linker == "della" || linker == "dello" ||
                                linker.starts_with("dell'") || linker == "dell";
    const int nearer = pluralLinker ? 1 : singularLinker ? 0 : SpelledPlural(i - 1);
    if (afterNoun && HasNounFirst(i - 1) && genitive && HasNounFirst(i - 3) && nearer == 1 - own &&
        SpelledPlural(i - 3) == own) {
      phrases_.MovePhrase(i, i - 3);
      // The place keeps its space and capital: none before the sentence's
      // first word, which opens with a capital letter.
      std::swap(At(i - 3).spaceBefore, At(i - 2).spaceBefore);
      const std::string& head = At(i - 2).codes[0];
      std::string& moved = At(i - 3).items.GetAt(0).text;
      if (!head.empty() && !moved.empty() && IsUpperLetter(static_cast<unsigned char>(head[0]), 0))
        moved[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(moved[0]), 0));
    }
  }
}

// After a "be" of the third person Czech says the short passive participle
// ("jsou ignorov\xE1ny", "bude smaz\xE1n"): the number of "be", the gender of
// the clause's first noun (the subject), else the gender the source
// participle spells. Empty where the verb has no regular participle or
// "be" is of another person (Italian "sono" with a singular participle).
std::string VerbWalk::ShortPassiveAfterBe(int i, const std::string& lemma) {
  int b = i - 1;
  while (b > 0 && !IsClauseBreak(b) && IsAdverbBetween(Word(b))) --b;
  bool glued = false;
  const std::string be = Bare(b, glued);
  uint32_t person = romance::PersonOfBe(language_, be);
  if (person == 0) person = romance::PersonOfFutureBe(language_, be);
  return ShortPassiveOfPerson(i, lemma, person);
}

// The short passive participle of phrase i for a verb of `person` that
// carries it ("be", or a modal before "be").
std::string VerbWalk::ShortPassiveOfPerson(int i, const std::string& lemma, uint32_t person) {
  if ((person & feature::kPersonMask) != 0x20000) return {};
  const std::string stem = ShortPassiveFromInfinitive(lemma);
  if (stem.empty()) return {};
  uint32_t agreement = 0;
  romance::IsParticipleForm(language_, Word(i), agreement);
  const bool plural = (person & feature::kPlural) != 0;
  if (plural != ((agreement & feature::kPlural) != 0) && language_ == Language::kItalian) return {};
  const CzechGender spelt =
      (agreement & feature::kFeminine) != 0 ? CzechGender::kFeminine : CzechGender::kInanimate;
  return stem + CzechPastAgreementEnding(ClauseSubjectGender(i - 2, spelt), plural);
}

// The Czech gender of the clause's first noun at or before `from` (its
// subject), else `fallback`.
CzechGender VerbWalk::ClauseSubjectGender(int from, CzechGender fallback) {
  int subject = -1;
  for (int k = from; k >= 0 && !IsClauseBreak(k); --k)
    if (HasNounFirst(k)) subject = k;
  if (subject < 0) return fallback;
  const std::string& sense = At(subject).items.GetAt(1).text;
  const std::string noun = sense.substr(0, sense.find(' '));
  CzechGender own = fallback;
  if (CzechNounGender(noun, own)) return own;
  // A noun the lexicon knows by its plural only ("data") by that form.
  const char letter = CzechNominativePluralGender(noun);
  if (letter == 0) return fallback;
  return letter == 'f'   ? CzechGender::kFeminine
         : letter == 'n' ? CzechGender::kNeuter
         : letter == 'm' ? CzechGender::kAnimate
                         : CzechGender::kInanimate;
}

// "Le fichier a \xE9t\xE9 supprim\xE9", "La conexi\xF3n ha sido cerrada", "Il
// file \xE8 stato eliminato": a compound passive of the third person after
// its subject is the past of "b\xFDt" and the short passive participle of
// the perfective, both agreeing with the subject ("Soubor byl odstran\xECn",
// "P\xF8ipojen\xED bylo zav\xF8eno"). False elsewhere, and for a verb with no
// regular participle.
bool VerbWalk::PastPassiveAfterSubject(int have, int been, int participle, uint32_t person,
                                       uint32_t negation) {
  // The subject stands before the negation ("Le fichier n'a pas \xE9t\xE9").
  int opener = have;
  while (opener > 0 && IsNegation(Word(opener - 1))) --opener;
  // A subject pronoun ("Ils ont \xE9t\xE9 ignor\xE9s") goes unsaid; the
  // participle's spelling gives the gender.
  const bool pronoun = opener > 0 && romance::IsSubjectPronoun(language_, Word(opener - 1));
  if ((person & feature::kPersonMask) != 0x20000 || !(pronoun || SubjectBefore(opener)) ||
      !PreferVerbOfLemma(participle))
    return false;
  const CzechVerbSense sense = CzechVerbOfSenses(participle);
  if (sense.verb.empty()) return false;
  const std::string stem = RomanceFinishedPassiveStem(sense.verb);
  if (stem.empty()) return false;
  uint32_t agreement = 0;
  romance::IsParticipleForm(language_, Word(participle), agreement);
  const CzechGender spelt =
      (agreement & feature::kFeminine) != 0 ? CzechGender::kFeminine : CzechGender::kInanimate;
  const std::string ending =
      CzechPastAgreementEnding(ClauseSubjectGender(have - 1, spelt), (person & feature::kPlural) != 0);
  Silence(have);
  if (pronoun) Silence(opener - 1);
  Say(been, std::string(negation != 0 ? "nebyl" : "byl") + ending, "C");
  Say(participle, sense.With(stem + ending), "B");
  return true;
}

// Whether a noun's spelling says the plural (1) or the singular (0); -1
// where it does not tell (Italian "-e").
int VerbWalk::SpelledPlural(int i) {
  const std::string w = Word(i);
  if (w.empty()) return -1;
  if (language_ != Language::kItalian) return w.back() == 's' || w.back() == 'x' ? 1 : 0;
  if (w.back() == 'i') return 1;
  return w.back() == 'o' || w.back() == 'a' ? 0 : -1;
}

// "pour/para/per" and an infinitive is a purpose: Czech says "pro" and the
// verbal noun, its object in the genitive ("pour protéger le fichier": "pro
// ochránění souboru"). French "à", Spanish "a" and Italian "da" after a noun
// are "k" and the verbal noun ("un paquet à installer", "el archivo a
// guardar": "balík k nainstalování", "soubor k uložení"); "sans/sin/senza"
// is "bez" and the verbal noun ("sin comprimir": "bez komprimování"). "be",
// "have" and the modals stay as they are.
void VerbWalk::PurposeInfinitives() {
  for (int i = 0; i + 1 < Size(); ++i) {
    const std::string w = Word(i);
    const bool purpose = (language_ == Language::kFrench && w == "pour") ||
                         (language_ == Language::kSpanish && w == "para") ||
                         (language_ == Language::kItalian && w == "per");
    const bool toward = language_ == Language::kFrench && (w == "\xE0") && i > 0 && HasNounFirst(i - 1);
    const bool towardToo =
        ((language_ == Language::kSpanish && w == "a") || (language_ == Language::kItalian && w == "da")) &&
        i > 0 && HasNounFirst(i - 1);
    const bool without = (language_ == Language::kFrench && w == "sans") ||
                         (language_ == Language::kSpanish && w == "sin") ||
                         (language_ == Language::kItalian && w == "senza");
    // Spanish "al" and an infinitive is when it happens: "při" ("Al guardar
    // el fichero": "Při uložení souboru").
    const bool when = language_ == Language::kSpanish && w == "al";
    // "antes de", "avant de", "prima di" and an infinitive: "před" and the
    // verbal noun ("antes de usar": "před použitím"); "después de", "dopo":
    // "po" ("po uložení").
    const bool before = (language_ == Language::kSpanish && w == "antes de") ||
                        (language_ == Language::kFrench && (w == "avant de" || w == "avant d'")) ||
                        (language_ == Language::kItalian && w == "prima di");
    const bool after = (language_ == Language::kSpanish && w == "despu\xE9s de") ||
                       (language_ == Language::kItalian && w == "dopo");
    if (!purpose && !toward && !when && !towardToo && !without && !before && !after) continue;
    const int j = i + 1;
    auto plainInfinitive = [this](int n) {
      CPhrase& verb = At(n);
      bool infinitive = false;
      for (int f = 0; f < verb.targetFeatures.GetCount(); ++f)
        infinitive = infinitive || (verb.targetFeatures.GetAt(f) & kInfinitive) == kInfinitive;
      const std::string form = Word(n);
      return infinitive && verb.fixed == 0 && !form.ends_with("ndo") && !form.ends_with("ant") &&
             HasVerbFirst(n);
    };
    if (!plainInfinitive(j)) continue;
    // "à partir de" is "from".
    if (toward && (Word(j + 1) == "de" || Word(j + 1).starts_with("d'"))) continue;
    // "p\xF8i" names what goes on meanwhile.
    std::string noun = when ? OngoingVerbalNounOf(j) : VerbalNounOf(j);
    if (noun.empty()) continue;
    // "před" governs the instrumental, which the verbal noun spells "-ím".
    if (before && noun.ends_with("\xED")) noun += "m";
    if (toward) {
      CPhrase& preposition = At(i);
      int k = 1;
      auto isK = [&](int n) {
        const std::string& text = preposition.items.GetAt(n).text;
        return text == "k" || text.starts_with("k ");
      };
      while (k < preposition.items.GetSize() && !isK(k)) ++k;
      if (k >= preposition.items.GetSize()) continue;
      const CTextItem chosen = preposition.items.GetAt(k);
      Say(i, chosen.text, chosen.classes);
    }
    if (when) Say(i, "p\xF8i", "6");
    if (towardToo) Say(i, "k", "3");
    if (without) Say(i, "bez", "2");
    if (before) Say(i, "p\xF8\x65\x64", "7");
    if (after) Say(i, "po", "6");
    SayVerbalNoun(j, noun);
    // A second infinitive after "or" is the other choice for the same
    // purpose ("pour activer ou d\xE9sactiver": "pro zapnut\xED nebo
    // vypnut\xED"); after "and" it may start a clause of its own.
    static const std::initializer_list<std::string_view> kJoining = {"ou", "o", "u", "oppure"};
    const int second = j + 2;
    if (second < Size() && std::find(kJoining.begin(), kJoining.end(), Word(j + 1)) != kJoining.end() &&
        plainInfinitive(second)) {
      std::string other = when ? OngoingVerbalNounOf(second) : VerbalNounOf(second);
      if (before && other.ends_with("\xED")) other += "m";
      if (!other.empty()) SayVerbalNoun(second, other);
    }
  }
}

// The Czech verbal noun of the verb sense phrase j says first; empty where
// the verb is "be", "have" or a modal, which keep their form, or Czech has
// none.
std::string VerbWalk::VerbalNounOf(int j) {
  const CzechVerbSense sense = SplitCzechVerbSense(At(j).items.GetAt(1).text);
  static const char* const kKept[] = {"b\xFDt", "m\xEDt", "moci", "muset", "cht\xEDt", nullptr};
  for (const char* const* k = kKept; *k != nullptr; ++k)
    if (sense.verb == *k) return {};
  return sense.verb.empty() ? std::string() : sense.With(CzechVerbalNoun(sense.verb));
}

// The verbal noun of what goes on: that of the imperfective partner where
// the first sense is a perfective ("traducir": p\xF8ekl\xE1d\xE1n\xED, not
// p\xF8elo\x9Een\xED), else VerbalNounOf's.
std::string VerbWalk::OngoingVerbalNounOf(int j) {
  const CzechVerbSense sense = SplitCzechVerbSense(At(j).items.GetAt(1).text);
  const std::string imperfective = CzechImperfectivePartner(sense.verb);
  if (sense.verb.empty() || imperfective.empty()) return VerbalNounOf(j);
  const std::string ongoing = sense.With(CzechVerbalNoun(imperfective));
  return ongoing.empty() ? VerbalNounOf(j) : ongoing;
}

// Phrase j says the verbal noun `text`; the object's article says the
// genitive, as "du" does ("p\xF8i \xE8ten\xED souboru").
void VerbWalk::SayVerbalNoun(int j, const std::string& text) {
  Say(j, text, "A");
  At(j).targetFeatures.RemoveAll();
  if (j + 2 < Size() && romance::IsArticle(language_, Word(j + 1)) && HasNounReading(j + 2))
    Say(j + 1, "(2.p.)", "2");
}

// A gerund right after a noun says when the noun happened: "Error leyendo
// el archivo", "Errore leggendo il file", "Erreur en lisant le fichier".
// Czech says "p\xF8i" and the verbal noun ("Chyba p\xF8i \xE8ten\xED souboru").
// Elsewhere it says how something is done, at the head of its clause or
// after French "en": the verbal noun's instrumental ("En cliquant sur OK",
// "Pulsando la tecla": "Kliknut\xEDm na OK", "Stisknut\xEDm kl\xE1vesy"). A French
// "-ant" right after a noun without "en" (Italian "-ante") describes the noun: the Czech
// present active participle of the imperfective ("un code indiquant le
// succ\xE8s": "k\xF3d ukazuj\xEDc\xED \xFAsp\xECch").
void VerbWalk::GerundsAfterNouns() {
  for (int j = 0; j < Size(); ++j) {
    const std::string w = Word(j);
    const bool french = language_ == Language::kFrench;
    const bool afterEn = french && j >= 1 && Word(j - 1) == "en";
    // The Italian present participle after its noun ("un codice indicante
    // successo", "file contenenti errori") says the same as French "-ant"
    // there.
    if (language_ == Language::kItalian && w.size() > 6 &&
        (w.ends_with("ante") || w.ends_with("ente") || w.ends_with("anti") || w.ends_with("enti")) &&
        At(j).fixed == 0 && HasVerbFirst(j) && !IsClauseBreak(j - 1) && HasNounFirst(j - 1)) {
      PresentParticipleAfterNoun(j);
      continue;
    }
    const bool gerund = french ? w.size() > 5 && w.ends_with("ant")
                               : w.size() > 5 && (w.ends_with("ando") || w.ends_with("endo"));
    if (!gerund || At(j).fixed != 0) continue;
    // A French "-ant" between a noun and an article is the verb's, also where
    // the lexicon puts a noun first ("les fichiers contenant les données");
    // "durant", "pendant" stay prepositions.
    if (french && !afterEn && !HasVerbFirst(j) &&
        !(HasNounFirst(j) && HasNounFirst(j - 1) && romance::IsArticle(language_, Word(j + 1)) &&
          PreferVerbOfLemma(j)))
      continue;
    if (!HasVerbFirst(j)) continue;
    const int noun = afterEn ? j - 2 : j - 1;
    const bool afterNoun = !IsClauseBreak(noun) && HasNounFirst(noun);
    if (french && !afterEn) {
      if (afterNoun) PresentParticipleAfterNoun(j);
      continue;
    }
    const bool opensClause = IsClauseBreak(afterEn ? j - 2 : j - 1);
    if (!afterNoun && !opensClause && !afterEn) continue;
    bool verbFollows = false;
    for (int k = j + 1; k < Size() && !verbFollows; ++k) verbFollows = HasVerbFirst(k) && HasFiniteReading(k);
    if (!afterNoun && !afterEn && !verbFollows) {
      // Alone it names what is going on: the imperfective's verbal noun
      // ("Recuperando los datos": "Z\xEDsk\xE1v\xE1n\xED dat").
      const std::string ongoing = OngoingVerbalNounOf(j);
      if (!ongoing.empty()) SayVerbalNoun(j, ongoing);
      continue;
    }
    const std::string verbal = VerbalNounOf(j);
    if (verbal.empty()) continue;
    if (!afterNoun) {
      // The instrumental of a neuter in "-\xED" adds "m".
      if (afterEn) Silence(j - 1);
      SayVerbalNoun(j, verbal + "m");
    } else if (french) {
      Say(j - 1, "p\xF8i", "6");
      SayVerbalNoun(j, verbal);
    } else {
      SayVerbalNoun(j, "p\xF8i " + verbal);
    }
  }
}

// Italian says while what went on with "nel" and an infinitive ("Errore
// nello scrivere il file") or "durante" and a noun of the act ("durante la
// lettura", "durante l'installazione"): Czech says "p\xF8i" and the verbal noun ("p\xF8i z\xE1pisu",
// "p\xF8i \xE8ten\xED"); "durante la notte" stays "b\xEChem noci".
void VerbWalk::ItalianActsInProgress() {
  if (language_ != Language::kItalian) return;
  for (int j = 0; j + 1 < Size(); ++j) {
    const std::string w = Word(j);
    if (At(j).fixed != 0 || IsClauseBreak(j + 1)) continue;
    if (w == "nel" || w == "nello" || w == "nell'") {
      if (At(j + 1).fixed != 0 || !LooksInfinitive(Word(j + 1)) || !HasVerbFirst(j + 1)) continue;
      const std::string verbal = VerbalNounOf(j + 1);
      if (verbal.empty()) continue;
      Silence(j);
      SayVerbalNoun(j + 1, "p\xF8i " + verbal);
    } else if (w == "durante") {
      const int noun = romance::IsArticle(language_, Word(j + 1)) ? j + 2 : j + 1;
      if (IsClauseBreak(noun) || !HasNounFirst(noun)) continue;
      // A Czech verbal noun, or an Italian noun made from a verb
      // ("scrittura", "installazione", "caricamento").
      const std::string& czech = At(noun).items.GetAt(1).text;
      const std::string italian = Word(noun);
      if (czech.ends_with("n\xED") || czech.ends_with("t\xED") || italian.ends_with("zione") ||
          italian.ends_with("tura") || italian.ends_with("mento"))
        Say(j, "p\xF8i", "6");
    }
  }
}

void VerbWalk::PresentParticipleAfterNoun(int j) {
  const CzechVerbSense sense = SplitCzechVerbSense(At(j).items.GetAt(1).text);
  if (sense.verb.empty() || !sense.after.empty()) return;
  const std::string imperfective = CzechImperfectivePartner(sense.verb);
  std::string participle = CzechPresentActiveAdjective(imperfective.empty() ? sense.verb : imperfective);
  // With its object it stays after the noun, in the noun's case ("s kódem
  // ukazujícím úspěch").
  if (participle.ends_with("\xED")) participle += ParticipleEndingOfHead(j - 1);
  const std::string adjective = sense.With(participle);
  if (adjective.empty()) return;
  Say(j, adjective, "P");
  At(j).targetFeatures.RemoveAll();
  // Its object is in the accusative.
  if (j + 2 < Size() && romance::IsArticle(language_, Word(j + 1)) && HasNounReading(j + 2))
    Say(j + 1, "(4.p.)", "4");
}

// What a soft adjective in "-í" adds to agree with the noun phrase whose
// last noun stands at `noun` ("un codice di stato indicante": the head
// "codice"): the case the preposition before the head governs, the head's
// gender and number. Nothing for the nominative and where nothing tells.
std::string VerbWalk::ParticipleEndingOfHead(int noun) {
  if (IsClauseBreak(noun) || !HasNounFirst(noun)) return {};
  auto isLink = [this](int k) {
    const std::string w = Word(k);
    return !IsClauseBreak(k) && !w.empty() && w[0] == 'd' && At(k).items.GetSize() > 1 &&
           At(k).items.GetAt(1).classes == "2";
  };
  int head = noun;
  for (;;) {
    int k = head - 1;
    if (k > 0 && romance::IsArticle(language_, Word(k))) --k;
    if (k < 1 || !isLink(k) || IsClauseBreak(k - 1) || !HasNounFirst(k - 1)) break;
    head = k - 1;
  }
  int before = head - 1;
  // A plural article, the spelling or the lexicon's only reading tells the
  // head's number ("le tabelle").
  bool plural = SpelledPlural(head) == 1 || ExistentialPlural(head);
  if (before >= 0 && !IsClauseBreak(before) && romance::IsArticle(language_, Word(before))) {
    plural = plural || ExistentialPlural(before);
    --before;
  }
  if (before < 0 || IsClauseBreak(before) || At(before).items.GetSize() < 2) return {};
  const std::string& governs = At(before).items.GetAt(1).classes;
  if (governs.size() != 1 || governs[0] < '2' || governs[0] > '7') return {};
  const std::string& sense = At(head).items.GetAt(1).text;
  CzechGender gender = CzechGender::kInanimate;
  if (!CzechNounGender(sense.substr(0, sense.find(' ')), gender)) return {};
  const bool feminine = gender == CzechGender::kFeminine;
  switch (governs[0]) {
    case '2':
      return plural ? "ch" : feminine ? "" : "ho";
    case '3':
      return plural ? "m" : feminine ? "" : "mu";
    case '4':
      return !plural && gender == CzechGender::kAnimate ? "ho" : "";
    case '6':
      return plural ? "ch" : feminine ? "" : "m";
    case '7':
      return plural ? "mi" : feminine ? "" : "m";
  }
  return {};
}

// French "ne ... plus", Italian "non ... più": Czech says "už" before the
// negated verb ("Le fichier n'existe plus": "Soubor už neexistuje"); at the
// head of its clause the verb keeps its place and "už" follows it.
void VerbWalk::NoLongerBeforeVerb() {
  if (language_ == Language::kSpanish) return;
  const std::string more = language_ == Language::kFrench ? "plus" : "pi\xF9";
  for (int j = 1; j < Size(); ++j) {
    if (Word(j) != more) continue;
    int verb = -1;
    for (int k = j - 1; k >= 0 && k >= j - 3 && !IsClauseBreak(k) && verb < 0; --k) {
      const CFeatureSet& forms = At(k).targetFeatures;
      for (int n = 0; n < forms.GetCount(); ++n)
        if ((forms.GetAt(n) & kVerbBit) != 0 && (forms.GetAt(n) & kNegationMark) != 0) verb = k;
    }
    if (verb < 0) continue;
    Say(j, "u\x9E", "P");
    // Only after a word of the clause that says something.
    bool spoken = false;
    for (int k = verb - 1; k >= 0 && !IsClauseBreak(k) && !spoken; --k)
      spoken = !(At(k).items.GetSize() > 1 && At(k).items.GetAt(1).text == " ");
    if (!spoken) continue;
    phrases_.MovePhrase(j, verb);
  }
}

// French "des" after a noun is "de les", "of the": the genitive ("la liste
// des paquets": "seznam bal\xEDk\xF9"), not the plural indefinite article;
// so are Italian "dei", "degli", "delle" ("di" and the article). After a
// verb the Italian ones say "some", which Czech leaves unsaid ("contiene
// degli errori": "obsahuje chyby").
void VerbWalk::PluralArticlesOfThe() {
  if (language_ == Language::kSpanish) return;
  for (int i = 1; i + 1 < Size(); ++i) {
    const std::string w = Word(i);
    const bool italian = language_ == Language::kItalian && (w == "dei" || w == "degli" || w == "delle");
    if ((w != "des" && !italian) || At(i).fixed != 0 || IsClauseBreak(i + 1)) continue;
    const bool afterVerb = At(i - 1).targetFeatures.GetCount() != 0;
    if (!afterVerb && HasNounFirst(i - 1)) {
      Say(i, "(2.p.)", "2");
    } else if (italian && afterVerb) {
      Silence(i);
    }
  }
}

// The verbs that say something happened: "se produjo", "si \xE8 verificato",
// "s'est produit" with their reflexive, "ocurri\xF3", "\xE8 successo" without.
bool SaysItHappened(Language language, const std::string& lemma, bool& reflexive) {
  static const std::initializer_list<std::string_view> kWithReflexive[3] = {
      {"produire"}, {"producir"}, {"verificare", "produrre"}};
  static const std::initializer_list<std::string_view> kWithout[3] = {
      {"survenir"}, {"ocurrir", "suceder"}, {"accadere", "succedere", "avvenire"}};
  for (std::string_view verb : kWithReflexive[static_cast<int>(language)]) {
    if (lemma == verb) {
      reflexive = true;
      return true;
    }
  }
  reflexive = false;
  for (std::string_view verb : kWithout[static_cast<int>(language)])
    if (lemma == verb) return true;
  return false;
}

// A past of "happen" is the Czech impersonal "do\x9Alo k" and the dative,
// before its subject ("Se ha producido un error": "Do\x9Alo k chyb\xEC") and
// after one that opens the clause with its article ("Une erreur s'est
// produite", "Un errore \xE8 avvenuto"): the verb goes first. After another
// subject the reflexive "vyskytnout se". No verb sense of the dictionary's
// says either.
void VerbWalk::ThingsThatHappened() {
  auto silent = [this](int k) { return At(k).items.GetSize() > 1 && At(k).items.GetAt(1).text == " "; };
  for (int k = 0; k < Size(); ++k) {
    const CFeatureSet& forms = At(k).targetFeatures;
    if (forms.GetCount() != 1 || (forms.GetAt(0) & kVerbBit) == 0 || (forms.GetAt(0) & kPast) == 0) continue;
    std::string lemma = romance::InfinitiveOfForm(language_, At(k));
    if (lemma.empty()) lemma = word_rules::Lowered(At(k).headword);
    bool needsReflexive = false;
    if (!SaysItHappened(language_, lemma, needsReflexive)) continue;
    int reflexive = -1;
    for (int r = std::max(0, k - 3); r < Size() && r <= k + 1 && reflexive < 0; ++r) {
      const std::string w = Word(r);
      if (r != k && !IsClauseBreak(r) && (w == "se" || w == "si" || w == "s'" || w == "s\x92")) reflexive = r;
    }
    if (needsReflexive && reflexive < 0) continue;
    int subject = k + 1;
    while (subject < Size() && (subject == reflexive || silent(subject))) ++subject;
    const bool subjectAfter = !IsClauseBreak(subject) && romance::IsArticle(language_, Word(subject)) &&
                              subject + 1 < Size() && HasNounFirst(subject + 1);
    if (subjectAfter) {
      const bool negated = (forms.GetAt(0) & kNegationMark) != 0;
      Say(k, negated ? "nedo\x9Alo" : "do\x9Alo", "C");
      if (reflexive >= 0) Silence(reflexive);
      // French "Il s'est produit une erreur": the impersonal "il" goes too.
      if (reflexive >= 1 && language_ == Language::kFrench && Word(reflexive - 1) == "il")
        Silence(reflexive - 1);
      Say(subject, "k (3.p.)", "3");
    } else if (HappenedAfterItsSubject(k, reflexive)) {
      continue;
    } else if (reflexive >= 0 && HasVerbFirst(k)) {
      At(k).items.GetAt(1).SetText("vyskytnout");
    }
  }
}

// "Une erreur (inattendue) s'est produite": an article opening the clause,
// its noun, adjectives, then the reflexive or silent auxiliaries before the
// verb at k. The verb moves before the article, which says "k" and the
// dative; true when done.
bool VerbWalk::HappenedAfterItsSubject(int k, int reflexive) {
  auto silent = [this](int j) { return At(j).items.GetSize() > 1 && At(j).items.GetAt(1).text == " "; };
  int end = k;
  while (end > 0 && (end - 1 == reflexive || silent(end - 1))) --end;
  if (reflexive >= 0 && reflexive < end) return false;
  int article = end - 1;
  while (article > 0 && !IsClauseBreak(article) && !romance::IsArticle(language_, Word(article))) --article;
  if (article < 0 || !(article == 0 || IsClauseBreak(article - 1)) ||
      !romance::IsArticle(language_, Word(article)) || article + 1 >= end || !HasNounFirst(article + 1))
    return false;
  // Only adjectives after the noun, and a bare "de" and its noun ("Une
  // erreur de lecture").
  for (int j = article + 2; j < end; ++j) {
    const std::string w = Word(j);
    if ((w == "de" || w == "d'" || w == "di") && j + 1 < end && HasNounFirst(j + 1)) {
      ++j;
      continue;
    }
    if (At(j).items.GetSize() < 2 || At(j).items.GetAt(1).classes.find('B') == std::string::npos)
      return false;
  }
  const bool negated = (At(k).targetFeatures.GetAt(0) & kNegationMark) != 0;
  if (reflexive >= 0) Silence(reflexive);
  Say(k, negated ? "nedo\x9Alo" : "do\x9Alo", "C");
  // The silent words before the verb go with it, leaving no blank behind.
  const bool capital = IsUpperLetter(static_cast<unsigned char>(At(article).codes[0][0]), 0);
  for (int j = end; j <= k; ++j) phrases_.MovePhrase(j, article + (j - end));
  const int moved = article + (k - end);
  std::swap(At(article).spaceBefore, At(moved + 1).spaceBefore);
  for (int j = article; capital && j <= moved; ++j) {
    std::string& source = At(j).items.GetAt(0).text;
    if (!source.empty())
      source[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(source[0]), 0));
  }
  Say(moved + 1, "k (3.p.)", "3");
  return true;
}

// The openings of a request for authentication before what it is for
// ("Authentification requise pour", "Se requiere autenticaci\xF3n para",
// "\xC8 richiesta l'autenticazione per"), the preposition of purpose last.
struct AuthenticationOpening {
  Language language;
  std::initializer_list<std::string_view> words;
};
const AuthenticationOpening kAuthenticationOpenings[] = {
    {Language::kFrench, {"authentification", "requise|n\xE9\x63\x65ssaire", "pour"}},
    {Language::kFrench, {"l'|l\x92|une", "authentification", "est", "requise|n\xE9\x63\x65ssaire", "pour"}},
    {Language::kSpanish, {"se", "requiere|necesita", "autenticaci\xF3n", "para"}},
    {Language::kSpanish, {"autenticaci\xF3n", "requerida|necesaria", "para"}},
    {Language::kSpanish, {"necesita", "autenticarse", "para"}},
    {Language::kSpanish, {"es", "necesaria", "la", "autenticaci\xF3n", "para"}},
    {Language::kItalian, {"autenticazione", "richiesta|necessaria", "per"}},
    {Language::kItalian, {"\xE8", "richiesta|necessaria", "l'", "autenticazione", "per"}},
    {Language::kItalian, {"l'", "autenticazione", "\xE8", "richiesta|necessaria", "per"}},
};

// A message opening with a request for authentication and an infinitive
// of purpose says what it is for first: "Pro vytvo\xF8\x65n\xED u\x9Eivatele je
// vy\x9Eadov\xE1no ov\xEC\xF8\x65n\xED" ("Authentification requise pour cr\xE9\x65r
// un utilisateur"). The purpose's infinitive is already its verbal noun.
void VerbWalk::AuthenticationRequired() {
  int purpose = -1;
  for (const AuthenticationOpening& opening : kAuthenticationOpenings) {
    if (opening.language != language_) continue;
    int k = 0;
    bool same = true;
    for (std::string_view alternatives : opening.words) {
      same = same && !IsClauseBreak(k) && WordIsOneOf(alternatives, Word(k));
      ++k;
    }
    if (same) {
      purpose = k - 1;
      break;
    }
  }
  // The verbal noun says the purpose; a verb kept as such ("pour pouvoir")
  // leaves the message as it is.
  if (purpose < 0 || IsClauseBreak(purpose + 1) || At(purpose + 1).items.GetSize() < 2 ||
      At(purpose + 1).items.GetAt(1).classes != "A")
    return;
  // What it is for runs to the sentence's mark ("activer ou d\xE9sactiver
  // DNS": a conjunction breaks no more than that).
  int end = purpose + 1;
  while (end < Size() &&
         std::string_view(".;:!?").find(At(end).codes[0].substr(0, 1)) == std::string_view::npos)
    ++end;
  const bool capital = !At(0).items.GetAt(0).text.empty() &&
                       IsUpperLetter(static_cast<unsigned char>(At(0).items.GetAt(0).text[0]), 0);
  Say(purpose, "pro", "4");
  for (int n = 0; n < purpose - 1; ++n) Silence(n);
  Say(purpose - 1, "je vy\x9E\x61\x64ov\xE1no ov\xEC\xF8\x65n\xED", "P");
  // The purpose and what it names go first, in their order.
  for (int n = purpose; n < end; ++n) phrases_.MovePhrase(n, n - purpose);
  const int opening = end - purpose;
  std::swap(At(0).spaceBefore, At(opening).spaceBefore);
  std::string& first = At(0).items.GetAt(0).text;
  std::string& moved = At(opening).items.GetAt(0).text;
  if (capital && !first.empty())
    first[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(first[0]), 0));
  if (!moved.empty()) moved[0] = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(moved[0]), 0));
}

// Spanish "hacer clic (en)" is one act, Czech "kliknout (na)": the form of
// "hacer" says the verb, "clic" goes silent and "en" takes the accusative
// ("Haga clic en el bot\xF3n": "Klikn\xECte na tla\xE8\xEDtko").
void VerbWalk::ClickPhrases() {
  if (language_ != Language::kSpanish) return;
  for (int i = 0; i + 1 < Size(); ++i) {
    if (Word(i + 1) != "clic" || At(i).fixed != 0) continue;
    std::string lemma = romance::InfinitiveOfForm(language_, At(i));
    if (lemma.empty()) lemma = word_rules::Lowered(At(i).headword);
    if (lemma != "hacer" || !PreferVerb(i)) continue;
    CTextItem& sense = At(i).items.GetAt(1);
    sense.SetText("kliknout");
    Silence(i + 1);
    if (Word(i + 2) == "en") Say(i + 2, "na (4.p.)", "4");
  }
}

// Italian "sia A sia B" pairs two things, "jak A, tak B"; "sia" alone is
// the subjunctive of "be".
void VerbWalk::ItalianBothAnd() {
  if (language_ != Language::kItalian) return;
  for (int i = 0; i + 2 < Size(); ++i) {
    if (Word(i) != "sia") continue;
    for (int k = i + 2; k < Size() && k <= i + 8; ++k) {
      if (Word(k) != "sia") continue;
      Say(i, "jak", "P");
      Say(k, "tak", "P");
      i = k;
      break;
    }
  }
}

// A verb and the fixed words after it that together are one Czech verb
// ("prendre en charge": podporovat, "mettre \xE0 jour": aktualizovat).
struct FixedComplementVerb {
  Language language;
  std::string_view infinitive;
  std::string_view complement;
  std::string_view czech;
};
const FixedComplementVerb kFixedComplementVerbs[] = {
    {Language::kFrench, "prendre", "en charge", "podporovat"},
    {Language::kFrench, "mettre", "\xE0 jour", "aktualizovat"},
    {Language::kFrench, "mettre", "en veille", "uspat"},
    {Language::kFrench, "mettre", "en pause", "pozastavit"},
    {Language::kFrench, "mettre", "en cache", "ulo\x9Eit do mezipam\xECti"},
    {Language::kSpanish, "llevar", "a cabo", "prov\xE9st"},
    {Language::kItalian, "portare", "a termine", "dokon\xE8it"},
    {Language::kItalian, "mettere", "in pausa", "pozastavit"},
};

// Any form of such a verb, also with the negation's "pas" between
// ("ne prend pas en charge": "nepodporuje"), says the Czech verb, which
// takes its person and tense as the verb's own sense would; the fixed
// words go silent.
void VerbWalk::VerbsWithFixedComplement() {
  for (int i = 0; i + 1 < Size(); ++i) {
    if (At(i).fixed != 0 || IsClauseBreak(i)) continue;
    int k = i + 1;
    if (language_ == Language::kFrench && (Word(k) == "pas" || Word(k) == "plus")) ++k;
    const std::string one = Word(k);
    const std::string two = IsClauseBreak(k + 1) ? std::string() : one + " " + Word(k + 1);
    const FixedComplementVerb* found = nullptr;
    for (const FixedComplementVerb& verb : kFixedComplementVerbs)
      if (verb.language == language_ && (one == verb.complement || two == verb.complement)) found = &verb;
    if (found == nullptr) continue;
    std::string lemma = romance::InfinitiveOfForm(language_, At(i));
    if (lemma.empty()) lemma = word_rules::Lowered(At(i).headword);
    if (lemma != found->infinitive || !PreferVerbOfLemma(i)) continue;
    At(i).items.GetAt(1).SetText(std::string(found->czech));
    Silence(k);
    if (one != found->complement) Silence(k + 1);
  }
}

// An infinitive after "nepoda\xF8ilo se" names one act that did not come off:
// the perfective partner of an imperfective first sense ("No se pudo leer":
// "Nepoda\xF8ilo se p\xF8\xE8\xEDst", not "\xE8\xEDst").
void VerbWalk::SayPerfective(int i) {
  if (!HasVerbFirst(i)) return;
  CTextItem& sense = At(i).items.GetAt(1);
  const size_t space = sense.text.find(' ');
  const std::string verb = sense.text.substr(0, space);
  std::string rest = space == std::string::npos ? std::string() : sense.text.substr(space);
  // A reflexive written after the verb goes with it.
  std::string reflexive;
  for (std::string_view own : {" se", " si"}) {
    if (rest.starts_with(own) && (rest.size() == own.size() || rest[own.size()] == ' ')) {
      reflexive = own;
      rest.erase(0, own.size());
    }
  }
  const std::string partner = CzechPerfectivePartner(verb + reflexive);
  if (!partner.empty()) sense.SetText(partner + rest);
}

// The Spanish number words that count from five up: Czech counts them with
// a neuter singular verb ("bylo zkop\xEDrov\xE1no p\xECt soubor\xF9").
bool CountsFromFive(const std::string& w) {
  static const std::initializer_list<std::string_view> kFromFive = {
      "cinco", "seis",   "siete", "ocho", "nueve",  "diez",  "once",
      "doce",  "veinte", "cien",  "mil",  "muchos", "muchas"};
  for (std::string_view n : kFromFive)
    if (w == n) return true;
  if (w.empty() || w.find_first_not_of("0123456789") != std::string::npos) return false;
  return w.size() > 1 || w[0] >= '5' || w[0] == '0';
}

bool CountsTwoToFour(const std::string& w) {
  return w == "dos" || w == "tres" || w == "cuatro" || w == "2" || w == "3" || w == "4";
}

// The noun the reflexive passive speaks of, after its verb: its Czech
// gender and its number (a count from five is a neuter singular). False
// when the clause names none there.
bool VerbWalk::SubjectOfPassive(int verb, CzechGender& gender, bool& plural) {
  for (int k = verb + 1; k < Size() && k <= verb + 5 && !IsClauseBreak(k); ++k) {
    const std::string w = Word(k);
    if (CountsFromFive(w)) {
      gender = CzechGender::kNeuter;
      plural = false;
      return true;
    }
    if (CountsTwoToFour(w)) plural = true;
    if (romance::IsArticle(language_, w) || !HasNounFirst(k)) continue;
    const std::string& sense = At(k).items.GetAt(1).text;
    const std::string noun = sense.substr(0, sense.find(' '));
    if (CzechNounGender(noun, gender)) return true;
    const char letter = CzechNominativePluralGender(noun);
    if (letter == 0) {
      // A noun the Czech lexicon does not tell: the source's article says
      // feminine or masculine.
      const std::string article = Word(k - 1);
      const bool feminine = article == "la" || article == "una" || article == "las" || article == "unas";
      gender = feminine ? CzechGender::kFeminine : CzechGender::kInanimate;
      return true;
    }
    gender = letter == 'f'   ? CzechGender::kFeminine
             : letter == 'n' ? CzechGender::kNeuter
             : letter == 'm' ? CzechGender::kAnimate
                             : CzechGender::kInanimate;
    return true;
  }
  return false;
}

// An Italian message without a verb that ends its noun with "non
// riuscito" says the thing failed: the Czech past "selhal" agreeing with
// the clause's first noun, its head ("Ricerca del nome non riuscita":
// "Hled\xE1n\xED jm\xE9na selhalo"; was "nen\xED poda\xF8en").
void VerbWalk::ItalianFailures() {
  if (language_ != Language::kItalian) return;
  for (int i = 1; i + 1 < Size(); ++i) {
    const std::string w = Word(i + 1);
    if (Word(i) != "non" || IsClauseBreak(i - 1) || !w.starts_with("riuscit") || w.size() != 8) continue;
    int start = i - 1;
    while (!IsClauseBreak(start - 1)) --start;
    bool verbless = true;
    int head = -1;
    for (int k = start; verbless && k < i; ++k) {
      verbless = romance::PersonOfBe(language_, Word(k)) == 0 && !(HasFiniteReading(k) && HasVerbFirst(k));
      if (head < 0 && HasNounFirst(k)) head = k;
    }
    if (!verbless) continue;
    CzechGender gender = CzechGender::kInanimate;
    if (head >= 0) {
      const std::string& sense = At(head).items.GetAt(1).text;
      CzechNounGender(sense.substr(0, sense.find(' ')), gender);
    }
    // "riusciti", "riuscite": the plural.
    const bool plural = w.back() == 'i' || w.back() == 'e';
    Silence(i);
    Say(i + 1, "selhal" + CzechPastAgreementEnding(gender, plural), "C");
    At(i + 1).fixed = 1;
  }
}

// A message without a verb, a noun and "non"/"no" with a participle
// ("Formato non supportato"): Czech states it with "nen\xED" and the short
// passive participle agreeing with the noun ("Form\xE1t nen\xED podporov\xE1n").
void VerbWalk::VerblessNegatedParticiples() {
  const bool italian = language_ == Language::kItalian;
  const std::string_view no = language_ == Language::kSpanish ? "no" : "non";
  for (int i = 1; i + 1 < Size(); ++i) {
    uint32_t agreement = 0;
    if (Word(i) != no || IsClauseBreak(i - 1) || IsClauseBreak(i + 1) || At(i + 1).fixed != 0 ||
        !romance::IsParticipleForm(language_, Word(i + 1), agreement) || !HasVerbFirst(i + 1))
      continue;
    int start = i - 1;
    while (!IsClauseBreak(start - 1)) --start;
    bool verbless = true;
    for (int k = start; verbless && !IsClauseBreak(k); ++k)
      verbless = k == i + 1 ||
                 (romance::PersonOfBe(language_, Word(k)) == 0 && !(HasFiniteReading(k) && HasVerbFirst(k)));
    if (!verbless) continue;
    // A noun the Czech lexicon gives a gender stands before, its adjectives
    // after it ("colore vero non supportato"): the first word of its sense
    // ("syst�m soubor�"), else the last ("prav� barva").
    CzechGender gender = CzechGender::kInanimate;
    bool noun = false;
    for (int k = i - 1; k >= start && k >= i - 3 && !noun; --k) {
      if (At(k).items.GetSize() < 2) break;
      const std::string& sense = At(k).items.GetAt(1).text;
      noun = CzechNounGender(sense.substr(0, sense.find(' ')), gender) ||
             (sense.find(' ') != std::string::npos &&
              CzechNounGender(sense.substr(sense.rfind(' ') + 1), gender));
    }
    // French and Spanish make it the negated adjective before a noun
    // ("Nepodporovan\xFD form\xE1t"). After a name or a word the dictionary
    // lacks ("ICU non supportato", "Truecolor non support\xE9") all three
    // say "nen\xED" with the inanimate.
    const CPhrase& before = At(i - 1);
    const std::string& name = before.codes[0];
    const bool named = before.untranslated != 0 ||
                       (name.size() > 1 &&
                        name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos);
    if (noun ? !italian : !named) continue;
    if (!noun) gender = CzechGender::kInanimate;
    const CzechVerbSense verb = SplitCzechVerbSense(At(i + 1).items.GetAt(1).text);
    const std::string stem = verb.verb.empty() ? std::string() : ShortPassiveFromInfinitive(verb.verb);
    if (stem.empty()) continue;
    const bool plural = (agreement & feature::kPlural) != 0;
    Say(i, plural ? "nejsou" : "nen\xED", "C");
    Say(i + 1, stem + CzechPastAgreementEnding(gender, plural), "B");
    At(i).fixed = 1;
    At(i + 1).fixed = 1;
  }
}

// A message without a verb that opens with a past participle before a noun
// ("Trovato un errore", "Detectada una etiqueta dañada") reports what was
// done: Czech says the short passive participle of the perfective, agreeing
// with the noun after it ("Nalezena chyba", "Zjištěn štítek").
void VerbWalk::OpeningParticiples() {
  if (language_ == Language::kFrench) return;
  for (int i = 0; i + 1 < Size(); ++i) {
    uint32_t agreement = 0;
    if (!(i == 0 || IsClauseBreak(i - 1)) || !OpensSentence(i) || IsClauseBreak(i + 1) || At(i).fixed != 0 ||
        !romance::IsParticipleForm(language_, Word(i), agreement) || HasFiniteReading(i) || !HasVerbFirst(i))
      continue;
    // The noun follows at once or after its article, a number or an
    // adjective; not after a preposition ("Descartado por compatibilidad").
    int noun = i + 1;
    while (noun <= i + 3 && !IsClauseBreak(noun) && !HasNounFirst(noun) &&
           (romance::IsArticle(language_, Word(noun)) ||
            (At(noun).items.GetSize() > 1 && At(noun).items.GetAt(1).classes == "B") || IsCount(noun)))
      ++noun;
    if (noun > i + 3 || IsClauseBreak(noun) || !HasNounFirst(noun)) continue;
    bool verbless = true;
    for (int k = i + 1; verbless && !IsClauseBreak(k); ++k)
      verbless = romance::PersonOfBe(language_, Word(k)) == 0 && !(HasFiniteReading(k) && HasVerbFirst(k)) &&
                 !LooksInfinitive(Word(k));
    if (!verbless) continue;
    CzechGender gender = CzechGender::kInanimate;
    const std::string& sense = At(noun).items.GetAt(1).text;
    if (!CzechNounGender(sense.substr(0, sense.find(' ')), gender)) continue;
    const CzechVerbSense verb = SplitCzechVerbSense(At(i).items.GetAt(1).text);
    if (verb.verb.empty() || !verb.before.empty() || !verb.after.empty()) continue;
    // "dostat" (receive) has no passive Czech says.
    if (verb.verb == "dostat" || verb.verb == "dost\xE1vat") continue;
    const std::string perfective = CzechPerfectivePartner(verb.verb);
    const std::string stem = ShortPassiveFromInfinitive(perfective.empty() ? verb.verb : perfective);
    if (stem.empty()) continue;
    const bool plural = (agreement & feature::kPlural) != 0 || ExistentialPlural(i + 1);
    // Said as a word of its own, which no agreement of adjectives before
    // their noun turns into the long form.
    Say(i, stem + CzechPastAgreementEnding(gender, plural), "P");
    At(i).fixed = 1;
  }
}

// A Spanish past with "se" at the head of its clause or after its
// subject is a passive of a finished act: Czech says the past of "b\xFDt" and the short passive
// participle of the perfective, agreeing with the noun that follows ("Se
// encontr\xF3 un error": "Byla nalezena chyba"; "No se escribi\xF3 un
// informe": "Nebyla zaps\xE1na zpr\xE1va"; "Se copiaron cinco archivos": "Bylo
// zkop\xEDrov\xE1no p\xECt soubor\xF9"); without a noun after it the neuter ("Se
// especific\xF3 \xAB...\xBB": "Bylo ur\xE8\x65no"), in the plural the inanimate ("Se han
// omitido": "Byly vynech\xE1ny"). A verb whose Czech sense has its own
// reflexive, or one that says something happened, keeps its form. The
// Italian past passive "\xE8 stato trovato" before its subject, said with the
// reflexive by BePassive, ends the same ("\xC8 stato trovato un file": "Byl
// nalezen soubor", not "Na\x9Alo se soubor").
void VerbWalk::PastReflexivePassives() {
  if (language_ == Language::kFrench) return;
  auto silent = [this](int k) { return At(k).items.GetSize() > 1 && At(k).items.GetAt(1).text == " "; };
  for (int r = 0; r + 1 < Size(); ++r) {
    if (At(r).items.GetSize() < 2 || At(r).items.GetAt(1).text != "se") continue;
    if (language_ == Language::kSpanish ? Word(r) != "se" : !romance::IsBeenParticiple(language_, Word(r)))
      continue;
    int first = r;
    while (first > 0 && !IsClauseBreak(first - 1) && silent(first - 1)) --first;
    // Or right after its subject ("Los ficheros se han omitido": "Soubory
    // byly vynech\xE1ny").
    const bool opensClause = first == 0 || IsClauseBreak(first - 1);
    if (!opensClause && !HasNounFirst(first - 1)) continue;
    int v = r + 1;
    while (v + 1 < Size() && silent(v)) ++v;
    const CFeatureSet& forms = At(v).targetFeatures;
    if (forms.GetCount() != 1 || !HasVerbFirst(v)) continue;
    // Before an infinitive the reflexive is impersonal ("Se intent\xF3 abrir":
    // "Zkusilo se otev\xF8\xEDt"); no thing was done.
    if (v + 1 < Size() && !IsClauseBreak(v + 1) && LooksInfinitive(Word(v + 1))) continue;
    const uint32_t form = forms.GetAt(0);
    if ((form & kVerbBit) == 0 || (form & kPast) == 0 || (form & feature::kPersonMask) != 0x20000) continue;
    // A sense with its own reflexive ("nach\xE1zet se") is no passive.
    const std::string sense = " " + At(v).items.GetAt(1).text + " ";
    if (sense.find(" se ") != std::string::npos || sense.find(" si ") != std::string::npos) continue;
    const CzechVerbSense split = SplitCzechVerbSense(sense);
    std::string lemma = romance::InfinitiveOfForm(language_, At(v));
    bool reflexive = false;
    if (SaysItHappened(language_, lemma, reflexive)) continue;
    std::string czech = split.verb;
    if (czech.empty()) czech = sense.substr(1, sense.find(' ', 1) - 1);
    const std::string stem = RomanceFinishedPassiveStem(czech);
    if (stem.empty()) continue;
    bool plural = (form & feature::kPlural) != 0;
    CzechGender gender = CzechGender::kNeuter;
    if (!opensClause) {
      gender = ClauseSubjectGender(first - 1, CzechGender::kInanimate);
    } else if (!SubjectOfPassive(v, gender, plural)) {
      // Things unnamed: "byly" says the plural of most of them.
      gender = plural ? CzechGender::kInanimate : CzechGender::kNeuter;
    }
    // "byl" and the participle take the same ending ("byla zji\x9At\xECna").
    const std::string ending = CzechPastAgreementEnding(gender, plural);
    std::string be = "byl" + ending;
    const std::string participle = split.verb.empty() ? stem + ending : split.With(stem + ending);
    if ((form & kNegationMark) != 0) be = "ne" + be;
    Say(r, be, "C");
    Say(v, participle, "B");
  }
}

// A silent word that the moves left before a comma or the end leaves no
// space there ("vynechaly se ,").
void VerbWalk::CloseSilentGaps() {
  for (int i = 0; i < Size(); ++i) {
    CPhrase& phrase = At(i);
    if (phrase.items.GetSize() > 1 && phrase.items.GetAt(1).text == " " && (i + 1 >= Size() || IsClauseBreak(i + 1)))
      phrase.spaceBefore.clear();
  }
}

void VerbWalk::Run() {
  ClickPhrases();
  VerbsWithFixedComplement();
  ItalianBothAnd();
  ItalianFailures();
  VerblessNegatedParticiples();
  OpeningParticiples();
  Walk();
  FrenchAdverbsAfterVerbs();
  ConjunctionThatAfterVerbs();
  CountsOfMoreAndLess();
  OneByOne();
  SpansOfTime();
  FrenchNoneOpenings();
  ParticipleAdjectives();
  PluralArticlesOfThe();
  PurposeInfinitives();
  AuthenticationRequired();
  GerundsAfterNouns();
  ItalianActsInProgress();
  NoLongerBeforeVerb();
  PastReflexivePassives();
  PutReflexiveAfterVerb();
  OneReflexive();
  ReflexiveBeforeNegatedVerb();
  PlaceObjectPronouns();
  ThingsThatHappened();
  CloseSilentGaps();
}

void VerbWalk::Walk() {
  int negation = -1;
  bool pronoun = false;
  // "Nessun pacchetto \xE8 installato": the subject says "none", and Czech
  // negates the verb as well ("\x8E\xE1dn\xFD bal\xEDk nen\xED").
  bool noneSubject = false;
  for (int i = 0; i < Size(); ++i) {
    if (IsClauseBreak(i)) {
      negation = -1;
      pronoun = false;
      clauseHasVerb_ = false;
      clauseFailed_ = false;
      noneSubject = false;
      continue;
    }
    if (At(i).fixed != 0) continue;
    if (FixedOpening(i)) {
      clauseHasVerb_ = true;
      continue;
    }
    if (PoliteCommand(i)) {
      clauseHasVerb_ = true;
      if (negation >= 0 && At(i).targetFeatures.GetCount() == 1) {
        const uint32_t form = At(i).targetFeatures.GetAt(0) | kNegationMark;
        At(i).targetFeatures.RemoveAll();
        At(i).targetFeatures.Add(form);
        SilenceNegation(negation);
        SilenceFrenchPas(i);
      }
      negation = -1;
      continue;
    }
    const std::string w = Word(i);
    if (IsNegation(w) || IsNeverBeforeVerb(w)) {
      negation = i;
      continue;
    }
    if (FrenchNegatedInfinitive(i, negation)) continue;
    // French "non" between a noun and its adjective ("une signature non
    // valable": "neplatn\xFD podpis").
    if (language_ == Language::kFrench && w == "non" && negation < 0 && NegatedAdjective(i + 1, i)) {
      ++i;
      continue;
    }
    // French "on" is said with the reflexive ("On continue": "Pokračuje
    // se"); the verb keeps the person of its ending.
    if (language_ == Language::kFrench && w == "on") continue;
    // French "nous", "vous" after the subject are the verb's object ("Je
    // vous remercie", "Le programme vous aide").
    if (FrenchObjectOfSubject(i)) continue;
    if (romance::IsSubjectPronoun(language_, w)) {
      pronoun = true;
      continue;
    }
    if (romance::IsCliticPronoun(language_, w)) continue;
    if (NounAfterPossessive(i) || NounAfterPreposition(i)) {
      negation = -1;
      pronoun = false;
      continue;
    }
    if (!clauseHasVerb_ && (i == 0 || IsClauseBreak(i - 1)) && OpensWithNone(w)) {
      noneSubject = true;
      continue;
    }
    const uint32_t negated = negation >= 0 || noneSubject ? kNegationMark : 0;
    bool verb = ConditionalModal(i, negated) || HaveTo(i, negated) || CompoundPast(i, negated) ||
                ReflexivePast(i, negated) || BePassive(i, negated) || FutureBe(i, negated) ||
                ComePassive(i, negated);
    if (!verb && romance::IsBeInfinitive(language_, w)) {
      BeInfinitive(i);
      negation = -1;
      pronoun = false;
      continue;
    }
    if (!verb && LooksInfinitive(w)) {
      // An infinitive stays one (after a modal the synthesis would give it
      // the modal's person); after a verb or "nelze" it is the verb's sense.
      // A clause opening with an infinitive with a verb reading is a command.
      const bool afterVerb = i > 0 && !IsClauseBreak(i - 1) &&
                             (At(i - 1).fixed != 0 || At(i - 1).targetFeatures.GetCount() != 0);
      const bool command = (i == 0 || IsClauseBreak(i - 1)) && At(i).features.HasBits(kVerbBit) != 0;
      const bool negated = negation >= 0;
      if ((afterVerb || command || negated ? PreferVerb(i) : HasVerbFirst(i)) && At(i).targetFeatures.GetCount() == 0) {
        // "Non aprire": "neotvírat"; what is not to be done is said with
        // the imperfective.
        At(i).targetFeatures.Add(kInfinitive | (negated ? kNegationMark : 0));
        if (negated) {
          SilenceNegation(negation);
          if (!clauseFailed_) SayImperfective(i);
        }
        if (clauseFailed_) SayPerfective(i);
      }
      negation = -1;
      pronoun = false;
      continue;
    }
    // After "no" or a clitic pronoun, or before an infinitive ("pueden
    // leer", "doivent être"), a word that can be a verb is one.
    // So is a finite form the dictionary answered with another word's
    // entry ("sale": "sal").
    const bool otherEntry = HasFiniteReading(i) && romance::SensesOfAnotherVerbForm(language_, At(i));
    const bool expected =
        negation >= 0 ||
        (i > 0 && (romance::IsCliticPronoun(language_, Word(i - 1)) || FrenchObjectOfSubject(i - 1))) ||
        (!IsClauseBreak(i + 1) && LooksInfinitive(Word(i + 1))) || otherEntry;
    const bool between = !verb && VerbBetweenSubjectAndObject(i);
    // After "no" a word whose first sense is a noun's may be a verb the
    // dictionary gave no sense of its own ("No encuentro": meeting); an
    // adjective's stays for the negated adjective ("non valida").
    // So after an object pronoun of the first or second person ("Il nous
    // aide": help).
    const std::string previous = Word(i - 1);
    const bool afterSpeaker = PersonOfSpeakerPronoun(language_, previous) != 0 &&
                              (FrenchObjectOfSubject(i - 1) || (previous != "nous" && previous != "vous"));
    const bool nounAfterNegation = (negation >= 0 || otherEntry || afterSpeaker) && HasNounFirst(i);
    const bool wanted =
        !verb && (between || (expected && (nounAfterNegation ? PreferVerbOfLemma(i) : PreferVerb(i))));
    if (!verb && (wanted || HasVerbFirst(i))) {
      uint32_t agreement = 0;
      if (between || (!romance::IsParticipleForm(language_, w, agreement) && !HasParticipleReading(i))) {
        FiniteVerb(i, negated, pronoun);
        verb = true;
      }
    }
    if (!verb && NegatedAdjective(i, negation)) {
      negation = -1;
      pronoun = false;
      continue;
    }
    if (!verb) {
      // Something else came between: "no" and the pronoun belong to it.
      negation = -1;
      pronoun = false;
      continue;
    }
    clauseHasVerb_ = true;
    noneSubject = false;
    bool glued = false;
    Bare(i, glued);
    if (negation >= 0) SilenceNegation(negation);
    if (negation >= 0 || glued) SilenceFrenchPas(i);
    negation = -1;
    pronoun = false;
  }
}

}  // namespace

int ResolveRomanceVerbs(CPhraseArray& phrases) {
  Language language = Language::kFrench;
  if (!ForwardRomance(language)) return 0;
  romance::GiveMarkedEntriesTheirNumber(phrases);
  romance::SayDemonstrativeSubjects(phrases, language);
  VerbWalk walk(phrases, language);
  walk.Run();
  romance::UseOwnPossessives(phrases, language);
  romance::GiveObjectRelativesTheirCase(phrases, language);
  romance::GiveInvariableNounsTheirNumber(phrases, language);
  romance::SayCountedOne(phrases, language);
  return 0;
}
