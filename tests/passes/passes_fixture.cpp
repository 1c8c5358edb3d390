/*
 * Gives each test a fresh engine with known pair globals, turns short descriptions into phrases,
 * and supplies a pass table that logs calls instead of doing work. The pair settings are
 * process-wide, so they are saved before a test and put back after it. In the recording table most
 * entries go through one function, which logs the call and then looks up an answer. The service
 * entries skip it and return 0, so they leave no trace in the log.
 */
#include "tests/passes/passes_fixture.h"

#include "2-foundation/morphology.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/synthesis/target_sentence.h"

// The globals are saved before SetPair overwrites them; a derived SetUp must call this one first,
// since the engine exists only afterwards.
void PassesTest::SetUp() {
  savedCode_ = g_pszLangCode;
  savedReverse_ = g_bReverseDirection;
  savedSlovak_ = g_bSlovakTarget;
  engine_ = std::make_unique<CTrnEngine>();
  SetPair("EN");
}

// The engine goes first, so it is destroyed while the globals still hold the test's values.
void PassesTest::TearDown() {
  engine_.reset();
  g_pszLangCode = savedCode_;
  g_bReverseDirection = savedReverse_;
  g_bSlovakTarget = savedSlovak_;
  // No earlier value was saved for this switch, so it goes to 0 whatever the test set.
  SetNoSynthesis(0);
}

void PassesTest::SetPair(const char* code, int reverse, int slovak) {
  // Only the pointer is kept, so the string must outlive its use; a literal does.
  g_pszLangCode = code;
  g_bReverseDirection = static_cast<int16_t>(reverse);
  g_bSlovakTarget = static_cast<int16_t>(slovak);
}

void PassesTest::MakePhrases(const std::vector<PhraseDesc>& descs) {
  CPhraseArray& phrases = Phrases();
  phrases.DeleteAll();
  for (const PhraseDesc& desc : descs) {
    CPhrase& phrase = phrases.AddPhrase();
    phrase.SetToken(desc.code, 1, -1);
    // Item 0 holds the code itself, which puts the first described variant at item 1.
    phrase.AddVariant(desc.code, 0, 0, "", "");
    for (const VariantDesc& v : desc.variants)
      phrase.AddVariant(v.text, v.score, v.record, v.marks, v.classes);
  }
}

std::vector<std::string> PassesTest::FirstTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < Phrases().GetSize(); ++i) {
    const CPhrase& phrase = Phrases().GetAt(i);
    // The count leaves out item 0, so above zero means that item 1 exists.
    texts.push_back(phrase.GetVariantCount() > 0 ? phrase.items.GetAt(1).text : "-");
  }
  return texts;
}

std::vector<std::string> PassesTest::Codes() {
  std::vector<std::string> codes;
  for (int i = 0; i < Phrases().GetSize(); ++i) codes.push_back(Phrases().GetAt(i).codes[0]);
  return codes;
}

int RecordingPasses::Answer(const std::string& name) {
  // The call is logged before its answer runs, so calls made by that answer follow it in the log.
  calls.push_back(name);
  auto found = results.find(name);
  // An absent name or an empty function answers 0.
  return found != results.end() && found->second ? found->second() : 0;
}

// A recording operation for each kind of entry: its name and the arguments
// that tell its calls apart; the services answer nothing.
template <>
PassTable::Pass RecordingPasses::Recorder(const char* name) {
  // The lambda keeps this, so the table logs into the object that built it and must not outlive
  // it. The name is kept as a pointer, which holds because the constructor passes literals.
  return [this, name](CPhraseArray&) { return Answer(name); };
}
template <>
PassTable::ModePass RecordingPasses::Recorder(const char* name) {
  return [this, name](CPhraseArray&, int m) { return Answer(std::string(name) + "(" + std::to_string(m) + ")"); };
}
template <>
PassTable::TextPass RecordingPasses::Recorder(const char* name) {
  return [this, name](CPhraseArray&, std::string&) { return Answer(name); };
}
template <>
PassTable::SyntaxPass RecordingPasses::Recorder(const char* name) {
  return [this, name](CPhraseArray&, std::string* text, std::string&, int stage) {
    return Answer(std::string(name) + "(" + (text != nullptr ? "text" : "none") + "," + std::to_string(stage) + ")");
  };
}
template <>
PassTable::RunsPass RecordingPasses::Recorder(const char* name) {
  return [this, name](CPhraseArray&, int index, CFormatArray*, int) {
    return Answer(std::string(name) + "(" + std::to_string(index) + ")");
  };
}
template <>
PassTable::TokenizePass RecordingPasses::Recorder(const char* name) {
  return [this, name](CPhraseArray&, const std::string& text, const CFormatArray*, int flags) {
    // This kind returns nothing: the answer is dropped, but a function in results still runs.
    Answer(std::string(name) + "(" + text + "," + std::to_string(flags) + ")");
  };
}
template <>
PassTable::MovePass RecordingPasses::Recorder(const char* name) {
  return [this, name](CPhraseArray&, SwapPhraseList&) { return Answer(name); };
}
template <>
PassTable::EngineStep RecordingPasses::Recorder(const char* name) {
  return [this, name](CTrnEngine*) { Answer(name); };
}
template <>
PassTable::MoveStep RecordingPasses::Recorder(const char* name) {
  return [this, name](CTrnEngine*, int from, int to) {
    Answer(std::string(name) + "(" + std::to_string(from) + "," + std::to_string(to) + ")");
  };
}
template <>
PassTable::FormService RecordingPasses::Recorder(const char*) {
  return [](CPhraseArray&, const std::string&) { return 0; };
}
template <>
PassTable::LoadedService RecordingPasses::Recorder(const char*) {
  return [](CTrnEngine*) { return 0; };
}
template <>
PassTable::OpenService RecordingPasses::Recorder(const char*) {
  return [](CTrnEngine*, int) { return 0; };
}
template <>
PassTable::LookupService RecordingPasses::Recorder(const char*) {
  return [](CTrnEngine*, const std::string&, std::string&, int) { return 0; };
}

RecordingPasses::RecordingPasses() {
  // Every entry of the list of passes, named and flagged as the program's
  // table has it.
#define TRN_RECORDING_ENTRY(PASS, KIND, REGENERATES, IMPLEMENTATION) \
  table.PASS = {Recorder<PassTable::KIND>(#PASS), #PASS, PassTable::REGENERATES};
  TRN_PASS_TABLE(TRN_RECORDING_ENTRY)
#undef TRN_RECORDING_ENTRY
  // The regeneration shows as "R" between the passes.
  table.RegenerateAfterChange = [this](CTrnEngine*) { Answer("R"); };
}
