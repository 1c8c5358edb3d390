/*
 * Builds the program's pass table and decides which table the driver sees. The small wrappers give
 * phrase-array members and the correction functions the argument lists the table expects, and the
 * table is then filled row by row from a macro list. The built-in table is made on its first use
 * and kept; a pointer, null by default, can put another table in front of it while a scope object
 * lives. Callers reach the passes through the active table, so a replacement takes effect at their
 * next request for it.
 */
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

// The entries whose work is a member of the phrase array or takes other
// arguments than the table's.
void TokenizeText(CPhraseArray& phrases, const std::string& text, const CFormatArray* runs, int flags) {
  Tokenize(phrases, text, runs, flags);
}
int AnalyzeSentenceSyntax(CPhraseArray& phrases, std::string* text, std::string& parse, int stage) {
  return AnalyzeSyntax(phrases, text, parse, stage);
}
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
  // A null engine has no correction table to ask, so it counts as not loaded; the two functions
  // below answer 0 for it too.
  return engine == nullptr ? 0 : ::IsCorrectLoaded(engine->GeneralCorrections());
}
int OpenGeneralCorrect(CTrnEngine* engine, int languageNumber) {
  return engine == nullptr ? 0
                           : ::OpenCorrect(languageNumber, nullptr, nullptr, nullptr, engine->GeneralCorrections());
}
int LookupGeneralCorrect(CTrnEngine* engine, const std::string& text, std::string& out, int place) {
  return engine == nullptr ? 0 : ::LookupCorrect(text, out, place, engine->GeneralCorrections());
}

// The tokenizer keeps a token whole when the main dictionary holds it or
// one of its forms.
int FindEntryOfInflectedForm(CPhraseArray& phrases, const std::string& word) {
  // An empty word is answered here, before the dictionary is asked.
  if (word.empty()) return 0;
  // The entry and the form mark are filled by the look-up and dropped, since the caller wants only
  // the yes or no.
  s_EntryLookup entry;
  std::string formMark;
  return phrases.FindEntryOfInflectedForm(word, entry, formMark);
}

PassTable MakeBuiltInTable() {
  PassTable t;
// Each row of the list becomes one assignment to the field it names.
#define TRN_BUILT_IN_ENTRY(PASS, KIND, REGENERATES, IMPLEMENTATION) \
  t.PASS = {IMPLEMENTATION, #PASS, PassTable::REGENERATES};
  TRN_PASS_TABLE(TRN_BUILT_IN_ENTRY)
#undef TRN_BUILT_IN_ENTRY
  return t;
}

// Null stands for the built-in table.
const PassTable* g_activeTable = nullptr;

}  // namespace

const PassTable& BuiltInPassTable() {
  static const PassTable table = MakeBuiltInTable();
  return table;
}

const PassTable& ActivePassTable() { return g_activeTable != nullptr ? *g_activeTable : BuiltInPassTable(); }

// Only the address is kept, so the table must outlive this object; nested scopes must end in
// reverse order to restore the right one.
ScopedPassTable::ScopedPassTable(const PassTable& table) : previous_(g_activeTable) {
  g_activeTable = &table;
}

ScopedPassTable::~ScopedPassTable() { g_activeTable = previous_; }
