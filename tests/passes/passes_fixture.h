#pragma once

// What the tests of the passes share: an engine with a clean phrase array
// and target structure, the pair globals set per test, phrases built from
// short descriptions, and a pass table that records every call.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/driver/pass_table.h"
#include "4-translation/phrase/phrase_array.h"

struct VariantDesc {
  std::string text;
  std::string marks;
  std::string classes;
  int score = 100;
  int record = 0;
};

struct PhraseDesc {
  std::string code;
  std::vector<VariantDesc> variants;
};

class PassesTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the pair globals: source code, direction, Slovak target.
  void SetPair(const char* code, int reverse = 0, int slovak = 0);
  CPhraseArray& Phrases() { return *engine_->PhraseArray(); }
  CTrnEngine* Engine() { return engine_.get(); }
  // Fills the phrase array (item 0 the code, then the variants).
  void MakePhrases(const std::vector<PhraseDesc>& descs);
  // Variant 0 text of every phrase ("-" for a phrase without variants).
  std::vector<std::string> FirstTexts();
  std::vector<std::string> Codes();

 private:
  std::unique_ptr<CTrnEngine> engine_;
  const char* savedCode_ = nullptr;
  int16_t savedReverse_ = 0;
  int16_t savedSlovak_ = 0;
};

// A pass table whose every entry appends its name (and argument) to calls
// and answers what results gives for that name (0 when absent). Entries can
// be replaced afterwards to let a real pass run.
struct RecordingPasses {
  RecordingPasses();
  PassTable table;
  std::vector<std::string> calls;
  // Keyed by the recorded name, e.g. "SelectWordClasses(1)"; called once per
  // call, so a test can answer differently each time.
  std::map<std::string, std::function<int()>> results;

 private:
  int Answer(const std::string& name);
  template <class Kind>
  Kind Recorder(const char* name);
};
