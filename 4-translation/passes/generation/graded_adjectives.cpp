#include "4-translation/passes/generation/graded_adjectives.h"

#include <string>

#include "2-foundation/czech_comparatives.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/generation/slovak_comparative_adverbs.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// A variant's text trimmed.
std::string TrimmedVariantText(const CPhrase& phrase, int item) {
  std::string text = phrase.items.GetAt(item).text;
  TrimLeft(text);
  TrimRight(text);
  return text;
}

// The comparative the lexicon knows for an adjective in small letters, in
// any of its forms; ""
// when it knows none or the text is no single adjective.
std::string KnownComparative(const std::string& adjective) {
  if (adjective.size() < 3 || adjective.find(' ') != std::string::npos) return {};
  for (char ch : adjective)
    if (!IsLowerLetter(static_cast<unsigned char>(ch), 0)) return {};
  // The text may already stand in the case "více" asked for.
  const std::string lemma = CzechAdjectiveLemma(adjective);
  for (const std::string& candidate : ComparativeCandidates(lemma))
    if (ReadsAsCzechAdjective(candidate)) return candidate;
  return {};
}

// 1 for "more" as "více", 2 for "(the) most" as "nejvíce", 0 otherwise.
int GradeOfQuantityWord(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return 0;
  const std::string word = english::Word(phrase);
  const std::string text = TrimmedVariantText(phrase, 1);
  // "v\xED" is "ví"; the strings are split where a hex escape would run on.
  const bool more = text ==
                        "v\xED"
                        "ce" ||
                    text ==
                        "v\xED"
                        "c" ||
                    text ==
                        "V\xED"
                        "ce" ||
                    text ==
                        "V\xED"
                        "c";
  const bool most = text ==
                        "nejv\xED"
                        "ce" ||
                    text ==
                        "nejv\xED"
                        "c" ||
                    text ==
                        "Nejv\xED"
                        "ce" ||
                    text ==
                        "Nejv\xED"
                        "c";
  if (word == "more" && more) return 1;
  // "the most" may come as one phrase.
  if ((word == "most" || word == "the most") && most) return 2;
  return 0;
}

// Whether "a", "an" or "the" stands before phrase i.
bool FollowsArticle(CPhraseArray& phrases, int i) {
  if (i == 0) return false;
  const std::string word = english::Word(phrases.GetAt(i - 1));
  return word == "a" || word == "an" || word == "the";
}

// The case "a more X noun" stands in, read from the English word before the
// article at i: 1 at the clause's start or after "be", 4 after another
// verb; 0 after a preposition or where unsure.
int CaseBeforeGradedPhrase(CPhraseArray& phrases, int article) {
  if (article == 0 || phrases.IsPunctuationAt(article - 1) != 0) return 1;
  const CPhrase& before = phrases.GetAt(article - 1);
  const std::string word = english::Word(before);
  if (word == "is" || word == "are" || word == "was" || word == "were" || word == "be" || word == "been" ||
      english::EndsWith(word, " is"))
    return 1;
  if (before.GetVariantCount() == 0) return 0;
  // The verb's sense may come without a class ("má").
  CzechVerbReading reading;
  const bool verb = before.items.GetAt(1).classes.find('C') != std::string::npos ||
                    ReadCzechVerbForm(TrimmedVariantText(before, 1), reading);
  return verb ? 4 : 0;
}

// The singular noun "více" put in the genitive ("nástroje") back in the
// case the phrase stands in: the nominative is its base; the accusative
// of a feminine in -a/-e turns it to -u/-i, an animate masculine keeps the
// genitive's form; "" when it stays as it is.
std::string NounOutOfQuantityGenitive(const std::string& noun, int wantedCase) {
  if (noun.empty() || noun.find(' ') != std::string::npos) return {};
  const std::string lemma = CzechNounLemma(noun);
  if (lemma.empty()) return {};
  std::string restored = lemma;
  if (wantedCase == 4) {
    const char gender = CzechNominativeSingularGender(lemma);
    if (gender == 'm' || gender == 0) return {};
    const std::string stem = lemma.substr(0, lemma.size() - 1);
    if (gender == 'f' && lemma.back() == 'a') restored = stem + "u";
    if (gender == 'f' && (lemma.back() == 'e' || static_cast<unsigned char>(lemma.back()) == 0xEC))
      restored = stem + "i";
  }
  return restored == noun ? std::string() : restored;
}

// After "a more useful" the noun the article's phrase ends in leaves the
// genitive "více" asked for ("Má užitečnější nástroj").
void RestoreGradedNounCase(CPhraseArray& phrases, int grading) {
  const int nounAt = grading + 2;
  if (nounAt >= phrases.GetSize()) return;
  CPhrase& noun = phrases.GetAt(nounAt);
  const std::string code = english::Word(noun);
  if (noun.GetVariantCount() == 0 || noun.items.GetAt(1).classes.find('A') == std::string::npos ||
      code.empty() || code.back() == 's')
    return;
  const int wantedCase = CaseBeforeGradedPhrase(phrases, grading - 1);
  if (wantedCase == 0) return;
  const std::string restored = NounOutOfQuantityGenitive(TrimmedVariantText(noun, 1), wantedCase);
  if (restored.empty()) return;
  const CTextItem old = noun.items.GetAt(1);
  noun.SetItem(1, restored, old.score, old.record, old.sourceText, old.classes);
}

}  // namespace

int JoinGradingToAdjectives(CPhraseArray& phrases) {
  if (g_bSlovakTarget) return UseSlovakComparativeAdverbs(phrases);
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& grading = phrases.GetAt(i);
    CPhrase& next = phrases.GetAt(i + 1);
    const int grade = GradeOfQuantityWord(grading);
    if (grade == 0 || next.GetVariantCount() == 0) continue;
    const std::string prefix = grade == 2 ? "nej" : "";
    const std::string adjectiveText = TrimmedVariantText(next, 1);
    const std::string comparative = KnownComparative(adjectiveText);
    if (comparative.empty()) continue;
    // An adjective "více" put in the genitive with its noun may be a quantity
    // of the noun ("more general information"); only an article before
    // "more" makes it a graded adjective ("a more useful tool").
    const bool quantityGenitive = grade == 1 && CzechAdjectiveLemma(adjectiveText) != adjectiveText;
    if (quantityGenitive && !FollowsArticle(phrases, i)) continue;
    if (quantityGenitive) RestoreGradedNounCase(phrases, i);
    const CTextItem adjective = next.items.GetAt(1);
    next.SetItem(1, prefix + comparative, adjective.score, adjective.record, adjective.sourceText,
                 adjective.classes);
    // The other senses that have a comparative take it too, so that a later
    // choice among them keeps the grading.
    for (int item = 2; item < next.GetItemCount(); ++item) {
      const CTextItem other = next.items.GetAt(item);
      const std::string graded = KnownComparative(TrimmedVariantText(next, item));
      if (!graded.empty())
        next.SetItem(item, prefix + graded, other.score, other.record, other.sourceText, other.classes);
    }
    // The blank goes first, "více" stays behind it.
    const CTextItem old = grading.items.GetAt(1);
    grading.AddVariant("", old.score, old.record, old.sourceText, old.classes);
    for (int item = 2; item < grading.GetItemCount(); ++item) {
      if (TrimmedVariantText(grading, item).empty()) {
        grading.MakeVariantFirst(item);
        break;
      }
    }
    changed = 1;
  }
  return changed;
}
