// The two comparisons of words with dictionary headwords that the engine's
// reading of a translation entry also uses.
#include <string>

#include "engine/trn_engine.h"
#include "foundation/morphology.h"
#include "passes/driver/language_guards.h"
#include "passes/sentence_driver.h"

namespace {

int CompareBytes(const std::string& a, const std::string& b) {
  const int r = a.compare(b);  // char_traits<char> compares as unsigned bytes
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

// German ß and ss, Russian ё and е count as the same letters in the forward
// direction; the first text decides which way the replacement goes.
int CompareHeadwords(const std::string& a, const std::string& b) {
  const int r = CompareBytes(a, b);
  if (r == 0 || IsReverseDirection()) return r;
  auto folded = [&](const std::string& one, const std::string& other) {
    if (a.find(one) != std::string::npos)
      return CompareBytes(ReplaceAll(a, one, other), ReplaceAll(b, one, other));
    return CompareBytes(ReplaceAll(a, other, one), ReplaceAll(b, other, one));
  };
  if (IsSourceLanguage("GR")) return folded("\xDF", "ss");
  if (IsSourceLanguage("RU")) return folded("\xB8", "\xE5");
  return r;
}

int HasSeparableApostropheS(CTrnEngine* engine, const std::string& word) {
  if (engine == nullptr || !IsSourceLanguage("EN")) return 0;
  if (word.size() < 3 || word.compare(word.size() - 2, 2, "'s") != 0) return 0;
  std::string source, target, type, clen;
  int score = 0;
  int record = 0;
  engine->LookupFirstEntry(word, source, target, score, record, type, clen);
  return CompareHeadwords(word, source) != 0 ? 1 : 0;
}
