#include "4-translation/passes/german/german_subject_articles.h"

#include <string>
#include <string_view>

#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr int kSubjectScore = 21000;

bool IsOneOf(const std::string& word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (word == w) return true;
  return false;
}

// The forms of "sein" and "werden" that with a participle make a perfect
// without an object or a passive.
bool IsObjectlessAuxiliary(const std::string& word) {
  return IsOneOf(word,
                 {"ist", "sind", "war", "waren", "bin", "bist", "seid", "wird", "werden", "wurde", "wurden"});
}

bool IsArticle(const std::string& word) {
  return IsOneOf(word, {"der", "die", "das", "ein", "eine", "kein", "keine"});
}

// A noun follows within the article's noun phrase (over at most three
// adjectives in small letters).
bool NounFollows(const CPhraseArray& phrases, int from) {
  for (int k = from; k < phrases.GetSize() && k < from + 4; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (german::StartsCapitalised(phrase))
      return phrase.features.HasBits(german::kNounBit) != 0 || phrase.features.GetCount() == 0;
    if (phrase.features.HasBits(german::kVerbBit) != 0) return false;
  }
  return false;
}

// A finite verb or the participle the rules joined to it, not a noun made
// of a verb ("beim Lesen der Datei").
bool IsGermanVerbAt(const CPhrase& phrase, int at) {
  if (phrase.features.HasBits(german::kVerbBit) == 0) return false;
  return at == 0 || !german::StartsCapitalised(phrase);
}

}  // namespace

void SayGermanSubjectsBehindTheirVerb(CPhraseArray& phrases) {
  for (int j = 1; j + 1 < phrases.GetSize(); ++j) {
    CPhrase& article = phrases.GetAt(j);
    const std::string word = german::LowerCode(article);
    if (article.fixed != 0 || !IsArticle(word) || !IsGermanVerbAt(phrases.GetAt(j - 1), j - 1) ||
        !NounFollows(phrases, j + 1)) {
      continue;
    }
    // The participle of a perfect or passive stands joined after its
    // auxiliary: "ist aufgetreten ein Fehler".
    const CPhrase& verb = phrases.GetAt(j - 1);
    const bool objectless =
        verb.extra != 0 && j >= 2 && IsObjectlessAuxiliary(german::LowerCode(phrases.GetAt(j - 2)));
    // Behind the state passive's "být" (settled, marked extra) "kein" keeps
    // its "žádný": nothing there takes an object to give the noun a case.
    const bool kein = (word == "kein" || word == "keine") && objectless && phrases.GetAt(j - 2).extra != 0;
    if (word == "der" || (objectless && !kein)) article.SettleOn("(1.p.)", kSubjectScore, "1");
  }
}
