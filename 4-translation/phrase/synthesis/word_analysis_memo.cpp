/*
 * Spares a word its analysis by copying the result of an earlier one with equal inputs. Restore
 * checks the global setting, builds the key and looks it up; a hit fills the word, a miss leaves
 * key_ and pending_ for the Keep that follows the fresh analysis. No other Restore on the same
 * memo may come between the two, or the result would be stored under another word's key.
 */
#include "4-translation/phrase/synthesis/word_analysis_memo.h"

#include <cstring>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"
#include "4-translation/phrase/synthesis/model_word_lists.h"

namespace {

template <typename T>
void AppendMemoKeyBytes(std::string& key, T value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  key.append(bytes, sizeof value);
}

}  // namespace

// A further fact read by the analysis needs a place here or in Setting, or words differing in it
// would share one entry.
void WordAnalysisMemo::MakeKey(const CWrd& word) {
  // The facts of the word the analysis reads besides its text and classes,
  // one bit each, and the set-up of the lexicon and the target.
  const std::string_view source = word.sourceWord;
  const std::string_view tags = word.sourceTags;
  uint64_t bits = 0;
  if (word.value > 0 || word.value == -154) bits |= 1;  // a dictionary record
  if (word.beforeSe) bits |= 2;
  if (source.find(' ') != std::string_view::npos) bits |= 4;
  if (source.size() > 1 && IsUpperLetter(static_cast<unsigned char>(source[0]), 0)) bits |= 8;
  if (tags.empty()) bits |= 16;
  if (tags.find("SG3") != std::string_view::npos) bits |= 32;
  if (g_bSlovakTarget) bits |= 64;
  if (g_bReverseDirection) bits |= 128;
  // The masks keep each value in its own byte, even a negative one: table set 2 and lexicon mode 1
  // add 0x10200.
  bits |= static_cast<uint64_t>(g_nTableSet & 0xFF) << 8;
  bits |= static_cast<uint64_t>(g_nLexiconMode & 0xFF) << 16;
  bits |= static_cast<uint64_t>(g_nLangKind & 0xFF) << 24;
  // Its place in the translation: the first of several words, or before a case note.
  if (word.opensSeveral) bits |= uint64_t{1} << 32;
  if (word.beforeCaseNote) bits |= uint64_t{1} << 33;

  key_.clear();
  AppendMemoKeyBytes(key_, bits);
  AppendMemoKeyBytes(key_, word.flags);
  // The text's length keeps the text and the classes apart.
  AppendMemoKeyBytes(key_, static_cast<uint32_t>(word.baseText.size()));
  // Text "hrad" with classes "A" and text "hradA" with none both append "hradA"; the lengths 4 and
  // 5 tell them apart.
  key_ += word.baseText;
  key_ += word.classes;
}

void WordAnalysisMemo::Refresh(CTrnEngine* owner) {
  const Setting now{PackedDataGeneration(), GetModelWordLists(), ModelWordListsState(owner),
                    g_pszLangCode != nullptr ? std::string_view(g_pszLangCode) : std::string_view()};
  if (now == setting_) return;
  entries_.clear();
  // The setting must view the memo's own copy: a view of the global buffer would change along with
  // it, and the comparison would miss a new language.
  language_.assign(now.language);
  setting_ = now;
  setting_.language = language_;
}

bool WordAnalysisMemo::Restore(CWrd& word, const CFeatureSet& phraseSet) {
  // Drops a miss that no Keep answered, before key_ is overwritten.
  pending_ = false;
  Refresh(word.owner);
  MakeKey(word);
  const auto found = entries_.find(std::string_view(key_));
  if (found == entries_.end()) {
    pending_ = true;
    return false;
  }
  const Analysis& kept = found->second;
  word.analysed = 1;
  word.flags = kept.flags;
  word.baseText = kept.baseText;
  word.savedText = kept.savedText;
  word.modelText = kept.modelText;
  const int count = static_cast<int>(kept.forms.size());
  // Grown but not shrunk, so the slots keep their room; formCount marks the valid ones.
  if (word.forms.size() < kept.forms.size()) word.forms.resize(kept.forms.size());
  for (int i = 0; i < count; ++i) word.forms[i] = kept.forms[i];
  word.formCount = count;
  word.ownFeatures = kept.ownFeatures;
  // The key leaves phraseSet out, so features taken from the phrase must come from the present
  // caller, not from the entry.
  word.phraseFeatures = kept.ownPhraseFeatures ? kept.phraseFeatures : phraseSet;
  return true;
}

void WordAnalysisMemo::Keep(const CWrd& word, bool ownPhraseFeatures) {
  if (!pending_) return;
  pending_ = false;
  if (entries_.size() >= kMaxEntries) entries_.clear();
  Analysis kept;
  kept.baseText = word.baseText;
  kept.savedText = word.savedText;
  kept.modelText = word.modelText;
  // Slots past formCount may hold forms of an earlier word.
  kept.forms.assign(word.forms.begin(), word.forms.begin() + word.formCount);
  kept.ownFeatures = word.ownFeatures;
  kept.ownPhraseFeatures = ownPhraseFeatures;
  if (ownPhraseFeatures) kept.phraseFeatures = word.phraseFeatures;
  kept.flags = word.flags;
  // key_ dates from before the analysis, which may have put a model word in baseText and changed
  // flags; a key made now would not match the next Restore.
  entries_.insert_or_assign(key_, std::move(kept));
}

void WordAnalysisMemo::Clear() {
  entries_.clear();
  pending_ = false;
  setting_ = Setting{};
  language_.clear();
}
