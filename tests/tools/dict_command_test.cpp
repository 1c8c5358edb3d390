// trntool dict: an entry of a dictionary built through our table layer,
// printed decoded with its continuation joined.
#include <gtest/gtest.h>

#include <string>

#include "2-foundation/code_page.h"
#include "tests/engine/dictionary/dictionary_fixture.h"
#include "tests/support/run_command.h"

namespace {

using DictCommandTest = DictionaryFixture;

TEST_F(DictCommandTest, PrintsAnEntryDecoded) {
  // The tables hold CP1250 text, so the Czech is converted before it is written. The tool's output
  // is compared as UTF-8.
  const std::string czech = Utf8ToCodePage("dům (budova)", "CP1250");
  Build({{"house (n)", "x", "n"}, {"Chata", "x", "n"}});
  ASSERT_EQ(Write(1, "house (n)", czech, "n", "3"), kEntryWritten);
  ASSERT_EQ(Write(2, "hut", Utf8ToCodePage("Chata", "CP1250")), kEntryWritten);
  // Both tables are closed before the tool, a separate process, opens the same files.
  d4close(dict_.mainTable);
  d4close(dict_.partTable);

  std::string out;
  ASSERT_EQ(RunTrntool("dict '" + MainPath() + "' get 1", &out), 0) << out;
  EXPECT_EQ(out, "headword: house (n)\ntranslation: dům (budova)\ntype: n\nclass: 3\n");
  out.clear();
  // Reversed, the Czech side becomes the headword. Type and class are empty because Write was
  // given neither, so the "n" that Build put in this record is gone.
  ASSERT_EQ(RunTrntool("dict --reverse '" + MainPath() + "' get 2", &out), 0) << out;
  EXPECT_EQ(out, "headword: Chata\ntranslation: hut\ntype: \nclass: \n");
}

TEST_F(DictCommandTest, RefusesMissingEntriesFilesAndBadArguments) {
  Build({{"house", "x", ""}});
  struct Case {
    std::string args;
    int status;
  };
  // The table has a single record and numbering starts at 1, so 2 and 0 both miss and give status
  // 1, as does a table that is not there. Arguments that cannot be read, such as "x" for a number
  // or find without a word, give 2.
  const Case cases[] = {
      {"dict '" + MainPath() + "' get 2", 1},
      {"dict '" + MainPath() + "' get 0", 1},
      {"dict '" + (dir_ / "NONE.DBF").string() + "' get 1", 1},
      {"dict '" + MainPath() + "' get x", 2},
      {"dict '" + MainPath() + "' find", 2},
      {"dict '" + MainPath() + "' next x", 2},
      {"dict --lang 99 '" + MainPath() + "' get 1", 2},
      {"dict", 2},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(RunTrntool(c.args, &out), c.status) << c.args << "\n" << out;
  }
}

}  // namespace
