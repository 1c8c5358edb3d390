// Word expansion by forms and synonyms and the ranked example-pair search
// over a small corpus written by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "4-translation/engine/more_wrd.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_table.h"
#include "tests/support/cp1250_literal.h"
#include "6-cli/starter/example_corpus_writer.h"

namespace {

namespace fs = std::filesystem;

// Writes a five-pair corpus to disk before each fixture test, opens it through slot arrays as an
// engine would, and closes and deletes it afterwards. Word expansion is checked first, since the
// ranked search takes the words it looks for from there, and the search then returns s_Pair
// records with texts, score and mark. Whole-word matching is checked last on plain strings,
// without a corpus. The folder named by TRN_DATA_DIR is wiped by every fixture test, so it must
// hold nothing worth keeping.
class ExampleSearchTest : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Clear();
    Strings().Set(2103, "ENCZ.DBF");
    folder_ = std::getenv("TRN_DATA_DIR");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Text in code page 1250.
    const std::vector<ExamplePair> pairs = {
        {"The house is big.", CP1250("Dům je velký."), false},
        {"I live in a big house.", CP1250("Bydlím ve velkém domě."), true},
        {"The dog sleeps.", CP1250("Pes spí."), false},
        {"A big dog barks at a long long long long long long long long long long long long long long cat.",
         "Velk\xFD pes \x9At\xEBk\xE1 na dlouhou dlouhou dlouhou dlouhou dlouhou dlouhou dlouhou ko\x9Aku.",
         false},
        {"My house, my castle.", CP1250("Můj dům, můj hrad."), false},
    };
    // Each form names its base with a star and a suffix. Three forms share one base and two share
    // the other, so any of them can lead to its siblings.
    const std::vector<CorpusForm> forms = {
        {CP1250("dům"), CP1250("dům*H1")},
        {CP1250("domě"), CP1250("dům*H1")},
        {"domy", CP1250("dům*H1")},
        {CP1250("stavení"), CP1250("stavení*S1")},
        {CP1250("stavením"), CP1250("stavení*S1")},
    };
    // Both words carry number 1, which makes them one synonym group.
    const std::vector<CorpusSynonym> synonyms = {{CP1250("dům"), "1"}, {CP1250("stavení"), "1"}};
    std::string error;
    ASSERT_TRUE(WriteExampleCorpus(folder_, "EN", pairs, forms, synonyms, &error)) << error;
    // Open receives pointers to the handles, so it can fill these arrays and CloseAll can set them
    // back to null.
    for (std::size_t i = 0; i < tables_.size(); ++i) tableSlots_[i] = &tables_[i];
    for (std::size_t i = 0; i < indexes_.size(); ++i) indexSlots_[i] = &indexes_[i];
    // If this fails, gtest skips the test body but still runs TearDown.
    ASSERT_EQ(more_.Open(2, &code_, tableSlots_, indexSlots_), 1);
  }
  void TearDown() override {
    more_.CloseAll();
    fs::remove_all(folder_);
  }

  fs::path folder_;
  // Members are destroyed in reverse order, so the connection and the slots outlive more_.
  CODE4 code_;
  std::array<DATA4*, 7> tables_{};
  std::array<INDEX4*, 6> indexes_{};
  std::array<DATA4**, 7> tableSlots_{};
  std::array<INDEX4**, 6> indexSlots_{};
  CMoreWrd more_;
};

bool Holds(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST_F(ExampleSearchTest, TheForeignSideKeepsTheWordAlone) {
  std::vector<std::string> list;
  more_.ExpandWord(0, "house ", list, more_.Table(3, 0), more_.Table(5, 0));
  EXPECT_EQ(list, (std::vector<std::string>{"house "}));
}

// Traced: domě leads to dům*H1, whose other forms are dům and domy; these gain capitalised copies.
// Number 1 then links dům to stavení, whose forms come back with a closing '#'.
TEST_F(ExampleSearchTest, TheCzechSideAddsFormsCaseVariantsAndSynonyms) {
  std::vector<std::string> list;
  more_.ExpandWord(1, CP1250("domě "), list, more_.Table(3, 0), more_.Table(5, 0));
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0], CP1250("domě "));
  for (const char* form :
       {CP1250("dům"), "domy", CP1250("Dům"), "Domy", CP1250("stavení#"), CP1250("stavením#")}) {
    EXPECT_TRUE(Holds(list, form)) << form;
  }
  // The case copies follow the word's block, before the synonyms.
  const auto copy = std::find(list.begin(), list.end(), "Domy");
  const auto synonym = std::find(list.begin(), list.end(), CP1250("stavení#"));
  EXPECT_LT(copy - list.begin(), synonym - list.begin());
  // A word missing from the form table is its own base form.
  list.clear();
  more_.ExpandWord(1, "hrad ", list, more_.Table(3, 0), more_.Table(5, 0));
  // One element only: no capitalised copy is added here either.
  EXPECT_EQ(list, (std::vector<std::string>{"hrad "}));
}

TEST_F(ExampleSearchTest, PairsHoldingBothWordsComeFirstOnEitherSide) {
  struct Case {
    int side;
    std::string phrase;
    std::vector<int> numbers;  // sentence numbers in ranked order
    // 55200 is 5000 + 200 + 50000; the Czech 5000 is the part for both words alone.
    int firstScore;
  };
  // Sentence 5 holds only the second word of each phrase and is expected in neither result.
  const Case cases[] = {
      // "big house": both words in sentence 2 (5000), in order (200), and
      // the phrase's stem "big hou" (50000); sentence 1 holds both the other
      // way round (5000); sentence 4 has only "big".
      {0, "big house", {2, 1, 4}, 55200},
      // The Czech side finds "D\xF9m" by its case variant; sentence 2 has
      // another form of "velk\xFD", which is not widened without forms.
      {1, CP1250("velký dům"), {1, 4}, 5000},
  };
  for (const Case& c : cases) {
    std::vector<s_Pair> results;
    EXPECT_EQ(more_.FindPhrasesAndExamples(c.side, c.phrase, &results), 1);
    std::vector<int> numbers;
    for (const s_Pair& p : results) numbers.push_back(p.number);
    EXPECT_EQ(numbers, c.numbers) << c.phrase;
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].score, c.firstScore) << c.phrase;
  }
}

TEST_F(ExampleSearchTest, APairReadsOverSeveralRecordsAndCarriesItsMark) {
  std::vector<s_Pair> results;
  more_.FindPhrasesAndExamples(0, "barks", &results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].text1.substr(0, 16), "A big dog barks ");
  EXPECT_EQ(results[0].text2.substr(results[0].text2.size() - 7), CP1250(" košku."));
  EXPECT_EQ(results[0].value2, 0);
  // The same vector is passed again; a size of 1 afterwards shows that old results are replaced,
  // not added to.
  more_.FindPhrasesAndExamples(0, "live", &results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].text1, "I live in a big house.");
  EXPECT_EQ(results[0].text2, CP1250("Bydlím ve velkém domě."));
  // A pair written with its flag set comes back with a non-zero mark; the unflagged one above
  // gives 0.
  EXPECT_EQ(results[0].value2, 23);
  EXPECT_EQ(results[0].text3, "live ");
}

// The vectors start with stale elements to show that they are emptied. A phrase without words
// still counts as a search that ran (1), a closed corpus does not (0).
TEST_F(ExampleSearchTest, EmptyPhrasesAndAClosedCorpusGiveNothing) {
  std::vector<s_Pair> results(3);
  EXPECT_EQ(more_.FindPhrasesAndExamples(0, " ?!, ", &results), 1);
  EXPECT_TRUE(results.empty());
  more_.CloseAll();
  results.resize(2);
  EXPECT_EQ(more_.FindPhrasesAndExamples(0, "house", &results), 0);
  EXPECT_TRUE(results.empty());
}

// The position counts from the start of the text even when the search begins later: start 2 still
// gives 6. A full stop ends a word, a further letter does not, and no match gives -1.
TEST(FindWordPosition, FindsWholeWordsAtTheStartInsideAndAtTheEnd) {
  struct Case {
    std::string word, text;
    int start, position;
  };
  const Case cases[] = {
      {"big", "big house", 0, 0},      {"house", "a big house is", 0, 6}, {"house", "a big house", 0, 6},
      {"house", "a big house.", 0, 6}, {"hous", "a big house", 0, -1},   {"big", "a big house", 3, -1},
      {"house", "a big house is", 2, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(FindWordPosition(c.word, c.text, c.start), c.position) << c.word << "|" << c.text;
}

}  // namespace
