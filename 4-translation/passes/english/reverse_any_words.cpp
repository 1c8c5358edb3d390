// The Czech pronouns and adverbs in -koli(v): "cokoli" anything, "kdokoli"
// anyone, "jakýkoli" any, "kdekoli" anywhere, "kdykoli" any time; opening
// a clause before a comma they join it to the sentence: whatever,
// whoever, wherever, whenever.
#include <array>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

namespace {

struct KoliWord {
  // The word before "koli(v)"; a stem ending in '*' stands for its forms.
  std::string_view stem;
  std::string_view any, ever;
  // The nominative of a pronoun, which may be the clause's subject.
  bool subject;
};

constexpr std::array<KoliWord, 15> kKoliWords = {{
    {"co", "anything", "whatever", true},
    {"\xE8"
     "eho",
     "anything", "whatever", false},
    {"\xE8"
     "emu",
     "anything", "whatever", false},
    {"\xE8\xEDm", "anything", "whatever", false},
    {"kdo", "anyone", "whoever", true},
    {"koho", "anyone", "whoever", false},
    {"komu", "anyone", "whoever", false},
    {"k\xFDm", "anyone", "whoever", false},
    {"kde", "anywhere", "wherever", false},
    {"kam", "anywhere", "wherever", false},
    {"kdy", "any time", "whenever", false},
    {"jak", "in any way", "however", false},
    {"jak*", "any", "whatever", false},
    {"kter*", "any", "whichever", false},
    {"odkud", "from anywhere", "wherever", false},
}};

// The entry of a -koli(v) word, else null.
const KoliWord* FindKoliWord(const std::string& word) {
  std::string stem;
  for (std::string_view suffix : {"koliv", "koli"})
    if (stem.empty() && english::EndsWith(word, suffix) && word.size() > suffix.size())
      stem = word.substr(0, word.size() - suffix.size());
  if (stem.empty()) return nullptr;
  for (const KoliWord& entry : kKoliWords) {
    if (entry.stem.back() == '*') {
      const std::string_view lead = entry.stem.substr(0, entry.stem.size() - 1);
      if (stem.size() > lead.size() && english::StartsWith(stem, lead)) return &entry;
    } else if (stem == entry.stem) {
      return &entry;
    }
  }
  return nullptr;
}

// Whether the word at i opens its clause and a comma follows later: the
// clause it opens is a part of the sentence ("Kdykoli přijdeš, ...").
bool OpensJoinedClause(const CPhraseArray& phrases, int i) {
  const int before = PreviousWithText(phrases, i);
  if (before >= 0 && english::TrimBoth(phrases.GetAt(before).codes[0]) != ",") return false;
  for (int k = i + 1; k < phrases.GetSize(); ++k)
    if (english::TrimBoth(phrases.GetAt(k).codes[0]) == ",") return true;
  return false;
}

}  // namespace

int TranslateKoliWords(CPhraseArray& phrases) {
  int changed = 0;
  const int verb = FirstFiniteVerb(phrases);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!english::HasVariants(phrases, i)) continue;
    const KoliWord* entry = FindKoliWord(Lower(english::Word(phrase)));
    if (entry == nullptr) continue;
    const std::string_view english = OpensJoinedClause(phrases, i) ? entry->ever : entry->any;
    if (Lower(english::TrimBoth(Text(phrase))) != english) {
      SetText(phrase, std::string(english));
      changed = 1;
    }
    // Before the verb the nominative is its subject ("Kdokoli může přijít":
    // anyone can come), which the verb's sense then brings no pronoun for.
    if (entry->subject && verb > i) {
      phrase.features.RemoveAll();
      phrase.features.Add(feature::kPronoun | feature::kSingular | feature::kCase1);
      CPhrase& finite = phrases.GetAt(verb);
      std::string pronoun, rest;
      SplitSubject(english::TrimBoth(Text(finite)), pronoun, rest);
      static constexpr std::array<std::string_view, 3> kThirdPersons = {"he", "she", "it"};
      if (!rest.empty() && IsOneOf(Lower(english::TrimBoth(pronoun)), kThirdPersons)) SetText(finite, rest);
      changed = 1;
    }
  }
  return changed;
}

}  // namespace reverse_clause
