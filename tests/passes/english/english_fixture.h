#pragma once

// Shared by the tests of the English verb and clause passes: an engine whose
// dictionary is a small in-memory table, phrases built from short
// descriptions with optional parse notes, and their target structure.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/analysis_switched_on.h"
#include "tests/support/print_fields.h"

struct Var {
  std::string text;
  std::string classes = " ";
  std::string marks = " ";
  int score = 100;
  int record = 0;
};
TRN_PRINT_FIELDS(Var, 5)

struct Word {
  std::string code;
  std::vector<Var> variants;
  std::string reading = "";  // first reading of the parse note; none when empty
  std::string base = "";     // base form of the parse note
};
TRN_PRINT_FIELDS(Word, 4)

// Words of a sentence split by blanks; "file:A" gives the word "file" one
// sense of class A. "there" has a blank sense, as its Czech is silent.
std::vector<Word> WordsOfSentence(const std::string& sentence);

class EnglishPassTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  CTrnEngine& Engine() { return *engine_; }
  CPhraseArray& Phrases() { return *engine_->PhraseArray(); }
  void Make(const std::vector<Word>& words);
  // The text of the variant the target has chosen for phrase i.
  std::string Chosen(int i);
  std::vector<std::string> ChosenAll();
  // The phrase's own first variant.
  std::string FirstText(int i);
  std::string FirstClasses(int i);
  std::string FirstMarks(int i);
  std::vector<std::string> FirstTexts();
  // As if the outside parser were installed.
  void WithParser();

  FixtureWordServices dictionary_;

 private:
  std::optional<AnalysisSwitchedOn> analysisOn_;  // set with the parser
  std::unique_ptr<CTrnEngine> engine_;
  std::unique_ptr<LanguageScope> language_;
};
