// The engine's look-ups in its correction lists: X list, number lists,
// ending lists and the two ending replacements.
#include "4-translation/engine/corrections/list_lookups.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"

namespace {

class ListLookupsTest : public testing::Test {
 protected:
  template <typename List>
  void Load(List& list, const std::string& bytes) {
    const auto path = dir / ("list" + std::to_string(++files));
    WriteFileBytes(path, bytes);
    ASSERT_EQ(list.LoadNow(path, 1), 1);
  }
  TempDir dir;
  int files = 0;
  CorrectionLists lists;
};

TEST_F(ListLookupsTest, XListGivesTheWordItselfWhenItKnowsNothing) {
  CCorGrm x;
  Load(x, "colour \\\\  color  \nblank \\\\ \n");
  lists.xList = &x;
  std::string text;
  EXPECT_EQ(LookupXList(lists, "colour", text), kCorGrmFound);
  EXPECT_EQ(text, "color");
  EXPECT_EQ(LookupXList(lists, "house", text), kCorGrmNotFound);
  EXPECT_EQ(text, "house");
  EXPECT_EQ(LookupXList(lists, "blank", text), kCorGrmFound);  // an empty text gives the word
  EXPECT_EQ(text, "blank");
}

TEST_F(ListLookupsTest, XListWhileLoaderRunsGivesTheWordItself) {
  std::string text;
  std::mutex lock;
  CCorGrm loading;
  loading.SetLoaderLock(lock);
  lists.xList = &loading;
  {
    std::lock_guard<std::mutex> hold(lock);
    loading.StartBackgroundLoad(dir / "absent");
    EXPECT_EQ(LookupXList(lists, "colour", text), kCorGrmLoading);
    EXPECT_EQ(text, "colour");
  }
  loading.StopLoading();
}

TEST_F(ListLookupsTest, NumberListReadsSingularAndPluralMarks) {
  CCorGrm forward, reverse;
  Load(forward, CP1250("woman \\\\ sg-žena\nwomen \\\\ pl - ženy\nodd \\\\ xx-abc\nbare \\\\ PL-\nsheep \\\\ "
                       "pl-x \\\\ C\n"));
  Load(reverse, "woman \\\\ other\n");
  lists.numberLists[0] = &reverse;
  lists.numberLists[1] = &forward;
  struct Case {
    std::string word, filter;
    short status;
    std::string text;
    short number;
  };
  const Case cases[] = {
      {"Woman", "", kCorGrmFound, CP1250("žena"), 1},
      {"women", "", kCorGrmFound, CP1250("ženy"), 2},
      {"odd", "", kCorGrmFound, "xx-abc", 0},
      {"bare", "", kCorGrmFound, "", 2},
      // Filtered out, yet the entry's text is still read.
      {"sheep", "A", kCorGrmNotFound, "x", 2},
      {"cat", "", kCorGrmNotFound, "", 0},
  };
  for (const Case& c : cases) {
    std::string text = "stale";
    short number = 9;
    EXPECT_EQ(LookupNumberList(lists, 0, c.word, c.filter, text, number), c.status) << c.word;
    EXPECT_EQ(text, c.text) << c.word;
    EXPECT_EQ(number, c.number) << c.word;
  }
  std::string text;
  short number = 0;
  EXPECT_EQ(LookupNumberList(lists, 1, "woman", "", text, number), kCorGrmFound);
  EXPECT_EQ(text, "other");
}

TEST_F(ListLookupsTest, EndingListTriesFiveDownToTwoLastBytes) {
  CCorGrm endings;
  Load(endings, "es \\\\ model-es\nefghi \\\\ model-5\ncdefghi \\\\ never\ns \\\\ never\n");
  lists.endingLists[1] = &endings;
  struct Case {
    std::string word;
    short status;
    std::string text;
  };
  const Case cases[] = {
      {"pes", kCorGrmFound, "model-es"},       // pes, then es
      {"abcdefghi", kCorGrmFound, "model-5"},  // the last 5 first
      {"abcdefgxs", kCorGrmNotFound, ""},      // "s" alone is never tried
      {"a", kCorGrmNotFound, ""},
      {"e-mail", kCorGrmNotFound, ""},
      {"pes-es", kCorGrmNotFound, ""},
  };
  for (const Case& c : cases) {
    std::string text = "stale";
    EXPECT_EQ(LookupEndingList(lists, 0, c.word, "", text), c.status) << c.word;
    EXPECT_EQ(text, c.text) << c.word;
  }
  std::string text;
  EXPECT_EQ(LookupEndingList(lists, 1, "pes", "", text), kCorGrmNotLoaded);  // no list for side 1
}

TEST_F(ListLookupsTest, PjsPrefixReplacesTheLongestListedEnding) {
  CCorGrmPJS pjs;
  Load(pjs, "an \\\\ anka\n");
  lists.pjsList = &pjs;
  struct Case {
    std::string word;
    short status;
    std::string result;
  };
  const Case cases[] = {{"pan", 1, "panka"}, {"an", 0, "an"}, {"pes", 0, "pes"}, {"zen", 0, "zen"}};
  for (const Case& c : cases) {
    std::string word = c.word;
    EXPECT_EQ(ReplacePjsPrefix(lists, word), c.status) << c.word;
    EXPECT_EQ(word, c.result);
  }
  // A whole-word entry is found first and ends the search.
  CCorGrmPJS withWhole;
  Load(withWhole, "an \\\\ anka\npan \\\\ x\n");
  lists.pjsList = &withWhole;
  std::string word = "pan";
  EXPECT_EQ(ReplacePjsPrefix(lists, word), 0);
  EXPECT_EQ(word, "pan");
  word = "span";
  EXPECT_EQ(ReplacePjsPrefix(lists, word), 1);
  EXPECT_EQ(word, "sx");
  // A list that is not loaded answers its status and changes nothing.
  CCorGrmPJS empty;
  lists.pjsList = &empty;
  word = "pan";
  EXPECT_EQ(ReplacePjsPrefix(lists, word), 0);  // no key lengths known yet
  EXPECT_EQ(word, "pan");
}

TEST_F(ListLookupsTest, RuPrefixNeedsAnAlternativeThatEndsTheSecondWord) {
  CCorGrmPJS ru;
  Load(ru, "\xfb\xe9 \\\\ \xe0\xff ; \xee\xe9\n\xe9 \\\\ x\n");
  lists.ruList = &ru;
  struct Case {
    std::string first, second;
    short status;
  };
  const Case cases[] = {
      {"\xed\xee\xe2\xfb\xe9", "\xe1\xee\xeb\xfc\xf8\xe0\xff", 1},
      {"\xed\xee\xe2\xfb\xe9", "\xe1\xee\xeb\xfc\xf8\xee\xe9", 1},
      {"\xed\xee\xe2\xfb\xe9", "\xe1\xee\xeb\xfc\xf8\xe8\xe5",
       0},                                      // an entry whose alternatives all fail is no hit
      {"\xed\xee\xe2\xfb\xe9", "\xe0\xff", 0},  // the alternative must be shorter than the word
      {CP1250("é"), "\xe1\xee\xeb\xfc\xf8\xe0\xff",
       0},  // the first word must be longer than the shortest key
      {"\xec\xee\xe9", "\xe4\xf3\xf5", 0},
      {"\xec\xee\xe9", "ax", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceRuPrefix(lists, c.first, c.second), c.status) << c.first;
}

}  // namespace
