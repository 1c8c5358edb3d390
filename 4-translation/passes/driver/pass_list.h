#pragma once

// Every entry of the pass table, one line each: the one list the program's
// table (4-translation/passes/driver/pass_table.cpp) and the tests' recording table are
// made from. The passes stand in the order the driver
// (4-translation/passes/driver/translate_sentence.cpp) first calls them, which its test
// checks; when a pass runs again and what a change restarts is the
// driver's business. What the list says of a pass is all the rest:
//   X(name, kind, regenerates, implementation)
// kind         the signature, one of PassTable's types;
// regenerates  a change the pass reports, once the target sentence exists,
//              is followed by the regeneration of the target sentence
//              (kRegenerate) or not (kKeep);
// implementation  what the program runs (pass_table.cpp).
//
// Adding a pass: a line here at its place among its neighbours, its
// function, and its call in the driver.

// Cutting and rewriting the sentence. RewriteUntranslatedBeen runs only
// when "been" is left without a translation.
#define TRN_TEXT_PASSES(X)                                                         \
  X(Tokenize, TokenizePass, kKeep, TokenizeText)                                   \
  X(SplitQuotingApostrophes, TextPass, kKeep, SplitQuotingApostrophes)            \
  X(AnalyzeSyntax, SyntaxPass, kKeep, AnalyzeSentenceSyntax)                      \
  X(ExpandContractions, RunsPass, kKeep, ExpandContractions)                      \
  X(RewriteUntranslatedBeen, TextPass, kKeep, RewriteUntranslatedBeen)

// Passes before the target structure exists.
#define TRN_SOURCE_PASSES(X)                                                       \
  X(DetectTitleCase, Pass, kKeep, DetectTitleCase)                                 \
  X(FindProperNames, ModePass, kKeep, FindProperNames)                             \
  X(ApplyPhraseRules, Pass, kKeep, ApplyPhraseRules)                               \
  X(ApplyPhraseRuleResults, Pass, kKeep, ApplyPhraseRuleResults)                   \
  X(ApplyWordRules, Pass, kKeep, ApplyWordRules)                                   \
  X(ResolveGermanPronouns, Pass, kKeep, ResolveGermanPronouns)                     \
  X(JoinHyphenCompounds, Pass, kKeep, JoinHyphenCompounds)                         \
  X(MatchMultiWordEntries, Pass, kKeep, MatchMultiWordEntries)                     \
  X(JoinGermanModalInfinitives, Pass, kKeep, JoinGermanModalInfinitives)           \
  X(ResolveRomanceVerbs, Pass, kKeep, ResolveRomanceVerbs)                         \
  X(ApplyParticipleAndPastForms, ModePass, kRegenerate, ApplyParticipleAndPastForms) \
  X(ResolveEnglishVerbGroups, Pass, kKeep, ResolveEnglishVerbGroups)               \
  X(ResolveNamePairs, Pass, kKeep, ResolveNamePairs)                               \
  X(MarkCapitalisedNames, Pass, kKeep, MarkCapitalisedNames)                       \
  X(MoveAdjectivesBeforeNouns, Pass, kKeep, MoveAdjectivesBeforeNouns)             \
  X(MovePlaceBeforeThereIs, Pass, kKeep, MovePlaceBeforeThereIs)                   \
  X(ResolveProperNames, Pass, kKeep, ResolveProperNames)

// The target structure, its generation steps and the first choices.
#define TRN_TARGET_PASSES(X)                                                       \
  X(BuildTargetPhrases, Pass, kKeep, BuildTargetPhrases)                           \
  X(SelectEdVerbs, Pass, kRegenerate, SelectEdVerbs)                               \
  X(SelectWordClasses, ModePass, kRegenerate, SelectWordClasses)                   \
  X(InsertClauseCommas, Pass, kRegenerate, InsertClauseCommas)                     \
  X(ReadTargetVariants, ModePass, kKeep, ReadTargetVariants)                       \
  X(ApplyCaseAndImperative, Pass, kKeep, ApplyCaseAndImperative)                   \
  X(CorrectMarkedVariants, Pass, kKeep, CorrectMarkedVariants)                     \
  X(GenerateAuxiliaryForms, Pass, kKeep, GenerateAuxiliaryForms)                   \
  X(SelectByParseTags, Pass, kRegenerate, SelectByParseTags)                       \
  X(ApplyCollocationTranslations, Pass, kRegenerate, ApplyCollocationTranslations) \
  X(VocalizePrepositions, Pass, kKeep, VocalizePrepositions)                       \
  X(ApplyPositionMarks, Pass, kKeep, ApplyPositionMarks)

// Choice among the variants and structure rules. RestoreBeenForms runs only
// after the sentence was cut again for a rewritten "been".
#define TRN_SELECTION_PASSES(X)                                                            \
  X(SelectNounOrVerb, Pass, kRegenerate, SelectNounOrVerb)                                 \
  X(ChooseNegativeDeterminers, Pass, kRegenerate, ChooseNegativeDeterminers)               \
  X(ChooseMainVerbDo, Pass, kRegenerate, ChooseMainVerbDo)                                 \
  X(TranslateThat, Pass, kRegenerate, TranslateThat)                                       \
  X(SelectVerbPatterns, Pass, kRegenerate, SelectVerbPatterns)                             \
  X(SelectClassesByContext, Pass, kRegenerate, SelectClassesByContext)                     \
  X(SelectCoordinatedClasses, Pass, kRegenerate, SelectCoordinatedClasses)                 \
  X(SelectIngForms, Pass, kRegenerate, SelectIngForms)                                     \
  X(ApplyInfinitivesAndParticiples, Pass, kKeep, ApplyInfinitivesAndParticiples)           \
  X(ApplyDoAuxiliary, Pass, kRegenerate, ApplyDoAuxiliary)                                 \
  X(ApplyTenseAndMood, Pass, kRegenerate, ApplyTenseAndMood)                               \
  X(ApplyGermanArticleCase, Pass, kRegenerate, ApplyGermanArticleCase)                     \
  X(TranslateBeForms, Pass, kKeep, TranslateBeForms)                                       \
  X(PlaceReflexives, Pass, kKeep, PlaceReflexives)                                         \
  X(ApplyReverseDirection, Pass, kKeep, ApplyReverseDirection)                             \
  X(JoinPhrasalVerbParticles, Pass, kKeep, JoinPhrasalVerbParticles)                       \
  X(ResolveSaxonGenitive, MovePass, kKeep, ResolveSaxonGenitive)                           \
  X(KeepDottedAbbreviations, Pass, kKeep, KeepDottedAbbreviations)                         \
  X(SelectWordPairs, Pass, kKeep, SelectWordPairs)                                         \
  X(MatchPhraseDictionaries, Pass, kKeep, MatchPhraseDictionaries)                         \
  X(RestoreBeenForms, Pass, kKeep, RestoreBeenForms)                                       \
  X(ApplyProvideWith, Pass, kKeep, ApplyProvideWith)                                       \
  X(DropSubjectPronouns, Pass, kKeep, DropSubjectPronouns)                                 \
  X(PutObjectPronounsInCase, Pass, kKeep, PutObjectPronounsInCase)                         \
  X(JoinNegationToAdjectives, Pass, kKeep, JoinNegationToAdjectives)                       \
  X(JoinGradingToAdjectives, Pass, kKeep, JoinGradingToAdjectives)                         \
  X(UseReflexivePossessives, Pass, kKeep, UseReflexivePossessives)                         \
  X(InsertVerblessCopulas, Pass, kKeep, InsertVerblessCopulas)                             \
  X(ChooseExistentialZadny, Pass, kKeep, ChooseExistentialZadny)                           \
  X(AgreePostposedParticiples, Pass, kKeep, AgreePostposedParticiples)                     \
  X(AgreeNeuterPronounSubjects, Pass, kKeep, AgreeNeuterPronounSubjects)                   \
  X(AgreeAdjectivesWithSubject, Pass, kKeep, AgreeAdjectivesWithSubject)                   \
  X(ShortenPassiveParticiples, Pass, kKeep, ShortenPassiveParticiples)                     \
  X(PutConsideredPredicatesInAccusative, Pass, kKeep, PutConsideredPredicatesInAccusative) \
  X(AgreeAsPredicatesWithParticiples, Pass, kKeep, AgreeAsPredicatesWithParticiples)       \
  X(UseVerbalNounsAfterPrepositions, Pass, kKeep, UseVerbalNounsAfterPrepositions)         \
  X(CloseRelativeClauses, Pass, kKeep, CloseRelativeClauses)                               \
  X(PlaceClauseCopulas, Pass, kKeep, PlaceClauseCopulas)

// Engine-level steps of the driver.
#define TRN_ENGINE_STEPS(X)                                                        \
  X(RegenerateAfterChange, EngineStep, kKeep, RegenerateAfterChange)              \
  X(ApplyPhraseMove, MoveStep, kKeep, ApplyPhraseMove)                             \
  X(GenerateTargetSentence, EngineStep, kKeep, GenerateTargetSentence)             \
  X(RegenerateTargetSentence, EngineStep, kKeep, RegenerateTargetSentence)

// Services the driver's own steps ask of other parts of the program: the
// inflected-form look-up of the tokenizer, and the engine's general table
// of corrected forms (OpenCorrect takes the language number less one).
#define TRN_PASS_SERVICES(X)                                                       \
  X(FindEntryOfInflectedForm, FormService, kKeep, FindEntryOfInflectedForm)        \
  X(IsCorrectLoaded, LoadedService, kKeep, IsGeneralCorrectLoaded)                 \
  X(OpenCorrect, OpenService, kKeep, OpenGeneralCorrect)                           \
  X(LookupCorrect, LookupService, kKeep, LookupGeneralCorrect)

#define TRN_PASS_TABLE(X) \
  TRN_TEXT_PASSES(X)      \
  TRN_SOURCE_PASSES(X)    \
  TRN_TARGET_PASSES(X)    \
  TRN_SELECTION_PASSES(X) \
  TRN_ENGINE_STEPS(X)     \
  TRN_PASS_SERVICES(X)
