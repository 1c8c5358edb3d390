// The look-ups of the passes on a main dictionary table, through its cursor.
#include <gtest/gtest.h>

#include <string>

#include "4-translation/engine/dictionary/cursor_lookup_table.h"
#include "4-translation/engine/dictionary/pass_lookups.h"
#include "tests/engine/dictionary/cursor_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

class PassLookupsTableTest : public CursorFixture {
 protected:
  void SetUp() override {
    BuildIndexed({{"go", CP1250("jít na"), ""},
                  {"run", CP1250("běžet"), "A/B"},
                  {"run", CP1250("utíkat (2.p.,3.p.)"), "x"},
                  {"zebra", "zebra", "-"}});
    Write(1, "go", CP1250("jít na"), "", "C");
    context.table = &table;
    context.subjectCodes = "-";
  }
  CursorLookupTable table{cursor_, dict_};
  PassLookupContext context;
  s_EntryLookup entry;
};

TEST_F(PassLookupsTableTest, EntriesComePreparedFromTheTable) {
  LookupFirstEntry(context, "go", entry);
  EXPECT_EQ(entry.source, "go");
  EXPECT_EQ(entry.target, CP1250("jít na (4.p.)"));
  EXPECT_EQ(entry.type, " 4");  // padding gone, the case digit of the note
  EXPECT_EQ(entry.clen, "C");
  EXPECT_EQ(entry.record, 1);

  LookupFirstEntry(context, "run", entry);  // the '/' entry is passed over
  EXPECT_EQ(entry.record, 3);
  EXPECT_EQ(entry.target, CP1250("utíkat (2.p.,3.p.)"));
  EXPECT_EQ(entry.type, "X");

  LookupFirstEntry(context, "zebra", entry);
  EXPECT_EQ(entry.target, "zebra (-.p.)");
  EXPECT_EQ(entry.score, 200 / 5);
  LookupNextEntry(context, entry);
  EXPECT_EQ(entry.source, "");  // the table ends

  LookupFirstEntry(context, "run", entry);
  EXPECT_EQ(ReadTranslationEntry(context, 4, entry), 1);
  EXPECT_EQ(entry.source, "zebra");
  EXPECT_EQ(Rec(), 3);  // the position of the look-up is kept
  LookupNextEntry(context, entry);
  EXPECT_EQ(entry.source, "zebra");  // and the next candidate follows it
}

// A look-up into an entry that holds an earlier answer sets every field as
// one into a new entry does.
TEST_F(PassLookupsTableTest, AnEntryReusedReadsAsANewOne) {
  for (const char* word : {"go", "run", "zebra", "nothing", "zz"}) {
    s_EntryLookup fresh;
    LookupFirstEntry(context, word, fresh);
    s_EntryLookup reused{"an earlier and longer headword", "its earlier translation", 777, 9, "TYPE", "CLEN"};
    LookupFirstEntry(context, word, reused);
    EXPECT_EQ(reused.source, fresh.source) << word;
    EXPECT_EQ(reused.target, fresh.target) << word;
    EXPECT_EQ(reused.score, fresh.score) << word;
    EXPECT_EQ(reused.record, fresh.record) << word;
    EXPECT_EQ(reused.type, fresh.type) << word;
    EXPECT_EQ(reused.clen, fresh.clen) << word;
  }
}

}  // namespace
