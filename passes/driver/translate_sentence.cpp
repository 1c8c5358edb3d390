#include <exception>
#include <string>

#include "engine/trn_engine.h"
#include "passes/driver/pass_table.h"
#include "passes/driver/sentence_driver.h"
#include "passes/driver/sentence_state.h"
#include "passes/sentence_driver.h"
#include "phrase/engine_access.h"
#include "phrase/phrase_array.h"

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
    passes_.Tokenize(phrases_, working_, runs_, flags_);
  }
  void Regenerate() { passes_.RegenerateAfterChange(engine_); }
  // Regenerates when the pass reported a change.
  void AfterChange(int changed) {
    if (changed) Regenerate();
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
  if (passes_.SplitQuotingApostrophes(phrases_, rewrite_) && !rewrite_.empty()) {
    working_ = rewrite_;
    Tokenize();
  }
  passes_.AnalyzeSyntax(phrases_, &working_, parse_, 0);
}

SentenceRun::Restart SentenceRun::ThroughAnalysis() {
  passes_.ExpandContractions(phrases_, contractionIndex_, runs_, flags_);
  passes_.DetectTitleCase(phrases_);
  passes_.FindProperNames(phrases_, 0);
  passes_.ApplyPhraseRules(phrases_);
  passes_.ApplyPhraseRuleResults(phrases_);
  passes_.AnalyzeSyntax(phrases_, nullptr, parse_, 1);
  passes_.ApplyWordRules(phrases_);
  if (passes_.FindProperNames(phrases_, 1)) {
    passes_.ApplyPhraseRules(phrases_);
    passes_.ApplyPhraseRuleResults(phrases_);
  }
  passes_.ResolveGermanPronouns(phrases_);
  passes_.AnalyzeSyntax(phrases_, nullptr, parse_, 2);
  passes_.JoinHyphenCompounds(phrases_);
  passes_.AnalyzeSyntax(phrases_, nullptr, parse_, 1);
  passes_.MatchMultiWordEntries(phrases_);
  passes_.JoinGermanModalInfinitives(phrases_);
  passes_.ApplyParticipleAndPastForms(phrases_, 0);
  passes_.ResolveEnglishVerbGroups(phrases_);

  // Contractions found only now are expanded once, and the sentence is cut
  // again; with the index at 2 this never repeats.
  if (++contractionIndex_ == 1 && passes_.ExpandContractions(phrases_, 1, runs_, flags_)) {
    contractionIndex_ = 2;
    return Restart::FromTokens;
  }
  return Restart::None;
}

SentenceRun::Restart SentenceRun::ThroughSelection() {
  passes_.AnalyzeSyntax(phrases_, &working_, parse_, 1);
  passes_.ResolveNamePairs(phrases_);
  passes_.MarkCapitalisedNames(phrases_);
  passes_.MoveAdjectivesBeforeNouns(phrases_);
  passes_.ResolveProperNames(phrases_);
  passes_.BuildTargetPhrases(phrases_);
  passes_.SelectEdVerbs(phrases_);
  passes_.SelectWordClasses(phrases_, 0);

  if (passes_.InsertClauseCommas(phrases_)) {
    Regenerate();
  } else {
    passes_.GenerateTargetSentence(engine_);
    passes_.ReadTargetVariants(phrases_, 0);
    passes_.ApplyCaseAndImperative(phrases_);
    passes_.CorrectMarkedVariants(phrases_);
    passes_.GenerateAuxiliaryForms(phrases_);
  }
  AfterChange(passes_.SelectByParseTags(phrases_));
  AfterChange(passes_.ApplyCollocationTranslations(phrases_));
  passes_.VocalizePrepositions(phrases_);
  passes_.ApplyPositionMarks(phrases_);
  AfterChange(passes_.SelectNounOrVerb(phrases_));
  AfterChange(passes_.InsertClauseCommas(phrases_));
  AfterChange(passes_.TranslateThat(phrases_));
  AfterChange(passes_.SelectVerbPatterns(phrases_));
  AfterChange(passes_.SelectEdVerbs(phrases_));
  if (passes_.SelectWordClasses(phrases_, 1)) {
    Regenerate();
    AfterChange(passes_.SelectWordClasses(phrases_, 1));
  }
  AfterChange(passes_.SelectClassesByContext(phrases_));
  AfterChange(passes_.SelectCoordinatedClasses(phrases_));
  AfterChange(passes_.SelectIngForms(phrases_));
  if (passes_.ApplyInfinitivesAndParticiples(phrases_)) {
    if (InfinitiveRestart() != Restart::None) return Restart::FromContractions;
  }
  AfterChange(passes_.ApplyDoAuxiliary(phrases_));
  AfterChange(passes_.ApplyTenseAndMood(phrases_));
  AfterChange(passes_.ApplyGermanArticleCase(phrases_));
  passes_.TranslateBeForms(phrases_);
  passes_.PlaceReflexives(phrases_);
  passes_.ApplyReverseDirection(phrases_);
  passes_.InsertClauseCommas(phrases_);
  if (passes_.JoinPhrasalVerbParticles(phrases_)) {
    passes_.MatchMultiWordEntries(phrases_);
    passes_.ResolveProperNames(phrases_);
    passes_.BuildTargetPhrases(phrases_);
    Regenerate();
  }
  ApplyMoves();
  passes_.KeepDottedAbbreviations(phrases_);
  if (passes_.SelectWordPairs(phrases_)) {
    Regenerate();
    if (passes_.ApplyInfinitivesAndParticiples(phrases_)) {
      if (InfinitiveRestart() != Restart::None) return Restart::FromContractions;
    }
  }
  passes_.MatchPhraseDictionaries(phrases_);
  if (restarted_) passes_.RestoreBeenForms(phrases_);
  AfterChange(passes_.ApplyParticipleAndPastForms(phrases_, 1));
  passes_.ApplyProvideWith(phrases_);
  passes_.DropSubjectPronouns(phrases_);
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
  if (passes_.RewriteUntranslatedBeen(phrases_, rewrite_) && !rewrite_.empty()) {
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
  if (!passes_.ResolveSaxonGenitive(phrases_, moves_)) return;
  if (moves_.empty()) {
    passes_.ResolveProperNames(phrases_);
    passes_.BuildTargetPhrases(phrases_);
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
