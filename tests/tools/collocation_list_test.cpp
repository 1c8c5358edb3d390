// The collocation source of the starter pair: its lines, the list the
// engine reads and the senses it marks in the dictionary.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "6-cli/starter/collocation_list.h"

namespace {

std::string CpCollocation(const char* utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

TEST(CollocationList, ReadsFormsAndWritesALineForEach) {
  const auto collocations = ParseCollocations(
      "# comment\n\nbreak,broke\tC\tLaw\tporušit\nheavy\tB\train\tsilný\r\n");
  ASSERT_EQ(collocations.size(), 2u);
  EXPECT_EQ(collocations[0].forms, (std::vector<std::string>{"break", "broke"}));
  EXPECT_EQ(collocations[0].wordClass, 'C');
  EXPECT_EQ(collocations[0].collocate, "law");
  EXPECT_EQ(collocations[1].czech, CpCollocation("silný"));
  EXPECT_EQ(CollocationListText(collocations), CpCollocation("fbreak \\\\ law \\\\ porušit\nfbroke \\\\ law \\\\ porušit\n"
                                                  "fheavy \\\\ rain \\\\ silný\n"));
}

TEST(CollocationList, RefusesALineOfAnotherShapeNamingIt) {
  const char* const lines[] = {
      "make\tC\tdecision\n",              // three fields
      "make\tCC\tdecision\tučinit\n",     // a class of two letters
      "make,\tC\tdecision\tučinit\n",     // an empty form
      "make\tC\t\tučinit\n",              // no collocate
      "make\tC\tdecision\tučinit\tx\n",   // five fields
      "make\tC\tdecision\t\xE6\xBC\xA2\n",  // not code page 1250 text
  };
  for (const char* line : lines) {
    try {
      ParseCollocations(std::string("# first\n") + line);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
  }
}

TEST(CollocationList, MarksTheSensesOfItsClassAndThoseWithoutOneThatReadAsIt) {
  std::vector<DictRecord> records = {
      {"break", CpCollocation("zlomit"), "", "C"},  {"break", CpCollocation("přestávka"), "", "A"}, {"broke", CpCollocation("rozbil"), "", " "},
      {"breakfast", CpCollocation("snídaně"), "", "A"}, {"break", CpCollocation("rozbít"), "", "CF"}, {"break", CpCollocation("lámat"), "", "C"},
      {"break", CpCollocation("zlom"), "", ""},     {"heavy", CpCollocation("těžký"), "", ""},        {"heavy", CpCollocation("tíha"), "", ""},
      {"breaks", CpCollocation("láme"), "", ""},    {"breaks", CpCollocation("přestávky"), "", ""},   {"broke", CpCollocation("láme"), "", ""}};
  const auto collocations =
      ParseCollocations("break,breaks,broke\tC\tlaw\tporušit\nheavy\tB\train\tsilný\n");
  // Records before `from` (the hand-written ones) stay as they are; a sense
  // without a class whose Czech word is of another class takes no mark.
  // A present form reads as a verb only for an English "-s" form.
  EXPECT_EQ(MarkCollocationSenses(records, 1, collocations), 4);
  const char* const classes[] = {"C", "A", "CF", "A", "CF", "CF", "", "BF", "", "CF", "", ""};
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].classes, classes[i]) << i;
}

}  // namespace
