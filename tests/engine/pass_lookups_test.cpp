// Look-ups of the passes: case notes from notes, prepositions and verbs, and
// the three entry readers over a small in-memory dictionary.
#include "engine/dictionary/pass_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/corrections/correct.h"
#include "engine/trn_engine.h"
#include "foundation/string_helpers.h"
#include "tests/engine/fake_lookup_table.h"
#include "tests/engine/sentence_driver_stub.h"
#include "tests/support/temp_dir.h"

namespace {

struct PrepositionCase {
  std::string target;
  std::string clen;
  std::string expected;
};

TEST(AddCaseFromPreposition, CaseFromNoteQuestionPrepositionOrInfinitive) {
  const PrepositionCase cases[] = {
      {"j\xEDt na", "C", "j\xEDt na (4.p.)"},  // ends in a blank and na
      {"p\xF8istoupit k", "C", "p\xF8istoupit k (3.p.)"},
      {"na", "", "na (4.p.)"},
      {"p\xF8"
       "ed",
       "",
       "p\xF8"
       "ed (7.p.)"},  // the word itself
      {"st\xE1t p\xF8"
       "ed",
       "C",
       "st\xE1t p\xF8"
       "ed"},  // last word of three letters: verb test, no t
      {"j\xEDt pro", "C", "j\xEDt pro"},
      {"p\xF8i", "", "p\xF8i (6.p.)"},
      {"pro", "", "pro (4.p.)"},
      {"do", "", "do (2.p.)"},
      {"od", "", "od (2.p.)"},
      {"po", "", "po (6.p.)"},
      {"b\xFDt s", "", "b\xFDt s (7.p.)"},
      {"Na", "", "Na (4.p.)"},                       // lowered before the test
      {"vid\xECt ( koho)", "C", "vid\xECt (4.p.)"},  // question after the parenthesis
      {"pomoci (\xE8"
       "emu)",
       "", "pomoci (3.p.)"},
      {"m\xEDt (3)", "C", "m\xEDt (3)"},                   // a case already named
      {"po\xE8kat (chv\xEDli)", "C", "po\xE8kat (4.p.)"},  // note without case: infinitive ending
      {"po\xE8kat", "C", "po\xE8kat (4.p.)"},
      {"po\xE8kat", "N", "po\xE8kat"},      // not a verb
      {"tan\xE8\xED", "C", "tan\xE8\xED"},  // t at the start is no infinitive
      {"j\xEDt na", "C?", "j\xEDt na"},     // '?' turns it off
      {"slovo (", "C", "slovo ("},
  };
  for (const PrepositionCase& c : cases) {
    std::string target = c.target;
    AddCaseFromPreposition(target, c.clen);
    EXPECT_EQ(target, c.expected) << c.target << " / " << c.clen;
  }
}

TEST(GetCaseDigits, DigitsAndQuestionsOfTheNote) {
  const PrepositionCase cases[] = {
      {"n\xEC"
       "co (2.p.,3.p.)",
       "", "23"},
      {"n\xEC"
       "co (2.p. a 3.p.)",
       "", "23"},
      {"n\xEC"
       "co (2.p./3.p.)",
       "", "23"},
      {"n\xEC"
       "co (p.)",
       "", ""},
      {"d\xE1t (n\xEC"
       "co komu)",
       "", "3"},
      {"ptát se (koho, co)", "", "4"},
      {"vzpomenout (3.p., \xE8"
       "eho)",
       "", "2"},  // a question replaces the digits
      {"bez note", "", ""},
      {"cokoli", "-", "-"},
      {"cokoli (4.p.)", "+", "+"},
      {"cokoli (4.p.)", "AB", "4"},
  };
  for (const PrepositionCase& c : cases) EXPECT_EQ(GetCaseDigits(c.target, c.clen), c.expected) << c.target;

  std::string target = "t";
  AppendCaseNote(target, "27");
  EXPECT_EQ(target, "t (2.p.,7.p.)");
  AppendCaseNote(target, "");
  EXPECT_EQ(target, "t (2.p.,7.p.)");
  target = "x";
  AppendCaseNote(target, "-");
  EXPECT_EQ(target, "x (-.p.)");
}

class PassLookupsTest : public testing::Test {
 protected:
  PassLookupsTest()
      : table({
            {"bank (n)(p)", "banka", "e", "N"},
            {"dog", "pes", "", "N"},
            {"go (inf)(st)", "j\xEDt na", "", "C"},
            {"run",
             "b\xEC\x9E"
             "et",
             "A/B", "C"},
            {"run", "ut\xEDkat (2.p.,3.p.)", "x", "C"},
            {"run (v)(sb)", "v\xE9st (3)", "-", "C"},
            {"zebra", "zebra", "z/", "N"},
        }) {
    context.table = &table;
    context.subjectCodes = "EX-";
  }
  FakeTable table;
  PassLookupContext context;
  PassEntry entry;
};

TEST_F(PassLookupsTest, FirstEntryPreparesSidesTypeAndScore) {
  LookupFirstEntry(context, "bank", entry);
  EXPECT_EQ(entry.source, "bank");
  EXPECT_EQ(entry.target, "banka");
  EXPECT_EQ(entry.type, "E`\xA7");
  EXPECT_EQ(entry.clen, "N");
  EXPECT_EQ(entry.record, 1);
  EXPECT_EQ(entry.score, 200);  // E is a subject code

  LookupFirstEntry(context, "go", entry);
  EXPECT_EQ(entry.target, "j\xEDt na (4.p.)");
  EXPECT_EQ(entry.type, " 4~[^");  // case digit of the note, then the markers
  EXPECT_EQ(entry.score, 0);
}

TEST_F(PassLookupsTest, SlashTypesArePassedOverUnlessLast) {
  LookupFirstEntry(context, "run", entry);
  EXPECT_EQ(entry.record, 5);
  EXPECT_EQ(entry.target, "ut\xEDkat (2.p.,3.p.)");
  EXPECT_EQ(entry.type, "X");  // two different cases name no single one

  LookupFirstEntry(context, "zebra", entry);  // the last candidate keeps its '/'
  EXPECT_EQ(entry.record, 7);
  EXPECT_EQ(entry.type, "Z/");
}

TEST_F(PassLookupsTest, NextEntryAddsToTheScoreAndEndsWithAnEmptySource) {
  LookupFirstEntry(context, "run", entry);
  entry.score = 50;
  LookupNextEntry(context, entry);
  EXPECT_EQ(entry.source, "run");
  EXPECT_EQ(entry.target, "v\xE9st (-.p.)");
  EXPECT_EQ(entry.type, "-3[^");
  EXPECT_EQ(entry.score, (50 + 200) / 5);  // '-' is a subject code here, and divides by 5
  LookupNextEntry(context, entry);
  EXPECT_EQ(entry.source, "");
  EXPECT_EQ(entry.record, 6);  // kept from the last entry read
}

TEST_F(PassLookupsTest, ReverseDirectionDerivesNoCaseNotes) {
  table.reverse = true;
  context.direction = 1;
  LookupFirstEntry(context, "dog", entry);
  EXPECT_EQ(entry.source, "pes");
  EXPECT_EQ(entry.target, "dog");
  LookupFirstEntry(context, "go", entry);
  EXPECT_EQ(entry.target, "go");  // cut at its note, nothing appended
  context.direction = 0;
  table.reverse = false;
}

TEST_F(PassLookupsTest, ReadingARecordLeavesThePositionAlone) {
  LookupFirstEntry(context, "dog", entry);
  entry.score = 1;
  EXPECT_EQ(ReadTranslationEntry(context, 3, entry), 1);
  EXPECT_EQ(entry.source, "go");
  EXPECT_EQ(entry.target, "j\xEDt na (4.p.)");
  EXPECT_EQ(entry.record, 3);
  EXPECT_EQ(entry.score, 1);
  EXPECT_EQ(table.GetRecNo(), 2);
  EXPECT_EQ(ReadTranslationEntry(context, 99, entry), 1);  // clamped to the last record
  EXPECT_EQ(entry.source, "zebra");
}

TEST_F(PassLookupsTest, NamesTableRecord) {
  TempDir dir;
  WriteFileBytes(dir / "NAME.XXX", "Peter \\\\ Petr\nJames \\\\ Jakub\nJohn's \\\\ Janův\n");
  CorrectionContext correctionContext;
  correctionContext.programFolder = dir.Path();
  CCorrectNAMES names(&correctionContext);
  ASSERT_EQ(names.Load(1, nullptr, nullptr, nullptr, CCorrect::kTextOnly, 0), 1);
  CTrnEngine engine;
  ResetDriver();
  Driver().separablePossessives = {"Peter's"};
  context.namesTable = &names;
  context.engine = &engine;

  struct NameCase {
    std::string source;
    int found;
    std::string target;
  };
  const NameCase cases[] = {
      {"  Peter's ", 1, "Petr"},      // trimmed; a separable 's goes
      {"John's", 1, "Jan\xC5\xAFv"},  // a headword of its own keeps it
      {"James'", 1, "Jakub"},        {"Mary", 0, kNoText}, {"P", 0, ""},
  };
  for (const NameCase& c : cases) {
    entry = PassEntry{};
    entry.source = c.source;
    entry.record = 7;
    EXPECT_EQ(ReadTranslationEntry(context, kNamesTableRecord, entry), c.found) << c.source;
    EXPECT_EQ(entry.target, c.target) << c.source;
    EXPECT_EQ(entry.record, 7);
  }
}

}  // namespace
