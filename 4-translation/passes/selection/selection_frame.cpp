/*
 * Settles which translation variant a word uses by testing class letters, and carries the result
 * from the phrase array into the target structure. Select tries a phrase's variants in order and
 * hands the first that passes to Choose; when none passes it falls back to RewriteFromEntries,
 * which writes a dictionary entry through RewriteFirst. A run shares one changed flag, the set of
 * words already chosen and an optional clause set, which MayChange consults and fills before
 * Select or RewriteFromEntries writes.
 */
#include "4-translation/passes/selection/selection_frame.h"

#include <algorithm>

#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/phrase/phrase_access.h"
#include "4-translation/phrase/text_item.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/synthesis/target_variant.h"

int FindEntryMarker(const std::string& marks) {
  const size_t at = marks.find_first_of("!*");
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

// A miss for n = 1 gives at least the phrase count, so callers test the result against it. For
// larger n a partial count gives the last index instead: with 5 phrases, n = 3 and one word
// counted, the result is 4. With n <= 0 no filter applies.
int FindNthNextWord(const CPhraseArray& phrases, int start, int n, int needVariants, int skipLy) {
  if (n <= 0) return start + 1;
  const int count = phrases.GetSize();
  int counted = 0;
  for (int i = start + 1; i < count; ++i) {
    const CPhrase& phrase = phrases.GetAt(i);
    const int variants = phrase.GetVariantCount();
    if (needVariants && variants == 0) continue;
    // Item 0 is the source item and item 1 the first variant, so item 1 may be read only when a
    // variant exists.
    if (variants > 0) {
      const std::string& classes = phrase.items.GetAt(1).classes;
      if (!classes.empty() && classes.find('P') != std::string::npos) continue;
    }
    const std::string& code = phrase.codes[0];
    if (skipLy && g_bReverseDirection == 0 && IsSourceLanguage("EN") && code.size() > 2 &&
        code.compare(code.size() - 2, 2, "ly") == 0)
      continue;
    if (++counted == n) return i;
  }
  if (counted > 0) return count - 1;
  return std::max(count, start + 1);
}

std::string TrimRightBlanks(std::string text) {
  const size_t end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

bool HasAnyOf(const std::string& classes, const char* letters) {
  return classes.find_first_of(letters) != std::string::npos;
}

// The part must occur as one unbroken run in this order: "AB" is found in "CAB" but not in "BA" or
// "A B".
bool HasAll(const std::string& classes, const char* part) { return classes.find(part) != std::string::npos; }

SelectionRun::SelectionRun(CPhraseArray& phrases) : phrases_(phrases), engine_(phrases.owner) {}

bool SelectionRun::MayChange(int j) {
  if (clause_ == nullptr) return true;
  // Asking also claims the word: a second call for the same j in one clause gives false, so ask
  // once per change.
  return clause_->insert(j).second;
}

void SelectionRun::Choose(int j, int k) {
  // k is tested first, so a choice of variant 0 does not use up the word's single choice.
  if (k <= 0 || !chosen_.insert(j).second) return;
  changed_ = 1;
  ChoosePhraseVariant(engine_, k + 1, j);
}

// Leaves the changed flag alone; callers set it. The phrase is updated even when there is no
// engine or no target variant to replace.
void SelectionRun::RewriteFirst(int j, const PhraseVariant& v, bool withCaseNote) {
  CPhrase& phrase = phrases_.GetAt(j);
  std::string note;
  // The note must be read before SetItem overwrites item 1; only the target text gets it joined
  // on.
  if (withCaseNote) phrase.GetCaseNote(1, note);
  phrase.SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
  std::string joined;
  JoinVariantText(v.text, note, joined);
  if (engine_ == nullptr || TargetVariantsOf(engine_, j) == 0) return;
  ReplaceTargetVariant(engine_, 0, j, phrase.codes[0], joined, v.score, v.record, v.marks, v.classes,
                       TargetAttributesOf(phrase, 0, phrase.GetVariantCount()));
}

// The entry written carries `best` as its score. True means an entry passed, even if MayChange
// then refused the write, in which case `taken` stays untouched.
bool SelectionRun::RewriteFromEntries(int j, const std::string& word, const ClassTest& test, bool trim, int best,
                                      int maxEntries, PhraseVariant* taken) {
  WordServices* services = GetWordServices(engine_);
  if (services == nullptr || word.empty()) return false;
  s_EntryLookup entry;
  services->LookupFirstEntry(word, entry);
  for (int examined = 0; examined < maxEntries; ++examined) {
    // The walk ends at the first entry for another word, ignoring case; failing entries count
    // towards maxEntries too.
    if (entry.source.empty() || CompareWordsNoCase(word, entry.source, -1, 0) != 0) return false;
    const std::string classes = trim ? TrimRightBlanks(entry.clen) : entry.clen;
    if (test(classes)) {
      if (!MayChange(j)) return true;
      changed_ = 1;
      PhraseVariant v{entry.target, best, entry.record, entry.type, entry.clen};
      RewriteFirst(j, v);
      if (taken != nullptr) *taken = v;
      return true;
    }
    services->LookupNextEntry(entry);
  }
  return false;
}

SelectOutcome SelectionRun::Select(int j, const ClassTest& test, const SelectOptions& options) {
  SelectOutcome out;
  CPhrase& phrase = phrases_.GetAt(j);
  // A word a phrase rule has made a verb (they will work) is not made a
  // noun or an adjective again, and a translation a pass has fixed (the
  // blanked auxiliary of a verb group) stays.
  if (phrase.extra != 0 && phrase.targetFeatures.HasBits(0x10) && !test("C")) return out;
  if (phrase.fixed != 0) return out;
  // A conjunction ("and", "or") stays one: its rare noun sense ("and" as the
  // logical product) is never the word of a sentence that joins with it.
  if (phrase.items.GetSize() != 0 && phrase.items.GetAt(0).classes == "J" && !test("J")) return out;
  const int count = std::min(phrase.GetVariantCount(), options.maxVariants);
  for (int k = 0; k < count; ++k) {
    // Read in place: only the variant taken is copied.
    const CTextItem& item = *phrase.VariantAt(k);
    if (k == 0 && options.markerStop && FindEntryMarker(item.sourceText) >= 0) {
      out.found = SelectFound::kFixed;
      return out;
    }
    if (options.skipSection && item.classes.find('\xA7') != std::string::npos) continue;
    // Failing variants still raise the best score, which an entry taken later inherits: scores 3
    // and 7 with no pass give the entry 7.
    out.best = std::max(out.best, item.score);
    const std::string classes = options.trimVariants ? TrimRightBlanks(item.classes) : item.classes;
    if (!test(classes)) continue;
    // Copied before any change, because `item` refers into the phrase that MakeVariantFirst and
    // RewriteFirst alter. The classes are kept untrimmed.
    const PhraseVariant v{item.text, item.score, item.record, item.sourceText, item.classes};
    out.found = SelectFound::kVariant;
    out.k = k;
    out.taken = v;
    // A refused word still reports the variant found, so kVariant alone does not prove a change.
    if (!MayChange(j)) return out;
    Choose(j, k);
    if (options.makeFirst && k > 0) {
      phrase.MakeVariantFirst(k + 1);
      changed_ = 1;
    }
    if (options.rewriteFromVariant) {
      RewriteFirst(j, v);
      changed_ = 1;
    }
    return out;
  }
  if (!options.entryWalk) return out;
  const std::string word = options.useHeadword && !phrase.headword.empty() ? phrase.headword : phrase.codes[0];
  if (RewriteFromEntries(j, word, test, options.trimEntries, out.best, options.maxEntries, &out.taken))
    out.found = SelectFound::kEntry;
  return out;
}
