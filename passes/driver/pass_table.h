#pragma once

#include <functional>
#include <string>

#include "passes/driver/swap_phrase.h"

class CFormatArray;
class CPhraseArray;
class CTrnEngine;

// Every pass the sentence driver and the regeneration routines call, in one
// table, so that the order of the driver is fixed in one place and a pass
// that is not yet built simply reports no change. Each entry is an operation
// on the engine's phrase array; a non-zero result reports a change.
//
// The table also holds the few services the driver's own steps need from
// parts of the program that answer them elsewhere (the synthesis of the
// target sentence, the general correction table, the inflected-form
// look-up). All of it runs on the user-interface thread.
struct PassTable {
  using Pass = std::function<int(CPhraseArray&)>;
  using ModePass = std::function<int(CPhraseArray&, int)>;
  using TextPass = std::function<int(CPhraseArray&, std::string&)>;
  // text null: the analysis works on the phrases only.
  using SyntaxPass = std::function<int(CPhraseArray&, std::string* text, std::string& parse, int stage)>;
  using RunsPass = std::function<int(CPhraseArray&, int index, CFormatArray* runs, int flags)>;
  using TokenizePass =
      std::function<void(CPhraseArray&, const std::string& text, const CFormatArray* runs, int flags)>;
  using MovePass = std::function<int(CPhraseArray&, SwapPhraseList&)>;
  using EngineStep = std::function<void(CTrnEngine*)>;
  using MoveStep = std::function<void(CTrnEngine*, int from, int to)>;

  // Cutting and rewriting the sentence.
  TokenizePass Tokenize;
  TextPass SplitQuotingApostrophes;
  SyntaxPass AnalyzeSyntax;
  RunsPass ExpandContractions;
  TextPass RewriteUntranslatedBeen;

  // Passes before the target structure exists.
  Pass DetectTitleCase;
  ModePass FindProperNames;
  Pass ApplyPhraseRules;
  Pass ApplyPhraseRuleResults;
  Pass ApplyWordRules;
  Pass ResolveGermanPronouns;
  Pass JoinHyphenCompounds;
  Pass MatchMultiWordEntries;
  Pass JoinGermanModalInfinitives;
  ModePass ApplyParticipleAndPastForms;
  Pass ResolveEnglishVerbGroups;
  Pass ResolveNamePairs;
  Pass MarkCapitalisedNames;
  Pass MoveAdjectivesBeforeNouns;
  Pass ResolveProperNames;

  // The target structure and its generation steps.
  Pass BuildTargetPhrases;
  ModePass ReadTargetVariants;
  Pass ApplyCaseAndImperative;
  Pass CorrectMarkedVariants;
  Pass GenerateAuxiliaryForms;
  Pass VocalizePrepositions;
  Pass ApplyPositionMarks;

  // Choice among the variants and structure rules.
  Pass SelectEdVerbs;
  ModePass SelectWordClasses;
  Pass InsertClauseCommas;
  Pass SelectByParseTags;
  Pass ApplyCollocationTranslations;
  Pass SelectNounOrVerb;
  Pass TranslateThat;
  Pass SelectVerbPatterns;
  Pass SelectClassesByContext;
  Pass SelectCoordinatedClasses;
  Pass SelectIngForms;
  Pass ApplyInfinitivesAndParticiples;
  Pass ApplyDoAuxiliary;
  Pass ApplyTenseAndMood;
  Pass ApplyGermanArticleCase;
  Pass TranslateBeForms;
  Pass PlaceReflexives;
  Pass ApplyReverseDirection;
  Pass JoinPhrasalVerbParticles;
  MovePass ResolveSaxonGenitive;
  Pass KeepDottedAbbreviations;
  Pass SelectWordPairs;
  Pass MatchPhraseDictionaries;
  Pass DropSubjectPronouns;
  Pass RestoreBeenForms;
  Pass ApplyProvideWith;

  // Engine-level steps of the driver.
  EngineStep RegenerateAfterChange;
  MoveStep ApplyPhraseMove;
  EngineStep GenerateTargetSentence;
  EngineStep RegenerateTargetSentence;

  // Services. FindEntryOfInflectedForm: 1 when the main dictionary holds the
  // word or a form of it (all the tokenizer asks). The correction services
  // answer for the engine's general table of corrected forms; OpenCorrect
  // takes the language number less one.
  std::function<int(CPhraseArray&, const std::string& word)> FindEntryOfInflectedForm;
  std::function<int(CTrnEngine*)> IsCorrectLoaded;
  std::function<int(CTrnEngine*, int languageNumber)> OpenCorrect;
  std::function<int(CTrnEngine*, const std::string& text, std::string& out, int place)> LookupCorrect;
};

// The table of the program: the passes built so far, and for the others an
// entry that reports no change.
const PassTable& BuiltInPassTable();

// The table the driver and the regeneration routines use; the built-in one
// unless a ScopedPassTable is alive.
const PassTable& ActivePassTable();

// Makes another table active for its lifetime (tests that watch or replace
// passes). Not for nesting across threads: everything here runs on the
// user-interface thread.
class ScopedPassTable {
 public:
  explicit ScopedPassTable(const PassTable& table);
  ~ScopedPassTable();
  ScopedPassTable(const ScopedPassTable&) = delete;
  ScopedPassTable& operator=(const ScopedPassTable&) = delete;

 private:
  const PassTable* previous_;
};
