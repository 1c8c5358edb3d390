// "There is a file in the folder": Czech names the place first and the
// thing last ("Ve složce je soubor"). The place phrase at the clause's end
// is moved before "there", whose translation is blank.
#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

bool IsListedWord(const std::string& word, const std::string_view* begin, const std::string_view* end) {
  for (const std::string_view* it = begin; it != end; ++it)
    if (word == *it) return true;
  return false;
}

// Words after which a clause with "there is" may begin.
bool OpensThereClause(const std::string& word) {
  static constexpr std::array<std::string_view, 12> kClauseOpeners = {
      "if",    "when",    "because", "although", "though", "since",
      "while", "whether", "unless",  "and",      "but",    ","};
  return IsListedWord(word, kClauseOpeners.begin(), kClauseOpeners.end());
}

bool IsPlacePreposition(const std::string& word) {
  static constexpr std::array<std::string_view, 7> kPlacePrepositions = {"in",    "on",     "at",   "inside",
                                                                         "under", "within", "among"};
  return IsListedWord(word, kPlacePrepositions.begin(), kPlacePrepositions.end());
}

// Words after a preposition that make a fixed phrase, not a place ("in
// fact", "at least", "in order to").
bool StartsFixedPhrase(const std::string& word) {
  static constexpr std::array<std::string_view, 13> kFixedPhraseWords = {
      "addition", "all",        "case",  "fact",  "general", "least", "most",
      "order",    "particular", "short", "total", "turn",    "use"};
  return IsListedWord(word, kFixedPhraseWords.begin(), kFixedPhraseWords.end());
}

// Words that start another clause or a relative one: a place with them in
// it is not one phrase.
bool StartsOtherClause(const std::string& word) {
  static constexpr std::array<std::string_view, 13> kClauseWords = {
      "that", "which", "who", "whose", "where", "when", "if", "because", "and", "or", "but", "to", "than"};
  return IsListedWord(word, kClauseWords.begin(), kClauseWords.end());
}

bool IsThereBeForm(const std::string& word) {
  return word == "is" || word == "are" || word == "was" || word == "were";
}

// A phrase whose first sense is only a verb ends a noun phrase.
bool IsVerbOnly(const CPhrase& phrase) {
  if (phrase.GetVariantCount() == 0) return false;
  const std::string& classes = phrase.items.GetAt(1).classes;
  return classes.find('C') != std::string::npos && classes.find_first_of("AB") == std::string::npos;
}

bool IsClauseMark(const CPhraseArray& phrases, int i) {
  return phrases.IsPunctuationAt(i) != 0 || StartsOtherClause(english::Word(phrases.GetAt(i)));
}

// The end (one past) of the place phrase that starts at the preposition p
// and runs to the clause's end; -1 when the rest is not such a phrase.
int PlacePhraseEnd(const CPhraseArray& phrases, int p) {
  const int count = phrases.GetSize();
  if (p + 1 >= count || phrases.IsPunctuationAt(p + 1) ||
      StartsFixedPhrase(english::Word(phrases.GetAt(p + 1))))
    return -1;
  int end = p + 1;
  for (; end < count && !phrases.IsPunctuationAt(end); ++end) {
    const CPhrase& phrase = phrases.GetAt(end);
    if (StartsOtherClause(english::Word(phrase)) || IsVerbOnly(phrase)) return -1;
  }
  return end;
}

// Moves the place of the "there" at i; true when it moved one.
bool MovePlaceOfThere(CPhraseArray& phrases, int i) {
  const int count = phrases.GetSize();
  int be = i + 1;
  // The future says where too ("There will be a file in the folder").
  if (be + 1 < count && english::Word(phrases.GetAt(be)) == "will" &&
      english::Word(phrases.GetAt(be + 1)) == "be")
    ++be;
  else if (be >= count || !IsThereBeForm(english::Word(phrases.GetAt(be))))
    return false;
  // The subject, then the place: "There are [two files] [in the folder]".
  int place = -1;
  for (int k = be + 1; k < count && place < 0; ++k) {
    if (IsClauseMark(phrases, k) || IsVerbOnly(phrases.GetAt(k))) return false;
    if (k > be + 1 && IsPlacePreposition(english::Word(phrases.GetAt(k)))) place = k;
  }
  if (place < 0) return false;
  const int end = PlacePhraseEnd(phrases, place);
  if (end < 0) return false;
  // The first place keeps the blank (or none) and the capital "there" had.
  CPhrase& there = phrases.GetAt(i);
  const std::string thereBlank = there.spaceBefore;
  const std::string& thereText = there.codes[0];
  const bool capital = !thereText.empty() && IsUpperLetter(static_cast<unsigned char>(thereText[0]), 0);
  for (int m = place; m < end; ++m) phrases.MovePhrase(m, i + (m - place));
  phrases.GetAt(i).spaceBefore = thereBlank;
  phrases.GetAt(i + (end - place)).spaceBefore = " ";
  if (capital && phrases.GetAt(i).GetVariantCount() > 0) {
    std::string& source = phrases.GetAt(i).items.GetAt(0).text;
    if (!source.empty())
      source[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(source[0]), 0));
  }
  return true;
}

}  // namespace

int MovePlaceBeforeThereIs(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (english::Word(phrases.GetAt(i)) != "there") continue;
    const bool opensClause = i == 0 || OpensThereClause(english::Word(phrases.GetAt(i - 1)));
    if (opensClause && MovePlaceOfThere(phrases, i)) changed = 1;
  }
  return changed;
}
