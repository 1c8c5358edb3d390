#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

using english::EndsWith;
using english::HasVariants;
using english::TrimBoth;
using english::Word;

namespace {

// A passive participle as the participle rule reads it: "zadÃ¡ny", "nalezen".
// The morphology may read it as the short adjective ("nalezen"), which is
// the same form: a long adjective never ends so.
bool IsShortParticiple(const CPhrase& phrase) {
  if (IsLParticiple(phrase)) return false;
  const std::string w = Word(phrase);
  bool ending = false;
  for (std::string_view e : {"n", "na", "no", "ni", "ny", "t", "ta", "to", "ti", "ty"})
    ending = ending || (w.size() > e.size() + 2 && EndsWith(w, e));
  return ending && AnyReading(phrase, [](uint32_t v) {
           return (IsVerbReading(v) && (v & kPastForm)) || ((v & feature::kAdjective) && HasCase(v, 1));
         });
}

// A nominative of a noun, pronoun or numeral, of the given number when it
// is not 0.
bool IsNominative(const CPhrase& phrase, uint32_t number, uint32_t kinds) {
  return AnyReading(phrase, [&](uint32_t v) {
    return (v & kinds) != 0 && !IsVerbReading(v) && !(v & feature::kPreposition) && HasCase(v, 1) &&
           (number == 0 || (v & feature::kNumberMask) == 0 || (v & number) != 0);
  });
}

// "vš""echny", "vš""ichni", "každý": words before a noun that the analysis may
// give no case, which agree with any subject.
bool IsLateSubjectQuantifier(const CPhrase& phrase) {
  static constexpr std::array<std::string_view, 7> kQuantifiers = {
      "v\x9A"
      "echny",
      "v\x9A"
      "ichni",
      "v\x9A"
      "echna",
      "v\x9A"
      "echen",
      "ka\x9E"
      "d\xFD",
      "ka\x9E"
      "d\xE1",
      "ka\x9E"
      "d\xE9"};
  return IsOneOf(Lower(Word(phrase)), kQuantifiers);
}

// Whether every reading of the phrase is a genitive noun or adjective, a
// noun's attribute ("seznam modulÅ¯": of the modules).
bool IsGenitiveAttribute(const CPhrase& phrase) {
  return AllReadings(phrase, [](uint32_t v) {
    return (v & (feature::kNoun | feature::kAdjective)) != 0 && !IsVerbReading(v) && HasCase(v, 2) &&
           !HasCase(v, 1);
  });
}

// Verbs of being there, lacking or failing take no object: the noun after
// them is their subject ("Chybí soubor": the file is missing; "Nastala
// chyba"; "Selhala instalace": the installation failed).
bool TakesNoObject(const CPhrase& phrase) {
  static constexpr std::array<std::string_view, 8> kVerbs = {
      "chyb\xECt", "existovat", "nastat", "vzniknout", "zb\xFDvat", "zb\xFDt", "selhat", "selh\xE1vat"};
  for (const std::string& code : phrase.codes)
    if (IsOneOf(Lower(code), kVerbs)) return true;
  return false;
}

// The number a passive group's subject takes: the participle's, else the
// finite verb's; 0 when they do not tell.
uint32_t GroupNumber(const CPhraseArray& phrases, int from, int to) {
  for (int k = from; k <= to; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!IsShortParticiple(phrase)) continue;
    uint32_t numbers = 0;
    for (int r = 0; r < phrase.features.GetCount(); ++r) numbers |= phrase.features.GetAt(r) & feature::kNumberMask;
    if (numbers == feature::kSingular || numbers == feature::kPlural) return numbers;
  }
  for (int k = from; k <= to; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!AnyReading(phrase, IsFiniteOrPast)) continue;
    const uint32_t numbers = VerbPersonNumber(phrase) & feature::kNumberMask;
    if (numbers == feature::kSingular || numbers == feature::kPlural) return numbers;
  }
  return 0;
}

// The noun group from `from` on that agrees with `number`: words that
// agree, then the noun itself (its index in `head`) and the genitives that
// belong to it. Answers the index after the group, -1 when there is none.
int SubjectGroupEnd(const CPhraseArray& phrases, int from, int end, uint32_t number, int& head) {
  head = -1;
  int k = from;
  for (; k < end; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!HasVariants(phrases, k) || IsMark(phrase) || IsPreposition(phrase) || IsConjunction(phrase)) break;
    // A word the dictionary lacks or an acronym names the noun after it
    // ("TLS paket").
    const std::string& written = phrase.codes[0];
    if (phrase.untranslated != 0 || (phrase.features.GetCount() == 0 && written.size() > 1 &&
                                     IsUpperLetter(static_cast<unsigned char>(written[0]), 0) &&
                                     IsUpperLetter(static_cast<unsigned char>(written[1]), 0)))
      continue;
    if (AnyReading(phrase, IsVerbReading) &&
        !AnyReading(phrase, [](uint32_t v) { return !IsVerbReading(v); }))
      break;
    if (IsNominative(phrase, number, feature::kNoun) && !SenseClass(phrase, 'B')) {
      head = k;
      break;
    }
    // An adjective's plural may be read as a noun's ("nové") or not at all
    // ("staré", the genitive singular's form too): the English adjective and
    // the plural ending tell.
    const std::string w = Word(phrase);
    const bool pluralAdjective = SenseClass(phrase, 'B') && number != feature::kSingular &&
                                 (IsNominative(phrase, number, feature::kNoun) ||
                                  (w.size() > 2 && (EndsWith(w, "\xE9") || EndsWith(w, "\xED"))));
    if (!IsNominative(phrase, number, feature::kAdjective | feature::kNumeral | feature::kPronoun) &&
        !IsLateSubjectQuantifier(phrase) && !pluralAdjective)
      break;
  }
  if (head < 0) return -1;
  int stop = head + 1;
  while (stop < end && HasVariants(phrases, stop) && IsGenitiveAttribute(phrases.GetAt(stop))) ++stop;
  return stop;
}

// Puts the phrases last + 1 .. stop - 1 before the phrase at `first`.
void MoveGroupBefore(CPhraseArray& phrases, int first, int last, int stop) {
  // The first word of the clause lends its blank, and at the start of the
  // sentence its capital, to the subject put there.
  CPhrase& opening = phrases.GetAt(first);
  const std::string openingBlank = opening.spaceBefore;
  const std::string movedBlank = phrases.GetAt(last + 1).spaceBefore;
  const std::string& openingWord = opening.codes[0];
  const bool capital = first == 0 && openingWord.size() > 1 &&
                       IsUpperLetter(static_cast<unsigned char>(openingWord[0]), 0) &&
                       !IsUpperLetter(static_cast<unsigned char>(openingWord[1]), 0);
  if (capital) SetInitialCapital(opening, false);
  for (int m = last + 1; m < stop; ++m) phrases.MovePhrase(m, first + (m - last - 1));
  phrases.GetAt(first).spaceBefore = openingBlank;
  phrases.GetAt(first + (stop - last - 1)).spaceBefore = movedBlank;
  if (capital) SetInitialCapital(phrases.GetAt(first), true);
}

// "Pro X je vyžadováno Y": English says what is needed first and what
// for after it (Y is required for X), where only the sentence's end
// follows the subject (first to stop): a clause after it belongs to the
// subject.
void PutPurposeAfterClause(CPhraseArray& phrases, int opening, int first, int stop) {
  if (Lower(Word(phrases.GetAt(opening))) != "pro" || opening >= first) return;
  int after = stop;
  while (after < phrases.GetSize() && (!HasVariants(phrases, after) || Blank(phrases.GetAt(after)) ||
                                       (IsMark(phrases.GetAt(after)) &&
                                        TrimBoth(phrases.GetAt(after).codes[0]).find_first_of(",;:-(") != 0)))
    ++after;
  if (after == phrases.GetSize()) MoveGroupBefore(phrases, opening, first - 1, stop);
}

// One clause, phrases begin to end (end excluded): moves a subject that
// follows its passive verb group before it; true when it moved one.
bool MoveLateSubject(CPhraseArray& phrases, int begin, int end) {
  int verb = -1;
  // Whether the phrase before belongs to a preposition's noun group; its
  // genitives and the names inside it do too ("Pro nastavení NTP serverù").
  bool inPrepositional = false;
  // Czech puts one part of the clause before its verb: after an opening
  // preposition all of it is that preposition's phrase, infinitives and
  // datives too ("Pro povolení aplikacím odložit vypnutí je vyžadováno
  // ovìøení").
  const int opening = NextWithText(phrases, begin - 1);
  const bool prepositionalOpening =
      opening >= begin && opening < end && IsPreposition(phrases.GetAt(opening));
  for (int k = begin; k < end && verb < 0; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!HasVariants(phrases, k) || Word(phrase) == "se") continue;
    if (AnyReading(phrase, IsFiniteOrPast) && !IsShortParticiple(phrase)) {
      verb = k;
      break;
    }
    // Something named before the verb is its subject already.
    const int previous = PreviousWithText(phrases, k);
    const bool afterPreposition = previous >= begin && IsPreposition(phrases.GetAt(previous));
    const std::string& written = phrase.codes[0];
    const bool acronym = written.size() > 1 && IsUpperLetter(static_cast<unsigned char>(written[0]), 0) &&
                         IsUpperLetter(static_cast<unsigned char>(written[1]), 0);
    const bool insideGroup =
        inPrepositional && !IsMark(phrase) &&
        (phrase.untranslated != 0 || acronym || AnyReading(phrase, [](uint32_t v) { return HasCase(v, 2); }));
    inPrepositional = IsPreposition(phrase) || afterPreposition || insideGroup;
    if (!prepositionalOpening && !afterPreposition && !insideGroup && !IsPreposition(phrase) &&
        (IsNominative(phrase, 0, feature::kNoun | feature::kPronoun | feature::kNumeral) ||
         phrase.untranslated != 0))
      return false;
  }
  // "Existuje nová verze": "there is" keeps its subject after it.
  if (verb < 0 || english::StartsWith(Lower(TrimBoth(Text(phrases.GetAt(verb)))), "there ")) return false;
  const uint32_t pn = VerbPersonNumber(phrases.GetAt(verb));
  // A past whose readings differ only in gender and number ("nastala") is
  // a third person still.
  // So is a past of "být" ("byla": feminine singular or neuter plural)
  // before the participle of a passive.
  bool pastOfBe = false;
  for (const std::string& code : phrases.GetAt(verb).codes) pastOfBe = pastOfBe || Lower(code) == "b\xFDt";
  pastOfBe = pastOfBe && IsLParticiple(phrases.GetAt(verb));
  const bool thirdPerson = (pn & feature::kPersonMask) == kThirdPerson ||
                           (pn == 0 && (TakesNoObject(phrases.GetAt(verb)) || pastOfBe) &&
                            AllReadings(phrases.GetAt(verb), [](uint32_t v) {
                              return IsVerbReading(v) && (v & feature::kPersonMask) == kThirdPerson;
                            }));
  if (!thirdPerson ||
      AnyReading(phrases.GetAt(verb), [](uint32_t v) { return (v & kImperative) != 0; }))
    return false;
  // The group: a clitic "se" on either side, "bÃ½t", participles, adverbs.
  int first = verb;
  if (first > begin && Word(phrases.GetAt(first - 1)) == "se") --first;
  bool reflexive = first < verb;
  bool participle = false;
  int last = verb;
  for (int k = verb + 1; k < end; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string w = Word(phrase);
    if (w == "se") {
      reflexive = true;
    } else if (IsShortParticiple(phrase)) {
      participle = true;
    } else if (!(w == "b\xFDt" || AllReadings(phrase, [](uint32_t v) { return (v & feature::kAdverb) != 0; }))) {
      break;
    }
    last = k;
  }
  // Only a passive has no object that the noun after it could be. A "se"
  // in a clause with an infinitive may be the infinitive's ("aby se mohl
  // zbytek instalovat"), which the passive rule does not read.
  // Only where the verb opens its clause: a noun put after an opening
  // phrase ("V souboru chybí hlavièky") would read as that phrase's genitive.
  const int opener = PreviousWithText(phrases, first);
  const bool noObject = !participle && !reflexive && TakesNoObject(phrases.GetAt(verb)) &&
                        (opener < begin || (opener == begin && IsConjunction(phrases.GetAt(opener))));
  if (!participle && !reflexive && !noObject) return false;
  if (!participle && !noObject) {
    for (int k = begin; k < end; ++k)
      if (AnyReading(phrases.GetAt(k), [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); }))
        return false;
  }
  // The present of an -í verb is singular and plural alike ("chybí").
  const uint32_t number =
      noObject && EndsWith(Word(phrases.GetAt(verb)), "\xED") ? 0 : GroupNumber(phrases, first, last);
  int head = -1;
  const int stop = SubjectGroupEnd(phrases, last + 1, end, number, head);
  if (stop < 0) return false;
  MoveGroupBefore(phrases, first, last, stop);
  // A plural subject put before "is missing" makes it "are missing".
  const int verbNow = verb + (stop - last - 1);
  if (noObject && AllReadings(phrases.GetAt(first + (head - last - 1)), [](uint32_t v) {
        return (v & feature::kNoun) == 0 || (v & feature::kNumberMask) == feature::kPlural;
      })) {
    std::string text = " " + Text(phrases.GetAt(verbNow)) + " ";
    const size_t is = text.find(" is ");
    if (is != std::string::npos) SetText(phrases.GetAt(verbNow), TrimBoth(text.replace(is, 4, " are ")));
  }
  if (prepositionalOpening && participle) PutPurposeAfterClause(phrases, opening, first, stop);
  return true;
}

// "je tøeba", "je potøeba" or "je nutné" before a noun, no infinitive,
// says what is needed ("Je tøeba speciální požadavek": a special request
// is needed); the noun goes first.
bool MoveNeededSubject(CPhraseArray& phrases, int begin, int end) {
  static constexpr std::array<std::string_view, 8> kNeedWords = {
      "t\xF8"
      "eba",
      "pot\xF8"
      "eba",
      "nutn\xE9",
      "nutn\xFD",
      "nutn\xE1",
      "pot\xF8"
      "ebn\xFD",
      "pot\xF8"
      "ebn\xE1",
      "pot\xF8"
      "ebn\xE9"};
  int needFirst = -1;
  int needLast = -1;
  for (int k = begin; k < end && needFirst < 0; ++k) {
    const std::string& written = phrases.GetAt(k).codes[0];
    if (written.empty() || (written[0] != 'j' && written[0] != 'J') || !HasVariants(phrases, k)) continue;
    const std::string word = Lower(TrimBoth(written));
    if (word.size() < 2 || word[0] != 'j') continue;
    if (word.size() > 3 && word[1] == 'e' && word[2] == ' ' &&
        IsOneOf(std::string_view(word).substr(3), kNeedWords)) {
      needFirst = needLast = k;
    } else if (word == "je" || word == "jsou") {
      const int next = NextWithText(phrases, k);
      if (next >= 0 && next < end && HasVariants(phrases, next) &&
          IsOneOf(Lower(Word(phrases.GetAt(next))), kNeedWords)) {
        needFirst = k;
        needLast = next;
      }
    }
  }
  if (needFirst < 0) return false;
  const int after = NextWithText(phrases, needLast);
  if (after < 0 || after >= end || !HasVariants(phrases, after) ||
      AnyReading(phrases.GetAt(after), IsVerbReading))
    return false;
  // Nothing named before it is the subject ("Heslo je nutné": the password
  // is necessary).
  const int opening = NextWithText(phrases, begin - 1);
  const bool prepositionalOpening =
      opening >= begin && opening < needFirst && IsPreposition(phrases.GetAt(opening));
  for (int k = begin; k < needFirst; ++k)
    if (HasVariants(phrases, k) && !prepositionalOpening &&
        IsNominative(phrases.GetAt(k), 0, feature::kNoun | feature::kPronoun))
      return false;
  int head = -1;
  int stop = SubjectGroupEnd(phrases, after, end, 0, head);
  if (stop < 0) return false;
  // With no verb after it the rest of the clause belongs to what is needed
  // ("pøipojení k síti": connection to the network).
  bool verbAfter = false;
  for (int k = stop; k < end && !verbAfter; ++k)
    verbAfter = HasVariants(phrases, k) && AnyReading(phrases.GetAt(k), IsVerbReading);
  if (!verbAfter) stop = end;
  const bool plural =
      Word(phrases.GetAt(needFirst)) == "jsou" || AllReadings(phrases.GetAt(head), [](uint32_t v) {
        return (v & feature::kNoun) == 0 || (v & feature::kNumberMask) == feature::kPlural;
      });
  SetText(phrases.GetAt(needFirst), plural ? "are needed" : "is needed");
  if (needLast != needFirst) SetText(phrases.GetAt(needLast), " ");
  MoveGroupBefore(phrases, needFirst, needLast, stop);
  if (prepositionalOpening) PutPurposeAfterClause(phrases, opening, needFirst, stop);
  return true;
}

// A message without a finite verb that opens with a passive participle
// ("Nenalezen soubor", "Zadán neplatný argument") names its subject after
// it; English puts it first: file not found, invalid argument entered.
bool MoveHeadlineSubject(CPhraseArray& phrases, int begin, int end) {
  if (begin != 0) return false;
  const int participle = NextWithText(phrases, -1);
  if (participle < 0 || participle >= end || !HasVariants(phrases, participle)) return false;
  const CPhrase& opening = phrases.GetAt(participle);
  const std::string word = Lower(Word(opening));
  // A negated participle the morphology lacks, read by its verb ("not found").
  const bool negated = opening.features.GetCount() == 0 && word.rfind("ne", 0) == 0 &&
                       Lower(TrimBoth(Text(opening))).rfind("not ", 0) == 0;
  // Read as a verb too: "všechny", "tento" end like participles.
  if (!negated && !(IsShortParticiple(opening) &&
                    AnyReading(opening, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm) != 0; })))
    return false;
  for (int k = 0; k < phrases.GetSize(); ++k)
    if (k != participle && HasVariants(phrases, k) && AnyReading(phrases.GetAt(k), IsFiniteOrPast) &&
        !IsShortParticiple(phrases.GetAt(k)))
      return false;
  int head = -1;
  // The ending -a is a feminine singular's and a neuter plural's alike.
  const uint32_t number = EndsWith(word, "a") || negated ? 0 : GroupNumber(phrases, participle, participle);
  int stop = SubjectGroupEnd(phrases, participle + 1, end, number, head);
  if (stop < 0) return false;
  // Nothing else names what a heading's genitives belong to ("Detekována
  // poškozená jmenovka disku").
  // Nor a name the dictionary lacks ("disku Sun").
  while (stop < end && HasVariants(phrases, stop) && !IsPreposition(phrases.GetAt(stop)) &&
         !IsMark(phrases.GetAt(stop)) &&
         ((phrases.GetAt(stop).untranslated != 0 && !phrases.GetAt(stop).codes[0].empty() &&
           IsUpperLetter(static_cast<unsigned char>(phrases.GetAt(stop).codes[0][0]), 0)) ||
          AnyReading(phrases.GetAt(stop), [](uint32_t v) {
            return (v & (feature::kNoun | feature::kAdjective)) != 0 && !IsVerbReading(v) && HasCase(v, 2);
          })))
    ++stop;
  bool negativeWord = false;
  for (int k = participle + 1; k < stop; ++k)
    for (const std::string& code : phrases.GetAt(k).codes)
      negativeWord = negativeWord || Lower(code) ==
                                         "\x9E\xE1"
                                         "dn\xFD";
  MoveGroupBefore(phrases, participle, participle, stop);
  // "žádný" carries the negation of a negated participle: no syntax entered.
  CPhrase& verb = phrases.GetAt(stop - 1);
  const std::string text = TrimBoth(Text(verb));
  if (negativeWord && Lower(text).rfind("not ", 0) == 0) SetText(verb, text.substr(4));
  return true;
}

}  // namespace

int PutLateSubjectsFirst(CPhraseArray& phrases) {
  return ForEachClause(phrases, [](CPhraseArray& clause, int begin, int end) {
    return MoveLateSubject(clause, begin, end) || MoveHeadlineSubject(clause, begin, end) ||
           MoveNeededSubject(clause, begin, end);
  });
}

}  // namespace reverse_clause

