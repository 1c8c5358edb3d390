// English says "a" before a consonant's sound and "an" before a vowel's;
// an article set before the words that follow it were chosen ("an" kept
// from a sense, "a" before an adjective put later) is mended once the
// sentence stands.
#include <cstdint>
#include <string>
#include <vector>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

namespace {

struct ArticleWordPlace {
  int phrase;
  size_t start, length;
};

// The words of the sentence's English text in order, each with its phrase.
std::vector<ArticleWordPlace> EnglishWordPlaces(const CPhraseArray& phrases,
                                                std::vector<std::string>& texts) {
  std::vector<ArticleWordPlace> places;
  texts.assign(phrases.GetSize(), std::string());
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!english::HasVariants(phrases, i)) continue;
    texts[i] = Text(phrases.GetAt(i));
    const std::string& text = texts[i];
    size_t k = 0;
    while (k < text.size()) {
      while (k < text.size() && text[k] == ' ') ++k;
      const size_t start = k;
      while (k < text.size() && text[k] != ' ') ++k;
      if (k > start) places.push_back({i, start, k - start});
    }
  }
  return places;
}

// The article the word after it asks for, with the article's own capital.
std::string AgreeingArticle(const std::string& article, const std::string& next) {
  std::string agreed = IndefiniteArticle(next);
  if (article[0] == 'A') agreed[0] = 'A';
  return agreed;
}

// A word that starts with a small letter: a word of running English, not a
// letter or a name standing for itself ("option A or B").
bool StartsRunningWord(const std::string& word) { return !word.empty() && word[0] >= 'a' && word[0] <= 'z'; }

// The noun a determiner at i stands before, past its adjectives; -1 when
// none follows.
int DeterminedNoun(const CPhraseArray& phrases, int i) {
  int k = NextWithText(phrases, i);
  while (k >= 0 && !AnyReading(phrases.GetAt(k), [](uint32_t v) { return (v & feature::kNoun) != 0; }) &&
         AnyReading(phrases.GetAt(k), [](uint32_t v) { return (v & feature::kAdjective) != 0; }))
    k = NextWithText(phrases, k);
  return k >= 0 && AnyReading(phrases.GetAt(k), [](uint32_t v) { return (v & feature::kNoun) != 0; }) ? k
                                                                                                      : -1;
}

// A form of "nìjaký" by its lemma.
bool IsFormOfSome(const CPhrase& phrase) {
  for (const std::string& code : phrase.codes)
    if (Lower(english::TrimBoth(code)) == "n\xECjak\xFD") return true;
  return false;
}

// "nìjaký" says "a" before a singular noun English counts ("nìjaký
// muž": a man) and "some" before a plural or a mass noun.
int TranslateSomeDeterminers(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& determiner = phrases.GetAt(i);
    if (!english::HasVariants(phrases, i) || !IsFormOfSome(determiner)) continue;
    const std::string said = Lower(english::TrimBoth(Text(determiner)));
    // "any" comes from the English-Czech side, where "nìjaký" is any in a
    // question or a condition.
    if (said != "some" && said != "any" && said != "a" && said != "an") continue;
    const int noun = DeterminedNoun(phrases, i);
    if (noun < 0) continue;
    const CPhrase& head = phrases.GetAt(noun);
    const bool singular =
        AllReadings(head, [](uint32_t v) { return !(v & feature::kNoun) || (v & feature::kPlural) == 0; }) &&
        !IsUncountable(LastWordOf(english::TrimBoth(Text(head))));
    const std::string text = singular ? "a" : "some";
    if (said == text) continue;
    SetText(determiner, text);
    changed = 1;
  }
  return changed;
}

}  // namespace

int AgreeIndefiniteArticles(CPhraseArray& phrases) {
  int changed = TranslateSomeDeterminers(phrases);
  std::vector<std::string> texts;
  const std::vector<ArticleWordPlace> places = EnglishWordPlaces(phrases, texts);
  // Right to left, so that a replaced article never moves a later place of
  // its own phrase.
  for (size_t n = places.size(); n-- > 1;) {
    const ArticleWordPlace& at = places[n - 1];
    const std::string article = texts[at.phrase].substr(at.start, at.length);
    if (article != "a" && article != "an" && article != "A" && article != "An") continue;
    const ArticleWordPlace& after = places[n];
    // Read up to the next blank: a later article of the same phrase may
    // have grown since its place was taken.
    const std::string& afterText = texts[after.phrase];
    const size_t end = afterText.find(' ', after.start);
    const std::string next =
        afterText.substr(after.start, end == std::string::npos ? end : end - after.start);
    if (!StartsRunningWord(next)) continue;
    const std::string agreed = AgreeingArticle(article, next);
    if (agreed == article) continue;
    texts[at.phrase].replace(at.start, at.length, agreed);
    SetText(phrases.GetAt(at.phrase), texts[at.phrase]);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
