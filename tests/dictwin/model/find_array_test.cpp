// The grammar and example file search: records found, their conversion for
// display, the bracket look-up of pronunciations.
#include "5-models/dictwin_model/find_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/search_buffer.h"
#include "tests/dictwin/model/grammar_fixture.h"

namespace {

// Cuts the text by the first key's position and length, so a key that was not moved along with the
// converted text shows up as a wrong word. An item without a hit gives an empty string.
std::string HitText(const CFindItem& item) {
  const int k = item.FirstHit();
  if (k < 0) return {};
  const s_KeyWord& key = item.keys[static_cast<std::size_t>(k)];
  return item.text.substr(static_cast<std::size_t>(key.position), static_cast<std::size_t>(key.length));
}

// googletest builds a new fixture object for each test, so neither files nor found lists carry
// over. The members are constructed before SetUp runs, which means the data folder already exists
// by then.
class FindArrayTest : public testing::Test {
 protected:
  void SetUp() override { BuildLowerCaseTable(0); }
  GrammarFiles files_;
  CSearchBuffer buffer_;
  CFindArrayAll all_;
};

// A \x01 goes alone, while a \x03 takes everything up to and including the next \x04 with it: "a",
// \x03, "123", \x04, "b" gives "ab". A \x02 is left in the text.
TEST(StripTextMarkers, RemovesSeparatorsAndWrittenOutReferences) {
  struct Case {
    std::string in, out;
  };
  // The literals are split after the code because a hex escape takes in every hex digit that
  // follows; written in one piece, the "abc" would become part of the \x01.
  const Case cases[] = {
      {"\x01" "abc", "abc"},
      {"a\x03" "123\x04" "b", "ab"},
      {"a\x03" "12", "a"},  // a reference without its end runs to the end
      {"\x02 keeps \x02", "\x02 keeps \x02"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StripTextMarkers(c.in), c.out) << c.in;
}

// The pair letters come from ENCZ.DBF, kind 1 or 2 picks the extension, and direction 1 swaps the
// halves to CZEN. A kind without a file gives an empty path. The path is formed without the file
// being there, as none is written here.
TEST(GrammarFilePath, FollowsTheLanguageDataFileAndTheDirection) {
  GrammarFiles files;
  const std::string folder = files.Folder().string() + "/";
  EXPECT_EQ(GrammarFilePath("English EN", 1, 0), folder + "ENCZ.GRM");
  EXPECT_EQ(GrammarFilePath("English EN", 2, 0), folder + "ENCZ.TCX");
  EXPECT_EQ(GrammarFilePath("English EN", 2, 1), folder + "CZEN.TCX");
  EXPECT_EQ(GrammarFilePath("English EN", 3, 0), "");
}

// The CR LF, two bytes, is shown as six characters, so everything after it moves by four. "house"
// is at 11 in the record and at 15 in the text; a key left at 11 would cut out "the h".
TEST_F(FindArrayTest, AHitAfterALineBreakStaysOverTheSearchedWord) {
  files_.Write(2, std::string("\x01" "Go\r\nto the house now.\x01" "other"));
  all_.SearchTextFile(&buffer_, 0, "English EN", 50, kExampleFile, " house ", kSearchExact, "");
  ASSERT_EQ(all_.GetSize(), 1);
  const CFindItem& item = *all_.GetAt(0)->GetAt(0);
  EXPECT_EQ(item.text, "Go \x07  \x08 to the house now.");
  EXPECT_EQ(HitText(item), "house");
  EXPECT_EQ(item.kind, kExampleFile);
}

// The hits are given out of order and with gaps. The keys are sorted by position, giving -1, -1,
// 2, 5, 9, and the walk from FirstHit through NextHit passes over the unused ones.
TEST_F(FindArrayTest, AnItemAlwaysCarriesFiveKeysWithTheHitsInAscendingOrder) {
  CFindArray list;
  const int positions[5] = {9, -1, 2, -1, 5};
  const int lengths[5] = {1, 0, 2, 0, 3};
  const int codes[5] = {22, 0, 15, 0, 2};
  list.AddItem("some text here", positions, lengths, 2, codes, 0);
  const CFindItem& item = *list.GetAt(0);
  std::vector<int> visited;
  for (int k = item.FirstHit(); k >= 0; k = item.NextHit(k)) visited.push_back(item.keys[static_cast<std::size_t>(k)].position);
  EXPECT_EQ(visited, (std::vector<int>{2, 5, 9}));
  EXPECT_EQ(item.keys[0].position, -1);
  // The code moves with its position when the keys are sorted: 15 was given third, together with
  // position 2.
  EXPECT_EQ(item.keys[2].code, 15);
  // The list holds one item, so index 1 is already outside and nothing is replaced.
  EXPECT_FALSE(list.ReplaceItem(1, "x", positions, lengths, 2, nullptr, 0));
}

// The offset counts from the start of the file to the \x01 of the record meant, here 0. Its text
// is put in the place of the reference without that marker; an offset past the end puts in
// nothing, and the text around it stays.
TEST_F(FindArrayTest, AReferenceShowsTheReferencedRecord) {
  // Record 2 refers to record 1 by its offset; record 3 points past the end.
  const std::string first = "\x01" "home [h\xEAUm]";
  std::string bytes = first + "\x01" "house [haUs] see " + GrammarFiles::Reference(0) + " here";
  // The offset 100000 is 0x186A0, stored as A0 86 01 00, so it contains the byte that otherwise
  // starts a record. The full stop in the expected text shows that the four bytes are taken as a
  // number and do not split the record.
  bytes += "\x01" "hut [hVt] see " + GrammarFiles::Reference(100000) + ".";
  files_.Write(1, bytes);
  all_.SearchTextFile(&buffer_, 0, "English EN", 50, kGrammarFile, "house [", 0, "");
  ASSERT_EQ(all_.GetSize(), 1);
  const CFindItem& item = *all_.GetAt(0)->GetAt(0);
  EXPECT_EQ(item.text, "house [haUs] see home [h\xEAUm] here");
  EXPECT_EQ(HitText(item), "house");
  // Emptied so that the count below speaks for the second search alone.
  all_.DeleteAll();
  all_.SearchTextFile(&buffer_, 0, "English EN", 50, kGrammarFile, "hut [", 0, "");
  ASSERT_EQ(all_.GetSize(), 1);
  EXPECT_EQ(all_.GetAt(0)->GetAt(0)->text, "hut [hVt] see .");
}

// All 60 records match, but the limit of 50 passed in ends the search. With kStopAfterFirst one
// record is enough, whatever the limit.
TEST_F(FindArrayTest, MaxRecordsStopsTheSearch) {
  std::string bytes;
  for (int i = 0; i < 60; ++i) bytes += "\x01" "a cat sat " + std::to_string(i);
  files_.Write(2, bytes);
  all_.SearchTextFile(&buffer_, 0, "English EN", 50, kExampleFile, " cat ", kSearchExact, "");
  EXPECT_EQ(all_.GetSize(), 50);
  all_.DeleteAll();
  all_.SearchTextFile(&buffer_, 0, "English EN", 50, kExampleFile, " cat ", kSearchExact | kStopAfterFirst, "");
  EXPECT_EQ(all_.GetSize(), 1);
}

// All three records contain "house", so the two cases divide them between them. "redder" only
// begins with the context word and does not count, while "red." does, as the full stop ends the
// word. The context may stand before or after the hit.
TEST_F(FindArrayTest, TheContextFilterTakesWholeWordsOnly) {
  files_.Write(2, std::string("\x01" "the red house stands\x01" "a house is redder\x01" "one house, so red."));
  struct Case {
    int flags;
    std::vector<std::string> texts;
  };
  // Example searches are exact: the key's leading space starts a word.
  const Case cases[] = {
      {0, {"the red house stands", "one house, so red."}},
      {kContextReversed, {"a house is redder"}},
  };
  for (const Case& c : cases) {
    CFindArrayAll all;
    all.SearchTextFile(&buffer_, 0, "English EN", 50, kExampleFile, " house", kSearchExact | c.flags, "red");
    std::vector<std::string> texts;
    for (int i = 0; i < all.GetSize(); ++i) texts.push_back(all.GetAt(i)->GetAt(0)->text);
    EXPECT_EQ(texts, c.texts) << c.flags;
  }
}

TEST_F(FindArrayTest, NothingIsSearchedWithoutTheLanguageDataFileOrAWord) {
  files_.Write(2, std::string("\x01" "a house"));
  all_.SearchTextFile(&buffer_, 0, "English EN", 50, kExampleFile, "", 0, "");
  EXPECT_EQ(all_.GetSize(), 0);
  // The example file with its matching record stays in place; only the language's data file goes,
  // and that alone must stop the search.
  std::filesystem::remove(files_.Folder() / "ENCZ.DBF");
  all_.SearchTextFile(&buffer_, 0, "English EN", 50, kExampleFile, " house", 0, "");
  EXPECT_EQ(all_.GetSize(), 0);
}

// The fixture creates the data file but no ENCZ.GRM. That is an ordinary state and leaves the
// result empty.
TEST_F(FindArrayTest, AMissingFileAddsNothing) {
  all_.SearchTextFile(&buffer_, 0, "English EN", 50, kGrammarFile, "house [", 0, "");
  EXPECT_EQ(all_.GetSize(), 0);
}

// The word is tidied, " [" is added to it, and the text from there to the closing bracket is the
// answer. That is why "hous" fails although "house" begins with it. A headword whose bracket is
// never closed still counts as found, with an empty text.
TEST_F(FindArrayTest, TheBracketLookupGivesThePronunciationOfAHeadword) {
  files_.Write(1, std::string("\x01" "home [h\xEAUm] the place\r\n\x01" "house [haUs;haUz] a building\x01" "hut [hVt"));
  struct Case {
    std::string word;
    bool found;
    std::string out;
  };
  const Case cases[] = {
      {"house", true, "haUs;haUz"},
      {"  House, ", true, "haUs;haUz"},  // punctuation is cut before " [" goes on
      {"home", true, "h\xEAUm"},
      {"hut", true, ""},  // no closing bracket
      {"hous", false, ""},
      {"?!", false, ""},  // punctuation only never takes the first note
  };
  for (const Case& c : cases) {
    CFindArrayAll all;
    // The old content shows that the output is overwritten even when nothing is found, so a caller
    // cannot keep a default in it.
    std::string out = "old";
    EXPECT_EQ(all.FindBracketText(&buffer_, 0, "English EN", c.word, &out), c.found) << c.word;
    EXPECT_EQ(out, c.out) << c.word;
  }
}

// Despite the name the items are moved: the source list is empty afterwards. The added list keeps
// its kind and is pointed at the selection block held by all_.
TEST_F(FindArrayTest, AddListCopyTakesOverTheItems) {
  CFindArray list;
  const int positions[5] = {-1, -1, -1, -1, -1};
  const int lengths[5] = {0, 0, 0, 0, 0};
  list.kind = 1;
  list.AddItem("a", positions, lengths, 1, nullptr, 3);
  all_.AddListCopy(list);
  EXPECT_EQ(list.GetSize(), 0);
  ASSERT_EQ(all_.GetSize(), 1);
  EXPECT_EQ(all_.GetAt(0)->kind, 1);
  EXPECT_EQ(all_.GetAt(0)->GetAt(0)->code, 3);
  EXPECT_EQ(all_.GetAt(0)->block, all_.block.get());
}

}  // namespace
