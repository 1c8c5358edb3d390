/*
 * Brings a translated sentence up to date after one edit to it. The edit is made in the engine's
 * target structure, RegenerateCore then synthesizes the sentence and reads its variants back into
 * the phrase array, and a chain of passes adjusts the phrases that result. The two structures are
 * matched by index, so phrase i must stay at place i in both. Passes are called through the table
 * that is active when a routine starts, and edits whose indexes are out of range are dropped
 * without a message.
 */
#include "4-translation/passes/driver/regeneration.h"

#include <algorithm>
#include <exception>
#include <string>

#include "2-foundation/messages.h"
#include "4-translation/passes/driver/pass_table.h"
#include "4-translation/phrase/engine_access.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/synthesis/target_sentence.h"

namespace {

// Item 1 of a phrase is its variant 0, already the first, so a choice starts at item 2. With an
// item count of 4, a may be 2 or 3, which the callers pass on as target variant 1 or 2.
bool IsChoosableVariant(CTrnEngine* engine, int a, int i) {
  if (engine == nullptr) return false;
  CPhraseArray& phrases = EnginePhraseArray(engine);
  return i >= 0 && i < phrases.GetSize() && a >= 2 && a < phrases.GetAt(i).GetItemCount();
}

// A failure inside a routine leaves the sentence as far as it got; the user
// is told, so that a fault in a pass does not go unseen.
void ReportFailure(const char* routine, const std::exception& error) {
  ShowMessage("The translation of the sentence could not be updated (%s): %s", {routine, error.what()});
}

}  // namespace

// The order matters: the read-back deletes and rebuilds the phrases' variants, so the four steps
// after it must work on the new ones, and run earlier their changes to the variants would be lost.
// With g_bNoSynthesis set, the read-back takes the target structure as it stands.
void RegenerateCore(CTrnEngine* engine, int keep, const PassTable& passes) {
  CPhraseArray& phrases = EnginePhraseArray(engine);
  if (!g_bNoSynthesis) passes.RegenerateTargetSentence(engine);
  passes.ReadTargetVariants(phrases, keep);
  passes.ApplyCaseAndImperative(phrases);
  passes.CorrectMarkedVariants(phrases);
  passes.GenerateAuxiliaryForms(phrases);
  passes.VocalizePrepositions(phrases);
}

void ChoosePhraseVariant(CTrnEngine* engine, int a, int i) {
  if (!IsChoosableVariant(engine, a, i)) return;
  ChooseTargetVariant(engine, a - 1, i, g_bNoSynthesis);
}

// The routines below are where the front's edits enter the passes. The
// user's change itself (the choice, the text, the name step before the
// regeneration) is made first and a failure there reaches the caller; a
// failure in the regeneration and the passes after it ends the routine,
// leaves the sentence as far as it got and is reported.

void RegenerateAfterChange(CTrnEngine* engine) {
  if (engine == nullptr) return;
  const PassTable& passes = ActivePassTable();
  passes.ResolveProperNames(EnginePhraseArray(engine));
  try {
    RegenerateCore(engine, 0, passes);
  } catch (const std::exception& error) {
    ReportFailure("regeneration", error);
  }
}

void ApplyVariantChoice(CTrnEngine* engine, int a, int i, int flag) {
  if (!IsChoosableVariant(engine, a, i)) return;
  const PassTable& passes = ActivePassTable();
  CPhraseArray& phrases = EnginePhraseArray(engine);
  ChooseTargetVariant(engine, a - 1, i, g_bNoSynthesis);
  passes.ResolveProperNames(phrases);
  try {
    // A non-zero flag becomes keep, so the read-back also replaces the variants of phrases whose
    // replaced flag is 1; with 0 those phrases normally hold on to their own.
    RegenerateCore(engine, flag, passes);
    passes.TranslateBeForms(phrases);
    passes.PlaceReflexives(phrases);
    passes.ApplyReverseDirection(phrases);
    // New commas change the sentence, so it is synthesized and read back once more before the
    // remaining passes, which would otherwise work on outdated variants. This second read-back
    // uses keep 0 whatever flag was.
    if (passes.InsertClauseCommas(phrases)) {
      passes.RegenerateTargetSentence(engine);
      passes.ReadTargetVariants(phrases, 0);
    }
    passes.MatchPhraseDictionaries(phrases);
    passes.DropSubjectPronouns(phrases);
    passes.PutObjectPronounsInCase(phrases);
    passes.JoinNegationToAdjectives(phrases);
    passes.JoinGradingToAdjectives(phrases);
    passes.UseReflexivePossessives(phrases);
    passes.InsertVerblessCopulas(phrases);
    passes.ChooseExistentialZadny(phrases);
    passes.AgreePostposedParticiples(phrases);
    passes.AgreeNeuterPronounSubjects(phrases);
    passes.AgreeAdjectivesWithSubject(phrases);
    passes.ShortenPassiveParticiples(phrases);
    passes.PutConsideredPredicatesInAccusative(phrases);
    passes.AgreeAsPredicatesWithParticiples(phrases);
    passes.UseVerbalNounsAfterPrepositions(phrases);
    passes.CloseRelativeClauses(phrases);
    passes.PlaceClauseCopulas(phrases);
  } catch (const std::exception& error) {
    ReportFailure("choice", error);
  }
}

void ApplyUserTranslation(CTrnEngine* engine, int i, const std::string& text, int fixed) {
  if (engine == nullptr) return;
  CPhraseArray& phrases = EnginePhraseArray(engine);
  if (i < 0 || i >= phrases.GetSize() || phrases.GetAt(i).GetVariantCount() == 0) return;
  const PassTable& passes = ActivePassTable();
  // The condition groups as (fixed or g_bNoSynthesis) ? 1 : 0, so a fixed of 0 still passes 1
  // while synthesis is off.
  SetTargetPhraseText(engine, i, text, fixed != 0 || g_bNoSynthesis != 0 ? 1 : 0);
  // Must come before the regeneration: with the flag still 1 and keep 0, the read-back would
  // normally retain the phrase's old variants, and the typed text would not reach the phrase.
  phrases.GetAt(i).replaced = 0;
  passes.ResolveProperNames(phrases);
  try {
    RegenerateCore(engine, 0, passes);
    // Looked at only now because the read-back has just rebuilt the variants; it may have left
    // none, hence the count test.
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() > 0) {
      std::string variant, marks, classes;
      int score = 0;
      int record = 0;
      phrase.GetVariant(0, variant, score, record, marks, classes);
      // The mark of a form reached through inflection no longer holds for
      // a text the user typed.
      const size_t inflected = marks.find('\xE1');
      if (inflected != std::string::npos) {
        marks.erase(inflected, 1);
        // GetVariant filled local strings, so the shortened marks have to be written back; variant
        // 0 is stored as item 1.
        phrase.SetItem(1, variant, score, record, marks, classes);
      }
    }
    // Unlike after a variant choice, the passes for forms of "be", reflexives and clause commas
    // are not called here, so this routine itself asks for no second synthesis.
    passes.ApplyReverseDirection(phrases);
    passes.MatchPhraseDictionaries(phrases);
    passes.DropSubjectPronouns(phrases);
    passes.PutObjectPronounsInCase(phrases);
    passes.JoinNegationToAdjectives(phrases);
    passes.JoinGradingToAdjectives(phrases);
    passes.UseReflexivePossessives(phrases);
    passes.InsertVerblessCopulas(phrases);
    passes.ChooseExistentialZadny(phrases);
    passes.AgreePostposedParticiples(phrases);
    passes.AgreeNeuterPronounSubjects(phrases);
    passes.AgreeAdjectivesWithSubject(phrases);
    passes.ShortenPassiveParticiples(phrases);
    passes.PutConsideredPredicatesInAccusative(phrases);
    passes.AgreeAsPredicatesWithParticiples(phrases);
    passes.UseVerbalNounsAfterPrepositions(phrases);
    passes.CloseRelativeClauses(phrases);
    passes.PlaceClauseCopulas(phrases);
  } catch (const std::exception& error) {
    ReportFailure("translation", error);
  }
}

void ApplyEmptyTranslation(CTrnEngine* engine, int i) {
  if (engine == nullptr) return;
  CPhraseArray& phrases = EnginePhraseArray(engine);
  if (i < 0 || i >= phrases.GetSize()) return;
  const PassTable& passes = ActivePassTable();
  ChooseEmptyTargetVariant(engine, i);
  try {
    // Only the phrase dictionaries follow this regeneration; the agreement and pronoun passes of
    // the two routines above are not run for an omitted phrase.
    RegenerateCore(engine, 0, passes);
    passes.MatchPhraseDictionaries(phrases);
  } catch (const std::exception& error) {
    ReportFailure("omission", error);
  }
}

void ApplyPhraseMove(CTrnEngine* engine, int from, int to) {
  if (engine == nullptr) return;
  CPhraseArray& phrases = EnginePhraseArray(engine);
  const int count = phrases.GetSize();
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
  // Both structures move together or neither does.
  if (std::max(from, to) >= EngineTargetSentence(engine).GetSize()) return;
  // The move itself lies inside the try, so a standard exception from either half of it is
  // reported here and does not reach the caller.
  try {
    const PassTable& passes = ActivePassTable();
    phrases.MovePhrase(from, to);
    // Repeats the move in the target structure before anything is read back, since the read-back
    // gives phrase i the variants of target phrase i; out of step, phrases would receive each
    // other's translations.
    MoveTargetPhrase(engine, from, to);
    passes.ResolveProperNames(phrases);
    RegenerateCore(engine, 0, passes);
    passes.MatchPhraseDictionaries(phrases);
  } catch (const std::exception& error) {
    ReportFailure("move", error);
  }
}
