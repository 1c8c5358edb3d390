// French and Italian glue an article, a preposition, a pronoun or "ne" to
// the next word with an apostrophe ("l'état", "d'un", "n'a", "dell'archivio").
// Cut into two words right after the tokenizer, each finds its own entry and
// the verb pass sees the negation and the pronoun as words of their own.
#include <span>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/engine/dictionary/entry_lookup.h"
#include "4-translation/passes/driver/pass_table.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Longest first, so that "jusqu'" is not read as "qu'". Every one has an
// entry in the pair's function words.
constexpr std::string_view kFrench[] = {"jusqu", "lorsqu", "puisqu", "qu", "l", "d", "j", "m", "t", "s", "n", "c"};
constexpr std::string_view kItalian[] = {"quell", "quest", "dell", "dall", "nell", "sull", "all", "un", "l", "d"};

bool IsApostrophe(char c) { return c == '\'' || c == '\x92'; }

bool StartsWord(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0;
}

}  // namespace

namespace romance {

size_t ElisionLength(Language language, const std::string& word) {
  if (language == Language::kSpanish) return 0;
  const std::span<const std::string_view> prefixes =
      language == Language::kFrench ? std::span<const std::string_view>(kFrench) : std::span<const std::string_view>(kItalian);
  for (std::string_view prefix : prefixes) {
    const size_t n = prefix.size();
    if (word.size() < n + 2 || !IsApostrophe(word[n]) || !StartsWord(word[n + 1])) continue;
    bool same = true;
    for (size_t k = 0; k < n && same; ++k)
      same = ToLowerLetter(static_cast<unsigned char>(word[k]), 0) == static_cast<unsigned char>(prefix[k]);
    if (same) return n + 1;
  }
  return 0;
}

}  // namespace romance

namespace {

// The length of the word before the number a word of letters ends in
// ("FICHERO1", "file2"), or 0: at least three letters (shorter ones are
// names such as "F1" or "md5") and then digits only.
size_t LettersBeforeNumber(const std::string& word) {
  constexpr size_t kShortestWord = 3;
  size_t letters = 0;
  while (letters < word.size() && StartsWord(word[letters])) ++letters;
  if (letters < kShortestWord || letters == word.size()) return 0;
  for (size_t k = letters; k < word.size(); ++k)
    if (word[k] < '0' || word[k] > '9') return 0;
  return letters;
}

// Makes phrase i two pieces of one source word: `left` stays in phrase i,
// `right` goes into a new phrase after it, with `spaceBefore` between them
// and the word's own space after the pair.
void SplitPhrase(CPhraseArray& phrases, int i, std::string left, std::string right, const char* spaceBefore) {
  phrases.InsertPhrase(i + 1);
  CPhrase& first = phrases.GetAt(i);
  CPhrase& second = phrases.GetAt(i + 1);
  second.codes[0] = std::move(right);
  second.run = first.run;
  second.piece = 1;
  if (*spaceBefore != '\0') second.spaceBefore = spaceBefore;
  second.spaceAfter = std::move(first.spaceAfter);
  first.spaceAfter.clear();
  first.codes[0] = std::move(left);
  first.piece = 1;
}

// A word joined to its number ("FICHERO1": the first of two files) is the
// word and the number, written together again in Czech ("SOUBOR1"),
// unless the lexicon has the whole word.
void SplitNumberedWords(CPhraseArray& phrases) {
  const auto& find = ActivePassTable().FindEntryOfInflectedForm;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const std::string word = phrases.GetAt(i).codes[0];
    const size_t letters = LettersBeforeNumber(word);
    if (letters == 0 || (find && find(phrases, word))) continue;
    SplitPhrase(phrases, i, word.substr(0, letters), word.substr(letters), "");
    ++i;
  }
}

// Spanish opens a question and an exclamation with an inverted mark glued
// to the first word ("\xBFDesea", "\xA1Hecho"); Czech has none, and the word
// finds its entry without it.
void DropOpeningMarks(CPhraseArray& phrases) {
  for (int i = 0; i < phrases.GetSize(); ++i) {
    std::string& word = phrases.GetAt(i).codes[0];
    if (word.size() > 1 && (word[0] == '\xBF' || word[0] == '\xA1') && StartsWord(word[1])) word.erase(0, 1);
  }
}

// French asks by putting the subject pronoun after its verb with a hyphen
// ("voulez-vous", "peut-il", "a-t-il"); Czech drops that pronoun as it does
// any other, and the verb's ending keeps the person.
void DropInvertedSubjects(CPhraseArray& phrases) {
  const auto isHyphen = [&phrases](int k) {
    return k < phrases.GetSize() && phrases.GetAt(k).codes[0] == "-" && phrases.GetAt(k).spaceBefore.empty();
  };
  for (int i = 1; i + 1 < phrases.GetSize(); ++i) {
    const CPhrase& verb = phrases.GetAt(i - 1);
    if (!isHyphen(i) || !verb.spaceAfter.empty() || verb.codes[0].empty() ||
        !StartsWord(verb.codes[0].back()))
      continue;
    int pronoun = i + 1;
    if (phrases.GetAt(pronoun).codes[0] == "t" && isHyphen(pronoun + 1)) pronoun += 2;
    if (pronoun >= phrases.GetSize()) continue;
    std::string lower = phrases.GetAt(pronoun).codes[0];
    for (char& c : lower) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
    if (!romance::IsSubjectPronoun(romance::Language::kFrench, lower)) continue;
    phrases.GetAt(i - 1).spaceAfter = phrases.GetAt(pronoun).spaceAfter;
    for (int k = pronoun; k >= i; --k) phrases.DeletePhrase(k);
  }
}

}  // namespace

void SplitRomanceElisions(CPhraseArray& phrases) {
  if (IsReverseDirection()) return;
  romance::Language language = romance::Language::kFrench;
  if (IsSourceLanguage("IT")) {
    language = romance::Language::kItalian;
  } else if (IsSourceLanguage("SP")) {
    DropOpeningMarks(phrases);
    SplitNumberedWords(phrases);
    return;
  } else if (!IsSourceLanguage("FR")) {
    return;
  }
  SplitNumberedWords(phrases);
  if (language == romance::Language::kFrench) DropInvertedSubjects(phrases);
  const auto& find = ActivePassTable().FindEntryOfInflectedForm;
  WordServices* services = GetWordServices(phrases.owner);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const std::string word = phrases.GetAt(i).codes[0];
    const size_t cut = romance::ElisionLength(language, word);
    if (cut == 0) continue;
    // A word the lexicon has whole ("aujourd'hui", "c'è") or that opens one
    // of its multi-word entries ("all'ultimo momento") stays one.
    std::string lower = word;
    for (char& c : lower) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
    if (find && (find(phrases, word) || find(phrases, lower))) continue;
    if (services != nullptr) {
      s_EntryLookup entry;
      services->LookupFirstEntry(lower, entry);
      std::string head = entry.source.substr(0, lower.size() + 1);
      for (char& c : head) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
      if (head == lower + " ") continue;
    }
    // The lexicon writes the plain apostrophe; Czech writes the two words
    // apart ("qu'il": "že on").
    SplitPhrase(phrases, i, word.substr(0, cut - 1) + "'", word.substr(cut), " ");
    ++i;
  }
}
