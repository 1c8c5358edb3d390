/*
 * Edits the words held in the phrases so that the sentence can be cut and analysed afresh. The
 * quotation and "been" passes change the phrase texts first and then join all phrases, with their
 * original spacing, into the new sentence. The last pass undoes the "been" change after that
 * restart; it finds its place by the same test for an auxiliary without a translation, so the two
 * must stay in step.
 */
#include "4-translation/passes/rewriting/sentence_rewriting.h"

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

const char* const kBeenAuxiliaries[] = {"had", "has", "have", nullptr};

// Every phrase with the whitespace the tokenizer found around it.
std::string RebuildText(CPhraseArray& phrases) {
  std::string text;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const CPhrase& phrase = phrases.GetAt(i);
    text += phrase.spaceBefore;
    text += phrase.codes[0];
    text += phrase.spaceAfter;
  }
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
  return text;
}

std::string WithoutTrailingBlanks(std::string text) {
  // For a text of blanks only, the search gives npos and npos + 1 is 0, so everything is erased
  // and a blank translation counts as empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// An auxiliary whose first translation is empty, followed by another phrase.
bool IsSilentAuxiliary(CPhraseArray& phrases, int i) {
  CPhrase& phrase = phrases.GetAt(i);
  // The bound comes first: a true result also promises that phrase i + 1 exists, and both callers
  // read it unchecked.
  return i + 1 < phrases.GetSize() && phrase.IsCodeInList(kBeenAuxiliaries, 0, 0) != 0 &&
         phrase.GetVariantCount() > 0 && WithoutTrailingBlanks(phrase.GetVariantText(0)).empty();
}

bool BeenPassApplies(const CPhraseArray& phrases) {
  return IsSourceLanguage("EN") && !IsReverseDirection() && phrases.owner != nullptr;
}

std::string LowerRewrittenText(std::string text) {
  MakeLowerCase(text);
  return text;
}

}  // namespace

int SplitQuotingApostrophes(CPhraseArray& phrases, std::string& text) {
  const int count = phrases.GetSize();
  int closing = 0;
  for (int i = 0; i < count; ++i) {
    const std::string& code = phrases.GetAt(i).codes[0];
    // Counted before any change, because a closing mark is split off only when exactly one phrase
    // ends in an apostrophe. With "users'" beside a quotation, nothing here could tell which one
    // closes it.
    if (code.size() > 1 && code.back() == '\'') ++closing;
  }
  bool opened = false;
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    std::string& code = phrase.codes[0];
    if (code.size() > 1 && code[0] == '\'') {
      // A piece of a written word ("rock'n'roll" cut in two) stays glued.
      const bool glued = i > 0 && phrases.GetAt(i - 1).spaceAfter.empty() && phrase.spaceBefore.empty();
      if (!glued) {
        code = "' " + code.substr(1);
        opened = true;
        changed = true;
      }
    }
    // The flag stays set, so the closing mark may stand in a later phrase than the opening one.
    // Within one phrase "'hello'" first becomes "' hello'" and then "' hello '".
    if (closing == 1 && opened && code.size() > 1 && code.back() == '\'') {
      code = code.substr(0, code.size() - 1) + " '";
      changed = true;
    }
  }
  if (changed) text = RebuildText(phrases);
  return changed ? 1 : 0;
}

int RewriteUntranslatedBeen(CPhraseArray& phrases, std::string& text) {
  if (!BeenPassApplies(phrases)) return 0;
  bool changed = false;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!IsSilentAuxiliary(phrases, i)) continue;
    CPhrase& next = phrases.GetAt(i + 1);
    if (LowerRewrittenText(next.codes[0]) == "been" && next.GetVariantCount() > 0 &&
        WithoutTrailingBlanks(next.GetVariantText(0)).empty()) {
      next.codes[0] = "was";
      changed = true;
      ++i;
    }
  }
  if (changed) text = RebuildText(phrases);
  return changed ? 1 : 0;
}

int RestoreBeenForms(CPhraseArray& phrases) {
  if (!BeenPassApplies(phrases)) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!IsSilentAuxiliary(phrases, i)) continue;
    CPhrase& next = phrases.GetAt(i + 1);
    const std::string lower = LowerRewrittenText(next.codes[0]);
    // After the new cut the phrase may hold more words, so only its first is tested; "was here"
    // becomes "been here", the 3 being the length of "was".
    const std::string firstWord = lower.substr(0, lower.find(' '));
    if (firstWord != "was") continue;
    const std::string restored = "been" + next.codes[0].substr(3);
    next.codes[0] = restored;
    if (next.GetItemCount() > 0) next.SetSourceText(restored);
    changed = 1;
    ++i;
  }
  return changed;
}
