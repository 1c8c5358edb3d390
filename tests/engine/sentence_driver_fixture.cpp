/*
 * Scripted replacement for the sentence passes: the hooks installed here edit the engine's phrase
 * array by simple rules instead of translating. They share one StubDriver, which a test loads with
 * phrases and a result beforehand and reads back afterwards. Hooks that translate or change
 * phrases log their arguments first and check them second, so a refused request still shows in the
 * log. The possessive lookup only answers from its word list and logs nothing. Since the state
 * outlives a single test, ResetDriver has to run before each new script.
 */
#include <algorithm>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/engine/sentence_driver_stub.h"

StubDriver& Driver() {
  static StubDriver driver;
  return driver;
}

// Assigning a fresh object also drops the log, the word list and phrasesOf; references obtained
// from Driver() stay valid.
void ResetDriver() { Driver() = StubDriver{}; }

void FillPhrases(CTrnEngine* engine, const std::vector<StubPhrase>& phrases) {
  CPhraseArray& array = *engine->PhraseArray();
  array.DeleteAll();
  for (const StubPhrase& p : phrases) {
    CPhrase& phrase = array.AddPhrase();
    phrase.spaceBefore = p.before;
    phrase.spaceAfter = p.after;
    phrase.run = p.run;
    phrase.untranslated = static_cast<int16_t>(p.untranslated);
    // Distinct texts in the tests, so no variant merges with another.
    for (const std::string& item : p.items) phrase.AddVariant(item, 0, 0, "", "");
  }
}

namespace {

// The array is filled before the result is returned, so a scripted failure (result 0) still leaves
// phrases behind.
int StubTranslateSentence(CTrnEngine* engine, const char* text, CFormatArray*, short flags) {
  Driver().calls.push_back({"TranslateSentence", {flags}, text});
  Driver().keepFormsSeen = g_bNoSynthesis;
  FillPhrases(engine, Driver().phrasesOf ? Driver().phrasesOf(text) : Driver().phrases);
  return Driver().result;
}

void StubRegenerateAfterChange(CTrnEngine*) { Driver().calls.push_back({"RegenerateAfterChange", {}, ""}); }

// Item 0 is the source and item 1 is already the first variant, so only a from 2 up to the last
// item changes anything: with three items, 2 is accepted and 3 is ignored.
void StubApplyVariantChoice(CTrnEngine* engine, int a, int i, int flag) {
  Driver().calls.push_back({"ApplyVariantChoice", {a, i, flag}, ""});
  CPhraseArray& array = *engine->PhraseArray();
  if (i < 0 || i >= array.GetSize() || a <= 1 || a >= array[i].GetItemCount()) return;
  array[i].MakeVariantFirst(a);
}

void StubApplyUserTranslation(CTrnEngine* engine, int i, const std::string& text, int fixed) {
  Driver().calls.push_back({"ApplyUserTranslation", {i, fixed}, text});
  CPhraseArray& array = *engine->PhraseArray();
  if (i < 0 || i >= array.GetSize() || array[i].GetItemCount() < 2) return;
  array[i].items.GetAt(1).SetText(text);
}

void StubApplyEmptyTranslation(CTrnEngine* engine, int i) {
  Driver().calls.push_back({"ApplyEmptyTranslation", {i}, ""});
  CPhraseArray& array = *engine->PhraseArray();
  if (i < 0 || i >= array.GetSize() || array[i].GetItemCount() < 2) return;
  array[i].items.GetAt(1).SetText("");
}

void StubApplyPhraseMove(CTrnEngine* engine, int from, int to) {
  Driver().calls.push_back({"ApplyPhraseMove", {from, to}, ""});
  CPhraseArray& array = *engine->PhraseArray();
  if (from == to || from < 0 || to < 0 || from >= array.GetSize() || to >= array.GetSize()) return;
  array.MovePhrase(from, to);
}

int StubHasSeparableApostropheS(CTrnEngine*, const std::string& word) {
  const auto& words = Driver().separablePossessives;
  return std::find(words.begin(), words.end(), word) != words.end() ? 1 : 0;
}

// Every test of the program runs the engine over this driver, never the
// passes: installed before main.
constexpr SentenceDriverCalls kStubDriverCalls{
    &StubTranslateSentence,       &StubRegenerateAfterChange, &StubApplyVariantChoice,
    &StubApplyUserTranslation,    &StubApplyEmptyTranslation, &StubApplyPhraseMove,
    &StubHasSeparableApostropheS,
};
// The comma expression exists for its side effect during static initialisation; the bool merely
// gives the call a place to run.
[[maybe_unused]] const bool stubDriverInstalled = (UseSentenceDriver(&kStubDriverCalls), true);

}  // namespace
