#include "5-models/dictwin_model/collect_translations.h"

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"

namespace {

// Enough for the longest run of one headword's senses; a damaged
// dictionary with thousands of equal headwords is not read to its end.
constexpr int kMaxEntriesRead = 300;

bool SameHeadword(CTrnEngine& engine, const std::string& key, std::string& translation) {
  std::string headword, type, clen;
  engine.ReadEntry(headword, translation, type, clen);
  return HeadwordKey(headword) == key;
}

}  // namespace

std::string HeadwordKey(const std::string& headword) {
  std::string key = GetTextBeforeParenthesis(headword);
  while (!key.empty() && key.back() == ' ') key.pop_back();
  if (!key.empty()) key[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(key[0])));
  return key;
}

bool CollectTranslations(CTrnEngine& engine, bool swap, int record, int row, const std::string& word,
                         std::string& out) {
  out.clear();
  const int remembered = engine.GetRecNo();
  engine.GoRecord(record);
  if (row > 0) engine.SkipEntries(row);
  if (swap) {
    const int standing = engine.GetRecNo();
    if (!engine.SwitchDirection()) {
      engine.GoRecord(remembered);
      return false;
    }
    engine.GoRecord(standing);
  }

  const std::string key = HeadwordKey(word);
  std::string translation;
  int read = 0;
  // Back to the first entry of the headword.
  bool steppedBack = false;
  while (read < kMaxEntriesRead) {
    ++read;
    if (!SameHeadword(engine, key, translation)) {
      if (steppedBack) engine.SkipEntries(1);
      break;
    }
    if (!engine.SkipEntries(-1)) break;
    steppedBack = true;
  }
  // Then forward over all of them.
  while (read < kMaxEntriesRead) {
    ++read;
    if (!SameHeadword(engine, key, translation)) break;
    TrimRight(translation);
    if (!translation.empty()) {
      if (!out.empty()) out += ", ";
      out += translation;
    }
    if (!engine.SkipEntries(1)) break;
  }

  if (swap) engine.SwitchDirection();
  engine.GoRecord(remembered);
  return true;
}
