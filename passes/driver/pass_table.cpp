#include "passes/driver/pass_table.h"

#include "engine/corrections/correction_loading.h"
#include "engine/corrections/correction_lookups.h"
#include "engine/trn_engine.h"
#include "passes/analysis/syntax_analysis.h"
#include "passes/driver/regeneration.h"
#include "passes/driver/target_handover.h"
#include "passes/driver/tokenizer.h"
#include "passes/english/english_passes.h"
#include "passes/generation/generation_steps.h"
#include "passes/generation/subject_pronouns.h"
#include "passes/german/german_passes.h"
#include "passes/lookup/engine_lookups.h"
#include "passes/lookup/multi_word.h"
#include "passes/rewriting/sentence_rewriting.h"
#include "passes/rules/compounds.h"
#include "passes/rules/contractions.h"
#include "passes/rules/capitalised_names.h"
#include "passes/rules/phrasal_verbs.h"
#include "passes/rules/phrase_dictionaries.h"
#include "passes/rules/phrase_rule_results.h"
#include "passes/selection/selection_passes.h"
#include "passes/rules/phrase_rules.h"
#include "passes/sentence_driver.h"
#include "phrase/phrase_array.h"
#include "phrase/synthesis/target_functions.h"

namespace {

int NoChange(CPhraseArray&) { return 0; }

PassTable MakeBuiltInTable() {
  PassTable t;
  t.Tokenize = [](CPhraseArray& phrases, const std::string& text, const CFormatArray* runs, int flags) {
    Tokenize(phrases, text, runs, flags);
  };
  t.SplitQuotingApostrophes = SplitQuotingApostrophes;
  t.AnalyzeSyntax = [](CPhraseArray& phrases, std::string* text, std::string& parse, int stage) {
    return AnalyzeSyntax(phrases, text, parse, stage);
  };
  t.ExpandContractions = ExpandContractions;
  t.RewriteUntranslatedBeen = RewriteUntranslatedBeen;

  t.DetectTitleCase = [](CPhraseArray& phrases) {
    phrases.DetectTitleCase();
    return 0;
  };
  t.FindProperNames = [](CPhraseArray& phrases, int mode) { return phrases.FindProperNames(mode); };
  t.ApplyPhraseRules = ApplyPhraseRules;
  t.ApplyPhraseRuleResults = ApplyPhraseRuleResults;
  t.ApplyWordRules = [](CPhraseArray& phrases) {
    phrases.ApplyWordRules();
    return 0;
  };
  t.ResolveGermanPronouns = ResolveGermanPronouns;
  t.JoinHyphenCompounds = JoinHyphenCompounds;
  t.MatchMultiWordEntries = MatchMultiWordEntries;
  t.JoinGermanModalInfinitives = JoinGermanModalInfinitives;
  t.ApplyParticipleAndPastForms = ApplyParticipleAndPastForms;
  t.ResolveEnglishVerbGroups = NoChange;
  t.ResolveNamePairs = ResolveNamePairs;
  t.MarkCapitalisedNames = MarkCapitalisedNames;
  t.MoveAdjectivesBeforeNouns = MoveAdjectivesBeforeNouns;
  t.ResolveProperNames = [](CPhraseArray& phrases) {
    phrases.ResolveProperNames();
    return 0;
  };

  t.BuildTargetPhrases = BuildTargetPhrases;
  t.ReadTargetVariants = ReadTargetVariants;
  t.ApplyCaseAndImperative = ApplyCaseAndImperative;
  t.CorrectMarkedVariants = CorrectMarkedVariants;
  t.GenerateAuxiliaryForms = GenerateAuxiliaryForms;
  t.VocalizePrepositions = VocalizePrepositions;
  t.ApplyPositionMarks = ApplyPositionMarks;

  for (PassTable::Pass* pass : {&t.SelectEdVerbs,
                                &t.InsertClauseCommas,
                                &t.SelectNounOrVerb,
                                &t.TranslateThat,
                                &t.ApplyInfinitivesAndParticiples,
                                &t.ApplyDoAuxiliary,
                                &t.ApplyTenseAndMood,
                                &t.ApplyGermanArticleCase,
                                &t.TranslateBeForms,
                                &t.PlaceReflexives,
                                &t.ApplyReverseDirection,
                                &t.SelectWordPairs,
                                &t.RestoreBeenForms}) {
    *pass = NoChange;
  }
  // The English verb, clause and reverse-direction passes.
  t.ResolveEnglishVerbGroups = ResolveEnglishVerbGroups;
  t.SelectEdVerbs = SelectEdVerbs;
  t.InsertClauseCommas = InsertClauseCommas;
  t.SelectNounOrVerb = SelectNounOrVerb;
  t.TranslateThat = TranslateThat;
  t.ApplyInfinitivesAndParticiples = ApplyInfinitivesAndParticiples;
  t.ApplyDoAuxiliary = ApplyDoAuxiliary;
  t.ApplyTenseAndMood = ApplyTenseAndMood;
  t.TranslateBeForms = TranslateBeForms;
  t.PlaceReflexives = PlaceReflexives;
  t.ApplyReverseDirection = ApplyReverseDirection;
  t.SelectWordClasses = SelectWordClasses;
  t.SelectByParseTags = SelectByParseTags;
  t.JoinPhrasalVerbParticles = JoinPhrasalVerbParticles;
  t.ApplyProvideWith = ApplyProvideWith;
  t.SelectVerbPatterns = SelectVerbPatterns;
  t.SelectClassesByContext = SelectClassesByContext;
  t.SelectCoordinatedClasses = SelectCoordinatedClasses;
  t.SelectIngForms = SelectIngForms;
  t.ApplyCollocationTranslations = ApplyCollocationTranslations;
  t.KeepDottedAbbreviations = KeepDottedAbbreviations;
  t.MatchPhraseDictionaries = MatchPhraseDictionaries;
  t.DropSubjectPronouns = DropSubjectPronouns;
  t.ResolveSaxonGenitive = ResolveSaxonGenitive;
  t.RestoreBeenForms = RestoreBeenForms;
  t.ApplyGermanArticleCase = ApplyGermanArticleCase;
  t.SelectWordPairs = SelectWordPairs;

  t.RegenerateAfterChange = RegenerateAfterChange;
  t.ApplyPhraseMove = ApplyPhraseMove;
  t.GenerateTargetSentence = GenerateTargetSentence;
  t.RegenerateTargetSentence = RegenerateTargetSentence;
  // The engine's general table of corrected forms, loaded on demand from
  // its text file (the engine hands it no table connection).
  t.IsCorrectLoaded = [](CTrnEngine* engine) {
    return engine == nullptr ? 0 : ::IsCorrectLoaded(engine->GeneralCorrections());
  };
  t.OpenCorrect = [](CTrnEngine* engine, int languageNumber) {
    return engine == nullptr
               ? 0
               : ::OpenCorrect(languageNumber, nullptr, nullptr, nullptr, engine->GeneralCorrections());
  };
  t.LookupCorrect = [](CTrnEngine* engine, const std::string& text, std::string& out, int place) {
    return engine == nullptr ? 0 : ::LookupCorrect(text, out, place, engine->GeneralCorrections());
  };
  // The tokenizer keeps a token whole when the main dictionary holds it or
  // one of its forms.
  t.FindEntryOfInflectedForm = [](CPhraseArray& phrases, const std::string& word) {
    if (word.empty()) return 0;
    s_EntryLookup entry;
    std::string formMark;
    return phrases.FindEntryOfInflectedForm(word, entry, formMark);
  };
  return t;
}

const PassTable* g_activeTable = nullptr;

}  // namespace

const PassTable& BuiltInPassTable() {
  static const PassTable table = MakeBuiltInTable();
  return table;
}

const PassTable& ActivePassTable() { return g_activeTable != nullptr ? *g_activeTable : BuiltInPassTable(); }

ScopedPassTable::ScopedPassTable(const PassTable& table) : previous_(g_activeTable) {
  g_activeTable = &table;
}

ScopedPassTable::~ScopedPassTable() { g_activeTable = previous_; }
