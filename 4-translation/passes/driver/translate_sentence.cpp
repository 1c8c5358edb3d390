#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/driver/pass_table.h"
#include "4-translation/passes/driver/sentence_driver.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/engine_access.h"
#include "4-translation/phrase/phrase_array.h"

int g_nVariantLimit = 0;

namespace {

// One sentence on its way through the passes. The working text is what the
// tokenizer cuts; two passes may rewrite it and restart the sentence.
class SentenceRun {
 public:
  SentenceRun(CTrnEngine* engine, const char* text, CFormatArray* runs, int flags, const PassTable& passes)
      : engine_(engine),
        phrases_(EnginePhraseArray(engine)),
        passes_(passes),
        runs_(runs),
        flags_(flags),
        working_(text != nullptr ? text : "") {}

  void Run();

 private:
  enum class Restart { None, FromTokens, FromContractions };

  void Tokenize() {
    phrases_.DeleteAll();
    targetBuilt_ = false;
    Run(passes_.Tokenize, working_, runs_, flags_);
  }
  void Regenerate() { passes_.RegenerateAfterChange(engine_); }
  // Runs a pass; a change it reports regenerates the target sentence when
  // the list of passes says so and the target sentence exists.
  template <class Fn, class... Args>
  int Run(const PassSlot<Fn>& pass, Args&&... args) {
    if constexpr (std::is_void_v<decltype(pass(phrases_, std::forward<Args>(args)...))>) {
      pass(phrases_, std::forward<Args>(args)...);
      return 0;
    } else {
      const int changed = pass(phrases_, std::forward<Args>(args)...);
      if (changed && pass.regenerates && targetBuilt_) Regenerate();
      return changed;
    }
  }
  void StartFromText();
  Restart ThroughAnalysis();
  Restart ThroughSelection();
  Restart InfinitiveRestart();
  void ApplyMoves();
  void RepairSpacingAfterMoves();

  CTrnEngine* engine_;
  CPhraseArray& phrases_;
  const PassTable& passes_;
  CFormatArray* runs_;
  int flags_;
  std::string working_;
  std::string rewrite_;
  std::string parse_;
  int contractionIndex_ = 0;
  int restarted_ = 0;
  bool targetBuilt_ = false;  // the target sentence has been generated
  SwapPhraseList moves_;
};

void SentenceRun::Run() {
  bool fromText = true;
  for (;;) {
    if (fromText) StartFromText();
    Restart restart = ThroughAnalysis();
    if (restart == Restart::None) restart = ThroughSelection();
    if (restart == Restart::None) return;
    // A contraction restart cuts the same text again from the start; an
    // infinitive restart has cut the rewritten text already.
    fromText = restart == Restart::FromTokens;
  }
}

void SentenceRun::StartFromText() {
  Tokenize();
  rewrite_ = working_;
  if (Run(passes_.SplitQuotingApostrophes, rewrite_) && !rewrite_.empty()) {
    working_ = rewrite_;
    Tokenize();
  }
  Run(passes_.AnalyzeSyntax, &working_, parse_, 0);
}

SentenceRun::Restart SentenceRun::ThroughAnalysis() {
  Run(passes_.ExpandContractions, contractionIndex_, runs_, flags_);
  Run(passes_.DetectTitleCase);
  Run(passes_.FindProperNames, 0);
  Run(passes_.ApplyPhraseRules);
  Run(passes_.ApplyPhraseRuleResults);
  Run(passes_.AnalyzeSyntax, nullptr, parse_, 1);
  Run(passes_.ApplyWordRules);
  if (Run(passes_.FindProperNames, 1)) {
    Run(passes_.ApplyPhraseRules);
    Run(passes_.ApplyPhraseRuleResults);
  }
  Run(passes_.ResolveGermanPronouns);
  Run(passes_.AnalyzeSyntax, nullptr, parse_, 2);
  Run(passes_.JoinHyphenCompounds);
  Run(passes_.AnalyzeSyntax, nullptr, parse_, 1);
  Run(passes_.MatchMultiWordEntries);
  Run(passes_.JoinGermanModalInfinitives);
  Run(passes_.ResolveRomanceVerbs);
  Run(passes_.ApplyParticipleAndPastForms, 0);
  Run(passes_.ResolveEnglishVerbGroups);

  // Contractions found only now are expanded once, and the sentence is cut
  // again; with the index at 2 this never repeats.
  if (++contractionIndex_ == 1 && Run(passes_.ExpandContractions, 1, runs_, flags_)) {
    contractionIndex_ = 2;
    return Restart::FromTokens;
  }
  return Restart::None;
}

SentenceRun::Restart SentenceRun::ThroughSelection() {
  Run(passes_.AnalyzeSyntax, &working_, parse_, 1);
  Run(passes_.ResolveNamePairs);
  Run(passes_.MarkCapitalisedNames);
  Run(passes_.MoveAdjectivesBeforeNouns);
  Run(passes_.MovePlaceBeforeThereIs);
  Run(passes_.ResolveProperNames);
  Run(passes_.BuildTargetPhrases);
  Run(passes_.SelectEdVerbs);
  Run(passes_.SelectWordClasses, 0);

  if (Run(passes_.InsertClauseCommas)) {
    Regenerate();
  } else {
    passes_.GenerateTargetSentence(engine_);
    Run(passes_.ReadTargetVariants, 0);
    Run(passes_.ApplyCaseAndImperative);
    Run(passes_.CorrectMarkedVariants);
    Run(passes_.GenerateAuxiliaryForms);
  }
  targetBuilt_ = true;
  Run(passes_.SelectByParseTags);
  Run(passes_.ApplyCollocationTranslations);
  Run(passes_.VocalizePrepositions);
  Run(passes_.ApplyPositionMarks);
  Run(passes_.SelectNounOrVerb);
  Run(passes_.ChooseNegativeDeterminers);
  Run(passes_.ChooseMainVerbDo);
  Run(passes_.InsertClauseCommas);
  Run(passes_.TranslateThat);
  Run(passes_.SelectVerbPatterns);
  Run(passes_.SelectEdVerbs);
  // A change of the word classes is looked at once more after the
  // regeneration it brought.
  if (Run(passes_.SelectWordClasses, 1)) Run(passes_.SelectWordClasses, 1);
  Run(passes_.SelectClassesByContext);
  Run(passes_.SelectCoordinatedClasses);
  Run(passes_.SelectIngForms);
  if (Run(passes_.ApplyInfinitivesAndParticiples)) {
    if (InfinitiveRestart() != Restart::None) return Restart::FromContractions;
  }
  Run(passes_.ApplyDoAuxiliary);
  Run(passes_.ChooseMainVerbDo);
  Run(passes_.ApplyTenseAndMood);
  Run(passes_.ApplyGermanArticleCase);
  Run(passes_.TranslateBeForms);
  Run(passes_.PlaceReflexives);
  Run(passes_.ApplyReverseDirection);
  Run(passes_.InsertClauseCommas);
  if (Run(passes_.JoinPhrasalVerbParticles)) {
    Run(passes_.MatchMultiWordEntries);
    Run(passes_.ResolveProperNames);
    Run(passes_.BuildTargetPhrases);
    Regenerate();
  }
  ApplyMoves();
  Run(passes_.KeepDottedAbbreviations);
  if (Run(passes_.SelectWordPairs)) {
    Regenerate();
    if (Run(passes_.ApplyInfinitivesAndParticiples)) {
      if (InfinitiveRestart() != Restart::None) return Restart::FromContractions;
    }
  }
  Run(passes_.MatchPhraseDictionaries);
  if (restarted_) Run(passes_.RestoreBeenForms);
  Run(passes_.ApplyParticipleAndPastForms, 1);
  Run(passes_.ApplyProvideWith);
  Run(passes_.DropSubjectPronouns);
  Run(passes_.PutObjectPronounsInCase);
  Run(passes_.JoinNegationToAdjectives);
  Run(passes_.JoinGradingToAdjectives);
  Run(passes_.UseReflexivePossessives);
  Run(passes_.InsertVerblessCopulas);
  Run(passes_.ChooseExistentialZadny);
  Run(passes_.AgreePostposedParticiples);
  Run(passes_.AgreeNeuterPronounSubjects);
  Run(passes_.AgreeAdjectivesWithSubject);
  Run(passes_.ShortenPassiveParticiples);
  Run(passes_.PutConsideredPredicatesInAccusative);
  Run(passes_.AgreeAsPredicatesWithParticiples);
  Run(passes_.UseVerbalNounsAfterPrepositions);
  Run(passes_.CloseRelativeClauses);
  Run(passes_.PlaceClauseCopulas);
  return Restart::None;
}

// "been" left without a translation is rewritten in the text once, and the
// sentence is cut again and goes back to the contractions; the rewrite and
// the first analysis stage are not repeated.
SentenceRun::Restart SentenceRun::InfinitiveRestart() {
  if (restarted_) {
    Regenerate();
    return Restart::None;
  }
  restarted_ = 1;
  rewrite_ = working_;
  if (Run(passes_.RewriteUntranslatedBeen, rewrite_) && !rewrite_.empty()) {
    moves_.clear();
    // The analysis cached for the old text does not fit the new one.
    parse_.clear();
    working_ = rewrite_;
    Tokenize();
    contractionIndex_ = 0;
    return Restart::FromContractions;
  }
  Regenerate();
  return Restart::None;
}

int IndexOfPhrase(CPhraseArray& phrases, const CPhrase* phrase) {
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (&phrases.GetAt(i) == phrase) return i;
  }
  return -1;
}

void SentenceRun::ApplyMoves() {
  moves_.clear();
  if (!Run(passes_.ResolveSaxonGenitive, moves_)) return;
  if (moves_.empty()) {
    Run(passes_.ResolveProperNames);
    Run(passes_.BuildTargetPhrases);
    Regenerate();
    return;
  }
  // Each move finds its two phrases where the moves before it left them, so
  // that two moves that shift each other still move the phrases they name.
  for (s_SwapPhrase& move : moves_) {
    move.from = IndexOfPhrase(phrases_, move.moved);
    move.to = IndexOfPhrase(phrases_, move.target);
    if (move.from > -1 && move.to > -1) passes_.ApplyPhraseMove(engine_, move.from, move.to);
  }
  RepairSpacingAfterMoves();
}

// A moved word that wants a blank before it ('@' in its classes) and stands
// glued to the word before it gets one.
void SentenceRun::RepairSpacingAfterMoves() {
  std::string classes;
  std::string previousAfter;
  std::string text, marks;
  for (int i = 0; i < phrases_.GetSize(); ++i) {
    CPhrase& phrase = phrases_.GetAt(i);
    if (phrase.GetVariantCount() > 0) {
      int score = 0;
      int record = 0;
      phrase.GetVariant(0, text, score, record, marks, classes);
    }
    if (classes.find('@') != std::string::npos && phrase.spaceBefore.empty() && previousAfter.empty()) {
      phrase.spaceBefore = " ";
    }
    previousAfter = phrase.spaceAfter;
  }
}

}  // namespace

int RunSentencePasses(CTrnEngine* engine, const char* text, CFormatArray* runs, int flags,
                      const PassTable& passes) {
  if (engine == nullptr) return 0;
  g_nVariantLimit = engine->GetMaxVariants();
  try {
    SentenceRun(engine, text, runs, flags, passes).Run();
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

int TranslateSentence(CTrnEngine* engine, const char* text, CFormatArray* formats, short flags) {
  return RunSentencePasses(engine, text, formats, flags, ActivePassTable());
}
