#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

// Czech names an action with a verbal noun ("čtení", "kopírování") where
// English uses the -ing form: "při čtení souboru" is while reading the file,
// "pro kopírování" for copying.
namespace reverse_clause {

using english::EndsWith;
using english::HasVariants;
using english::StartsWith;
using english::TrimBoth;
using english::Word;

namespace {

bool IsIngWord(const std::string& text) {
  const std::string t = TrimBoth(text);
  return t.size() > 4 && t.find(' ') == std::string::npos && EndsWith(Lower(t), "ing");
}

// A noun made of a verb: its word ends in -ní or -tí.
bool IsVerbalNoun(const CPhrase& phrase) {
  const std::string w = Lower(Word(phrase));
  return w.size() > 4 && (EndsWith(w, "n\xED") || EndsWith(w, "t\xED")) &&
         AnyReading(phrase, [](uint32_t v) { return (v & feature::kNoun) && !IsVerbReading(v); });
}

}  // namespace

std::string IngForm(const std::string& verb) {
  if (verb.size() < 3) return {};
  std::string candidates[3] = {verb + "ing", {}, {}};
  if (EndsWith(verb, "e") && !EndsWith(verb, "ee")) candidates[1] = verb.substr(0, verb.size() - 1) + "ing";
  candidates[2] = verb + verb.back() + "ing";
  for (const std::string& candidate : candidates) {
    if (candidate.empty()) continue;
    for (const EnglishReading& r : AnalyseEnglish(candidate))
      if (r.lemma == verb) return candidate;
  }
  return {};
}

namespace {

// The -ing sense of a verbal noun: the chosen sense when it is one, or the
// -ing form of the chosen sense when English has that verb ("search":
// searching); empty when neither.
std::string IngSense(const CPhrase& phrase) {
  const std::string chosen = TrimBoth(Text(phrase));
  const std::string bare = StartsWith(Lower(chosen), "the ") ? chosen.substr(4) : chosen;
  if (IsIngWord(bare)) return bare;
  if (bare.empty() || bare.find(' ') != std::string::npos || !IsLowerLetter(static_cast<unsigned char>(bare[0]), 0))
    return {};
  return IngForm(bare);
}

}  // namespace

int TranslateVerbalNouns(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!HasVariants(phrases, i)) continue;
    CPhrase& preposition = phrases.GetAt(i);
    const std::string w = Lower(Word(preposition));
    const bool pri = w == "p\xF8i";
    if (!pri && w != "pro") continue;
    const int n = NextWithText(phrases, i);
    if (n < 0 || n != i + 1 || !IsVerbalNoun(phrases.GetAt(n))) continue;
    CPhrase& noun = phrases.GetAt(n);
    const std::string ing = IngSense(noun);
    if (ing.empty()) continue;
    SetText(noun, ing);
    if (pri) SetText(preposition, "while");
    changed = 1;
    // The genitive after the verbal noun is its object: "reading the file",
    // not "reading of the file".
    const int object = NextWithText(phrases, n);
    if (object < 0 || object != n + 1) continue;
    CPhrase& target = phrases.GetAt(object);
    if (!AnyReading(target, [](uint32_t v) { return (v & feature::kNoun) && !IsVerbReading(v) && HasCase(v, 2); }))
      continue;
    const std::string text = TrimBoth(Text(target));
    if (StartsWith(text, "of ")) {
      SetText(target, text.substr(3));
    } else if (const std::string head = NounHeadWord(text);
               !head.empty() && IsLowerLetter(static_cast<unsigned char>(head[0]), 0) &&
               AllReadings(target, [](uint32_t v) { return (v & feature::kPlural) == 0; }) &&
               FirstWordOf(text) != "the") {
      SetText(target, "the " + text);
    }
  }
  return changed;
}

}  // namespace reverse_clause
