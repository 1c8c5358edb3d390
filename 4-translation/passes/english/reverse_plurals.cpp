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
using english::TrimBoth;
using english::Word;

namespace {

// Whether every noun reading of the phrase is plural, and it has one and no
// verb reading ("modulů", "balíky"; not "informace", singular or plural).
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
  // The analysis may pass over a singular of the same spelling ("dveře",
  // "moře", "klávesnice"): only an ending no singular has tells the plural,
  // or a masculine's -y, -i or -é ("soubory", "studenti", "uživatelé").
  const std::string word = Word(phrase);
  for (std::string_view ending : {"\xF9", "\xF9m", "ech", "\xED" "ch", "\xE1" "ch", "ami", "emi", "mi"})
    if (EndsWith(word, ending)) return true;
  const bool masculine = AllReadings(phrase, [](uint32_t v) {
    return (v & feature::kNoun) == 0 || (v & (feature::kMasculineAnimate | feature::kMasculineInanimate)) != 0;
  });
  return masculine && (EndsWith(word, "y") || EndsWith(word, "i") || EndsWith(word, "\xE9"));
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

}  // namespace

int TranslatePluralNouns(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(phrase) || phrase.untranslated != 0 || !SenseClass(phrase, 'A') ||
        !OnlyPluralNoun(phrase))
      continue;
    // A noun or a noun before a noun ("file system"); a longer translation
    // says more than a word's number.
    const std::string text = TrimBoth(Text(phrase));
    const std::string last = LastWordOf(text);
    if (text.size() > last.size() && text.find(' ') != text.size() - last.size() - 1) continue;
    if (text.size() > last.size() && !AllSmallLetters(FirstWordOf(text))) continue;
    if (!AllSmallLetters(last) || EndsWith(last, "s") || IsInflectedEnglish(last)) continue;
    const std::string plural = EnglishPlural(last);
    // The lexicon must know the plural: a mass noun ("software") has none.
    if (plural.empty() || plural == last || AnalyseEnglish(plural).empty()) continue;
    const PhraseVariant v = phrase.ReadVariant(0);
    phrase.SetItem(1, text.substr(0, text.size() - last.size()) + plural, v.score, v.record,
                   v.marks + kConvertedMark, v.classes);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
