/*
 * Runs the word-level rules over the phrase array and holds the small word tests that go with
 * them. One state object lives through the whole loop, so a title met in one phrase can affect the
 * next. Each phrase first meets the rules that can settle it alone, then the dictionary, the names
 * table and the untranslated rule, each a fallback for the one before.
 */
#include "passes/wordrules/word_rules.h"

#include "foundation/letters.h"
#include "foundation/morphology.h"
#include "passes/lookup/engine_lookups.h"
#include "passes/lookup/language_guard.h"
#include "passes/lookup/word_tests.h"
#include "phrase/phrase_array.h"

namespace {

bool BeginsUpper(const std::string& word, int flag) {
  return !word.empty() && IsUpperLetter(static_cast<unsigned char>(word[0]), flag);
}

bool StartsWith(const std::string& word, const char* prefix) { return word.rfind(prefix, 0) == 0; }

}  // namespace

int CPhrase::IsShortOrCapitalised() const {
  const std::string& code = codes[0];
  if (code.size() <= 3) return 1;
  if (!IsSourceLanguage("GR")) return BeginsUpper(code, 0) ? 1 : 0;
  if (!BeginsUpper(code, 0)) return 0;
  if (features.GetCount() == 0) return 1;
  // Both bits of 0x401 must be set in the single feature; 0x400 alone is not enough.
  return features.GetCount() == 1 && (features.GetAt(0) & 0x401) == 0x401 && GetCodeCount() >= 3 ? 1 : 0;
}

int IsSplitCandidate(int i, const std::string& languageCode, const std::string& word) {
  if (word.empty() || languageCode.empty()) return 1;
  const unsigned char first = static_cast<unsigned char>(word[0]);
  if (!IsSourceLanguage("GR") && IsLowerLetter(first, 0)) return 1;
  if (IsSourceLanguage("EN")) {
    // Lower-case words have already returned, so the endings are tested only for words that start
    // with neither case, such as "1980s".
    if (IsUpperLetter(first, 0)) return 0;
    static const char* const kEndings[] = {"s", "ed", "ly", "ing", nullptr};
    return EndsWithAnyNoCase(word, kEndings);
  }
  if (IsSourceLanguage("GR")) return 1;
  if (i > 0) return 0;
  if (!IsUpperLetter(first, 0)) return 1;
  const bool romance = IsSourceLanguage("FR") || IsSourceLanguage("IT") || IsSourceLanguage("SP");
  // At the start of the sentence "L'eau" qualifies, while "L'a" is too short.
  return romance && word.size() > 3 &&
                 (StartsWith(word, "D'") || StartsWith(word, "L'") || StartsWith(word, "S'"))
             ? 1
             : 0;
}

// Looks at the beginning of the given word, so "sarbeit" gives 1 and "enhaus" gives 2; 0 means no
// link.
int GermanLinkLength(const std::string& word) {
  if (!IsSourceLanguage("GR")) return 0;
  if (StartsWith(word, "es") || StartsWith(word, "zu") || StartsWith(word, "en")) return 2;
  return StartsWith(word, "s") || StartsWith(word, "n") ? 1 : 0;
}

void CPhraseArray::ApplyWordRules() {
  WordRuleState state{*this, GetWordServices(owner), 0, 0, 0, {}, {}, 0, 0};
  state.flag = SourceLetterFlag();
  const bool english = IsSourceLanguage("EN");
  for (state.i = 0; state.i < GetSize(); ++state.i) {
    CPhrase& phrase = GetAt(state.i);
    if (english && !IsReverseDirection() && ApplyLetterSymbols(state)) continue;
    if (phrase.piece == 0 && ApplyWholeToken(state)) continue;
    if (state.pendingTitle != 0 && ApplyNameAfterTitle(state)) continue;

    state.titleWord = phrase.codes[0];
    // "Dr." is kept as "Dr", but a lone "." stays.
    if (state.titleWord.size() > 1 && state.titleWord.back() == '.') state.titleWord.pop_back();
    BuildNextCodes(state, 4);
    LookupPhraseCodes(state);
    if (phrase.GetVariantCount() == 0) ApplyNamesTable(state);
    const int current = state.i;
    if (phrase.GetVariantCount() == 0) {
      ApplyUntranslated(state);
    } else {
      phrase.untranslated = 0;
    }
    if (state.services != nullptr && state.services->GetCapitalsOption() && phrase.GetVariantCount() > 0) {
      ApplyCapitals(state);
    }
    // The untranslated rule may have settled the next phrase too; the title
    // rule still reads the phrase it started from.
    const int next = state.i;
    state.i = current;
    ApplyTitles(state);
    // If the untranslated rule moved from phrase 3 to 4, titles are read at 3 and the loop goes on
    // with 5.
    state.i = next;
  }
}
