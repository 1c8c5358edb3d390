#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/phrase/phrase_array.h"

// Czech clauses with no subject in the nominative whose English needs one:
// "it" before an impersonal verb or "b\xFDt" with an adjective, the thing
// that happened before "occurred".
namespace reverse_clause {

using english::StartsWith;
using english::TrimBoth;
using english::Word;

namespace {

// Whether the phrase is "\x9Ee" given as "that".
bool IsThatConjunction(const CPhrase& phrase) {
  const std::string text = Lower(TrimBoth(Text(phrase)));
  return Lower(Word(phrase)) ==
             "\x9E"
             "e" &&
         (text == "that" || StartsWith(text, "that "));
}

// The phrase after the comma at i when it is "\x9Ee" as "that", else -1.
int ThatAfterComma(const CPhraseArray& phrases, int i) {
  if (TrimBoth(phrases.GetAt(i).codes[0]) != ",") return -1;
  const int next = NextWithText(phrases, i);
  return next >= 0 && IsThatConjunction(phrases.GetAt(next)) ? next : -1;
}

// The verb's English without the "it" a neuter subject gave it.
std::string WithoutOpeningIt(const std::string& text) {
  return StartsWith(Lower(text), "it ") ? text.substr(3) : text;
}

// A verb with "se" and no subject in its English, as one dictionary phrase
// or with the clitic after it ("Zd\xE1 se": seems, "Uk\xE1zalo se": turned
// out).
bool IsImpersonalReflexive(const CPhraseArray& phrases, int first) {
  const CPhrase& phrase = phrases.GetAt(first);
  const std::string czech = Lower(TrimBoth(phrase.codes[0]));
  const std::string text = WithoutOpeningIt(TrimBoth(Text(phrase)));
  const std::string word = FirstWordOf(text);
  if (word.empty() || IsSubjectPronoun(word) || (word.back() != 's' && IsEnglishPastWord(word) == 0))
    return false;
  if (english::EndsWith(czech, " se")) return true;
  const int clitic = first + 1;
  if (clitic >= phrases.GetSize() || english::Word(phrases.GetAt(clitic)) != "se" ||
      !Blank(phrases.GetAt(clitic)))
    return false;
  const uint32_t pn = VerbPersonNumber(phrase);
  return (pn & feature::kPersonMask) == kThirdPerson && (pn & feature::kPlural) == 0;
}

// "uk\xE1zat se, \x9Ee" says what was found: it turns out, it turned out.
std::string TurnedOutForm(const CPhrase& verb, const std::string& text) {
  for (const std::string& code : verb.codes) {
    const std::string lemma = Lower(TrimBoth(code));
    if (lemma == "uk\xE1zat" || lemma == "ukazovat")
      return AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); }) ? "turned out"
                                                                                              : "turns out";
  }
  return text;
}

// An adjective after "b\xFDt" that says how a deed is ("nutn\xE9", "mo\x9En\xE9",
// "d\xF9le\x9Eit\xE9"): the neuter or soft form, with no noun of its own after it.
bool IsPredicateAdjective(const CPhraseArray& phrases, int i) {
  const CPhrase& phrase = phrases.GetAt(i);
  const std::string word = Lower(Word(phrase));
  if (word.empty() || (word.back() != '\xE9' && word.back() != '\xED')) return false;
  return AnyReading(phrase, [](uint32_t v) { return (v & feature::kAdjective) != 0 && !IsVerbReading(v); });
}

bool IsInfinitiveAfterAdjective(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); });
}

// "je nutn\xE9 restartovat", "je mo\x9En\xE9, \x9Ee": "it is necessary to restart",
// "it is possible that".
bool AddItBeforeBeAndAdjective(CPhraseArray& phrases, int be) {
  if (!IsSingularBe(Word(phrases.GetAt(be)))) return false;
  const std::string verb = TrimBoth(Text(phrases.GetAt(be)));
  if (verb.empty() || IsSubjectPronoun(FirstWordOf(verb))) return false;
  const int adjective = NextWithText(phrases, be);
  if (adjective < 0 || !IsPredicateAdjective(phrases, adjective)) return false;
  const int next = NextWithText(phrases, adjective);
  if (next < 0 || (!IsInfinitiveAfterAdjective(phrases.GetAt(next)) && ThatAfterComma(phrases, next) < 0))
    return false;
  SetText(phrases.GetAt(be), "it " + verb);
  return true;
}

// Whether the phrase is a form of "doj\xEDt" or "doch\xE1zet" in the third
// person singular ("do\x9Alo", "doch\xE1z\xED", "dojde", "nedo\x9Alo").
bool IsOccurrenceVerb(const CPhrase& phrase) {
  bool occur = false;
  for (const std::string& code : phrase.codes) {
    const std::string lemma = Lower(TrimBoth(code));
    occur = occur || lemma == "doj\xEDt" || lemma == "doch\xE1zet";
  }
  if (!occur || !AnyReading(phrase, IsFiniteOrPast)) return false;
  const uint32_t pn = VerbPersonNumber(phrase);
  return (pn & feature::kPersonMask) == kThirdPerson && (pn & feature::kPlural) == 0;
}

// The end of the dative noun group after "k" at i: the first phrase after it
// that is no noun or adjective in the dative; i + 1 when the group holds no
// noun.
int DativeGroupEnd(const CPhraseArray& phrases, int i) {
  bool noun = false;
  int end = i + 1;
  for (; end < phrases.GetSize() && english::HasVariants(phrases, end); ++end) {
    const CPhrase& phrase = phrases.GetAt(end);
    if (IsMark(phrase) || IsPreposition(phrase) || AnyReading(phrase, IsVerbReading)) break;
    // The morphology gives one reading of a form: an adjective agrees with
    // the noun, a noun's paradigm tells its other cases.
    const std::string word = Lower(Word(phrase));
    const bool dativeNoun = AnyReading(phrase, [](uint32_t v) { return (v & feature::kNoun) != 0; }) &&
                            (AnyReading(phrase, [](uint32_t v) { return HasCase(v, 3); }) ||
                             NounFormHasCase(word, '3', false) || NounFormHasPluralCase(word, '3'));
    const bool adjective = AnyReading(phrase, [](uint32_t v) { return (v & feature::kAdjective) != 0; });
    if (!dativeNoun && !(adjective && !noun)) break;
    noun = noun || dativeNoun;
  }
  return noun ? end : i + 1;
}

// An adverbial opening the sentence before the verb at `verb` (no verb,
// mark or conjunction in it), which English puts after the clause.
bool OpensWithAdverbial(const CPhraseArray& phrases, int first, int verb) {
  if (first >= verb) return false;
  for (int k = first; k < verb; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!english::HasVariants(phrases, k)) continue;
    if (IsMark(phrase) || IsConjunction(phrase) || AnyReading(phrase, IsFiniteOrPast)) return false;
  }
  return true;
}

// The English verb of the occurrence by the Czech form's tense and aspect.
std::string OccurredForm(const CPhraseArray& phrases, int v, bool plural) {
  const CPhrase& verb = phrases.GetAt(v);
  if (AnyReading(verb, [](uint32_t r) { return IsVerbReading(r) && (r & kPastForm); })) return "occurred";
  // The perfective present says the future, but the present after "if" or
  // "when" ("Pokud dojde k chyb\xEC": if an error occurs).
  const int before = PreviousWithText(phrases, v);
  const bool condition = before >= 0 && IsConjunction(phrases.GetAt(before));
  const std::string form = Lower(Word(verb));
  if ((StartsWith(form, "dojd") || StartsWith(form, "nedojd")) && !condition) return "will occur";
  return plural ? "occur" : "occurs";
}

// The group's English with its article: what happened is new, "a" or none;
// "no" when nothing happened.
void MakeGroupIndefinite(CPhraseArray& phrases, int begin, int end, bool plural, bool negative) {
  for (int k = begin; k < end; ++k) {
    const std::string text = TrimBoth(Text(phrases.GetAt(k)));
    if (StartsWith(text, "the ")) SetText(phrases.GetAt(k), text.substr(4));
  }
  if (plural) {
    // The table of word forms pluralises only beside a matching word.
    const std::string text = TrimBoth(Text(phrases.GetAt(end - 1)));
    const std::string last = LastWordOf(text);
    if (!last.empty() && text.find(' ') == std::string::npos && last.back() != 's')
      SetText(phrases.GetAt(end - 1), EnglishPlural(last));
  }
  // A determiner says the article's part ("n\xECjak\xE9 chyb\xEC": some error).
  static constexpr std::array<std::string_view, 18> kDeterminers = {
      "a",     "an",   "some", "any",     "no",   "this", "that", "these", "those",
      "every", "each", "my",   "another", "your", "his",  "her",  "its",   "their"};
  const std::string text = TrimBoth(Text(phrases.GetAt(begin)));
  if (text.empty() || IsOneOf(Lower(FirstWordOf(text)), kDeterminers) ||
      AnyReading(phrases.GetAt(begin),
                 [](uint32_t v) { return (v & (feature::kPronoun | feature::kNumeral)) != 0; }))
    return;
  if (negative)
    SetText(phrases.GetAt(begin), "no " + text);
  else if (!plural)
    SetText(phrases.GetAt(begin), IndefiniteArticle(FirstWordOf(text)) + " " + text);
}

}  // namespace

int DropCommasBeforeThatClauses(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!english::HasVariants(phrases, i)) continue;
    const int that = ThatAfterComma(phrases, i);
    if (that < 0) continue;
    // English sets no comma before a clause of what is said or thought ("I
    // know that it exists").
    SetText(phrases.GetAt(i), " ");
    if (phrases.GetAt(that).spaceBefore.empty()) phrases.GetAt(that).spaceBefore = " ";
    changed = 1;
  }
  return changed;
}

int AddItToImpersonalClauses(CPhraseArray& phrases) {
  if (IsQuestion(phrases)) return 0;
  const int first = NextWithText(phrases, -1);
  if (first < 0) return 0;
  CPhrase& opening = phrases.GetAt(first);
  if (AddItBeforeBeAndAdjective(phrases, first)) return 1;
  // After an opening preposition's group ("V tomto pøípadì je nutné
  // restartovat"), or an idiom the dictionary holds whole: none of its
  // words is the subject.
  if (IsPreposition(opening) ||
      (opening.features.GetCount() == 0 && opening.codes[0].find(' ') != std::string::npos)) {
    int be = first;
    while (be >= 0 && !IsSingularBe(Word(phrases.GetAt(be)))) {
      const CPhrase& phrase = phrases.GetAt(be);
      if (english::HasVariants(phrases, be) &&
          (IsMark(phrase) || IsConjunction(phrase) || AnyReading(phrase, IsVerbReading) ||
           (be != first && AnyReading(phrase, [](uint32_t v) {
              return (v & (feature::kNoun | feature::kPronoun)) != 0 && HasCase(v, 1);
            }))))
        be = -1;
      else
        be = NextWithText(phrases, be);
    }
    if (be > first && AddItBeforeBeAndAdjective(phrases, be)) return 1;
  }
  // "Zd\xE1 se, \x9Ee ...": it seems that ...
  const int next = NextWithText(phrases, first);
  if (next < 0 || !IsImpersonalReflexive(phrases, first)) return 0;
  if (!IsThatConjunction(phrases.GetAt(next)) && ThatAfterComma(phrases, next) < 0) return 0;
  SetText(opening, "it " + TurnedOutForm(opening, WithoutOpeningIt(TrimBoth(Text(opening)))));
  return 1;
}

namespace {

// The forms of "b\xFDt" of the third person plural, whose subject left
// unsaid is "they".
bool IsConjunctionPluralBe(const std::string& czech) {
  static constexpr std::array<std::string_view, 6> kForms = {"jsou",   "nejsou", "byly",
                                                             "nebyly", "budou",  "nebudou"};
  return IsOneOf(Lower(czech), kForms);
}

// Whether the phrase may say what the unsaid subject is: an adjective, a
// participle or a word left as written ("ZAPNUTO"); a noun or pronoun in the
// nominative would be the subject itself.
bool IsConjunctionPredicate(const CPhrase& phrase) {
  if (IsMark(phrase) || IsPreposition(phrase) || IsConjunction(phrase)) return false;
  if (AnyReading(phrase, [](uint32_t v) {
        return (v & (feature::kNoun | feature::kPronoun)) != 0 && !IsVerbReading(v) && HasCase(v, 1);
      }))
    return false;
  return phrase.untranslated != 0 || AnyReading(phrase, [](uint32_t v) {
           return (v & feature::kAdjective) != 0 || (IsVerbReading(v) && (v & kPastForm) != 0);
         });
}

bool IsConjunctionNominativeNoun(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) {
    return (v & feature::kNoun) != 0 && !IsVerbReading(v) && !(v & feature::kAdjective) && HasCase(v, 1);
  });
}

// Whether nothing but a mark or a conjunction follows the phrase at i.
bool ConjunctionClauseEndsAt(const CPhraseArray& phrases, int i) {
  const int after = NextWithText(phrases, i);
  return after < 0 || IsMark(phrases.GetAt(after)) || IsConjunction(phrases.GetAt(after));
}

// The noun of a nominative group from `from` on (words before the noun
// that agree with it, then the noun) of the verb's number; -1 when the
// words there are no such group.
int ConjunctionSubjectBeforePredicate(const CPhraseArray& phrases, int from, bool singular) {
  const uint32_t number = singular ? feature::kSingular : feature::kPlural;
  for (int k = from; k < phrases.GetSize() && k < from + 4; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!english::HasVariants(phrases, k) || IsMark(phrase) || IsPreposition(phrase) ||
        IsConjunction(phrase) || AnyReading(phrase, IsVerbReading))
      return -1;
    if (AnyReading(phrase, [number](uint32_t v) {
          return (v & feature::kNoun) != 0 && !(v & feature::kAdjective) && HasCase(v, 1) &&
                 (v & number) != 0;
        }))
      return k;
    if (!AnyReading(phrase, [number](uint32_t v) {
          return (v & (feature::kAdjective | feature::kPronoun | feature::kNumeral)) != 0 && HasCase(v, 1) &&
                 ((v & feature::kNumberMask) == 0 || (v & number) != 0);
        }))
      return -1;
  }
  return -1;
}

}  // namespace

int AddSubjectsAfterConjunctions(CPhraseArray& phrases) {
  int changed = 0;
  for (int c = 0; c < phrases.GetSize(); ++c) {
    if (!english::HasVariants(phrases, c) ||
        !(IsConjunction(phrases.GetAt(c)) || SenseClass(phrases.GetAt(c), 'J')))
      continue;
    // After "a" or "nebo" the verb shares the subject before it ("byl
    // zkr\xE1cen nebo nen\xED \xFApln\xFD": was cut or is not complete).
    static constexpr std::array<std::string_view, 7> kCoordinating = {"a",
                                                                      "i",
                                                                      "nebo",
                                                                      "\xE8i",
                                                                      "ani",
                                                                      "ale",
                                                                      "v\x9A"
                                                                      "ak"};
    if (IsOneOf(Word(phrases.GetAt(c)), kCoordinating)) continue;
    // "proto\x9Ee nen\xED m\xEDstn\xED": because it is not local. Only the
    // form of "b\xFDt" right after the conjunction and one word after it
    // that ends the clause.
    const int be = NextWithText(phrases, c);
    if (be < 0 || be != c + 1) continue;
    const std::string czech = Word(phrases.GetAt(be));
    const bool singular = IsSingularBe(czech);
    if (!singular && !IsConjunctionPluralBe(czech)) continue;
    const std::string verb = TrimBoth(Text(phrases.GetAt(be)));
    const std::string first = Lower(FirstWordOf(verb));
    static constexpr std::array<std::string_view, 5> kBe = {"is", "are", "was", "were", "will"};
    if (verb.empty() || !IsOneOf(first, kBe)) continue;
    const int predicate = NextWithText(phrases, be);
    if (predicate < 0 || predicate != be + 1) continue;
    // "zda je soubor pr\xE1zdn\xFD": the subject between "b\xFDt" and its
    // predicate goes first, whether the file is empty.
    const int head = ConjunctionSubjectBeforePredicate(phrases, predicate, singular);
    if (head >= 0) {
      const int closing = NextWithText(phrases, head);
      if (closing >= 0 && closing == head + 1 && ConjunctionClauseEndsAt(phrases, closing) &&
          IsConjunctionPredicate(phrases.GetAt(closing)) &&
          !IsConjunctionNominativeNoun(phrases.GetAt(closing))) {
        phrases.MovePhrase(be, head);
        changed = 1;
      }
      continue;
    }
    if (!IsConjunctionPredicate(phrases.GetAt(predicate)) || !ConjunctionClauseEndsAt(phrases, predicate))
      continue;
    SetText(phrases.GetAt(be), (singular ? "it " : "they ") + verb);
    changed = 1;
  }
  return changed;
}

int TranslateOccurrences(CPhraseArray& phrases) {
  if (IsQuestion(phrases)) return 0;
  for (int v = 0; v < phrases.GetSize(); ++v) {
    if (!english::HasVariants(phrases, v) || !IsOccurrenceVerb(phrases.GetAt(v))) continue;
    const int to = NextWithText(phrases, v);
    if (to < 0 || to != v + 1) continue;
    const std::string preposition = Lower(Word(phrases.GetAt(to)));
    if (preposition != "k" && preposition != "ke") continue;
    const int end = DativeGroupEnd(phrases, to);
    if (end <= to + 1) continue;
    const bool plural =
        AllReadings(phrases.GetAt(end - 1), [](uint32_t r) { return (r & feature::kPlural) != 0; });
    MakeGroupIndefinite(phrases, to + 1, end, plural, StartsWith(Lower(Word(phrases.GetAt(v))), "ne"));
    SetText(phrases.GetAt(v), OccurredForm(phrases, v, plural));
    SetText(phrases.GetAt(to), " ");
    const int first = NextWithText(phrases, -1);
    CPhrase& opening = phrases.GetAt(first);
    const std::string& openingWord = opening.codes[0];
    const bool capital =
        !openingWord.empty() && IsUpperLetter(static_cast<unsigned char>(openingWord[0]), 0) &&
        (openingWord.size() == 1 || !IsUpperLetter(static_cast<unsigned char>(openingWord[1]), 0));
    const bool front = first == v || OpensWithAdverbial(phrases, first, v);
    const std::string openingBlank = opening.spaceBefore;
    if (front && capital) SetInitialCapital(opening, false);
    // The verb after its subject, then both before the opening adverbial
    // ("P\xF8i \xE8ten\xED do\x9Alo k chyb\xEC": an error occurred while reading); "k"
    // stays behind as a blank.
    phrases.MovePhrase(v, end - 1);
    phrases.MovePhrase(v, end - 1);
    if (front && first != v)
      for (int m = 0; m < end - to; ++m) phrases.MovePhrase(v + m, first + m);
    if (front) {
      // The group's first word opens the sentence now; the old opening
      // follows the moved words.
      const int oldOpening = first == v ? end - 2 : first + (end - to);
      phrases.GetAt(oldOpening).spaceBefore = " ";
      phrases.GetAt(first).spaceBefore = openingBlank;
      if (capital) SetInitialCapital(phrases.GetAt(first), true);
    }
    return 1;
  }
  return 0;
}

}  // namespace reverse_clause
