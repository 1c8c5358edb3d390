#pragma once

#include <string>
#include <string_view>

class CFormatArray;
class CTrnEngine;

// The sentence driver and the regeneration routines of the analysis and
// transfer passes, as the engine's text entry and editing call them. None of
// them lets an exception out: a failing pass gives the driver's result 0, a
// failing step of a routine ends that routine quietly.

// Tokenizes the sentence into the engine's phrase array, runs the passes and
// regenerates the target structure; afterwards every phrase holds its source
// item and its variants. flags 2: the text carries format runs. 1 when the
// sentence went through every pass, 0 when a pass failed (the callers then
// show message 97).
int TranslateSentence(CTrnEngine* engine, const char* text, CFormatArray* formats, short flags);

// Rebuilds the target sentence after the phrases changed.
void RegenerateAfterChange(CTrnEngine* engine);
// Makes variant a - 1 of phrase i the chosen one and regenerates; nothing
// unless phrase i exists and 1 < a < its item count.
void ApplyVariantChoice(CTrnEngine* engine, int a, int i, int flag);
// Replaces the chosen variant's words of phrase i by the text and regenerates.
void ApplyUserTranslation(CTrnEngine* engine, int i, const std::string& text, int fixed);
// Gives phrase i an empty chosen variant and regenerates.
void ApplyEmptyTranslation(CTrnEngine* engine, int i);
// Moves phrase `from` to `to` in the phrases and the target structure and
// regenerates; nothing for equal or out-of-range indexes.
void ApplyPhraseMove(CTrnEngine* engine, int from, int to);

// 1 when an English word ending in "'s" is not itself a headword, so the
// "'s" is a separable possessive. Moves the main table.
int HasSeparableApostropheS(CTrnEngine* engine, const std::string& word);
// 0 when the headwords are equal, allowing "ß"/"ss" in German and ё/е in
// Russian sources; otherwise the plain comparison.
int CompareHeadwords(std::string_view a, std::string_view b);

// The entry points above as the engine calls them. The engine's own tests
// put a recording driver in their place; everything else runs the passes.
struct SentenceDriverCalls {
  int (*translateSentence)(CTrnEngine* engine, const char* text, CFormatArray* formats, short flags);
  void (*regenerateAfterChange)(CTrnEngine* engine);
  void (*applyVariantChoice)(CTrnEngine* engine, int a, int i, int flag);
  void (*applyUserTranslation)(CTrnEngine* engine, int i, const std::string& text, int fixed);
  void (*applyEmptyTranslation)(CTrnEngine* engine, int i);
  void (*applyPhraseMove)(CTrnEngine* engine, int from, int to);
  int (*hasSeparableApostropheS)(CTrnEngine* engine, const std::string& word);
};

// The passes' entry points unless UseSentenceDriver chose others.
const SentenceDriverCalls& EngineSentenceDriver();
// Makes the engine call `calls` (nullptr: the passes again). Meant to be
// set once, before any engine runs: it is not guarded against a sentence
// being translated at the same time.
void UseSentenceDriver(const SentenceDriverCalls* calls);
