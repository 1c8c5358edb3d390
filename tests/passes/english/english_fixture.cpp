/*
 * Sets up an engine with an in-memory dictionary for the English pass tests, turns short word
 * descriptions into phrases and reads the results back. Make stores the source word as item 0 and
 * the senses from item 1 on, which is why the First functions read item 1. The Chosen functions
 * ask the target structure instead, which Make builds last, so a test must call Make before
 * either.
 */
#include "tests/passes/english/english_fixture.h"

#include <sstream>

#include "3-services/parser/dependency_parser.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/phrase/synthesis/target_functions.h"

namespace {

// Its empty output leaves the readings to Make; it only lets the passes find a parser installed.
class SilentParser : public DependencyParser {
 public:
  std::string Parse(const std::string&) override { return {}; }
};

}  // namespace

void EnglishPassTest::SetUp() {
  language_ = std::make_unique<LanguageScope>("EN");
  engine_ = std::make_unique<CTrnEngine>();
  SetWordServices(engine_.get(), &dictionary_);
}

void EnglishPassTest::TearDown() {
  // Undone in the reverse order of setting up, while the engine still exists to let go of the
  // dictionary.
  analysisOn_.reset();
  SetWordServices(engine_.get(), nullptr);
  engine_.reset();
  language_.reset();
}

void EnglishPassTest::Make(const std::vector<Word>& words) {
  CPhraseArray& phrases = Phrases();
  phrases.DeleteAll();
  for (const Word& w : words) {
    CPhrase& phrase = phrases.AddPhrase();
    phrase.SetToken(w.code, 1, -1);
    phrase.AddVariant(w.code, 0, 0, "", "");
    for (const Var& v : w.variants) phrase.AddVariant(v.text, v.score, v.record, v.marks, v.classes);
    if (!w.reading.empty()) phrase.parseInfo.tags.push_back(w.reading);
    phrase.parseInfo.text2 = w.base;
  }
  BuildTargetPhrases(phrases);
}

std::string EnglishPassTest::Chosen(int i) {
  if (Phrases()[i].GetVariantCount() == 0) return "-";
  std::string text, marks, classes, note;
  int score = 0, record = 0;
  GetTargetVariantText(engine_.get(), i, 0, text, score, record, marks, classes, note);
  return text;
}

std::vector<std::string> EnglishPassTest::ChosenAll() {
  std::vector<std::string> all;
  for (int i = 0; i < Phrases().GetSize(); ++i) all.push_back(Chosen(i));
  return all;
}

std::string EnglishPassTest::FirstText(int i) { return Phrases()[i].items.GetAt(1).text; }
std::string EnglishPassTest::FirstClasses(int i) { return Phrases()[i].items.GetAt(1).classes; }
std::string EnglishPassTest::FirstMarks(int i) { return Phrases()[i].items.GetAt(1).sourceText; }

std::vector<std::string> EnglishPassTest::FirstTexts() {
  std::vector<std::string> all;
  for (int i = 0; i < Phrases().GetSize(); ++i)
    all.push_back(Phrases()[i].GetVariantCount() == 0 ? "-" : FirstText(i));
  return all;
}

void EnglishPassTest::WithParser() {
  engine_->SetParser(std::make_unique<SilentParser>());
  analysisOn_.emplace();
}

std::vector<Word> WordsOfSentence(const std::string& sentence) {
  std::vector<Word> words;
  std::istringstream in(sentence);
  std::string token;
  while (in >> token) {
    const size_t colon = token.find(':');
    const std::string code = token.substr(0, colon);
    // "file:A" splits into "file" and class "A"; a token without a colon is taken whole and gets
    // the blank class.
    const std::string classes = colon == std::string::npos ? " " : token.substr(colon + 1);
    words.push_back({code, {{code == "there" || code == "There" ? " " : code, classes}}});
  }
  return words;
}
