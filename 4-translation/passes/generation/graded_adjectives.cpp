#include "4-translation/passes/generation/graded_adjectives.h"

#include <string>
#include <string_view>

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

bool IsGradedRomanceSource() {
  return IsSourceLanguage("FR") || IsSourceLanguage("SP") || IsSourceLanguage("IT");
}

// French "plus", Spanish "más", Italian "più" said "více": 1; after a
// definite article the superlative ("le plus grand": největší), 2.
int GradeOfRomanceQuantityWord(CPhraseArray& phrases, int i) {
  const CPhrase& phrase = phrases.GetAt(i);
  // The three words have three or four letters: others are not copied.
  const size_t length = phrase.codes[0].size();
  if (phrase.GetVariantCount() == 0 || length < 3 || length > 4) return 0;
  const std::string word = english::Word(phrase);
  if (word != "plus" && word != "m\xE1s" && word != "pi\xF9") return 0;
  if (TrimmedVariantText(phrase, 1) !=
      "v\xED"
      "ce")
    return 0;
  if (i == 0) return 1;
  const std::string before = english::Word(phrases.GetAt(i - 1));
  // "non pi\xF9", "no m\xE1s": no longer; Italian "non \xE8 pi\xF9" too.
  if (before == "non" || before == "no") return 0;
  if (i >= 2 && IsSourceLanguage("IT") && english::Word(phrases.GetAt(i - 2)) == "non") return 0;
  static constexpr std::string_view kGradedArticles[] = {"le",  "la", "les", "l'", "el", "los",
                                                         "las", "il", "lo",  "i",  "gli"};
  auto isArticle = [&](int k) {
    const std::string word = english::Word(phrases.GetAt(k));
    for (std::string_view article : kGradedArticles)
      if (word == article) return true;
    return false;
  };
  if (!isArticle(i - 1)) return 1;
  // French grades a noun's adjective with an article of its own ("les
  // objets les plus vieux"); one placed before its noun already ("les
  // objets plus vieux" -> "les plus vieux objets") is a comparative.
  if (IsSourceLanguage("FR") && i + 2 < phrases.GetSize() && phrases.GetAt(i + 2).GetVariantCount() > 0 &&
      phrases.GetAt(i + 2).items.GetAt(1).classes.find('A') != std::string::npos)
    return i >= 2 && isArticle(i - 2) ? 2 : 1;
  return 2;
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

// "que" ("che", "di") right after a graded adjective, or after the noun it was
// placed before, brings what it is compared with: Czech "než" ("plus grand
// que": větší než).
void SayThanAfterGrading(CPhraseArray& phrases, int at) {
  if (at >= phrases.GetSize()) return;
  if (at + 1 < phrases.GetSize() && phrases.GetAt(at).GetVariantCount() > 0 &&
      phrases.GetAt(at).items.GetAt(1).classes.find('A') != std::string::npos)
    ++at;
  CPhrase& than = phrases.GetAt(at);
  const std::string word = english::Word(than);
  // Italian also compares with "di" and its forms joined to the article
  // ("pi\xF9 piccolo del valore": menší než hodnota).
  const bool italian = IsSourceLanguage("IT");
  const bool italianThan = word == "che" || word == "di" || word == "del" || word == "dello" ||
                           word == "della" || word == "dell'" || word == "dei" || word == "degli" ||
                           word == "delle";
  if (than.GetVariantCount() == 0 || than.fixed != 0 ||
      (italian ? !italianThan : word != "que" && word != "qu'"))
    return;
  const CTextItem old = than.items.GetAt(1);
  than.SetItem(1, "ne\x9E", old.score, old.record, old.sourceText, "J");
  // A singular noun "del", "della" put in the genitive is compared in the
  // nominative ("del valore": než hodnota). A genitive in "-u" ("prostoru")
  // reads as a feminine accusative first, whose base is another word.
  const bool singularOf = word == "del" || word == "dello" || word == "della" || word == "dell'";
  if (!italian || !singularOf || at + 1 >= phrases.GetSize()) return;
  CPhrase& noun = phrases.GetAt(at + 1);
  if (noun.GetVariantCount() == 0 || noun.items.GetAt(1).classes.find('A') == std::string::npos) return;
  const std::string genitive = TrimmedVariantText(noun, 1);
  if (genitive.empty() || genitive.back() == 'u') return;
  const std::string nominative = NounOutOfQuantityGenitive(genitive, 1);
  if (nominative.empty()) return;
  const CTextItem item = noun.items.GetAt(1);
  noun.SetItem(1, nominative, item.score, item.record, item.sourceText, item.classes);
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
  const bool romance = IsGradedRomanceSource();
  if (IsReverseDirection() || (!IsSourceLanguage("EN") && !romance)) return 0;
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& grading = phrases.GetAt(i);
    CPhrase& next = phrases.GetAt(i + 1);
    const int grade = romance ? GradeOfRomanceQuantityWord(phrases, i) : GradeOfQuantityWord(grading);
    if (grade == 0 || next.GetVariantCount() == 0) continue;
    const std::string prefix = grade == 2 ? "nej" : "";
    const std::string adjectiveText = TrimmedVariantText(next, 1);
    const std::string comparative = KnownComparative(adjectiveText);
    if (comparative.empty()) continue;
    // An adjective "více" put in the genitive with its noun may be a quantity
    // of the noun ("more general information"); only an article before
    // "more" makes it a graded adjective ("a more useful tool").
    const bool quantityGenitive =
        !romance && grade == 1 && CzechAdjectiveLemma(adjectiveText) != adjectiveText;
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
    if (romance) SayThanAfterGrading(phrases, i + 2);
    changed = 1;
  }
  return changed;
}
