#pragma once

#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/synthesis/target_variant.h"

class CTrnEngine;

// The engine-level functions through which the passes, the sentence driver,
// the regeneration and the middle view reach the engine's target structure.
// Editing functions ignore bad indexes unless said otherwise.

void ClearTargetPhrases(CTrnEngine* engine);
void AddTargetPhrase(CTrnEngine* engine, const CFeatureSet& features);
// Throws PhraseIndexError for a bad phrase index.
int GetTargetVariantCount(CTrnEngine* engine, int i);
// Throws PhraseIndexError for a bad phrase index.
void DeleteTargetPhrase(CTrnEngine* engine, int i);
// Throws PhraseIndexError unless both are phrase indexes.
void MoveTargetPhrase(CTrnEngine* engine, int i, int j);
void ChooseTargetVariant(CTrnEngine* engine, int v, int i, int freeze);

// Adds to the phrase last added by AddTargetPhrase.
void AddTargetVariant(CTrnEngine* engine, std::string_view sourceWord, std::string_view translation,
                      int score, int value, std::string_view sourceText, std::string_view classes,
                      const TargetVariantAttributes& attrs);
void ReplaceTargetVariant(CTrnEngine* engine, int v, int i, std::string_view sourceWord,
                          std::string_view translation, int score, int value, std::string_view sourceText,
                          std::string_view classes, const TargetVariantAttributes& attrs);
// The phrase keeps its number of variants: the last one goes.
void PrependTargetVariant(CTrnEngine* engine, int v, int i, std::string_view sourceWord,
                          std::string_view translation, int score, int value, std::string_view sourceText,
                          std::string_view classes, const TargetVariantAttributes& attrs);
void AppendToTargetVariant(CTrnEngine* engine, int v, int i, std::string_view text);
void SetTargetPhraseText(CTrnEngine* engine, int i, std::string_view text, int fixed);
void ChooseEmptyTargetVariant(CTrnEngine* engine, int i);
// Throw PhraseIndexError for a bad index.
void GetTargetVariantText(CTrnEngine* engine, int i, int v, std::string& text, int& score, int& value,
                          std::string& sourceText, std::string& classes, std::string& notes);
void GetTargetVariantBaseText(CTrnEngine* engine, int i, int v, std::string& text, int& score, int& value,
                              std::string& sourceText, std::string& classes, std::string& notes);

// The synthesis of the engine's target sentence (CPhrArr::Generate, once
// per sentence) and its regeneration after a change (CPhrArr::Regenerate).
void GenerateTargetSentence(CTrnEngine* engine);
void RegenerateTargetSentence(CTrnEngine* engine);
