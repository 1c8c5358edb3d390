// Look-ups of the passes: case notes from notes, prepositions and verbs, and
// the three entry readers over a small in-memory dictionary.
#include "4-translation/engine/dictionary/pass_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/corrections/correct.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/string_helpers.h"
#include "tests/engine/fake_lookup_table.h"
#include "tests/engine/sentence_driver_stub.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"

namespace {

struct PrepositionCase {
  std::string target;
  std::string clen;
  std::string expected;
};

TEST(AddCaseFromPreposition, CaseFromNoteQuestionPrepositionOrInfinitive) {
  const PrepositionCase cases[] = {
      {CP1250("jít na"), "C", CP1250("jít na (4.p.)")},  // ends in a blank and na
      {CP1250("přistoupit k"), "C", CP1250("přistoupit k (3.p.)")},
      {"na", "", "na (4.p.)"},
      {CP1250("před"), "", CP1250("před (7.p.)")},      // the word itself
      {CP1250("stát před"), "C", CP1250("stát před")},  // last word of three letters: verb test, no t
      {CP1250("jít pro"), "C", CP1250("jít pro")},
      {CP1250("při"), "", CP1250("při (6.p.)")},
      {"pro", "", "pro (4.p.)"},
      {"do", "", "do (2.p.)"},
      {"od", "", "od (2.p.)"},
      {"po", "", "po (6.p.)"},
      {CP1250("být s"), "", CP1250("být s (7.p.)")},
      {"Na", "", "Na (4.p.)"},                                 // lowered before the test
      {CP1250("vidět ( koho)"), "C", CP1250("vidět (4.p.)")},  // question after the parenthesis
      {CP1250("pomoci (čemu)"), "", "pomoci (3.p.)"},
      {CP1250("mít (3)"), "C", CP1250("mít (3)")},                // a case already named
      {CP1250("počkat (chvíli)"), "C", CP1250("počkat (4.p.)")},  // note without case: infinitive ending
      {CP1250("počkat"), "C", CP1250("počkat (4.p.)")},
      {CP1250("počkat"), "N", CP1250("počkat")},   // not a verb
      {CP1250("tančí"), "C", CP1250("tančí")},     // t at the start is no infinitive
      {CP1250("jít na"), "C?", CP1250("jít na")},  // '?' turns it off
      {"slovo (", "C", "slovo ("},
      {"abcdefgh k", "", "abcdefgh k (3.p.)"},  // a long word before the preposition
      {"abcdefghk", "", "abcdefghk"},           // one long word ending like one
      {"podpod", "", "podpod"},
      {"k  \t", "", "k (3.p.)"},
      {CP1250("jít na  (x)"), "C", CP1250("jít na (4.p.)")},
  };
  for (const PrepositionCase& c : cases) {
    std::string target = c.target;
    AddCaseFromPreposition(target, c.clen);
    EXPECT_EQ(target, c.expected) << c.target << " / " << c.clen;
  }
}

TEST(GetCaseDigits, DigitsAndQuestionsOfTheNote) {
  const PrepositionCase cases[] = {
      {CP1250("něco (2.p.,3.p.)"), "", "23"},
      {CP1250("něco (2.p. a 3.p.)"), "", "23"},
      {CP1250("něco (2.p./3.p.)"), "", "23"},
      {CP1250("něco (p.)"), "", ""},
      {CP1250("dát (něco komu)"), "", "3"},
      {"ptát se (koho, co)", "", "4"},
      {CP1250("vzpomenout (3.p., čeho)"), "", "2"},  // a question replaces the digits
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
            {"go (inf)(st)", CP1250("jít na"), "", "C"},
            {"run", CP1250("běžet"), "A/B", "C"},
            {"run", CP1250("utíkat (2.p.,3.p.)"), "x", "C"},
            {"run (v)(sb)", CP1250("vést (3)"), "-", "C"},
            {"zebra", "zebra", "z/", "N"},
        }) {
    context.table = &table;
    context.subjectCodes = "EX-";
  }
  FakeTable table;
  PassLookupContext context;
  s_EntryLookup entry;
};

TEST_F(PassLookupsTest, FirstEntryPreparesSidesTypeAndScore) {
  LookupFirstEntry(context, "bank", entry);
  EXPECT_EQ(entry.source, "bank");
  EXPECT_EQ(entry.target, "banka");
  EXPECT_EQ(entry.type, CP1250("E`§"));
  EXPECT_EQ(entry.clen, "N");
  EXPECT_EQ(entry.record, 1);
  EXPECT_EQ(entry.score, 200);  // E is a subject code

  LookupFirstEntry(context, "go", entry);
  EXPECT_EQ(entry.target, CP1250("jít na (4.p.)"));
  EXPECT_EQ(entry.type, " 4~[^");  // case digit of the note, then the markers
  EXPECT_EQ(entry.score, 0);
}

TEST_F(PassLookupsTest, SlashTypesArePassedOverUnlessLast) {
  LookupFirstEntry(context, "run", entry);
  EXPECT_EQ(entry.record, 5);
  EXPECT_EQ(entry.target, CP1250("utíkat (2.p.,3.p.)"));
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
  EXPECT_EQ(entry.target, CP1250("vést (-.p.)"));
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
  EXPECT_EQ(entry.target, CP1250("jít na (4.p.)"));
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
      {"  Peter's ", 1, "Petr"},  // trimmed; a separable 's goes
      {"John's", 1, "Janův"},     // a headword of its own keeps it
      {"James'", 1, "Jakub"},    {"Mary", 0, kNoText}, {"P", 0, ""},
  };
  for (const NameCase& c : cases) {
    entry = s_EntryLookup{};
    entry.source = c.source;
    entry.record = 7;
    EXPECT_EQ(ReadTranslationEntry(context, kNamesTableRecord, entry), c.found) << c.source;
    EXPECT_EQ(entry.target, c.target) << c.source;
    EXPECT_EQ(entry.record, 7);
  }
}

}  // namespace
