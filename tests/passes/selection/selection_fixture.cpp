/*
 * Gives the selection tests a working engine, wired to a dictionary the test fills, and turns
 * short word lists into phrases with target variants. Make comes first in a test, since it empties
 * the phrase array; a pass then runs on Phrases(), and the readers below fetch the result.
 */
#include "tests/passes/selection/selection_fixture.h"

#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "3-services/parser/dependency_parser.h"

namespace {

// Returns no analysis, so the readings a test sees are those it sets itself.
class SilentParser : public DependencyParser {
 public:
  std::string Parse(const std::string&) override { return {}; }
};

}  // namespace

void SelectionTest::SetUp() {
  language_ = std::make_unique<LanguageScope>("EN");
  engine_ = std::make_unique<CTrnEngine>();
  SetWordServices(engine_.get(), &dictionary_);
}

// Detaches the dictionary while the engine still exists, then releases engine and language in the
// reverse order of SetUp.
void SelectionTest::TearDown() {
  analysisOn_.reset();
  SetWordServices(engine_.get(), nullptr);
  engine_.reset();
  language_.reset();
}

void SelectionTest::Make(const std::vector<Word>& words) {
  CPhraseArray& phrases = Phrases();
  phrases.DeleteAll();
  for (const Word& w : words) {
    CPhrase& phrase = phrases.AddPhrase();
    phrase.SetToken(w.code, 1, -1);
    // The source word takes item 0, so target variants start at item 1, where FirstText and
    // FirstClasses look.
    phrase.AddVariant(w.code, 0, 0, "", "");
    for (const Var& v : w.variants) phrase.AddVariant(v.text, v.score, v.record, v.marks, v.classes);
  }
  BuildTargetPhrases(phrases);
}

// Reads the text in use, which can differ from FirstText when a pass chooses a variant without
// moving it to the front.
std::string SelectionTest::Chosen(int i) {
  if (Phrases()[i].GetVariantCount() == 0) return "-";
  std::string text, marks, classes, note;
  int score = 0, record = 0;
  GetTargetVariantText(engine_.get(), i, 0, text, score, record, marks, classes, note);
  return text;
}

std::vector<std::string> SelectionTest::ChosenAll() {
  std::vector<std::string> all;
  for (int i = 0; i < Phrases().GetSize(); ++i) all.push_back(Chosen(i));
  return all;
}

std::string SelectionTest::FirstText(int i) { return Phrases()[i].items.GetAt(1).text; }
std::string SelectionTest::FirstClasses(int i) { return Phrases()[i].items.GetAt(1).classes; }

void SelectionTest::WithParserReadings() {
  engine_->SetParser(std::make_unique<SilentParser>());
  analysisOn_.emplace();
  Phrases().parseResult = "word\tbase\tNH N\n";
}
