#include "4-translation/passes/english/be_subject_number.h"

#include <array>
#include <string>
#include <string_view>

#include "4-translation/passes/english/czech_plural_nouns.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

template <size_t N>
bool IsInBeSubjectList(const std::string& word, const std::array<std::string_view, N>& list) {
  for (std::string_view entry : list)
    if (word == entry) return true;
  return false;
}

// Numerals from five, which Czech counts with the genitive plural and a
// verb in the neuter singular.
bool IsNumeralFromFive(const std::string& word) {
  static constexpr std::array<std::string_view, 26> kNumeralsFromFive = {
      "five",     "six",     "seven",   "eight",     "nine",     "ten",      "eleven",   "twelve", "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",   "thirty", "forty",
      "fifty",    "sixty",   "seventy", "eighty",    "ninety",   "hundred",  "thousand", "million"};
  if (IsInBeSubjectList(word, kNumeralsFromFive)) return true;
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
  const size_t first = word.find_first_not_of('0');
  // "0 files" counts as "five" does; 1 to 4 agree in the plural.
  return first == std::string::npos || word.size() - first > 1 || word[first] >= '5';
}

// Quantity words Czech says with the genitive ("mnoho", "n\xECkolik",
// "v\xEDce", "m\xE9n\xEC").
bool IsQuantityWord(const std::string& word) {
  static constexpr std::array<std::string_view, 8> kQuantityWords = {"many",  "several", "more", "less",
                                                                     "fewer", "much",    "few",  "little"};
  return IsInBeSubjectList(word, kQuantityWords);
}

bool CountsSubjectFromFive(const std::string& word) {
  return IsNumeralFromFive(word) || IsQuantityWord(word);
}

// Words before a noun that leave it the head of its noun phrase.
bool IsSubjectDeterminer(const std::string& word) {
  static constexpr std::array<std::string_view, 16> kSubjectDeterminers = {
      "the", "a",   "an",    "this", "that", "these", "those", "your",
      "my",  "our", "their", "his",  "her",  "its",   "any",   "no"};
  return IsInBeSubjectList(word, kSubjectDeterminers);
}

bool ChosenSenseHasClass(const CPhrase& phrase, char wordClass) {
  return phrase.GetVariantCount() > 0 && phrase.items.GetAt(1).classes.find(wordClass) != std::string::npos;
}

bool IsAdjectiveOnlySense(const CPhrase& phrase) {
  return ChosenSenseHasClass(phrase, 'B') && !ChosenSenseHasClass(phrase, 'A');
}

// Words that may stand before a subject: its clause begins there.
bool OpensSubjectClause(const CPhraseArray& phrases, int i) {
  if (i < 0 || phrases.IsPunctuationAt(i) != 0) return true;
  return english::OpensClauseWithItsOwnSubject(english::Word(phrases.GetAt(i)));
}

// The noun phrase that ends at phrase last: where its words before the
// noun begin (determiners, adjectives, a numeral), and whether one of them
// counts.
struct NounPhraseStart {
  int first = 0;
  bool counted = false;
};

NounPhraseStart StartOfNounPhrase(const CPhraseArray& phrases, int last) {
  NounPhraseStart start{last, false};
  for (int k = last - 1; k >= 0 && k >= last - 4; --k) {
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string word = english::Word(phrase);
    if (phrases.IsPunctuationAt(k) != 0) break;
    // "more" before an adjective grades it ("more useful"): only before the
    // noun itself does it count.
    if (IsQuantityWord(word) && k != last - 1) break;
    if (!CountsSubjectFromFive(word) && !IsSubjectDeterminer(word) && !IsAdjectiveOnlySense(phrase)) break;
    start.counted = start.counted || CountsSubjectFromFive(word);
    start.first = k;
  }
  return start;
}

// A noun by its chosen sense's class, or one of the nouns Czech says in the
// plural (their senses may carry no class).
bool IsSubjectNounAt(const CPhraseArray& phrases, int i) {
  if (i < 0 || i >= phrases.GetSize() || phrases.IsPunctuationAt(i) != 0) return false;
  const CPhrase& phrase = phrases.GetAt(i);
  return ChosenSenseHasClass(phrase, 'A') || IsPluralInCzech(english::Word(phrase));
}

// The noun that ends the noun phrase starting at phrase first, or -1.
int SubjectNounAfterBe(const CPhraseArray& phrases, int first) {
  for (int k = first; k < phrases.GetSize() && k < first + 5; ++k) {
    if (phrases.IsPunctuationAt(k) != 0) return -1;
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string word = english::Word(phrase);
    if (IsSubjectNounAt(phrases, k) && !CountsSubjectFromFive(word)) return k;
    if (!CountsSubjectFromFive(word) && !IsSubjectDeterminer(word) && !IsAdjectiveOnlySense(phrase) &&
        word != "not")
      return -1;
  }
  return -1;
}

// A plural by its English spelling ("errors"; not "class", "status").
bool IsWrittenAsEnglishPlural(const std::string& word) {
  return word.size() > 3 && word.back() == 's' && !english::EndsWith(word, "ss") &&
         !english::EndsWith(word, "us") && !english::EndsWith(word, "is");
}

BeNumber NumberOfSubject(const CPhraseArray& phrases, int noun, const NounPhraseStart& start, bool plural) {
  if (start.counted) return plural ? BeNumber::kCountedSingular : BeNumber::kAsWritten;
  if (!plural && IsPluralInCzech(english::Word(phrases.GetAt(noun)))) return BeNumber::kPlural;
  return BeNumber::kAsWritten;
}

}  // namespace

BeNumber CzechBeNumber(const CPhraseArray& phrases, int be) {
  if (be < 0 || be >= phrases.GetSize()) return BeNumber::kAsWritten;
  std::string form = english::Word(phrases.GetAt(be));
  // A unit with the negation ("is not") by its form of "be".
  form = form.substr(0, form.find(' '));
  // "There will be errors": the future takes the number of the subject
  // after it ("Budou chyby", "Bude dvacet chyb").
  // "There will not be errors": the same, past the negation.
  const int will = be >= 3 && english::Word(phrases.GetAt(be - 1)) == "not" ? be - 2 : be - 1;
  if (form == "be" && will >= 1 && english::Word(phrases.GetAt(will)) == "will" &&
      english::Word(phrases.GetAt(will - 1)) == "there") {
    const int noun = SubjectNounAfterBe(phrases, be + 1);
    if (noun < 0) return BeNumber::kAsWritten;
    if (StartOfNounPhrase(phrases, noun).counted) return BeNumber::kCountedSingular;
    const std::string subject = english::Word(phrases.GetAt(noun));
    return IsWrittenAsEnglishPlural(subject) || IsPluralInCzech(subject) ? BeNumber::kPlural
                                                                         : BeNumber::kAsWritten;
  }
  const bool plural = form == "are" || form == "were";
  if (!plural && form != "is" && form != "was") return BeNumber::kAsWritten;
  // "There are twenty students": the subject follows.
  if (be > 0 && english::Word(phrases.GetAt(be - 1)) == "there") {
    const int noun = SubjectNounAfterBe(phrases, be + 1);
    if (noun < 0) return BeNumber::kAsWritten;
    return NumberOfSubject(phrases, noun, StartOfNounPhrase(phrases, noun), plural);
  }
  // "The information is", "Twenty students are": the subject stands before.
  if (!IsSubjectNounAt(phrases, be - 1)) return BeNumber::kAsWritten;
  const NounPhraseStart start = StartOfNounPhrase(phrases, be - 1);
  if (!OpensSubjectClause(phrases, start.first - 1)) return BeNumber::kAsWritten;
  return NumberOfSubject(phrases, be - 1, start, plural);
}
