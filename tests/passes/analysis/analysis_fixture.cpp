/*
 * Gives each analysis test a fresh engine and an INI path in a temporary folder, and turns a plain
 * sentence into the phrases the passes work on.
 */
#include "tests/passes/analysis/analysis_fixture.h"

#include <sstream>

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/ini_profile.h"

void AnalysisTest::SetUp() {
  Profile().SetPath(dir_.Path() / "Zylan32.INI");
  language_ = std::make_unique<LanguageScope>("EN");
  engine_ = std::make_unique<CTrnEngine>();
  SetWordServices(engine_.get(), &services_);
  SetInfo(0);
}

void AnalysisTest::TearDown() {
  // The services are detached while the engine still exists, and the language scope goes after the
  // engine, the reverse of SetUp.
  SetWordServices(engine_.get(), nullptr);
  engine_.reset();
  language_.reset();
  SetInfo(0);
}

void AnalysisTest::SetInfo(int value) { ASSERT_TRUE(WriteEngineProfileInt("TOOLS", "INFO", value)); }

void AnalysisTest::MakeSentence(const std::string& sentence) {
  CPhraseArray& phrases = Phrases();
  phrases.DeleteAll();
  std::istringstream in(sentence);
  std::string word;
  while (in >> word) {
    // Blanks go in after the split, so "in_front_of" stays one phrase, "in front of".
    for (char& c : word)
      if (c == '_') c = ' ';
    // Asked before AddPhrase, after which the array is no longer empty.
    const bool first = phrases.GetSize() == 0;
    CPhrase& phrase = phrases.AddPhrase();
    if (!first) phrase.spaceBefore = " ";
    phrase.SetToken(word, 1, -1);
    phrase.AddVariant(word, 20000, 0, " ", " ");
  }
}

void AnalysisTest::SetReadings(int i, std::vector<std::string> readings, const std::string& base) {
  Phrases()[i].parseInfo.tags = std::move(readings);
  Phrases()[i].parseInfo.text2 = base;
}

std::string ParserLine(const std::string& form, const std::string& base, const std::vector<std::string>& readings) {
  std::string line = form + "\t" + base;
  for (const std::string& r : readings) line += "\t" + r;
  return line + "\n";
}
