// The tokenizer: pieces, spacing and format-run indexes of a sentence, with
// a main dictionary that knows a few words.
#include "4-translation/passes/driver/tokenizer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "2-foundation/format_record.h"
#include "tests/passes/passes_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

struct TokenCase {
  const char* name;
  const char* lang;
  int reverse;
  std::string text;
  std::set<std::string> dictionary;
  std::vector<std::string> codes;
};

class TokenizerTest : public PassesTest {
 protected:
  void SetUp() override {
    PassesTest::SetUp();
    table_ = BuiltInPassTable();
    table_.FindEntryOfInflectedForm = [this](CPhraseArray&, const std::string& word) {
      return dictionary_.count(word) ? 1 : 0;
    };
  }
  void Cut(const std::string& text, const CFormatArray* runs = nullptr, int flags = 0) {
    ScopedPassTable scope(table_);
    Phrases().DeleteAll();
    Tokenize(Phrases(), text, runs, flags);
  }

  PassTable table_;
  std::set<std::string> dictionary_;
};

TEST_F(TokenizerTest, PiecesOfTokens) {
  const std::string longWord(60, 'x');
  const std::vector<TokenCase> cases = {
      {"punctuation cut off", "EN", 0, "Hello, world.", {"Hello", "world"}, {"Hello", ",", "world", "."}},
      {"abbreviation known whole", "EN", 0, "U.S.A. is", {"U.S.A.", "is"}, {"U.S.A.", "is"}},
      {"known without its stop", "EN", 0, "word.", {"word"}, {"word", "."}},
      {"compound of words cut", "EN", 0, "the well-known", {"well", "known"}, {"the", "well", "-", "known"}},
      // A program's name: a part the dictionary lacks or with digits.
      {"program name kept", "EN", 0, "run systemd-analyze", {"run", "analyze"}, {"run", "systemd-analyze"}},
      {"name with digits kept", "EN", 0, "an x86-64 cpu", {}, {"an", "x86-64", "cpu"}},
      {"prefix the dictionary lacks cut", "EN", 0, "the non-free", {"free"}, {"the", "non", "-", "free"}},
      {"capitalised compound inside kept", "EN", 0, "the Well-Known", {}, {"the", "Well-Known"}},
      {"capitalised compound first cut", "EN", 0, "Well-Known x", {}, {"Well", "-", "Known", "x"}},
      {"first compound kept after its comma", "EN", 0, "Well-Known, x", {}, {"Well-Known", ",", "x"}},
      {"German cuts every hyphen", "GR", 0, "das Well-Known", {}, {"das", "Well", "-", "Known"}},
      // Czech text: a compound of Czech words is cut; a Latin name with a
      // part no Czech word, with digits or a capital alone stays whole.
      {"Czech compound cut", "EN", 1, "the Well-Known", {"well", "known"}, {"the", "Well", "-", "Known"}},
      {"Czech keeps a name", "EN", 1, "balik debian-installer", {"balik"}, {"balik", "debian-installer"}},
      {"Czech text keeps digits", "EN", 1, "znaky UTF-8", {"znaky", "utf"}, {"znaky", "UTF-8"}},
      {"Czech text keeps a capital alone", "EN", 1, "a D-Bus", {"a", "bus"}, {"a", "D-Bus"}},
      {"Czech small letter prefix cut", "EN", 1, "e-mailem", {}, {"e", "-", "mailem"}},
      {"decimal number", "EN", 0, "3.5", {}, {"3", ".", "5"}},
      {"address after a glued dot", "EN", 0, "a.b.c", {}, {"a", ".", "b.c"}},
      {"character entity", "EN", 0, "&amp;", {}, {"&amp;"}},
      {"words the dictionary lacks whole", "EN", 0, "zxq blorf@x", {}, {"zxq", "blorf@x"}},
      {"row of asterisks whole", "EN", 0, "************", {}, {"************"}},
      {"long word whole", "EN", 0, longWord, {}, {longWord}},
      {"letters of the upper half", "EN", 0, CP1250("čára, x"), {CP1250("čára")}, {CP1250("čára"), ",", "x"}},
      {"capital found lower-cased", "EN", 0, CP1250("ČÁRA."), {CP1250("čára")}, {CP1250("ČÁRA"), "."}},
  };
  for (const TokenCase& c : cases) {
    SetPair(c.lang, c.reverse);
    dictionary_ = c.dictionary;
    Cut(c.text);
    EXPECT_EQ(Codes(), c.codes) << c.name;
  }
}

// An option stays one piece where a word starts; a hyphen elsewhere (a
// minus, a dash between words, inside a compound) is cut as before.
TEST_F(TokenizerTest, CommandOptionsStayWhole) {
  const std::vector<TokenCase> cases = {
      {"long option", "EN", 0, "Use --help.", {}, {"Use", "--help", "."}},
      {"short option", "EN", 0, "ls -l", {}, {"ls", "-l"}},
      {"hyphens inside", "EN", 0, "try --no-act,", {}, {"try", "--no-act", ","}},
      {"with a value", "EN", 0, "set --foo=BAR.", {}, {"set", "--foo=BAR", "."}},
      {"in brackets", "GR", 0, "(--verbose)", {}, {"(", "--verbose", ")"}},
      {"in quotes", "EN", 0, "'-v'", {}, {"'", "-v", "'"}},
      {"Czech text", "EN", 1, CP1250("Použijte --help"), {}, {CP1250("Použijte"), "--help"}},
      {"first token", "EN", 0, "--version prints", {}, {"--version", "prints"}},
      {"a dash between words", "EN", 0, "A - B", {}, {"A", "-", "B"}},
      {"a double dash between words", "EN", 0, "A -- B", {}, {"A", "--", "B"}},
      {"a minus", "EN", 0, "-5 degrees", {}, {"-", "5", "degrees"}},
      {"a compound", "EN", 0, "the well-known", {"well", "known"}, {"the", "well", "-", "known"}},
      {"an option's name inside a word", "EN", 0, "x--help", {}, {"x", "--", "help"}},
  };
  for (const TokenCase& c : cases) {
    SetPair(c.lang, c.reverse);
    dictionary_ = c.dictionary;
    Cut(c.text);
    EXPECT_EQ(Codes(), c.codes) << c.name;
  }
}

TEST_F(TokenizerTest, SpacingOfTheSource) {
  dictionary_ = {"Hello", "world"};
  Cut("Hello, world.");
  ASSERT_EQ(Phrases().GetSize(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Phrases()[i].spaceBefore, i == 2 ? " " : "") << i;
    EXPECT_EQ(Phrases()[i].spaceAfter, "") << i;
    EXPECT_EQ(Phrases()[i].piece, 1) << i;
  }

  Cut("  Hi\tthere \r\n");
  ASSERT_EQ(Codes(), (std::vector<std::string>{"Hi", "there"}));
  EXPECT_EQ(Phrases()[0].spaceBefore, "  ");
  EXPECT_EQ(Phrases()[1].spaceBefore, "\t");
  EXPECT_EQ(Phrases()[1].spaceAfter, " \r\n");

  Cut(" \t \n");
  EXPECT_EQ(Phrases().GetSize(), 0);
}

// A no-break space after a one-letter preposition parts the words like a
// space, and the spacing kept for the output is a plain space.
TEST_F(TokenizerTest, NoBreakSpacePartsWords) {
  SetPair("EN", 1);
  dictionary_ = {"v", CP1250("souboru")};
  Cut(CP1250("je v\u00A0souboru\u00A0"));
  ASSERT_EQ(Codes(), (std::vector<std::string>{"je", "v", CP1250("souboru")}));
  EXPECT_EQ(Phrases()[2].spaceBefore, " ");
  EXPECT_EQ(Phrases()[2].spaceAfter, " ");

  Cut("\xA0\xA0");
  EXPECT_EQ(Phrases().GetSize(), 0);
}

// A whole token keeps all of itself as code 0, so nothing of it passes to
// the output as whitespace beside a masked word.
TEST_F(TokenizerTest, WholeTokenKeepsItsTail) {
  Cut("x ************ y");
  ASSERT_EQ(Phrases().GetSize(), 3);
  EXPECT_EQ(Phrases()[1].piece, 0);
  EXPECT_EQ(Phrases()[1].codes[0], "************");
  EXPECT_EQ(Phrases()[1].spaceAfter, "");
  EXPECT_EQ(Phrases()[2].spaceBefore, " ");
}

// A piece without a delimiter is its whole text, looked up or not; in an
// address an '@' at its start still stands apart.
TEST_F(TokenizerTest, PieceWithoutDelimiters) {
  SetPair("EN", 0);
  int lookups = 0;
  table_.FindEntryOfInflectedForm = [&lookups](CPhraseArray&, const std::string&) {
    ++lookups;
    return 0;
  };
  Cut("a.b");
  ASSERT_EQ(Codes(), (std::vector<std::string>{"a", ".", "b"}));
  ScopedPassTable scope(table_);
  lookups = 0;
  const struct {
    const char* text;
    int mode;
    int length;
  } cases[] = {
      {"blorf", 0, 5}, {"blorf@x", 0, 7}, {"@x", kFirstPiece, 2}, {"@x", 0, 1}, {"x.y", kFirstPiece, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(NextPieceLength(Phrases(), c.text, c.mode), c.length) << c.text;
  // Only the piece with a delimiter asks the dictionary.
  EXPECT_GT(lookups, 0);
  lookups = 0;
  EXPECT_EQ(NextPieceLength(Phrases(), "blorf", kFirstPiece), 5);
  EXPECT_EQ(lookups, 0);
}

TEST_F(TokenizerTest, SplitTest) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"Hello", 1},
      {std::string(50, 'a'), 0},
      {std::string(49, 'a') + ".", 1},
      {"a.b.c.d.e", 0},
      {"ab", 1},
      {"a.b", 1},
      {"*.*", 0},
      {CP1250("čář"), 1},
      {CP1250("ČÁŘ"), 1},
      {"a.b.c,", 1},
  };
  for (const auto& [token, expected] : cases) EXPECT_EQ(IsSplittableToken(token), expected) << token;
}

TEST_F(TokenizerTest, FormatRunIndexes) {
  CFormatArray runs;
  s_Format run;
  run.start = 0;
  run.end = 5;
  runs.Add(run);
  run.start = 5;
  run.end = 8;
  runs.Add(run);
  for (int position : {0, 4}) EXPECT_EQ(RunIndexAt(&runs, 2, position), 0) << position;
  for (int position : {5, 7}) EXPECT_EQ(RunIndexAt(&runs, 2, position), 1) << position;
  EXPECT_EQ(RunIndexAt(&runs, 2, 8), -1);
  EXPECT_EQ(RunIndexAt(&runs, 0, 0), -1);
  EXPECT_EQ(RunIndexAt(nullptr, 2, 0), -1);

  // "ab cd ef gh": tokens at 0, 3, 6 and 9; "e,f" pieces at 6, 7, 8.
  Cut("ab cd e,f gh", &runs, 2);
  std::vector<int> indexes;
  for (int i = 0; i < Phrases().GetSize(); ++i) indexes.push_back(Phrases()[i].run);
  EXPECT_EQ(indexes, (std::vector<int>{0, 0, 1, 1, -1, -1}));
  Cut("ab cd", &runs, 0);
  EXPECT_EQ(Phrases()[0].run, -1);
  EXPECT_EQ(Phrases()[1].run, -1);
}

}  // namespace
