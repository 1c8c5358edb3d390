#pragma once

// A sentence driver for the engine's tests: it fills the phrase array from
// a script instead of translating, and records what the regeneration
// routines were asked to do. The real driver lives with the passes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CTrnEngine;

struct StubPhrase {
  StubPhrase(std::vector<std::string> items, std::string before = "", std::string after = "", int run = -1,
             int untranslated = 0)
      : items(std::move(items)),
        before(std::move(before)),
        after(std::move(after)),
        run(run),
        untranslated(untranslated) {}
  std::vector<std::string> items;  // item 0 the source, then the variants
  std::string before;
  std::string after;
  int run;
  int untranslated;
};

struct StubDriverCall {
  std::string name;
  std::vector<int> arguments;
  std::string text;
};

struct StubDriver {
  std::vector<StubPhrase> phrases;                // what TranslateSentence puts in the array
  std::vector<StubDriverCall> calls;              // every call, in order
  std::vector<std::string> separablePossessives;  // words HasSeparableApostropheS answers 1 for
  int keepFormsSeen = -1;                         // g_bNoSynthesis when the driver ran
  int result = 1;                                 // what TranslateSentence answers
  // When set, makes the phrases from the sentence's text instead.
  std::function<std::vector<StubPhrase>(const std::string& text)> phrasesOf;
};

// The one stub of the test program; cleared by Reset.
StubDriver& Driver();
void ResetDriver();
// Fills the engine's phrase array from the script (also used by the stub
// driver itself).
void FillPhrases(CTrnEngine* engine, const std::vector<StubPhrase>& phrases);
