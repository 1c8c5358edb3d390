// trntool dict find, next and prev: the search and the steps of the
// dictionary window over a dictionary with its index files.
#include <gtest/gtest.h>

#include <string>

#include "1-platform/dbase/dbase.h"
#include "tests/engine/dictionary/dictionary_fixture.h"
#include "tests/support/run_command.h"

namespace {

class DictFindCommandTest : public DictionaryFixture {
 protected:
  // DICT.CDX orders the foreign side, TCID.CDX (its letter pairs exchanged)
  // the Czech side.
  void SetUp() override {
    Build({{"house", "dum", "n"}, {"apple", "jablko", "n"}, {"hut", "chata", "n"}, {"door", "dvere", "n"}});
    d4close(dict_.mainTable);
    d4close(dict_.partTable);
    ASSERT_EQ(i4create(&code_, (dir_ / "DICT.CDX").string(), {{"ANGL", "ANGL"}}), 0);
    ASSERT_EQ(i4create(&code_, (dir_ / "CTDI.CDX").string(), {{"CSKY", "CSKY"}}), 0);
  }
  std::string Run(const std::string& args, int expectedStatus) {
    std::string out;
    EXPECT_EQ(RunTrntool("dict " + args, &out), expectedStatus) << args << "\n" << out;
    return out;
  }
  std::string Main() const { return "'" + MainPath() + "'"; }
};

TEST_F(DictFindCommandTest, FindsWordsAndStepsInIndexOrder) {
  EXPECT_EQ(Run(Main() + " find House", 0),
            "found\nrecord: 1\nheadword: house\ntranslation: dum\ntype: n\nclass: \n");
  EXPECT_EQ(Run(Main() + " find houses", 0).substr(0, 18), "nearest\nrecord: 1\n");
  EXPECT_EQ(Run(Main() + " next 1", 0).substr(0, 10), "record: 3\n");
  EXPECT_EQ(Run(Main() + " prev 1", 0).substr(0, 10), "record: 4\n");
  EXPECT_EQ(Run(Main() + " prev 2", 1), "no previous entry\n");
  EXPECT_EQ(Run(Main() + " next 3", 1), "no next entry\n");
  EXPECT_EQ(Run(Main() + " find zebra", 1), "no entry\n");
  // Reverse: the Czech side through the second index, in Czech order (ch
  // after h): dum, dvere, chata, jablko.
  EXPECT_EQ(Run("--reverse " + Main() + " find chata", 0).substr(0, 16), "found\nrecord: 3\n");
  EXPECT_EQ(Run("--reverse " + Main() + " next 3", 0).substr(0, 10), "record: 2\n");
}

TEST_F(DictFindCommandTest, WithoutTheDirectionsIndexNothingIsSought) {
  std::filesystem::remove(dir_ / "CTDI.CDX");
  EXPECT_NE(Run("--reverse " + Main() + " find chata", 1).find("no index"), std::string::npos);
  std::filesystem::remove(dir_ / "DICT.CDX");
  EXPECT_NE(Run(Main() + " find house", 1).find("no index"), std::string::npos);
}

}  // namespace
