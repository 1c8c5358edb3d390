#pragma once

// Shared by the tests of the English analysis: an engine with a fake
// sentence analyser and a fake dependency parser that answer fixed texts in
// exactly the form the real ones deliver, a small dictionary, and phrases
// built from a sentence.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/phrase_array.h"
#include "3-services/parser/dependency_parser.h"
#include "3-services/parser/sentence_analyser.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/temp_dir.h"

// Answers every sentence with one fixed bracketed parse.
class FakeAnalyser : public SentenceAnalyser {
 public:
  struct Log {
    int creates = 0;
    std::string dataPath;
    std::vector<std::string> sentences;
  };
  FakeAnalyser(Log& log, std::string parse, std::string first = {}, int result = 1, bool loads = true)
      : log_(log), parse_(std::move(parse)), first_(std::move(first)), result_(result), loads_(loads) {}

  bool Create(const std::string& dataPath) override {
    ++log_.creates;
    log_.dataPath = dataPath;
    created_ = loads_;
    return created_;
  }
  bool IsCreated() const override { return created_; }
  int ProcessSentence(const std::string& sentence, std::string& first, std::string& parse) override {
    log_.sentences.push_back(sentence);
    first = first_;
    parse = parse_;
    return result_;
  }

 private:
  Log& log_;
  std::string parse_, first_;
  int result_;
  bool loads_;
  bool created_ = false;
};

// Answers every text with one fixed parser output.
class FakeParser : public DependencyParser {
 public:
  FakeParser(std::vector<std::string>& texts, std::string output) : texts_(texts), output_(std::move(output)) {}
  std::string Parse(const std::string& text) override {
    texts_.push_back(text);
    return output_;
  }

 private:
  std::vector<std::string>& texts_;
  std::string output_;
};

class AnalysisTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  CTrnEngine& Engine() { return *engine_; }
  CPhraseArray& Phrases() { return *engine_->PhraseArray(); }
  // One phrase per blank-separated word (a '_' inside a word stands for a
  // blank of a multi-word unit), with the word as its source entry and one
  // blank after every word but the last.
  void MakeSentence(const std::string& sentence);
  // Phrase i gets these readings and base forms.
  void SetReadings(int i, std::vector<std::string> readings, const std::string& base = {});
  std::vector<std::string>& Readings(int i) { return Phrases()[i].parseInfo.tags; }
  void UseParser(const std::string& output) {
    engine_->SetParser(std::make_unique<FakeParser>(parserTexts_, output));
  }
  void UseAnalyser(const std::string& parse, const std::string& first = {}, int result = 1) {
    engine_->SetAnalyser(std::make_unique<FakeAnalyser>(analyserLog_, parse, first, result));
  }
  void SetInfo(int value);

  TempDir dir_{"trn-analysis"};
  FixtureWordServices services_;
  std::vector<std::string> parserTexts_;
  FakeAnalyser::Log analyserLog_;

 private:
  std::unique_ptr<CTrnEngine> engine_;
  std::unique_ptr<LanguageScope> language_;
};

// The parser's line for a word: form, base form and readings, tab-separated.
std::string ParserLine(const std::string& form, const std::string& base, const std::vector<std::string>& readings);
