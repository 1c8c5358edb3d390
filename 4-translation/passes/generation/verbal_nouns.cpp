#include "4-translation/passes/generation/verbal_nouns.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The English word, the Czech preposition (code page 1250; empty: keep the
// chosen one) and whether the noun goes into the instrumental.
struct IngOpener {
  std::string_view english;
  std::string_view czech;
  bool instrumental;
};
constexpr std::array<IngOpener, 7> kIngOpeners = {{
    // A message's "Error reading X": the error came while reading.
    {"error", "chyba p\xF8i", false},
    {"when", "p\xF8i", false},
    {"while", "p\xF8i", false},
    {"before", "p\370ed", true},  // octal: a hex escape would run into "ed"
    {"after", "po", false},
    {"without", "bez", false},
    {"for", "", false},
}};

const IngOpener* FindIngOpener(const std::string& word) {
  for (const IngOpener& opener : kIngOpeners) {
    if (opener.english == word) return &opener;
  }
  return nullptr;
}

// The chosen text split into its word and the note after it ("hledání
// (2.p.)"); false when it is not one word.
bool SplitWord(const CPhrase& phrase, std::string& word, std::string& rest) {
  if (phrase.GetVariantCount() == 0) return false;
  const std::string text = phrase.items.GetAt(1).text;
  const size_t open = text.find('(');
  word = text.substr(0, open);
  rest = open == std::string::npos ? std::string() : text.substr(open);
  TrimLeft(word);
  TrimRight(word);
  return word.size() > 3 && word.find(' ') == std::string::npos;
}

// The verbal noun of a present participle ("používající" -> "používání",
// "kopírující" -> "kopírování") or the word itself when it is one; empty
// when the lexicon knows no such noun.
std::string VerbalNoun(const std::string& word) {
  if (english::EndsWith(word, "n\xED")) return ReadsAsCzechNoun(word) ? word : std::string();
  struct ParticipleEnding {
    std::string_view participle, noun;
  };
  constexpr std::array<ParticipleEnding, 4> kEndings = {{
      {"uj\355c\355", "ov\341n\355"},  // -ující -> -ování (octal escapes: "c" is a hex digit)
      {"aj\355c\355", "\341n\355"},    // -ající -> -ání
      {"ej\355c\355", "en\355"},       // -ející -> -ení
      {"\355c\355", "en\355"},         // -ící -> -ení
  }};
  for (const ParticipleEnding& ending : kEndings) {
    if (!english::EndsWith(word, ending.participle)) continue;
    const std::string noun =
        word.substr(0, word.size() - ending.participle.size()) + std::string(ending.noun);
    return ReadsAsCzechNoun(noun) ? noun : std::string();
  }
  return {};
}

// The preposition's text with the case of the first letter of the old one.
std::string WithCaseOf(std::string_view czech, const std::string& old) {
  std::string text(czech);
  const std::string trimmed = english::TrimBoth(old);
  if (!trimmed.empty() && IsUpperLetter(static_cast<unsigned char>(trimmed[0]), 0)) {
    text[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(text[0]), 0));
  }
  return text;
}

// A message opening with its -ing form names the action with the verbal
// noun ("Creating the file" -> "Vytváření souboru", "Loading..." ->
// "Načítání..."), where the dictionary gave the present participle: when
// the form stands alone or its object was put in the genitive.
int UseVerbalNounAtOpening(CPhraseArray& phrases) {
  if (phrases.GetSize() == 0) return 0;
  CPhrase& action = phrases.GetAt(0);
  const std::string ing = english::Word(action);
  if (ing.size() < 5 || !english::EndsWith(ing, "ing") || action.codes[0].empty() ||
      !IsUpperLetter(static_cast<unsigned char>(action.codes[0][0]), 0))
    return 0;
  std::string word, rest;
  if (!SplitWord(action, word, rest) || !english::EndsWith(word, "\355c\355")) return 0;
  const bool alone = phrases.GetSize() == 1 || phrases.IsPunctuationAt(1) != 0;
  if (!alone && rest.find("(2.p.)") == std::string::npos) return 0;
  std::string noun = VerbalNoun(word);
  if (noun.empty()) return 0;
  noun[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(noun[0]), 0));
  const CTextItem old = action.items.GetAt(1);
  action.SetItem(1, rest.empty() ? noun : noun + " " + rest, old.score, old.record, old.sourceText,
                 old.classes);
  return 1;
}

}  // namespace

int UseVerbalNounsAfterPrepositions(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = UseVerbalNounAtOpening(phrases);
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& opening = phrases.GetAt(i);
    CPhrase& action = phrases.GetAt(i + 1);
    const IngOpener* opener = FindIngOpener(english::Word(opening));
    const std::string ing = english::Word(action);
    if (opener == nullptr || opening.GetVariantCount() == 0 || ing.size() < 5 ||
        !english::EndsWith(ing, "ing")) {
      continue;
    }
    std::string word, rest;
    if (!SplitWord(action, word, rest)) continue;
    std::string noun = VerbalNoun(word);
    if (noun.empty()) continue;
    if (opener->instrumental) noun += 'm';
    const CTextItem old = action.items.GetAt(1);
    action.SetItem(1, rest.empty() ? noun : noun + " " + rest, old.score, old.record, old.sourceText,
                   old.classes);
    if (!opener->czech.empty()) {
      const CTextItem before = opening.items.GetAt(1);
      opening.SetItem(1, WithCaseOf(opener->czech, before.text), before.score, before.record,
                      before.sourceText, before.classes);
    }
    changed = 1;
  }
  return changed;
}
