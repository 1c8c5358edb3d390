/*
 * Takes the phrases of an array from left to right and gives them variants through a fixed series
 * of rule groups, which share one WordRuleState holding the current index, the letter flag and a
 * title waiting for its name. The first three groups can settle a phrase and end its turn. After
 * the dictionary lookup, the fallbacks run only while the phrase still has no variants, ending
 * with the untranslated form; the language-specific groups then work on the result. The helpers
 * above the loop answer small questions about word shape, and an optional log records which groups
 * were reached.
 */
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"

#include <algorithm>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_tests.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

bool StartsWith(const std::string& word, const char* prefix) { return word.rfind(prefix, 0) == 0; }

}  // namespace

// Codes of up to three bytes pass at once. In German a capital alone is not enough: the phrase
// must have no features, or exactly one with both bits of 0x401 set and at least three codes.
int CPhrase::IsShortOrCapitalised() const {
  const std::string& code = codes[0];
  if (code.size() <= 3) return 1;
  if (!IsSourceLanguage("GR")) return word_rules::BeginsUpper(code, 0) ? 1 : 0;
  if (!word_rules::BeginsUpper(code, 0)) return 0;
  if (features.GetCount() == 0) return 1;
  return features.GetCount() == 1 && (features.GetAt(0) & 0x401) == 0x401 && GetCodeCount() >= 3 ? 1 : 0;
}

// Outside German a small initial returns 1 early, so the English ending test is reached only by
// words that begin with neither a small nor a capital letter, such as a digit.
int IsSplitCandidate(int i, const std::string& languageCode, const std::string& word) {
  if (word.empty() || languageCode.empty()) return 1;
  const unsigned char first = static_cast<unsigned char>(word[0]);
  if (!IsSourceLanguage("GR") && IsLowerLetter(first, 0)) return 1;
  if (IsSourceLanguage("EN")) {
    if (IsUpperLetter(first, 0)) return 0;
    static const char* const kEndings[] = {"s", "ed", "ly", "ing", nullptr};
    return EndsWithAnyNoCase(word, kEndings);
  }
  if (IsSourceLanguage("GR")) return 1;
  // From here only the first phrase can qualify. A capitalised word there needs a Romance elision
  // and more than three bytes: "L'or" (4) passes, "D'A" (3) does not.
  if (i > 0) return 0;
  if (!IsUpperLetter(first, 0)) return 1;
  const bool romance = IsSourceLanguage("FR") || IsSourceLanguage("IT") || IsSourceLanguage("SP");
  return romance && word.size() > 3 &&
                 (StartsWith(word, "D'") || StartsWith(word, "L'") || StartsWith(word, "S'"))
             ? 1
             : 0;
}

// Counts the bytes of a linking element at the start of the word, in small letters only: "zu"
// gives 2, a leading "s" gives 1, anything else 0.
int GermanLinkLength(const std::string& word) {
  if (!IsSourceLanguage("GR")) return 0;
  if (StartsWith(word, "es") || StartsWith(word, "zu") || StartsWith(word, "en")) return 2;
  return StartsWith(word, "s") || StartsWith(word, "n") ? 1 : 0;
}

namespace {

// Not owned: the vector must outlive its use here, and null turns logging off.
std::vector<WordRuleStep>* g_stepLog = nullptr;

}  // namespace

void SetWordRuleStepLog(std::vector<WordRuleStep>* log) { g_stepLog = log; }

void LogWordRuleStep(const WordRuleState& state, int step) {
  if (g_stepLog != nullptr) g_stepLog->push_back({state.i, step});
}

// The rule groups in their fixed order. Each tests its own condition at the
// moment it runs: a group skipped for "no variants" sees what the groups
// before it added.
void CPhraseArray::ApplyWordRules() {
  WordRuleState state{*this, GetWordServices(owner), 0, 0, 0, {}, {}, 0, 0};
  state.flag = SourceLetterFlag();
  const bool english = IsSourceLanguage("EN");
  const bool german = IsSourceLanguage("GR");
  const bool russian = IsSourceLanguage("RU");
  const bool forward = !IsReverseDirection();
  // Returns true so that it can stand inside a condition. Placed after the guards, it logs a group
  // that was reached, whether or not its rule then changes anything.
  auto step = [&state](int number) {
    LogWordRuleStep(state, number);
    return true;
  };
  // Counts afresh at each call, so one successful fallback shuts out the later ones.
  auto noVariants = [this, &state] { return GetAt(state.i).GetVariantCount() == 0; };
  for (state.i = 0; state.i < GetSize(); ++state.i) {
    CPhrase& phrase = GetAt(state.i);
    if (english && forward && step(1) && ApplyLetterSymbols(state)) continue;
    if (phrase.piece == 0 && step(2) && ApplyWholeToken(state)) continue;
    if (state.pendingTitle != 0 && step(3) && ApplyNameAfterTitle(state)) continue;

    step(4);
    state.titleWord = phrase.codes[0];
    // Lets "Mr." match as "Mr", while a lone "." stays whole.
    if (state.titleWord.size() > 1 && state.titleWord.back() == '.') state.titleWord.pop_back();
    BuildNextCodes(state, 4);
    if (german && step(5)) ApplyGermanModalParticiple(state);
    step(6);
    if (russian && forward) ApplyRussianNounOfAdjective(state);
    LookupPhraseCodes(state);
    if (german && forward && noVariants() && step(7)) ApplyGermanNumbers(state);
    if (english && forward && step(8)) ApplyPhrasalVerbPronoun(state);
    // The phrasal-verb rule may have moved the phrases after this one only.
    if (!IsSourceLanguage("SK") && noVariants() && step(9)) ApplySimilarWords(state);
    if (noVariants() && step(10)) ApplyNamesTable(state);
    if (!german && !IsSourceLanguage("SK") && noVariants() && step(11)) ApplyWordSplit(state);
    if (german && forward && noVariants() && step(12)) ApplyGermanSplit(state);
    if (english && forward && noVariants() && step(13)) ApplyEnglishEndings(state);
    const int current = state.i;
    if (noVariants()) {
      step(14);
      ApplyUntranslated(state);
    } else {
      phrase.untranslated = 0;
    }
    if (state.services != nullptr && state.services->GetCapitalsOption() &&
        GetAt(current).GetVariantCount() > 0 && step(15)) {
      ApplyCapitals(state);
    }
    // The untranslated rule may have settled the next phrase too; the later
    // rules still read the phrase they started from.
    const int next = state.i;
    // If phrases 4 and 5 were taken as one name, next is 5 while the rules below work on 4 again.
    state.i = current;
    if (german && step(16)) ApplyGermanSeparableParticle(state);
    if (german && step(17)) {
      ApplyGermanVerbAfterPronoun(state);
      ApplyGermanDuImperative(state);
      ApplyGermanZeroPlural(state);
      ApplyGermanWeakNoun(state);
      ApplyGermanPrepositionCase(state);
      ApplyGermanZuDegree(state);
      ApplyGermanCountedEin(state);
      ApplyGermanDemonstrativePronoun(state);
      ApplyGermanParticiple(state);
      ApplyGermanParticipleAdjective(state);
      ApplyGermanNominalisedInfinitive(state);
      ApplyGermanAttributiveAdjective(state);
      ApplyGermanNegatedAdjective(state);
      ApplyGermanAdverbialAdjective(state);
      ApplyGermanPerfect(state);
    }
    if (german && step(18)) ApplyGermanZu(state);
    step(19);
    // Runs after the name check, so a title found here applies to a following phrase: "Mr" sets
    // pendingTitle to 1, and a capitalised next word is then taken as the name.
    ApplyTitles(state);
    if (english && forward && !noVariants() && step(20)) ApplyEnglishFinalS(state);
    if (russian && forward && step(21)) {
      ApplyRussianSetPhrases(state);
      ApplyRussianVerbHomograph(state);
      ApplyRussianVerbs(state);
    }
    if (russian && forward && step(22)) {
      ApplyRussianLoanWord(state);
      ApplyRussianUnknownLongParticiple(state);
      ApplyRussianUnknownShortParticiple(state);
      ApplyRussianCopula(state);
    }
    if (russian && forward && step(23)) {
      ApplyRussianAtHome(state);
      ApplyRussianNounNumber(state);
      ApplyRussianAllAgreement(state);
      ApplyRussianPrepositionCase(state);
      ApplyRussianGerund(state);
      ApplyRussianPostposedAdjective(state);
      ApplyRussianPredicateAdjective(state);
    }
    // Keeps the furthest index reached, so a phrase already settled is not processed again: with 5
    // here, the loop goes on at 6.
    state.i = std::max(next, state.i);
  }
}
