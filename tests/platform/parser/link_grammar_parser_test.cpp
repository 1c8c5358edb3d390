/*
 * Feeds English sentences to the parser and to the analyser built on it, and checks the text each
 * hands back. The parser's output is cut into one record per word, which the tests look up by
 * word; the analyser's word entries and bracketed parse are compared as plain text. Tests that
 * need the English dictionary share a fixture that skips them when there is none. An empty text
 * from the parser and a 0 from the analyser both mean "no analysis", the answer expected for
 * fragments, overlong sentences and texts without a word. The last test compares parsing ahead
 * with parsing one sentence after another.
 */
#include "3-services/parser/link_grammar_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/print_fields.h"

namespace {

// One line of parser output. The readings may be empty, since punctuation can come with a word and
// a base only, so a test checks that before it takes readings[0].
struct Line {
  std::string word, base;
  std::vector<std::string> readings;
};

// Only tabs separate fields, because a reading has blanks of its own: "going\tgo\tVA ING" gives
// the word "going", the base "go" and the one reading "VA ING". Empty output gives an empty
// vector, as the first getline already fails.
std::vector<Line> Lines(const std::string& output) {
  std::vector<Line> lines;
  std::istringstream in(output);
  for (std::string text; std::getline(in, text);) {
    Line line;
    std::istringstream fields(text);
    std::getline(fields, line.word, '\t');
    std::getline(fields, line.base, '\t');
    for (std::string r; std::getline(fields, r, '\t');) line.readings.push_back(r);
    lines.push_back(line);
  }
  return lines;
}

// The result points into the caller's vector, so that vector must be a named variable that
// outlives it, not a temporary. Of a word that occurs twice the first line is found; a missing
// word gives null.
const Line* Find(const std::vector<Line>& lines, const std::string& word) {
  for (const Line& line : lines)
    if (line.word == word) return &line;
  return nullptr;
}

class LinkGrammarTest : public testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running at all. The parameterised suites below derive
  // from this class and so inherit the skip.
  void SetUp() override {
    if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  }
};

TEST_F(LinkGrammarTest, ProgressiveAuxiliaryAndIngForm) {
  auto parser = MakeLinkGrammarParser();
  ASSERT_NE(parser, nullptr);
  const std::string out = parser->Parse("He is going home.");
  const auto lines = Lines(out);
  // Four words and the full stop, which has a line of its own.
  ASSERT_EQ(lines.size(), 5u) << out;
  EXPECT_EQ(lines[0].word, "He");
  const Line* is = Find(lines, "is");
  ASSERT_NE(is, nullptr) << out;
  EXPECT_EQ(is->base, "be");
  ASSERT_FALSE(is->readings.empty());
  EXPECT_NE(is->readings[0].find("AUX"), std::string::npos) << out;
  const Line* going = Find(lines, "going");
  ASSERT_NE(going, nullptr);
  EXPECT_EQ(going->base, "go");
  // Comparing the whole vector also demands that there is no second reading, such as a noun beside
  // the verb.
  EXPECT_EQ(going->readings, std::vector<std::string>{"VA ING"});

  auto analyser = MakeLinkGrammarAnalyser();
  ASSERT_TRUE(analyser->Create("unused"));
  std::string first, parse;
  // The return value is 1 for a sentence with an analysis; the word entries arrive in the second
  // argument and the bracketed parse in the third.
  EXPECT_EQ(analyser->ProcessSentence("He is going home.", first, parse), 1);
  EXPECT_EQ(parse, "(S (NP-PRO He) (VP is (VP going (PP home))) .)");
}

TEST_F(LinkGrammarTest, BeWithIngFormReadsAsContinuousVerb) {
  auto parser = MakeLinkGrammarParser();
  const auto lines = Lines(parser->Parse("They are working."));
  const Line* are = Find(lines, "are");
  const Line* working = Find(lines, "working");
  ASSERT_NE(are, nullptr);
  ASSERT_NE(working, nullptr);
  EXPECT_EQ(are->readings, std::vector<std::string>{"AUX V PRES"});
  EXPECT_EQ(working->readings, std::vector<std::string>{"VA ING"});
}

// The parser ranks the -ing word of these first as a noun object of "be";
// the analysis prefers a later linkage with the -ing word as a verb. The
// bracketed parse must come from that chosen linkage, not the first.
struct ChosenLinkageCase {
  const char* sentence;
  // The words with the dictionary's subscripts kept, so that "working.v" shows the verb was
  // chosen.
  const char* entries;
  const char* parse;
};
// The number equals the count of fields in the struct, as it does for the four fields of
// SentenceCase; change both together.
TRN_PRINT_FIELDS(ChosenLinkageCase, 3)

class LinkGrammarChosen : public LinkGrammarTest, public testing::WithParamInterface<ChosenLinkageCase> {};

// Checking both outputs of one call catches entries taken from one linkage and a tree taken from
// another.
TEST_P(LinkGrammarChosen, TreeAndEntriesComeFromThePreferredLinkage) {
  const ChosenLinkageCase& c = GetParam();
  auto analyser = MakeLinkGrammarAnalyser();
  ASSERT_TRUE(analyser->Create("unused"));
  std::string first, parse;
  ASSERT_EQ(analyser->ProcessSentence(c.sentence, first, parse), 1);
  EXPECT_EQ(first, c.entries);
  EXPECT_EQ(parse, c.parse);
}

INSTANTIATE_TEST_SUITE_P(
    IngAfterBe, LinkGrammarChosen,
    testing::Values(ChosenLinkageCase{"They are working.", "they are.v working.v .",
                                      "(S (NP-PRO They) (VP are (VP working)) .)"},
                    ChosenLinkageCase{"It is raining.", "it is.v raining.v .", "(S (NP-PRO It) (VP is (VP raining)) .)"},
                    ChosenLinkageCase{"The children were playing outside.",
                                      "the children.p were.v-d playing.v outside.r .",
                                      "(S (NP The children) (VP were (VP playing (PP outside))) .)"}),
    NamedBy([](const ChosenLinkageCase& c) { return std::string(c.sentence); }));

// The word is looked up as the output writes it, so a split contraction is asked for by its piece:
// "'s" for "It's".
struct SentenceCase {
  const char* sentence;
  const char* word;
  const char* base;
  const char* reading;
};
TRN_PRINT_FIELDS(SentenceCase, 4)

class LinkGrammarWords : public LinkGrammarTest, public testing::WithParamInterface<SentenceCase> {};

// Just the first reading is compared, so further readings of the word may come and go without
// failing this test.
TEST_P(LinkGrammarWords, WordHasBaseAndReading) {
  const SentenceCase& c = GetParam();
  auto parser = MakeLinkGrammarParser();
  const std::string out = parser->Parse(c.sentence);
  const auto lines = Lines(out);
  const Line* line = Find(lines, c.word);
  ASSERT_NE(line, nullptr) << out;
  EXPECT_EQ(line->base, c.base) << out;
  ASSERT_FALSE(line->readings.empty()) << out;
  EXPECT_EQ(line->readings[0], c.reading) << out;
}

// Several cases share a sentence, and GoogleTest wants each name in a suite to be different, so
// the name joins word and sentence. The two "her" cases belong together: the object in "gave her
// the book" reads NH PRON SG3, the possessive in "read her book" reads >N PRON SG3 GEN.
INSTANTIATE_TEST_SUITE_P(
    Sentences, LinkGrammarWords,
    testing::Values(SentenceCase{"I gave her the book.", "her", "her", "NH PRON SG3"},
                    SentenceCase{"I gave her the book.", "gave", "give", "VA V PAST"},
                    SentenceCase{"I gave her the book.", "the", "the", "DET"},
                    SentenceCase{"She read her book.", "her", "her", ">N PRON SG3 GEN"},
                    SentenceCase{"The book was written by a friend.", "written", "write", "VP EN"},
                    SentenceCase{"She has opened the windows.", "windows", "window", "NH N PL"},
                    SentenceCase{"She has opened the windows.", "has", "have", "AUX V PRES"},
                    SentenceCase{"She has opened the windows.", "opened", "open", "VA EN"},
                    SentenceCase{"She likes him.", "likes", "like", "VA V PRES SG3"},
                    SentenceCase{"The old man likes the garden.", "old", "old", ">N A ABS"},
                    SentenceCase{"The old man likes the garden.", "likes", "like", "VA V PRES SG3"},
                    SentenceCase{"You can go now.", "can", "can", "AUX V AUXMOD"},
                    SentenceCase{"You can go now.", "go", "go", "VA V INF"},
                    SentenceCase{"Turn the light off.", "off", "off", "AH ADV"},
                    SentenceCase{"It's raining.", "'s", "be", "&AUX V PRES"},
                    SentenceCase{"I am going with my friend.", "am", "be", "AUX V PRES"},
                    SentenceCase{"I am going with my friend.", "going", "go", "VA ING"},
                    SentenceCase{"We bought three new cars.", "three", "three", ">N NUM CARD"}),
    NamedBy([](const SentenceCase& c) { return std::string(c.word) + "_in_" + c.sentence; }));

// A text the parser cannot link completely yields nothing, not a partial analysis, and both
// interfaces must agree on that.
TEST_F(LinkGrammarTest, FragmentWithoutCompleteLinkageGetsNoAnalysis) {
  auto parser = MakeLinkGrammarParser();
  EXPECT_EQ(parser->Parse("The want of food."), "");
  auto analyser = MakeLinkGrammarAnalyser();
  ASSERT_TRUE(analyser->Create("unused"));
  std::string first, parse;
  EXPECT_EQ(analyser->ProcessSentence("The want of food.", first, parse), 0);
  EXPECT_EQ(parse, "");
}

// Stands outside the fixture, so it runs on machines without the dictionary too. The two factories
// report the lack differently: the parser's returns null at once, while the analyser's may return
// an object whose Create then fails.
TEST(LinkGrammarFallback, MissingDictionaryGivesNoParserAndNoAnalyser) {
  EXPECT_EQ(MakeLinkGrammarParser("/nonexistent/dictionary"), nullptr);
  auto analyser = MakeLinkGrammarAnalyser("/nonexistent/dictionary");
  if (analyser == nullptr) return;  // built without the parser: the null analyser stands in
  EXPECT_FALSE(analyser->Create("unused"));
  EXPECT_FALSE(analyser->IsCreated());
  std::string first, parse;
  // Using the analyser after a failed Create must be harmless: it answers 0 and leaves the parse
  // empty.
  EXPECT_EQ(analyser->ProcessSentence("He is going home.", first, parse), 0);
  EXPECT_TRUE(parse.empty());
}

// The parameter is the number of clauses to join.
class LinkGrammarLong : public LinkGrammarTest, public testing::WithParamInterface<int> {};

TEST_P(LinkGrammarLong, LongSentenceEndsWithinItsTime) {
  // A run of clauses, near the longest sentence the parser is given and
  // far beyond it.
  std::string sentence;
  const char* clauses[] = {"the committee that met in the old town hall on Monday evening",
                           "decided after a long and at times heated debate about the budget",
                           "that the new library which the mayor had promised years ago",
                           "would finally be built near the river where the children play"};
  // The index wraps after four clauses, so six clauses use the first two again. " and " goes
  // before each clause but the first.
  for (int k = 0; k < GetParam(); ++k) sentence += std::string(k ? " and " : "") + clauses[k % 4];
  sentence += ".";
  auto parser = MakeLinkGrammarParser();
  // The clock starts once the parser has been made, so the time spent in the factory does not
  // count. A steady clock is not moved by changes to the system time.
  const auto start = std::chrono::steady_clock::now();
  // The answer is dropped on purpose: either an analysis or none will do, as long as it comes in
  // time.
  parser->Parse(sentence);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, kLinkGrammarSafetySeconds);
}

// Three clauses make 12 + 12 + 11 words and two "and", 37 in all, just under the bound of 40; six
// make 70 words and five "and", 75 in all.
INSTANTIATE_TEST_SUITE_P(Clauses, LinkGrammarLong, testing::Values(3, 6));

TEST_F(LinkGrammarTest, TheWordBoundAloneDecidesWhetherASentenceIsAnalysed) {
  // The parser links both sentences; only their length in words tells
  // them apart, so the answer is the same on a busy machine.
  const std::string head = "The old man who lives near the river said that his daughter, who works in the";
  const std::string tail =
      "city, would visit him next week with her two children and their little dog if the weather stayed "
      "fine and the roads were clear.";
  const std::string within = head + " " + tail;
  const std::string beyond = head + " big " + tail;
  // Blanks plus one is the number of words only because single blanks separate them and none
  // stands at either end. Punctuation counts with the word it touches.
  auto words = [](const std::string& s) { return std::count(s.begin(), s.end(), ' ') + 1; };
  // The head has 16 words and the tail 24, so this sentence has exactly 40 and "big" makes it 41.
  // Whoever changes the bound must make the sentences longer or shorter to match, or these two
  // checks stop the test.
  ASSERT_EQ(words(within), kLinkGrammarMostWords);
  ASSERT_EQ(words(beyond), kLinkGrammarMostWords + 1);
  auto parser = MakeLinkGrammarParser();
  const auto lines = Lines(parser->Parse(within));
  const Line* visit = Find(lines, "visit");
  ASSERT_NE(visit, nullptr);
  EXPECT_EQ(visit->readings, std::vector<std::string>{"VA V INF"});
  EXPECT_EQ(parser->Parse(beyond), "");
  auto analyser = MakeLinkGrammarAnalyser();
  ASSERT_TRUE(analyser->Create("unused"));
  std::string first, parse;
  EXPECT_EQ(analyser->ProcessSentence(within, first, parse), 1);
  EXPECT_EQ(parse.front(), '(');
  // The strings still hold the results of the sentence before, so the empty parse below shows that
  // a refused sentence clears the old tree.
  EXPECT_EQ(analyser->ProcessSentence(beyond, first, parse), 0);
  EXPECT_EQ(parse, "");
}

// Control characters reach the parser as blanks, and a text without a word
// (an empty sentence once stopped the process in the parser's splitter)
// gets no analysis.
TEST_F(LinkGrammarTest, ControlCharactersAreBlanksToTheParser) {
  auto parser = MakeLinkGrammarParser();
  auto analyser = MakeLinkGrammarAnalyser();
  ASSERT_NE(parser, nullptr);
  ASSERT_TRUE(analyser->Create({}));
  struct Case {
    std::string odd, blanked;
  };
  // Each control character becomes one blank and runs are not merged: in "a\x7f\x1b b\x0b" two
  // control characters and a real blank give three blanks between "a" and "b", and the last one
  // leaves a blank at the end.
  const Case cases[] = {
      {";?L\r", ";?L "},
      {";\xf3L\r", ";\xf3L "},
      {"He\tis going\rhome.\x01", "He is going home. "},
      {"a\x7f\x1b b\x0b", "a   b "},
      // runs of marks the splitter's tokenizer once stopped the program on
      {"[|???,u", "[ | ? ? ? , u"},
      {"\xa9,'q(7", "\xa9 , 'q(7"},
      {"a {[;$a-!;\\ u", "a { [ ; $a - ! ; \\ u"},
      {"a \";{'{:a u", "a \" ; { ' { :a u"},
  };
  for (const Case& c : cases) {
    // The two answers are compared with each other, not with a fixed text, so a pair also passes
    // when neither has an analysis.
    EXPECT_EQ(parser->Parse(c.odd), parser->Parse(c.blanked)) << c.blanked;
    std::string first, parse, blankedFirst, blankedParse;
    EXPECT_EQ(analyser->ProcessSentence(c.odd, first, parse),
              analyser->ProcessSentence(c.blanked, blankedFirst, blankedParse));
    EXPECT_EQ(parse, blankedParse) << c.blanked;
  }
  // A sentence that must be analysed, since equal answers alone could both be empty. The tab and
  // the carriage return have to separate words for five lines to come out.
  EXPECT_EQ(Lines(parser->Parse("He\tis going\rhome.")).size(), 5u);
  // The zero byte needs the constructor with a count; made from a literal, the string would end
  // before it and be empty like the first.
  for (const std::string& wordless : {std::string(), std::string(" \r"), std::string(1, '\0')}) {
    EXPECT_EQ(parser->Parse(wordless), "");
    std::string first, parse;
    EXPECT_EQ(analyser->ProcessSentence(wordless, first, parse), 0);
  }
}

// Words mixing brackets, dashes and commas with letters once stopped the
// program in the parser's splitter (the bytes are the engine's 8-bit text:
// 0x96 an en dash, 0x92 a closing quote). They come back, and the
// sentence around them goes on to the parser.
TEST_F(LinkGrammarTest, WordsTheSplitterFailsOnComeBack) {
  auto parser = MakeLinkGrammarParser();
  auto analyser = MakeLinkGrammarAnalyser();
  ASSERT_NE(parser, nullptr);
  ASSERT_TRUE(analyser->Create({}));
  // In the fourth text the digit 2 is written \x32 because a hex escape takes in every hex digit
  // that follows: "\xf12" would be read as one number too large for a char.
  const std::string failing[] = {
      "a)p(,o\x96",
      "\xd2)p(,\xf4\x96",
      "()o\x92p)-",
      "\xca@ 6\xa6[\xea\xbc\x92-Y\x86\xba\xb1,\xf3P\xad\xf1\x32h\x96",
      "The cat sleeps a)p(,o\x96 at home.",
  };
  for (const std::string& text : failing) {
    std::string first, parse;
    EXPECT_EQ(parser->Parse(text), "") << text;
    EXPECT_EQ(analyser->ProcessSentence(text, first, parse), 0) << text;
  }
  // A word of the same shape the splitter takes is parsed as ever.
  const auto lines = Lines(parser->Parse("He went home (e.g., by bus)."));
  // One word from before the bracket and one from inside it, so the sentence was not cut at the
  // bracket.
  EXPECT_NE(Find(lines, "went"), nullptr);
  EXPECT_NE(Find(lines, "bus"), nullptr);
}

}  // namespace

namespace {

// Sentences of running text from licence texts every Debian system has:
// lines joined, cut after '.', '?' or '!' before a blank; those of four to
// twenty words, which parse quickly.
std::vector<std::string> LicenceSentences(size_t wanted) {
  std::vector<std::string> sentences;
  for (const char* path : {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0",
                           "/usr/share/common-licenses/MPL-2.0", "/usr/share/common-licenses/GFDL-1.3",
                           "/usr/share/common-licenses/LGPL-2.1", "/usr/share/common-licenses/Artistic"}) {
    // A file that cannot be opened reads as empty and adds no sentences. The shortage shows in the
    // caller, which checks the number it gets.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Declared anew for each file, so an unfinished sentence at the end of one text does not run
    // into the next.
    std::string joined;
    for (size_t i = 0; i < text.size() && sentences.size() < wanted; ++i) {
      const char c = text[i];
      const bool blank = c == '\n' || c == '\t' || c == ' ';
      // A run of blanks and line ends shrinks to one blank, and blanks at the start of a sentence
      // are dropped, which the word count below relies on.
      if (!blank) joined += c;
      else if (!joined.empty() && joined.back() != ' ') joined += ' ';
      // The mark must be followed by a blank or a line end, so the point inside "3.0" does not
      // cut.
      if ((c == '.' || c == '?' || c == '!') && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\n')) {
        // The text ends in its mark and has single blanks inside, so 3 to 19 blanks are 4 to 20
        // words.
        const auto blanks = std::count(joined.begin(), joined.end(), ' ');
        if (blanks >= 3 && blanks < 20) sentences.push_back(joined);
        // Also done for a sentence of the wrong length, or it would be glued to the next one.
        joined.clear();
      }
    }
  }
  return sentences;
}

TEST_F(LinkGrammarTest, SentencesParsedAheadOnWorkersGiveWhatParsingInTurnGives) {
  const std::vector<std::string> sentences = LicenceSentences(200);
  // Too few sentences fail the test and do not skip it.
  ASSERT_EQ(sentences.size(), 200u) << "the licence texts are missing";
  std::vector<std::string> inTurn;
  {
    // This parser is gone before the next is made, so the expected answers come from an object
    // that never parsed ahead.
    auto parser = MakeLinkGrammarParser();
    for (const std::string& sentence : sentences) inTurn.push_back(parser->Parse(sentence));
  }
  auto parser = MakeLinkGrammarParser();
  parser->ParseAhead(sentences);
  for (size_t k = 0; k < sentences.size(); ++k) EXPECT_EQ(parser->Parse(sentences[k]), inTurn[k]) << sentences[k];
  // Many sentences have an analysis, so the comparison says something.
  EXPECT_GT(std::count_if(inTurn.begin(), inTurn.end(), [](const std::string& lines) { return !lines.empty(); }),
            50);
}

}  // namespace
