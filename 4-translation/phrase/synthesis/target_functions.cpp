/*
 * Offers plain functions over an engine's target sentence: each call fetches the sentence from the
 * engine and passes its arguments on, and nothing is kept here. A sentence is built by clearing
 * it, adding a phrase and then that phrase's variants, phrase after phrase. Later changes to
 * phrases or variants empty the sentence's word list, which a new synthesis fills again.
 */
#include "4-translation/phrase/synthesis/target_functions.h"

#include "4-translation/phrase/engine_access.h"
#include "4-translation/phrase/synthesis/target_sentence.h"

void ClearTargetPhrases(CTrnEngine* engine) { EngineTargetSentence(engine).DeleteAll(); }

void AddTargetPhrase(CTrnEngine* engine, const CFeatureSet& features) {
  EngineTargetSentence(engine).AddPhrase(features);
}

// The count is 0 for a phrase just added, so even index 0 needs this check before a variant is
// read.
int GetTargetVariantCount(CTrnEngine* engine, int i) {
  return EngineTargetSentence(engine).GetAt(i).GetSize();
}

void DeleteTargetPhrase(CTrnEngine* engine, int i) { EngineTargetSentence(engine).DeletePhrase(i); }

void MoveTargetPhrase(CTrnEngine* engine, int i, int j) { EngineTargetSentence(engine).MovePhrase(i, j); }

// The variant index comes before the phrase index here, the other way round than in the functions
// that read a text.
void ChooseTargetVariant(CTrnEngine* engine, int v, int i, int freeze) {
  EngineTargetSentence(engine).ChooseVariant(v, i, freeze);
}

void AddTargetVariant(CTrnEngine* engine, std::string_view sourceWord, std::string_view translation,
                      int score, int value, std::string_view sourceText, std::string_view classes,
                      const TargetVariantAttributes& attrs) {
  EngineTargetSentence(engine).AddVariant(sourceWord, translation, score, value, sourceText, classes, attrs);
}

void ReplaceTargetVariant(CTrnEngine* engine, int v, int i, std::string_view sourceWord,
                          std::string_view translation, int score, int value, std::string_view sourceText,
                          std::string_view classes, const TargetVariantAttributes& attrs) {
  EngineTargetSentence(engine).ReplaceVariant(v, i, sourceWord, translation, score, value, sourceText,
                                              classes, attrs);
}

// v only has to name an existing variant; the new one goes to index 0 whatever v is.
void PrependTargetVariant(CTrnEngine* engine, int v, int i, std::string_view sourceWord,
                          std::string_view translation, int score, int value, std::string_view sourceText,
                          std::string_view classes, const TargetVariantAttributes& attrs) {
  EngineTargetSentence(engine).PrependVariant(v, i, sourceWord, translation, score, value, sourceText,
                                              classes, attrs);
}

void AppendToTargetVariant(CTrnEngine* engine, int v, int i, std::string_view text) {
  EngineTargetSentence(engine).AppendToVariant(v, i, text);
}

void SetTargetPhraseText(CTrnEngine* engine, int i, std::string_view text, int fixed) {
  EngineTargetSentence(engine).SetPhraseText(i, text, fixed);
}

void ChooseEmptyTargetVariant(CTrnEngine* engine, int i) {
  EngineTargetSentence(engine).ChooseEmptyVariant(i);
}

void GetTargetVariantText(CTrnEngine* engine, int i, int v, std::string& text, int& score, int& value,
                          std::string& sourceText, std::string& classes, std::string& notes) {
  // The 0 selects GetText of the variant; the base text function passes 1 for GetBaseText.
  EngineTargetSentence(engine).GetVariantText(i, v, 0, text, score, value, sourceText, classes, notes);
}

void GetTargetVariantBaseText(CTrnEngine* engine, int i, int v, std::string& text, int& score, int& value,
                              std::string& sourceText, std::string& classes, std::string& notes) {
  EngineTargetSentence(engine).GetVariantText(i, v, 1, text, score, value, sourceText, classes, notes);
}

void GenerateTargetSentence(CTrnEngine* engine) { EngineTargetSentence(engine).Generate(); }

// Unlike the first synthesis, this one clears the agreement of variant 0 in each phrase that has
// one and scores without the sort flag.
void RegenerateTargetSentence(CTrnEngine* engine) { EngineTargetSentence(engine).Regenerate(); }
