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

namespace reverse_clause {

using english::EndsWith;
using english::HasVariants;
using english::StartsWith;
using english::TrimBoth;
using english::Word;

namespace {

// Whether every noun reading of the phrase is plural, and it has one and no
// verb reading ("modulÅ¯", "balÃ­ky"; not "informace", singular or plural).
bool OnlyPluralNoun(const CPhrase& phrase) {
  bool noun = false;
  for (int k = 0; k < phrase.features.GetCount(); ++k) {
    const uint32_t v = phrase.features.GetAt(k);
    if (IsVerbReading(v)) return false;
    if ((v & feature::kNoun) == 0) continue;
    if ((v & feature::kNumberMask) != feature::kPlural) return false;
    noun = true;
  }
  if (!noun) return false;
  // The analysis may pass over a singular of the same spelling ("dveÅ™e",
  // "moÅ™e", "klÃ¡vesnice"): only an ending no singular has tells the plural,
  // or a masculine's -y, -i or -Ã© ("soubory", "studenti", "uÅ¾ivatelÃ©").
  const std::string word = Word(phrase);
  for (std::string_view ending : {"\xF9", "\xF9m", "ech", "\xED" "ch", "\xE1" "ch", "ami", "emi", "mi"})
    if (EndsWith(word, ending)) return true;
  const bool masculine = AllReadings(phrase, [](uint32_t v) {
    return (v & feature::kNoun) == 0 || (v & (feature::kMasculineAnimate | feature::kMasculineInanimate)) != 0;
  });
  if (masculine && (EndsWith(word, "y") || EndsWith(word, "i") || EndsWith(word, "\xE9"))) return true;
  // A feminine's or neuter's genitive plural has no ending ("hodnot",
  // "knihoven", "slov"); its paradigm spells no singular so.
  const bool genitive = AllReadings(phrase, [](uint32_t v) {
    return (v & feature::kNoun) == 0 || (HasCase(v, 2) && (v & (feature::kFeminine | feature::kNeuter)) != 0);
  });
  return genitive && NounFormHasPluralCase(word, '2') && !NounFormHasSingular(word);
}

// Whether the English word is a form of another one already ("people",
// "men", "data").
bool IsInflectedEnglish(const std::string& word) {
  for (const EnglishReading& r : AnalyseEnglish(word))
    if (!r.lemma.empty() && r.lemma != word) return true;
  return false;
}

bool AllSmallLetters(const std::string& word) {
  if (word.empty()) return false;
  for (char ch : word)
    if (!IsLowerLetter(static_cast<unsigned char>(ch), 0)) return false;
  return true;
}

// A soft masculine spells its dative and locative singular as its
// instrumental plural ("rodièi", "klíèi"); the analysis gives the first.
// After a preposition that takes the instrumental and neither of those
// cases ("mezi rodièi", "s klíèi") only the plural is left.
bool InstrumentalPluralAfterPreposition(const CPhraseArray& phrases, int i) {
  static constexpr std::array<std::string_view, 10> kInstrumentalPrepositions = {
      "s", "se", "mezi", "nad", "nade", "pod", "pode", "p\xF8" "ed", "p\xF8" "ede", "za"};
  const CPhrase& phrase = phrases.GetAt(i);
  const bool masculine = AllReadings(phrase, [](uint32_t v) {
    return (v & feature::kNoun) != 0 && (v & feature::kSingular) != 0 &&
           (v & (feature::kMasculineAnimate | feature::kMasculineInanimate)) != 0 &&
           (HasCase(v, 3) || HasCase(v, 6)) && !HasCase(v, 2) && !HasCase(v, 4) && !HasCase(v, 7);
  });
  const std::string word = Lower(Word(phrase));
  if (!masculine || !EndsWith(word, "i") || EndsWith(word, "ovi") || !NounFormHasPluralCase(word, '7'))
    return false;
  // Adjectives and possessives between agree with it ("mezi svými rodièi").
  int k = PreviousWithText(phrases, i);
  while (k >= 0 && !IsPreposition(phrases.GetAt(k)) && AllReadings(phrases.GetAt(k), [](uint32_t v) {
           return (v & (feature::kAdjective | feature::kPronoun | feature::kNumeral)) != 0 && HasCase(v, 7) &&
                  (v & feature::kPlural) != 0;
         }))
    k = PreviousWithText(phrases, k);
  return k >= 0 && IsOneOf(Lower(Word(phrases.GetAt(k))), kInstrumentalPrepositions);
}

}  // namespace

int TranslatePluralNouns(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(phrase) || phrase.untranslated != 0 || !SenseClass(phrase, 'A') ||
        !(OnlyPluralNoun(phrase) || InstrumentalPluralAfterPreposition(phrases, i)))
      continue;
    // A noun or a noun before a noun ("file system"); a longer translation
    // says more than a word's number.
    std::string text = TrimBoth(Text(phrase));
    // A genitive's sense may bring "of the" ("adres": of the address); a
    // plural after "of" goes without the article. Where the analysis has
    // no genitive plural, "of" tells the singular it passed over
    // ("tabulky").
    std::string lead;
    for (std::string_view of : {"of the ", "of "}) {
      if (!StartsWith(text, of)) continue;
      if (!AllReadings(phrase, [](uint32_t v) { return (v & feature::kNoun) == 0 || HasCase(v, 2); })) break;
      lead = "of ";
      text.erase(0, of.size());
      break;
    }
    const std::string last = LastWordOf(text);
    if (text.size() > last.size() && text.find(' ') != text.size() - last.size() - 1) continue;
    if (text.size() > last.size() && !AllSmallLetters(FirstWordOf(text))) continue;
    // A final "s" is a plural already, but for "ss" ("address").
    if (!AllSmallLetters(last) || (EndsWith(last, "s") && !EndsWith(last, "ss")) || IsInflectedEnglish(last))
      continue;
    const std::string plural = EnglishPlural(last);
    // The lexicon must know the plural: a mass noun ("software") has none.
    if (plural.empty() || plural == last || AnalyseEnglish(plural).empty()) continue;
    const PhraseVariant v = phrase.ReadVariant(0);
    phrase.SetItem(1, lead + text.substr(0, text.size() - last.size()) + plural, v.score, v.record,
                   v.marks + kConvertedMark, v.classes);
    changed = 1;
  }
  return changed;
}

namespace {

// Whether the English noun is a plural ("files", "women") and no base form.
bool IsEnglishPluralNoun(const std::string& text) {
  const std::string word = Lower(text);
  if (!AllSmallLetters(word)) return false;
  return (HasEnglishTag(word, "S") && !HasEnglishTag(word, "0")) ||
         (IsInflectedEnglish(word) && !HasEnglishTag(word, "D") && !HasEnglishTag(word, "Dp"));
}

}  // namespace

int AgreeVerbsWithPluralSubjects(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    // A present that Czech spells alike in both numbers ("mluví", "chodí"):
    // the subject before it tells the English form.
    if (!HasVariants(phrases, i) || !EndsWith(Word(verb), "\xED") || !AnyReading(verb, [](uint32_t v) {
          return IsVerbReading(v) && (v & feature::kFinite) && !(v & kPastForm) &&
                 (v & feature::kPersonMask) == kThirdPerson;
        }))
      continue;
    const std::string text = TrimBoth(Text(verb));
    if (text.find(' ') != std::string::npos || !AllSmallLetters(text)) continue;
    const std::string base = EnglishBase(text);
    if (base == text || EnglishThirdPerson(base) != text) continue;
    const int subject = PreviousWithText(phrases, i);
    if (subject < 0 || !HasVariants(phrases, subject)) continue;
    const CPhrase& named = phrases.GetAt(subject);
    if (!AnyReading(named, [](uint32_t v) {
          return (v & feature::kNoun) && !IsVerbReading(v) && HasCase(v, 1) && (v & feature::kPlural);
        }))
      continue;
    // Past its adjectives, no preposition governs it and no noun owns it
    // as its genitive ("pro zdrojové balíky", "platnost pøedchozích vìt").
    int before = PreviousWithText(phrases, subject);
    while (before >= 0 && HasVariants(phrases, before) && !IsPreposition(phrases.GetAt(before)) &&
           AllReadings(phrases.GetAt(before), [](uint32_t v) {
             return (v & (feature::kAdjective | feature::kPronoun | feature::kNumeral)) != 0 &&
                    !IsVerbReading(v);
           }))
      before = PreviousWithText(phrases, before);
    if (before >= 0 &&
        (IsPreposition(phrases.GetAt(before)) ||
         AnyReading(phrases.GetAt(before), [](uint32_t v) { return (v & feature::kNoun) != 0; })))
      continue;
    if (!IsEnglishPluralNoun(LastWordOf(TrimBoth(Text(named))))) continue;
    SetText(verb, base);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
