/*
 * Keeps the target sentence as a list of phrases, each with variants of which number 0 is the
 * chosen one, and carries out the edits on it. A variant given by a caller goes through
 * BuildVariant, which may add a case note and reuses a spare object when there is one. The list
 * `words` points into the chosen variants, so edits that change, drop or reorder them empty it
 * first. DeleteAll fills the spare stacks that AddPhrase and BuildVariant take from. IsClauseStart
 * reads `words` and so needs a synthesis after the last edit.
 */
#include "4-translation/phrase/synthesis/target_sentence.h"

#include <algorithm>
#include <cstdint>

#include "2-foundation/letters.h"
#include "4-translation/phrase/index_error.h"
#include "4-translation/phrase/synthesis/synthesis_text.h"
#include "4-translation/phrase/text_util.h"

namespace {

// Far more than a sentence holds.
constexpr size_t kMaxSparePhrases = 256;
constexpr size_t kMaxSpareVariants = 2048;

// Source words whose empty translation means "no word here".
constexpr std::string_view kUntranslatedWords[] = {"a",    "an",    "he",  "her", "hers", "his",   "it",
                                                   "its",  "my",    "our", "she", "the",  "these", "they",
                                                   "this", "those", "we",  "you", "your", "yours"};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  MakeLowerCase(lowered);
  return lowered;
}

// The digit of the case note " (n.p.)" a translation takes: the first case
// digit of the classes, unless the translation already carries a note; 0
// for none.
char CaseNoteDigit(std::string_view translation, std::string_view classes) {
  if (Contains(translation, "p.)") || Contains(translation, "p.,")) return 0;
  // The digits 0, 8 and 9 are passed over: the classes "N92" give '2'.
  for (char c : classes) {
    if (c >= '1' && c <= '7') return c;
  }
  return 0;
}

// Only the first word is looked at, and a variant without words counts as blank.
bool IsBlankShown(const CVar& variant) {
  if (variant.GetSize() == 0) return true;
  const std::string& shown = variant.GetAt(0).GetDisplayText();
  return shown.empty() || shown == " ";
}

}  // namespace

CPhr& CPhrArr::GetAt(int i) {
  CheckIndex(i, GetSize(), "target phrase");
  return *phrases_[i];
}

const CPhr& CPhrArr::GetAt(int i) const {
  CheckIndex(i, GetSize(), "target phrase");
  return *phrases_[i];
}

void CPhrArr::DeleteAll() {
  words.clear();
  // Kept last to first (the variants too), so that a regeneration, which
  // builds the same variants again in their order, takes each variant's
  // own words back and copies few texts.
  for (auto phrase = phrases_.rbegin(); phrase != phrases_.rend(); ++phrase) {
    (*phrase)->ReleaseVariants(spareVariants_, kMaxSpareVariants);
    // The phrase has lost its variants by now, as it must, since Reuse replaces only its owner and
    // features.
    if (sparePhrases_.size() < kMaxSparePhrases) sparePhrases_.push_back(std::move(*phrase));
  }
  phrases_.clear();
  current = -1;
}

CPhr& CPhrArr::AddPhrase(const CFeatureSet& features) {
  if (sparePhrases_.empty()) {
    phrases_.push_back(std::make_unique<CPhr>(owner, features));
  } else {
    phrases_.push_back(std::move(sparePhrases_.back()));
    sparePhrases_.pop_back();
    phrases_.back()->Reuse(owner, features);
  }
  // The new phrase is current even after deletes or moves changed the count.
  current = GetSize() - 1;
  return *phrases_.back();
}

void CPhrArr::DeletePhrase(int i) {
  CheckIndex(i, GetSize(), "target phrase to delete");
  words.clear();
  phrases_.erase(phrases_.begin() + i);
}

void CPhrArr::MovePhrase(int i, int j) {
  CheckIndex(i, GetSize(), "target phrase to move");
  CheckIndex(j, GetSize(), "target phrase move target");
  words.clear();
  std::unique_ptr<CPhr> moved = std::move(phrases_[i]);
  phrases_.erase(phrases_.begin() + i);
  // j is the place in the finished list, because the phrase is taken out first: moving 0 to 2 in
  // [A, B, C, D] gives [B, C, A, D]. The last index is still valid here and appends.
  phrases_.insert(phrases_.begin() + j, std::move(moved));
}

void CPhrArr::ChooseVariant(int v, int i, int freeze) {
  if (i < 0 || i >= GetSize()) return;
  CPhr& phrase = *phrases_[i];
  // Variant 0 is chosen already, so the call ends here and does not freeze it either.
  if (v < 1 || v >= phrase.GetSize()) return;
  words.clear();
  if (freeze) phrase.GetAt(v).FreezeWords();
  // The variant chosen before moves to slot v; the others keep their places.
  phrase.Swap(v, 0);
}

std::unique_ptr<CVar> CPhrArr::BuildVariant(std::string_view sourceWord, std::string_view translation,
                                            int score, int value, std::string_view sourceText,
                                            std::string_view classes, const TargetVariantAttributes& attrs) {
  // The translation is copied only to take a note.
  std::string noted;
  // This view may come to point into `noted`, which therefore has to live until the variant is
  // built.
  std::string_view text = translation;
  if (const char digit = CaseNoteDigit(translation, classes)) {
    // The note adds seven bytes: "dom" with the classes "N2" becomes "dom (2.p.)".
    noted.reserve(translation.size() + 7);
    noted.assign(translation);
    noted += " (";
    noted += digit;
    noted += ".p.)";
    text = noted;
  }
  std::unique_ptr<CVar> variant;
  if (spareVariants_.empty()) {
    variant = std::make_unique<CVar>(owner, sourceWord, text, score, value, sourceText, classes, attrs.fixed,
                                     attrs.extra, attrs.kind, attrs.links);
  } else {
    variant = std::move(spareVariants_.back());
    spareVariants_.pop_back();
    variant->Rebuild(owner, sourceWord, text, score, value, sourceText, classes, attrs.fixed, attrs.extra,
                     attrs.kind, attrs.links);
  }
  if (attrs.mark && variant->GetSize() > 0) variant->marked = 1;
  // Set on both paths, so that a reused variant does not keep the reading of its former use.
  variant->reading = attrs.reading;
  return variant;
}

void CPhrArr::AddVariant(std::string_view sourceWord, std::string_view translation, int score, int value,
                         std::string_view sourceText, std::string_view classes,
                         const TargetVariantAttributes& attrs) {
  // Throws while no phrase has been added since DeleteAll, as `current` is then -1.
  CPhr& phrase = GetAt(current);
  std::string_view text = translation;
  if (text.empty()) {
    const std::string word = Lowered(sourceWord);
    if (std::find(std::begin(kUntranslatedWords), std::end(kUntranslatedWords), word) !=
        std::end(kUntranslatedWords)) {
      // The text holds "p.)", so CaseNoteDigit adds no second note even when the classes carry a
      // case digit.
      text = "(0.p.)";
    }
  }
  words.clear();
  phrase.Add(BuildVariant(sourceWord, text, score, value, sourceText, classes, attrs));
}

void CPhrArr::ReplaceVariant(int v, int i, std::string_view sourceWord, std::string_view translation,
                             int score, int value, std::string_view sourceText, std::string_view classes,
                             const TargetVariantAttributes& attrs) {
  if (!IsVariant(v, i)) return;
  // Built before the old variant goes, so that arguments which view the old one's texts still hold
  // while they are read.
  auto variant = BuildVariant(sourceWord, translation, score, value, sourceText, classes, attrs);
  words.clear();
  phrases_[i]->Replace(v, std::move(variant));
}

void CPhrArr::PrependVariant(int v, int i, std::string_view sourceWord, std::string_view translation,
                             int score, int value, std::string_view sourceText, std::string_view classes,
                             const TargetVariantAttributes& attrs) {
  if (!IsVariant(v, i)) return;
  auto variant = BuildVariant(sourceWord, translation, score, value, sourceText, classes, attrs);
  words.clear();
  CPhr& phrase = *phrases_[i];
  // Dropping the last and inserting in front keeps the count: [A, B, C] becomes [new, A, B], and a
  // sole variant is replaced.
  phrase.RemoveLast();
  phrase.InsertFirst(std::move(variant));
}

void CPhrArr::AppendToVariant(int v, int i, std::string_view text) {
  if (!IsVariant(v, i)) return;
  words.clear();
  phrases_[i]->GetAt(v).AppendWords(text);
}

void CPhrArr::SetPhraseText(int i, std::string_view text, int fixed) {
  // A phrase just added has no variant 0; the text is then dropped without an error.
  if (!IsVariant(0, i)) return;
  words.clear();
  phrases_[i]->GetAt(0).SetWords(text, fixed);
}

void CPhrArr::ChooseEmptyVariant(int i) {
  if (i < 0 || i >= GetSize()) return;
  CPhr& phrase = *phrases_[i];
  words.clear();
  for (int v = 0; v < phrase.GetSize(); ++v) {
    if (IsBlankShown(phrase.GetAt(v))) {
      phrase.Swap(v, 0);
      return;
    }
  }
  int score = 10000;
  if (phrase.GetSize() > 0) {
    // The new variant scores a tenth above the chosen one, 505 giving 555 after truncation. The
    // product is taken in 64 bits, since eleven times a large score overflows an int.
    const long long raised = static_cast<long long>(phrase.GetAt(0).score) * 11 / 10;
    score = static_cast<int>(std::clamp<long long>(raised, INT32_MIN, INT32_MAX));
  }
  phrase.InsertFirst(std::make_unique<CVar>(owner, "", "", score, 0, " ", " ", 1, 0, 0, nullptr));
}

void CPhrArr::GetVariantText(int i, int v, int baseFlag, std::string& text, int& score, int& value,
                             std::string& sourceText, std::string& classes, std::string& notes) const {
  const CVar& variant = GetAt(i).GetAt(v);
  if (baseFlag) {
    variant.GetBaseText(text, score, value, sourceText, classes, notes);
  } else {
    variant.GetText(text, score, value, sourceText, classes, notes);
  }
}

int CPhrArr::IsClauseStart(int i) const {
  const int count = static_cast<int>(words.size());
  if (i < 0 || i >= count) return 0;
  // A quote right after a comma counts at once, whatever word follows it.
  if (words[i]->sourceWord == "\"" && i >= 1 && IsCommaToken(words[i - 1]->sourceWord)) return 1;
  // Quotes are passed over so that the tests see the word behind them; quotes running to the end
  // of the list start no clause.
  int k = i;
  while (k < count && words[k]->sourceWord == "\"") ++k;
  if (k == count) return 0;
  const CWrd& w = *words[k];
  if (LowersTo(w.sourceWord, "but")) return 1;
  if (w.ownFeatures.HasBits(0x8080)) return 1;  // coordinating conjunction
  if (Contains(w.sourceTags, " V ") || Contains(w.classes, "C")) return 1;
  if (Contains(w.sourceTags, ">N") && i >= 2 && !Contains(words[i - 2]->sourceTags, ">N")) return 1;
  return 0;
}

// Leading digits are allowed before the comma, so "," and "12," pass while "12" does not.
int IsCommaToken(std::string_view text) {
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  std::string_view rest = text.substr(digits);
  return (rest == "," || rest == ",\"") ? 1 : 0;
}

// The table ends at a null pointer or an empty string, so an empty text finds no match. Its
// entries are lowered as well and may be written in either case.
int IsInWordTable(std::string_view text, const char* const* table) {
  if (table == nullptr) return 0;
  const std::string lowered = Lowered(text);
  for (; *table != nullptr && **table != '\0'; ++table) {
    if (Lowered(*table) == lowered) return 1;
  }
  return 0;
}
