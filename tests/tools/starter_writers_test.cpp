// Writers of the starter pair's data: morphology tables and lexicons read
// back through the morphology module, and the main dictionary read back
// through the dBASE layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "2-foundation/base222.h"
#include "2-foundation/code_page.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "2-foundation/sort_keys.h"
#include "1-platform/dbase/dbase.h"
#include "tests/support/temp_dir.h"
#include "6-cli/starter/dict_writer.h"
#include "6-cli/starter/lexicon_builder.h"
#include "6-cli/starter/morph_builder.h"

namespace {

std::string CpWriterText(const char* utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

std::string Analyze(const std::string& word) {
  std::vector<char> out(1024);
  AnalyzeWord(word, out.data(), static_cast<int>(out.size()));
  return std::string(out.data());
}

TEST(MorphTables, EqualParadigmsShareANumber) {
  MorphTableBuilder tables;
  EXPECT_EQ(tables.AddParadigm({{"a", "S1sf"}, {"y", "S2sf"}}), 0);
  EXPECT_EQ(tables.AddParadigm({{"", "S1sw"}}), 1);
  EXPECT_EQ(tables.AddParadigm({{"a", "S1sf"}, {"y", "S2sf"}}), 0);
  const std::string encoded = tables.Encode();
  // Header: ending-table size, list size, paradigm count.
  const auto u16 = [&](size_t at) {
    return (unsigned char)encoded[at] | ((unsigned char)encoded[at + 1] << 8);
  };
  EXPECT_EQ(u16(4), 2);
  const std::string endings = encoded.substr(6, u16(0));
  // Sorted by the ending read backwards: "" before "a" before "y".
  EXPECT_EQ(endings, std::string("*S1sw\0a*S1sf\0y*S2sf\0", 20));
  EXPECT_EQ(encoded.size(), 6u + u16(0) + u16(2) + 2 * 2);
}

TEST(MorphTables, OversizedEndingTableIsRefused) {
  MorphTableBuilder tables;
  for (int i = 0; i < 7000; ++i) tables.AddParadigm({{"e" + std::to_string(i), "S1sf"}});
  EXPECT_THROW(tables.Encode(), std::length_error);
}

TEST(Lexicon, LinesSortedInLexiconOrderWithPadding) {
  EXPECT_EQ(PadLexiconWord("on"), "-on");
  EXPECT_EQ(PadLexiconWord("být"), "být");
  EXPECT_EQ(StoredFormLine("jsem", "V1s", "být", "V0"), "jsem*V1s*být*V0");
  EXPECT_EQ(StoredFormLine("on", "P1sm", "on", "P1sm"), "-on*P1sm");
  EXPECT_EQ(EncodeLexicon({CpWriterText("žen0"), "hrad1", "hrad1", "hrada2"}),
            "\nhrad1\nhrada2\n" + CpWriterText("žen0") + "\n");
}

TEST(Lexicon, TheLemmasOwnReadingGoesAfterTheOtherReadingsOfItsForm) {
  // růže is S1sf, S2sf, S5sf and S1pf: the analysis lets a later nominative
  // replace an earlier one, so the lemma's S1sf must come last of them.
  LexiconBuilder::Forms endings = {{"e", "S1sf"}, {"e", "S2sf"}, {"i", "S3sf"}, {"e", "S1pf"}, {"emi", "S7pf"}};
  PutOwnReadingLast(endings);
  EXPECT_EQ(endings, (LexiconBuilder::Forms{{"e", "S2sf"}, {"i", "S3sf"}, {"e", "S1pf"}, {"e", "S1sf"}, {"emi", "S7pf"}}));
  // A lemma whose form no other reading shares keeps its place.
  LexiconBuilder::Forms alone = {{"a", "S1sf"}, {"y", "S2sf"}, {"y", "S1pf"}};
  PutOwnReadingLast(alone);
  EXPECT_EQ(alone, (LexiconBuilder::Forms{{"a", "S1sf"}, {"y", "S2sf"}, {"y", "S1pf"}}));
  LexiconBuilder::Forms none;
  PutOwnReadingLast(none);
  EXPECT_TRUE(none.empty());
}

// A container with Czech and English tables and lexicons, set up as a pair.
class BuiltContainer : public ::testing::Test {
 protected:
  void SetUp() override {
    MorphTableBuilder czechTables;
    LexiconBuilder czech(czechTables);
    czech.AddInflected(
        CpWriterText("žen"),
        {{CpWriterText("žena"), "S1sf"}, {CpWriterText("ženy"), "S2sf"}, {CpWriterText("ženou"), "S7sf"}});
    czech.AddInflected(
        CpWriterText("škol"),
        {{CpWriterText("škola"), "S1sf"}, {CpWriterText("školy"), "S2sf"}, {CpWriterText("školou"), "S7sf"}});
    // A stem too short for the look-up: written form by form.
    czech.AddInflected("p", {{"pes", "S1sm"}, {"psa", "S2sm"}});
    czech.AddStored({{CpWriterText("být"), "V0"}, {"jsem", "V1s"}, {"je", "V3s"}});
    MorphTableBuilder englishTables;
    LexiconBuilder english(englishTables);
    english.AddInflected("walk", {{"walk", "0"}, {"walks", "S"}, {"walked", "D"}});
    english.AddStored({{"go", "0"}, {"went", "D"}});
    // žena and škola share their paradigm; pes and být have their own.
    EXPECT_EQ(czechTables.Count(), 3);
    const std::string rules = EncodeEmptyPhraseRules();
    ASSERT_TRUE(
        WritePackedFile(dir_ / "morph.dat",
                        EncodeMorphContainer({czechTables.Encode(), EncodeLexicon(czech.Lines()), rules,
                                              englishTables.Encode(), EncodeLexicon(english.Lines()), rules},
                                             {false, true, false, false, true, false})));
    ASSERT_EQ(InitMorphology("EN", (dir_ / "morph.dat").string(), 0), 1);
    SetReverseDirection(0);
  }
  void TearDown() override { FreeMorphology(); }
  TempDir dir_;
};

TEST_F(BuiltContainer, CzechFormsAnalyseToTheirLemmas) {
  SelectLexicon(1);
  const std::pair<const char*, const char*> cases[] = {{"ženou", "žen0*S7sf*žena"},
                                                       {"školy", "škol0*S2sf*škola"},
                                                       {"psa", "psa*S2sm*pes*S1sm*S2sm*pes"},
                                                       {"je", "-je*V3s*být*V0*V3s*být"},
                                                       {"jsem", "jsem*V1s*být*V0*V1s*být"}};
  for (const auto& [word, line] : cases)
    EXPECT_EQ(Analyze(CpWriterText(word)), CpWriterText(line) + "\n") << word;
  EXPECT_EQ(Analyze(CpWriterText("ženami")), "");
}

// A lemma written form by form keeps its forms on its own line: its
// paradigm follows its tag, so that synthesis can inflect it.
TEST_F(BuiltContainer, LemmaWrittenFormByFormNamesItsParadigm) {
  SelectLexicon(1);
  const std::pair<const char*, const char*> cases[] = {{"pes", "pes*S1sm*p1*S1sm*pes,pes"},
                                                       {"být", "být*V0*2*V0*být,být"}};
  for (const auto& [word, line] : cases)
    EXPECT_EQ(Analyze(CpWriterText(word)), CpWriterText(line) + "\n") << word;
  EXPECT_EQ(LemmaLine("on", "P1sm", "", 7), "-on*P1sm*7");
}

// With the option on, a stored verb form's line names its lemma's paradigm
// as the lemma's own line does; a noun form's line stays as it was.
TEST(Lexicon, StoredVerbFormLinesNameTheParadigm) {
  for (const bool on : {false, true}) {
    MorphTableBuilder tables;
    LexiconBuilder lexicon(tables);
    lexicon.SetFormLinesNameParadigm(on);
    lexicon.AddStored({{CpWriterText("být"), "V0"}, {"byla", "Vsfr"}});
    lexicon.AddStored({{"pes", "S1sm"}, {"psa", "S2sm"}});
    const std::vector<std::string> lines = lexicon.Lines();
    auto has = [&](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // The lemma's line: "být*V0*" and the stem with the paradigm number.
    const std::string lemmaStart = CpWriterText("být*V0*");
    const auto lemmaLine = std::find_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(lemmaStart, 0) == 0; });
    ASSERT_NE(lemmaLine, lines.end()) << on;
    const std::string verbParadigm = lemmaLine->substr(lemmaStart.size());
    EXPECT_EQ(has(CpWriterText("byla*Vsfr*být*V0*") + verbParadigm), on);
    EXPECT_EQ(has(CpWriterText("byla*Vsfr*být*V0")), !on);
    EXPECT_TRUE(has("psa*S2sm*pes*S1sm")) << on;
  }
}

TEST_F(BuiltContainer, EnglishFormsAnalyseToTheirLemmas) {
  SelectLexicon(2);
  EXPECT_EQ(Analyze("walked"), "walk0*D*walk,walks\n");
  EXPECT_EQ(Analyze("went"), "went*D*-go*0*D*go\n");
}

TEST(DictSide, MainPartAndContinuation) {
  const struct {
    const char* text;
    const char* main;
    const char* continuation;
    bool capital;
  } cases[] = {
      {"house (n)", "house ", "(n)", false},
      {"  House  ", "house", "", true},
      {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", "", false},
      {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrst", "u", false},
      {"abcdefghijklmnopqrstuvwxy (v)", "abcdefghijklmnopqrst", "uvwxy (v)", false},
  };
  for (const auto& c : cases) {
    const StoredSide side = StoreSide(2, c.text, true);
    EXPECT_EQ(side.main, c.main) << c.text;
    EXPECT_EQ(side.continuation, c.continuation) << c.text;
    EXPECT_EQ(side.capital, c.capital) << c.text;
  }
  // The Czech side is a sort key that reads back as the text, capital lowered.
  StoredSide czech = StoreSide(2, CpWriterText("Dům"), false);
  EXPECT_TRUE(czech.capital);
  SortKeyToText(2, czech.main, false);
  EXPECT_EQ(czech.main, CpWriterText("dům"));
}

class WrittenDictionary : public ::testing::Test {
 protected:
  std::vector<DictRecord> Records() const {
    return {{"house", CpWriterText("dům"), "", "A"},
            {"home", CpWriterText("dům (rodný)"), "", "A"},
            {"the", "", "", "0"},
            {"Prague", CpWriterText("Praha"), "", "A"},
            {std::string(30, 'x'), CpWriterText("dlouhé slovo"), "", ""},
            {"bad", std::string(20, 'a') + std::string(222, 'b'), "", ""}};
  }
  TempDir dir_;
};

TEST_F(WrittenDictionary, RecordsLinksAndGroups) {
  const DictWriteResult result = WriteDictionary(dir_.Path(), "ENCZ", 2, Records());
  EXPECT_EQ(result.records, 5);
  EXPECT_EQ(result.skipped, 1);  // a continuation longer than one piece
  for (const char* name : {"ENCZ.DBF", "ENCZ2.DBF", "ENCZ.CDX", "CZEN.CDX"})
    EXPECT_TRUE(std::filesystem::exists(dir_ / name)) << name;

  CODE4 code;
  DATA4* main = d4open(&code, (dir_ / "ENCZ.DBF").string());
  DATA4* part = d4open(&code, (dir_ / "ENCZ2.DBF").string());
  ASSERT_NE(main, nullptr);
  ASSERT_NE(part, nullptr);
  auto field = [&](DATA4* table, const char* name) { return f4str(d4field(table, name)); };
  d4goLow2(part, 1);
  EXPECT_EQ(field(part, "PART").substr(0, 2), "0 ");  // no entry deleted yet

  // "home": the note lies in the part table where RSTC and POZC point.
  d4goLow2(main, 2);
  const int record = DecodeBase222(field(main, "RSTC"));
  const int position = static_cast<unsigned char>(field(main, "POZC")[0]) - 32;
  ASSERT_GE(record, 2);
  d4goLow2(part, record);
  const std::string piece = field(part, "PART");
  const int length = static_cast<unsigned char>(piece[position]) - 32;
  std::string note = piece.substr(position + 1, length);
  SortKeyToText(2, note, false);
  EXPECT_EQ(note, CpWriterText("(rodný)"));

  // "dům" twice makes one reverse headword group: places 1 and 2.
  d4goLow2(main, 1);
  EXPECT_EQ(field(main, "CIND"), " ");
  EXPECT_EQ(field(main, "RSTC"), "  ");
  EXPECT_EQ(field(main, "LOUP"), " ");
  d4goLow2(main, 4);
  EXPECT_EQ(field(main, "LOUP"), "3");
  EXPECT_EQ(field(main, "ANGL").substr(0, 6), "prague");
  d4goLow2(main, 5);
  EXPECT_EQ(DecodeBase222(field(main, "RSTA")), record);  // packed into the same part record
  d4close(main);
  d4close(part);
}

TEST_F(WrittenDictionary, FitTellsWhatTheWriterKeeps) {
  // The builders leave out what does not fit before they order senses, so
  // the fit test must be the writer's own: the long Czech side fails it.
  const std::vector<DictRecord> records = Records();
  long fitting = 0;
  for (const DictRecord& record : records) fitting += FitsDictionary(2, record) ? 1 : 0;
  EXPECT_FALSE(FitsDictionary(2, records.back()));
  EXPECT_TRUE(FitsDictionary(2, {"data", "data", "", ""}));
  EXPECT_FALSE(FitsDictionary(2, {"", "data", "", ""}));
  const DictWriteResult result = WriteDictionary(dir_.Path(), "ENCZ", 2, records);
  EXPECT_EQ(result.records, fitting);
  EXPECT_EQ(result.skipped, static_cast<long>(records.size()) - fitting);
}

TEST_F(WrittenDictionary, EntriesReadBackThroughTheEngine) {
  const std::vector<DictRecord> records = Records();
  WriteDictionary(dir_.Path(), "ENCZ", 2, records);
  CODE4 code;
  code.readOnly = 1;
  DictionaryEntries entries;
  entries.code = &code;
  entries.mainTable = d4open(&code, (dir_ / "ENCZ.DBF").string());
  entries.partTable = d4open(&code, (dir_ / "ENCZ2.DBF").string());
  ASSERT_NE(entries.mainTable, nullptr);
  ASSERT_NE(entries.partTable, nullptr);
  entries.NoteFields();
  auto trimmed = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
  for (long recNo = 1; recNo <= 5; ++recNo) {
    const DictRecord& expected = records[recNo - 1];  // the over-long last one was left out
    std::string source, target, type, clen;
    d4goLow2(entries.mainTable, recNo);
    entries.ReadEntry(source, target, type, clen);
    EXPECT_EQ(trimmed(source), expected.foreign) << recNo;
    EXPECT_EQ(trimmed(target), expected.czech) << recNo;
    EXPECT_EQ(trimmed(clen), expected.classes) << recNo;
  }
  d4close(entries.mainTable);
  d4close(entries.partTable);
}

TEST_F(WrittenDictionary, SameInputGivesTheSameBytes) {
  TempDir other;
  WriteDictionary(dir_.Path(), "ENCZ", 2, Records());
  WriteDictionary(other.Path(), "ENCZ", 2, Records());
  for (const char* name : {"ENCZ.DBF", "ENCZ2.DBF", "ENCZ.CDX", "CZEN.CDX"})
    EXPECT_EQ(ReadFileBytes(dir_ / name), ReadFileBytes(other / name)) << name;
}

TEST_F(WrittenDictionary, IndexesOrderBothSides) {
  WriteDictionary(dir_.Path(), "ENCZ", 2, Records());
  CODE4 code;
  code.readOnly = 1;
  DATA4* main = d4open(&code, (dir_ / "ENCZ.DBF").string());
  ASSERT_NE(main, nullptr);
  ASSERT_NE(i4open(main, (dir_ / "ENCZ.CDX").string()), nullptr);
  ASSERT_NE(i4open(main, (dir_ / "CZEN.CDX").string()), nullptr);
  TAG4* forward = d4tagNext(main, nullptr);
  TAG4* reverse = d4tagNext(main, forward);
  ASSERT_NE(reverse, nullptr);
  d4tagSelect(main, forward);
  EXPECT_EQ(d4seek(main, "house"), 0);
  EXPECT_EQ(d4recNoLow(main), 1);
  d4tagSelect(main, reverse);
  std::string key = CpWriterText("dům");
  MakeSortKey(2, key, false);
  EXPECT_EQ(d4seek(main, key), 0);
  EXPECT_EQ(d4recNoLow(main), 1);
  d4close(main);
}

}  // namespace
