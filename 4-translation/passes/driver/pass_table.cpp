/*
 * Fills the table through which the translation passes are called and decides which table is in
 * force. The pass list is expanded into one entry per pass, and small adapters give functions with
 * other arguments or results the signature their entry needs. Callers reach the passes through
 * ActivePassTable, which yields the built-in table unless a ScopedPassTable has put another in its
 * place.
 */
#include "4-translation/passes/driver/pass_table.h"

#include "4-translation/engine/corrections/correction_loading.h"
#include "4-translation/engine/corrections/correction_lookups.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/analysis/syntax_analysis.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/driver/tokenizer.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/passes/generation/as_predicates.h"
#include "4-translation/passes/generation/clause_copula_order.h"
#include "4-translation/passes/generation/considered_as_predicates.h"
#include "4-translation/passes/generation/generation_steps.h"
#include "4-translation/passes/generation/graded_adjectives.h"
#include "4-translation/passes/generation/negated_adjectives.h"
#include "4-translation/passes/generation/neuter_pronoun_subjects.h"
#include "4-translation/passes/generation/passive_participles.h"
#include "4-translation/passes/generation/postposed_participles.h"
#include "4-translation/passes/generation/predicate_adjectives.h"
#include "4-translation/passes/generation/reflexive_possessives.h"
#include "4-translation/passes/generation/relative_clause_commas.h"
#include "4-translation/passes/generation/subject_pronouns.h"
#include "4-translation/passes/generation/verbal_nouns.h"
#include "4-translation/passes/generation/verbless_predicates.h"
#include "4-translation/passes/german/german_passes.h"
#include "4-translation/passes/german/german_zu_infinitives.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/multi_word.h"
#include "4-translation/passes/rewriting/sentence_rewriting.h"
#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/rules/capitalised_names.h"
#include "4-translation/passes/rules/compounds.h"
#include "4-translation/passes/rules/contractions.h"
#include "4-translation/passes/rules/phrasal_verbs.h"
#include "4-translation/passes/rules/phrase_dictionaries.h"
#include "4-translation/passes/rules/phrase_rule_results.h"
#include "4-translation/passes/rules/phrase_rules.h"
#include "4-translation/passes/selection/selection_passes.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"

namespace {

// The entries whose work is a member of the phrase array or takes other
// arguments than the table's.
void TokenizeText(CPhraseArray& phrases, const std::string& text, const CFormatArray* runs, int flags) {
  // The two splits work on the phrases Tokenize has laid down, so they must follow it. All three
  // form one entry: a table that replaces Tokenize replaces the splits as well.
  Tokenize(phrases, text, runs, flags);
  SplitRomanceElisions(phrases);
  SplitGermanZuInfinitives(phrases);
}
// Needed for the type of `text`: a pointer to AnalyzeSyntax, which takes a const string, does not
// convert to a function pointer with this signature.
int AnalyzeSentenceSyntax(CPhraseArray& phrases, std::string* text, std::string& parse, int stage) {
  return AnalyzeSyntax(phrases, text, parse, stage);
}
// The caller gets 0 whatever the member did, so this entry reports no change.
int DetectTitleCase(CPhraseArray& phrases) {
  phrases.DetectTitleCase();
  return 0;
}
int FindProperNames(CPhraseArray& phrases, int mode) { return phrases.FindProperNames(mode); }
int ApplyWordRules(CPhraseArray& phrases) {
  phrases.ApplyWordRules();
  return 0;
}
int ResolveProperNames(CPhraseArray& phrases) {
  phrases.ResolveProperNames();
  return 0;
}

// The engine's general table of corrected forms, loaded on demand from its
// text file (the engine hands it no table connection).
int IsGeneralCorrectLoaded(CTrnEngine* engine) {
  return engine == nullptr ? 0 : ::IsCorrectLoaded(engine->GeneralCorrections());
}
int OpenGeneralCorrect(CTrnEngine* engine, int languageNumber) {
  return engine == nullptr ? 0
                           : ::OpenCorrect(languageNumber, nullptr, nullptr, nullptr, engine->GeneralCorrections());
}
int LookupGeneralCorrect(CTrnEngine* engine, const std::string& text, std::string& out, int place) {
  // Without an engine the answer is 0 and `out` is left untouched.
  return engine == nullptr ? 0 : ::LookupCorrect(text, out, place, engine->GeneralCorrections());
}

// The tokenizer keeps a token whole when the main dictionary holds it or
// one of its forms.
int FindEntryOfInflectedForm(CPhraseArray& phrases, const std::string& word) {
  // An empty word counts as not found without a look-up. The entry and form mark that the look-up
  // fills in are dropped, as just the result is wanted.
  if (word.empty()) return 0;
  s_EntryLookup entry;
  std::string formMark;
  return phrases.FindEntryOfInflectedForm(word, entry, formMark);
}

PassTable MakeBuiltInTable() {
  PassTable t;
// The list line for Tokenize becomes t.Tokenize = {TokenizeText, "Tokenize", PassTable::kKeep}. A
// list name without a member of the same name in PassTable, or without a visible implementation,
// stops the build. KIND is not used in this expansion.
#define TRN_BUILT_IN_ENTRY(PASS, KIND, REGENERATES, IMPLEMENTATION) \
  t.PASS = {IMPLEMENTATION, #PASS, PassTable::REGENERATES};
  TRN_PASS_TABLE(TRN_BUILT_IN_ENTRY)
#undef TRN_BUILT_IN_ENTRY
  return t;
}

// Null stands for the built-in table. The pointer does not own what it points to.
const PassTable* g_activeTable = nullptr;

}  // namespace

const PassTable& BuiltInPassTable() {
  // Built on the first call and kept to the end of the program, so references to it stay valid.
  static const PassTable table = MakeBuiltInTable();
  return table;
}

// The choice is made at each call: a reference kept from earlier goes on naming the table that was
// active then.
const PassTable& ActivePassTable() { return g_activeTable != nullptr ? *g_activeTable : BuiltInPassTable(); }

// The old pointer is saved before the body overwrites it, so scopes can nest, provided they end in
// reverse order. Just the address of `table` is kept, so it must outlive this object.
ScopedPassTable::ScopedPassTable(const PassTable& table) : previous_(g_activeTable) {
  g_activeTable = &table;
}

ScopedPassTable::~ScopedPassTable() { g_activeTable = previous_; }
