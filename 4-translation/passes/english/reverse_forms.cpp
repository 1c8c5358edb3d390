// In the reverse direction a source word is often translated through the
// entry of its base form; the inflected-forms table's form code says which
// English (or French) form the target word takes.
#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Set on a variant once the loop in ApplyReverseDirection has inflected its text. The mark travels
// with the variant, so a later call knows the ending or auxiliary is already there.
constexpr char kConverted = reverse_clause::kConvertedMark;

// A plain statement: no question, no Czech negative or conditional form.
bool PlainStatement(const CPhraseArray& phrases) {
  // Scanning backwards makes the first phrase met the last one that has variants, and a "?" counts
  // there alone; one inside the sentence does not make it a question.
  bool first = true;
  for (int i = phrases.GetSize() - 1; i >= 0; --i) {
    if (!english::HasVariants(phrases, i)) continue;
    const std::string& code = phrases.GetAt(i).codes[0];
    if (first && code == "?") return false;
    first = false;
    const std::string word = english::Word(phrases.GetAt(i));
    // These tests go by letters, not by readings: "neviděl" fails on its opening "ne", "kdybych"
    // on the "bych" inside it. A false answer keeps code "d" from giving a past form.
    if (english::StartsWith(word, "ne") || word == "by" || english::Contains(word, " by") ||
        english::Contains(word, "by ") || english::Contains(word, "bych") || english::Contains(word, "bys"))
      return false;
  }
  return true;
}

bool NeighbourFits(const CPhraseArray& phrases, int k) {
  // Callers pass i + 1 even for the last phrase, so this test has to come before GetAt and turn
  // down an index outside the array.
  if (!english::HasVariants(phrases, k)) return false;
  const std::string text = english::TrimBoth(phrases.GetAt(k).ReadVariant(0).text);
  // Judges the neighbour by its English text alone: more than two characters, the last one in the
  // list. "two" and "many" fit; "my" is too short, and "the" ends in the wrong letter.
  return text.size() > 2 && std::string_view("iyuaot").find(text.back()) != std::string_view::npos;
}

enum class Outcome { kNext, kStop, kConvertedNext, kConvertedStop };

// The last phrase whose code is not empty decides, with or without variants, where PlainStatement
// skips phrases that have none. A sentence of empty codes is no question.
bool Question(const CPhraseArray& phrases) {
  for (int i = phrases.GetSize() - 1; i >= 0; --i) {
    if (!phrases.GetAt(i).codes[0].empty()) return phrases.GetAt(i).codes[0] == "?";
  }
  return false;
}

constexpr uint32_t kPastForm = 0x10000000;
// The two person values are compared for equality after masking with kPersonMask, so each must be
// the whole content of that field, not one bit among several.
constexpr uint32_t kFirstPerson = 0x8000;
constexpr uint32_t kSecondPerson = 0x10000;

// The person and number every verb reading of the phrase shares in the form
// wanted (present or past); 0 when a reading is no verb or they differ.
uint32_t SharedPersonNumber(const CPhrase& phrase, uint32_t form) {
  // Zero stands both for "nothing found yet" and for failure, so callers can only ask whether the
  // answer is nonzero. A reading without the verb bit is passed over; a verb reading that lacks
  // the wanted form fails the whole phrase.
  uint32_t shared = 0;
  if (phrase.features.GetCount() == 0) return 0;
  for (int k = 0; k < phrase.features.GetCount(); ++k) {
    const uint32_t v = phrase.features.GetAt(k);
    if ((v & feature::kVerb) == 0) continue;  // a noun or adverb homograph ("vidím")
    if ((v & form) == 0) return 0;
    const uint32_t personNumber = v & (feature::kPersonMask | feature::kNumberMask);
    if (shared != 0 && personNumber != shared) return 0;
    shared = personNumber;
  }
  return shared;
}

// Returns null for the third person and for a missing person, so callers must test it unless they
// pass a person known to be the first or second. "You" serves both numbers.
const char* EnglishSubject(uint32_t personNumber) {
  const uint32_t person = personNumber & feature::kPersonMask;
  const bool plural = (personNumber & feature::kPlural) != 0;
  if (person == kFirstPerson) return plural ? "we" : "I";
  if (person == kSecondPerson) return "you";
  return nullptr;
}

// A translation that names its subject already ("you can") keeps it.
void PutBefore(CPhrase& phrase, const std::string& subject) {
  const PhraseVariant v = phrase.ReadVariant(0);
  // The blanks added at both ends let the padded pronouns below match whole words even at the
  // edges: "you can" becomes " you can " and contains " you ", while "young" does not. The copy is
  // lowered for the search alone; the text written back keeps its capitals.
  std::string text = " " + english::TrimBoth(v.text) + " ";
  MakeLowerCase(text);
  for (const char* named : {" i ", " you ", " we ", " he ", " she ", " it ", " they ", " i'm ", " you're ",
                            " we're ", " they're ", " he's ", " she's ", " it's "})
    if (english::Contains(text, named)) return;
  phrase.SetItem(1, subject + " " + english::TrimBoth(v.text), v.score, v.record, v.marks, v.classes);
}

// Verbs whose second person is never their command ("Musíte", "Nesmíte",
// "Máte": the command is "mìjte" or none at all).
bool NeverACommand(const CPhrase& phrase) {
  // Whole words are compared, so each verb stands beside its "ne" form. The size must equal the
  // number of entries: a larger one would leave empty views that match an empty code. Some
  // literals are split because a hex escape swallows every hex digit after it, and "d" is one.
  static constexpr std::array<std::string_view, 14> kVerbs = {
      "moci", "nemoci", "muset", "nemuset", "sm\xECt", "nesm\xECt", "cht\xEDt",
      "necht\xEDt", "m\xEDt", "nem\xEDt", "b\xFDt", "neb\xFDt", "v\xEC" "d\xEC" "t", "nev\xEC" "d\xEC" "t"};
  for (const std::string& code : phrase.codes)
    if (std::find(kVerbs.begin(), kVerbs.end(), reverse_clause::Lower(code)) != kVerbs.end()) return true;
  return false;
}

// A verb with the condition clitic joined to it ("Pou¾íváte-li") is no command.
bool JoinedToLi(const CPhraseArray& phrases, int i) {
  // The clitic is a phrase of its own, told from a free-standing "-li" by having no blank before
  // it.
  return i + 1 < phrases.GetSize() && english::Word(phrases.GetAt(i + 1)) == "-li" &&
         phrases.GetAt(i + 1).spaceBefore.empty();
}

// Czech leaves the subject pronoun out, the verb telling the person; English
// needs it: "UmÃ­m plavat." -> "I can swim". The past auxiliary of the first
// and second person is that subject ("VidÄ›li jsme" -> "we saw"). Only the
// first finite verb of a sentence without a pronoun subject of its own.
int AddEnglishSubjects(CPhraseArray& phrases) {
  // One of these words in any clause ends the work for the whole sentence, before anything is
  // changed. The closing null stops the loop below, so new words go before it.
  static const char* const kPronouns[] = {"j\xE1", "my", "ona", "oni", "ono", "ony", "on", "ty", "vy", nullptr};
  // The values combine person and number the way EnglishSubject reads them. All are of the first
  // or second person, so the subject taken from this table is never null.
  static const std::map<std::string, uint32_t> kPastAuxiliaries = {
      {"jsem", kFirstPerson | feature::kSingular}, {"jsi", kSecondPerson | feature::kSingular},
      {"jsme", kFirstPerson | feature::kPlural},   {"jste", kSecondPerson | feature::kPlural}};
  for (int i = 0; i < phrases.GetSize(); ++i) {
    for (const char* const* p = kPronouns; *p != nullptr; ++p)
      if (english::Word(phrases.GetAt(i)) == *p) return 0;
  }
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!english::HasVariants(phrases, i)) continue;
    CPhrase& phrase = phrases.GetAt(i);
    const auto auxiliary = kPastAuxiliaries.find(english::Word(phrase));
    if (auxiliary != kPastAuxiliaries.end()) {
      // The participle is looked for just before the auxiliary ("Viděli jsme"), then just after
      // it, then one word further on ("jsem ho viděl"). At the sentence's edges these indexes
      // leave the array, and HasVariants has to refuse them.
      for (int k : {i - 1, i + 1, i + 2}) {
        if (!english::HasVariants(phrases, k) || SharedPersonNumber(phrases.GetAt(k), kPastForm) == 0)
          continue;
        const char* subject = EnglishSubject(auxiliary->second);
        PutBefore(phrases.GetAt(k), subject);
        const PhraseVariant v = phrase.ReadVariant(0);
        // The pronoun now carries what the auxiliary said, so its text becomes a blank. The phrase
        // itself stays, which keeps the other indexes valid: "Viděli jsme" gives "we saw" and " ".
        phrase.SetItem(1, " ", v.score, v.record, v.marks, v.classes);
        return 1;
      }
    }
  }
  // Else each clause's first verb, when it is a plain present of the first
  // or second person ("Pokud nechcete, budete mÃ­t...": if you do not want,
  // you will have).
  int changed = 0;
  // Index just past the last comma, semicolon or colon. Conjunctions do not start a new clause
  // here, so a second verb joined by "a" gets no subject.
  int clauseStart = 0;
  bool clauseDone = false;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string mark = english::TrimBoth(phrase.codes[0]);
    if (mark == "," || mark == ";" || mark == ":") {
      clauseStart = i + 1;
      clauseDone = false;
      continue;
    }
    if (clauseDone || !english::HasVariants(phrases, i) || !phrase.features.HasBits(feature::kVerb)) continue;
    // Set before the verb is judged: a first verb that gets no subject, being third person,
    // ambiguous or a command, still closes the clause to the verbs after it.
    clauseDone = true;
    const uint32_t personNumber = SharedPersonNumber(phrase, feature::kFinite);
    const char* subject = personNumber == 0 ? nullptr : EnglishSubject(personNumber);
    if (subject == nullptr) continue;
    // A second person opening a clause that asks nothing is a command
    // ("OtevÅ™ete okno."): the form is the imperative's too. The future of
    // "bÃ½t" is never one.
    const bool opens = reverse_clause::PreviousWithText(phrases, i) < clauseStart;
    // In "Pokud nechcete, budete mít", "nechcete" has index 1 and "Pokud" before it at 0, not
    // below clauseStart 0, so it does not open its clause and gets "you". After the comma at 2,
    // clauseStart is 3 and "budete" does open the clause; it gets "you" because it is a future of
    // "být".
    if ((personNumber & feature::kPersonMask) == kSecondPerson && opens && !Question(phrases) &&
        !reverse_clause::IsFutureOfBe(english::Word(phrase)) && !NeverACommand(phrase) &&
        !JoinedToLi(phrases, i))
      continue;
    PutBefore(phrase, subject);
    changed = 1;
  }
  return changed;
}

}  // namespace

int ApplyReverseDirection(CPhraseArray& phrases) {
  if (!IsReverseDirection()) return 0;
  // In the reverse direction the source language is the one being written: variant texts are
  // English under "EN" and French under "FR".
  const bool english = IsSourceLanguage("EN");
  int changed = 0;
  if (english) {
    using namespace reverse_clause;
    // The passes edit the same phrases in place, each seeing the words, order and texts left by
    // those before it, so moving one can change what the later ones find. With |= every pass runs;
    // a short-circuiting || would skip the rest after the first change.
    changed |= PreferLemmaFirstMeanings(phrases);
    changed |= TakeSingularOfPluralFormSenses(phrases);
    changed |= TakeVerbSensesOfParticiples(phrases);
    changed |= AgreeDemonstrativeNumber(phrases);
    changed |= KeepClauseCommas(phrases);
    changed |= TranslateOpeningPrepositions(phrases);
    changed |= TranslateTimePrepositions(phrases);
    changed |= TranslateRelativePronouns(phrases);
    changed |= TranslatePrepositionRelatives(phrases);
    changed |= DropCommasBeforeThat(phrases);
    changed |= TranslateQuestionDeterminers(phrases);
    changed |= TranslateLoanwords(phrases);
    changed |= TranslateUnknownParticiples(phrases);
    changed |= TranslateKoliWords(phrases);
    changed |= TranslateYearDates(phrases);
    changed |= TranslateNounAdjectives(phrases);
    changed |= TranslatePluralNouns(phrases);
    changed |= PutCapitalNamesBeforeNouns(phrases);
    changed |= MarkPlease(phrases);
    changed |= DropReflexives(phrases);
    changed |= TranslateReflexiveVerbs(phrases);
    changed |= TranslateVerbPrepositions(phrases);
    changed |= TranslateConditionals(phrases);
    changed |= PreferSimplePast(phrases);
    changed |= MendFutureSenses(phrases);
    changed |= MendHaveSenses(phrases);
    changed |= TranslateFutureBe(phrases);
    changed |= TranslateLike(phrases);
    changed |= TranslateThereIs(phrases);
    changed |= PutPlaceAfterThereIs(phrases);
    changed |= TranslateOngoingMessages(phrases);
    // Comes before AddEnglishSubjects so that the pronoun lands in front of verb and object alike:
    // "Nic jsem neviděl" is reordered to "jsem neviděl nic", then "I" goes on the verb next to
    // "jsem". In the old order "nothing" would stay ahead of "I".
    changed |= PutFrontedObjectsAfterVerbs(phrases);
    changed |= PutLateSubjectsFirst(phrases);
    changed |= TranslatePassiveParticiples(phrases);
    changed |= TranslatePastPassiveBe(phrases);
    changed |= TranslateDativeYou(phrases);
    changed |= TranslateModals(phrases);
    changed |= TranslateFirstPersonReports(phrases);
    changed |= TranslateReflexivePassives(phrases);
    // Rewrites the opening verb without a subject ("compares two files") and drops a leading "will
    // ". It needs a closing stop and no text before the verb, so passes that put words in front
    // must not run earlier.
    changed |= TranslateDescriptionVerbs(phrases);
    changed |= TranslatePerfectiveFutures(phrases);
    changed |= TranslateNegativeWords(phrases);
    changed |= AgreePastBe(phrases);
    changed |= NegateVerbs(phrases);
    changed |= TranslateNoLonger(phrases);
    changed |= AddEnglishSubjects(phrases);
    changed |= DropDoubledSubjects(phrases);
    changed |= AddThirdPersonSubject(phrases);
    changed |= TranslateConditionalLi(phrases);
    changed |= TranslateInability(phrases);
    changed |= TranslateRelativeInfinitives(phrases);
    changed |= TranslateWhatDoing(phrases);
    changed |= PutItBeforeBe(phrases);
    changed |= AddItToImpersonalClauses(phrases);
    changed |= AddSubjectsAfterConjunctions(phrases);
    changed |= DropCommasBeforeThatClauses(phrases);
    changed |= ExpandIsContractions(phrases);
    changed |= InvertAfterQuestionWords(phrases);
    changed |= InvertQuestions(phrases);
    changed |= PutPlaceAfterAskedSubject(phrases);
    changed |= AskWithAnyWords(phrases);
    changed |= TranslateOwnPossessive(phrases);
    changed |= TranslateThirdPersonPossessives(phrases);
    changed |= MoveObjectPronouns(phrases);
    changed |= PutSubjectsBeforeAdverbs(phrases);
    changed |= TranslatePresentPerfects(phrases);
    changed |= AgreeVerbsWithPluralSubjects(phrases);
    changed |= AddArticles(phrases);
    changed |= TranslateVerbalNouns(phrases);
    changed |= TranslateOccurrences(phrases);
    changed |= AskWithDo(phrases);
    changed |= PutPleaseFirst(phrases);
    changed |= AddInfinitiveTo(phrases);
    changed |= PutFinalVerbsBeforeObjects(phrases);
    changed |= AgreeIndefiniteArticles(phrases);
    changed |= TidyBlanks(phrases);
  }
  WordServices* services = GetWordServices(phrases.owner);
  // Without the forms table no endings can be chosen, but what the clause passes changed is still
  // reported.
  if (services == nullptr || !services->IsCorLoaded()) return changed;
  const bool french = IsSourceLanguage("FR");
  const bool plain = PlainStatement(phrases);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() == 0) continue;
    english::Variant v = phrase.ReadVariant(0);
    if (english::Contains(v.marks, std::string(1, kConverted))) continue;
    if (IsReadableRecord(v.record)) {
      // A mark on another variant shows that this phrase was already treated as an inflected form,
      // so the comparison with the entry's headword is left out.
      bool otherConverted = false;
      for (int k = 1; k < phrase.GetVariantCount(); ++k)
        otherConverted =
            otherConverted || english::Contains(phrase.ReadVariant(k).marks, std::string(1, kConverted));
      s_EntryLookup entry;
      if (!otherConverted && ReadEntry(services, v.record, phrase.codes[0], entry)) {
        std::string a = entry.source, b = phrase.codes[0];
        MakeLowerCase(a);
        MakeLowerCase(b);
        // The entry's headword is the very word in the text, case aside, so the translation was
        // not reached through a base form and needs no ending.
        if (a == b) continue;
      }
    }
    std::string w = english::Word(phrase);
    std::string answer;
    if (!services->LookupCor(w, answer)) {
      // A second try without the final vowel, for words of five letters or more: "knihy" is looked
      // up again as "knih", while "auta" is too short. Letters are single bytes here, so pop_back
      // removes exactly one.
      if (w.size() > 4 && std::string_view("a\xE1\xE9\xEDiouy\xFD\xEC").find(w.back()) != std::string_view::npos) {
        w.pop_back();
        if (!services->LookupCor(w, answer)) continue;
      } else {
        continue;
      }
    }
    answer = english::TrimBoth(answer);
    const size_t slash = answer.find('/');
    const std::string base = english::TrimBoth(slash == std::string::npos ? answer : answer.substr(0, slash));
    const std::string code =
        slash == std::string::npos ? std::string() : english::TrimBoth(answer.substr(slash + 1));
    // The base must end in "*" with something before it; the test for empty comes first because
    // back() on an empty string is undefined. From here on a failed test ends the loop for the
    // whole sentence, while those above go on to the next word.
    if (base.empty() || base.back() != '*' || base.size() < 2 || v.text.size() <= 1) break;
    const std::string& t = v.text;
    // Endings are added to the text as a whole, so translations of several words are left alone.
    // Code "w" is exempt, since "will" goes in front.
    const bool oneWord = t.find(' ') == std::string::npos;
    std::string form;
    bool stopAfter = false;
    if (code == "s" && (english || french) && oneWord) {
      form = english ? EnglishThirdPerson(t) : FrenchPlural(t);
    } else if (code == "z" && english && oneWord) {
      if ((i > 0 && NeighbourFits(phrases, i - 1)) || NeighbourFits(phrases, i + 1)) form = EnglishPlural(t);
    } else if (code == "d" && english && oneWord && plain) {
      form = EnglishPast(t);
    } else if (english && (code == "w" || (oneWord && (code == "n" || code == "m" || code == "o" || code == "h" ||
                                                       code == "i")))) {
      // at() throws on a code not in this map, so the condition above and the map must list the
      // same six codes. A text with its own leading blank takes "will" without one: " go" and "go"
      // both give "will go".
      static const std::map<std::string, std::string> kAuxiliary = {
          {"w", "will "}, {"n", "not "}, {"m", "will not "}, {"o", "won't "}, {"h", "shall "}, {"i", "shan't "}};
      form = (code == "w" && english::StartsWith(t, " ")) ? "will" + t : kAuxiliary.at(code) + t;
      // One auxiliary is enough for a call: the words after it are not inflected.
      stopAfter = true;
    }
    if (form.empty()) break;
    // Without the mark a second call would turn "will go" into "will will go", as code "w" accepts
    // texts of several words.
    v.marks.push_back(kConverted);
    phrase.SetItem(1, form, v.score, v.record, v.marks, v.classes);
    changed = 1;
    if (stopAfter) break;
  }
  return changed;
}
