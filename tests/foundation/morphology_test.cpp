// Language set-up and word analysis over small containers built by our packer.
#include "2-foundation/morphology.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/czech_aspect.h"
#include "2-foundation/packed_file.h"
#include "2-foundation/packed_writer.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

std::string Analyze(const std::string& word, int capacity = 1024) {
  std::vector<char> out(capacity > 0 ? capacity : 1, 'x');
  AnalyzeWord(word, out.data(), capacity);
  return capacity > 0 ? std::string(out.data()) : std::string();
}

class MorphologyTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FreeMorphology();
    SetReverseDirection(0);
  }
  std::string Write(const std::vector<PackedSubFile>& subFiles, const std::string& name = "morph.dat") {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(WritePackedFile(path, EncodePackedContainer(subFiles)));
    return path;
  }
  void ExpectNothingLoaded() {
    EXPECT_TRUE(g_szLangPair.empty());
    EXPECT_TRUE(g_szMorphDataFile.empty());
    EXPECT_STREQ(g_pszLangCode, "");
    EXPECT_EQ(g_PhraseRules.count, 0);
    EXPECT_TRUE(g_PhraseRules.rules.empty());
    for (const MorphTables& tables : g_MorphTables) {
      EXPECT_TRUE(tables.endings.empty());
      EXPECT_TRUE(tables.paradigms.empty());
      EXPECT_TRUE(tables.paradigmIndex.empty());
    }
    EXPECT_EQ(MorphLookupBuffer(), nullptr);
    EXPECT_EQ(g_nLexiconMode, 0);
    EXPECT_EQ(SelectLexicon(2), 0);
    EXPECT_EQ(Analyze("hrad"), "");
  }
  TempDir dir_;
};

TEST_F(MorphologyTest, SetsUpTheEnglishCzechPair) {
  const std::string path = Write(EnglishCzechSubFiles(), "morph.sk");
  ASSERT_EQ(InitMorphology("/data/MORPHEN", path, 0), 1);
  EXPECT_STREQ(g_pszLangCode, "EN");
  EXPECT_EQ(g_nLangKind, 1);
  EXPECT_EQ(g_bSlovakTarget, 1);  // the data path ends in "sk"
  EXPECT_EQ(g_nLexiconMode, 0);
  EXPECT_FALSE(g_MorphTables[0].endings.empty());
  EXPECT_EQ(g_MorphTables[1].ParadigmCount(), 4);
  const std::vector<std::string> rules(g_PhraseRules.rules.begin(), g_PhraseRules.rules.end());
  EXPECT_EQ(rules, (std::vector<std::string>{"a.m.:dopoledne", "a:a", CP1250("In front of:před"),
                                             CP1250("in front:vpředu"), "in:v"}));
  EXPECT_EQ(g_PhraseRules.count, 5);
}

TEST_F(MorphologyTest, LanguageKindsFromThePairName) {
  // Every kind k finds its tables, lexicon and rules at sub-files 3k to 3k + 2.
  std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
  for (int kind = 2; kind <= 6; ++kind)
    for (int i = 3; i < 6; ++i) subFiles.push_back(subFiles[i]);
  const std::string path = Write(subFiles);
  const struct {
    const char* pair;
    int kind;
  } cases[] = {{"xEN", 1}, {"en", 1}, {"GR", 2}, {"ru", 3}, {"Fr", 4}, {"SP", 5}, {"IT", 6}, {"CZXX", 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(InitMorphology(c.pair, path, 0), 1) << c.pair;
    EXPECT_EQ(g_nLangKind, c.kind) << c.pair;
  }
  EXPECT_EQ(g_bSlovakTarget, 0);
}

TEST_F(MorphologyTest, AnalysesCzechAndEnglishForms) {
  ASSERT_EQ(InitMorphology("EN", Write(EnglishCzechSubFiles()), 0), 1);
  const struct {
    int lexicon;
    const char* word;
    const char* expected;
  } cases[] = {
      {1, "hrad", "hrad0*S1sw*hrad,hrady\n"},
      {1, "hrady", "hrad0*S1pw*hrad,hrady\n"},
      {1, "hradech", "hrad0*S6pw*hrad,hrady\n"},
      {1, "hrade", "hrad0*S6sw*hrad,hrady\n"},
      {1, "hradx", ""},                                      // the stem begins the word, no form equals it
      {1, CP1250("ženy"), CP1250("žen1*S1pf*žena,ženy\n")},  // a base-form tag replaces S2sf
      {1, CP1250("Ženu"), CP1250("žen1*S4sf*žena,ženy\nženu*V1s*hnát*V0*V1s*hnát\n")},
      {1, CP1250("mladé"), CP1250("mlad2*A1px*mladý,mladí,mladé\n")},
      {1, CP1250("mladého"), CP1250("mlad2*A2sm*mladý,mladí,mladé\n")},
      {1, CP1250("dělám"), CP1250("děl3*V1s*dělat\n")},
      {1, CP1250("dělala"), CP1250("děl3*Vsfr*dělat\n")},
      {1, CP1250("dělat"), CP1250("děl3*V0*dělat\n")},
      {1, "a", "--a*Cs*Cs*a\n"},
      // A later part of the line with a base-form tag replaces the first tag.
      {1, CP1250("koně"), CP1250("koně*S2sm*koně*S1pm*kůň*S1sm*S1pm*koně,kůň\n")},
      {1, "zzzzzz", ""},  // past the last line of the lexicon
      {1, "", ""},
      {2, "houses", "house0*Sp*house\n"},
      {2, "house", "house0*S*house\n"},
      {2, "walked", "walk1*D*walk\n"},
      {2, "walking", "walk1*G*walk\n"},
      {2, "went", "went*D*-go*0*D*go\n"},
      {2, "go", "-go*0*0*go\n"},
      {2, "left", "left*A*left*D*leave*0*A*left,leave\n"},  // the first tag stays
      {2, "walkx", ""},
      {2, "zzzzzz", ""},
      {2, "\xFF\xFF\xFF", ""},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(SelectLexicon(static_cast<int16_t>(c.lexicon)), 1);
    EXPECT_EQ(Analyze(c.word), c.expected) << c.word;
  }
}

// Every line of lexicons that span many units and blocks is found, whether
// it starts a unit or crosses into the next.
TEST_F(MorphologyTest, FindsEveryLineAcrossUnitsAndBlocks) {
  const std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
  ASSERT_GT(subFiles[1].data.size(), 8u * 2048);
  ASSERT_GT(subFiles[4].data.size(), 8u * 2048);
  ASSERT_EQ(InitMorphology("EN", Write(subFiles), 0), 1);
  ASSERT_EQ(SelectLexicon(1), 1);
  for (const std::string& word : FillerWords(kCzechFillerLetters))
    ASSERT_EQ(Analyze(word), word + "*S1sm*S1sm*" + word + "\n");
  ASSERT_EQ(SelectLexicon(2), 1);
  for (const std::string& word : FillerWords(kEnglishFillerLetters))
    ASSERT_EQ(Analyze(word), word + "*S*S*" + word + "\n");
}

// A word with several lexicon lines ("walk0", "walk1") whose next line
// starts in the following unit: the look-up reads on while the last line it
// has read is still the word's own, wherever the unit cuts the next line.
TEST_F(MorphologyTest, FindsTheWordsLinesThatContinueInTheNextUnit) {
  constexpr size_t kUnit = 2048;
  // How many bytes of "\nwalk1" lie in the first unit.
  for (size_t inFirst : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(inFirst);
    MorphLanguageData english = EnglishMorphData();
    english.lexicon.push_back("walk0");
    // Padding lines that sort before "walk" move "\nwalk1" to the cut wanted.
    const size_t at = EncodeSortedLexicon(english.lexicon).find("\nwalk1");
    ASSERT_NE(at, std::string::npos);
    size_t shift = (kUnit - inFirst - at % kUnit + kUnit) % kUnit;
    if (shift != 0 && shift < 12) shift += kUnit;
    for (int n = 0; shift > 0; ++n) {
      const size_t bytes = shift > 60 ? (shift - 60 < 12 ? 30 : 60) : shift;
      english.lexicon.push_back("aa" + std::string(1, static_cast<char>('a' + n % 26)) +
                                std::string(bytes - 6, 'b') + "*S");
      shift -= bytes;
    }
    const std::string data = EncodeSortedLexicon(english.lexicon);
    ASSERT_EQ(data.find("\nwalk1") % kUnit, kUnit - inFirst);

    std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
    subFiles[4] = LexiconSubFile(english);
    ASSERT_EQ(InitMorphology("EN", Write(subFiles), 0), 1);
    ASSERT_EQ(SelectLexicon(2), 1);
    EXPECT_EQ(Analyze("walk"), "walk0*S*walk\nwalk1*0*walk\n");
    EXPECT_EQ(Analyze("walked"), "walk1*D*walk\n");
    FreeMorphology();
  }
}

// The search for a word's lines ends at a line that sorts after all of
// them; a word with a character outside the lexicon's alphabet ("walk'ab")
// sorts beside the lines of its stem ("walk1" after "walk'z"), and the
// search goes on past such a line.
TEST_F(MorphologyTest, FindsEveryLineOfTheWordBeforeTheSearchEnds) {
  MorphLanguageData english = EnglishMorphData();
  english.endings.push_back("'ab*N");
  english.paradigms[1].push_back(static_cast<int>(english.endings.size()) - 1);
  for (const char* line : {"walk'z*S", "walkable*S", "walkz*S", "walkzz*S"}) english.lexicon.push_back(line);
  const std::string data = EncodeSortedLexicon(english.lexicon);
  ASSERT_LT(data.find("\nwalk'z*"), data.find("\nwalk1"));
  std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
  subFiles[3] = TablesSubFile(english);
  subFiles[4] = LexiconSubFile(english);
  ASSERT_EQ(InitMorphology("EN", Write(subFiles), 0), 1);
  ASSERT_EQ(SelectLexicon(2), 1);
  const struct {
    const char* word;
    const char* expected;
  } cases[] = {
      {"walk'ab", "walk1*N*walk\n"},
      {"walk'z", "walk'z*S*S*walk'z\n"},
      {"walks", "walk1*V3*walk\n"},
      {"walking", "walk1*G*walk\n"},
      {"walkable", "walkable*S*S*walkable\n"},
      {"walkz", "walkz*S*S*walkz\n"},
      {"walkzz", "walkzz*S*S*walkzz\n"},
      {"walkb", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Analyze(c.word), c.expected) << c.word;
}

// A word whose key leads to the start of a long run of lines sharing its
// first letters ("pro...") still finds the lines of each of its stems,
// however many units of other words lie between them, and the search ends
// where it should; read through the data cache or straight from the file.
TEST_F(MorphologyTest, FindsTheLinesOfEveryStemAcrossLongRunsOfOtherWords) {
  MorphLanguageData english = EnglishMorphData();
  for (const char* line : {"pro0", "pros*A", "prot1", "protest1", "proteus*S"})
    english.lexicon.push_back(line);
  // Units of other words before "pros", after it, before "prote" and past
  // the last of them.
  const struct {
    const char* stem;
    const char* firstLetters;
  } runs[] = {{"pro", "abcdefghijklmnopq"}, {"pros", "abc"}, {"prot", "abcd"}, {"prou", "aeiou"}};
  for (const auto& run : runs)
    for (const std::string& word : FillerWords(run.firstLetters))
      english.lexicon.push_back(run.stem + word + "*S");
  std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
  subFiles[3] = TablesSubFile(english);
  subFiles[4] = LexiconSubFile(english, 3);
  ASSERT_GT(subFiles[4].data.size(), 16u * 2048);
  const std::string path = Write(subFiles);

  const struct {
    const char* word;
    const char* expected;
  } cases[] = {
      {"pros", "pro0*Sp*pro\npros*A*A*pros\n"},
      {"pro", "pro0*S*pro\n"},
      {"proting", "prot1*G*prot\n"},
      {"protests", "protest1*V3*protest\n"},
      {"proteus", "proteus*S*S*proteus\n"},
      {"prosaakkq", "prosaakkq*S*S*prosaakkq\n"},
      {"proqurrq", "proqurrq*S*S*proqurrq\n"},
      {"protested", "protest1*D*protest\n"},
      {"prow", ""},
      {"prosz", ""},
  };
  SetWordAnalysisMemoEnabled(false);
  for (bool cached : {true, false}) {
    SCOPED_TRACE(cached);
    SetPackedCacheEnabled(cached);
    ASSERT_EQ(InitMorphology("EN", path, 0), 1);
    ASSERT_EQ(SelectLexicon(2), 1);
    for (const auto& c : cases) EXPECT_EQ(Analyze(c.word), c.expected) << c.word;
    FreeMorphology();
  }
  SetPackedCacheEnabled(true);
  SetWordAnalysisMemoEnabled(true);
}

// A rule splits at its blanks, a quoted text staying whole; splitting into
// a vector that held another rule's tokens leaves only the new ones.
TEST(PhraseRuleSplit, SplitsAtBlanksOutsideQuotes) {
  const struct {
    const char* rule;
    std::vector<std::string_view> tokens;
    bool closed;
  } cases[] = {
      {"in front of : .R \"před\"", {"in", "front", "of", ":", ".R", "\"před\""}, true},
      {"  a   b  ", {"a", "b"}, true},
      {"\"a b\"-x : +", {"\"a b\"-x", ":", "+"}, true},
      {"x \"open quote : y", {"x", "\"open quote : y"}, false},
      {"", {}, true},
  };
  std::vector<std::string_view> reused = {"stale", "tokens", "of", "another", "rule", "here", "too"};
  for (const auto& c : cases) {
    bool closed = !c.closed;
    SplitPhraseRule(c.rule, reused, &closed);
    EXPECT_EQ(reused, c.tokens) << c.rule;
    EXPECT_EQ(closed, c.closed) << c.rule;
    EXPECT_EQ(SplitPhraseRule(c.rule), c.tokens) << c.rule;
  }
}

TEST_F(MorphologyTest, OutputThatDoesNotFitIsDroppedLineByLine) {
  ASSERT_EQ(InitMorphology("EN", Write(EnglishCzechSubFiles()), 0), 1);
  SelectLexicon(1);
  const std::string both = Analyze(CP1250("ženu"));
  const std::string first = both.substr(0, both.find('\n') + 1);
  EXPECT_EQ(Analyze(CP1250("ženu"), static_cast<int>(both.size()) + 1), both);
  EXPECT_EQ(Analyze(CP1250("ženu"), static_cast<int>(both.size())), first);
  EXPECT_EQ(Analyze(CP1250("ženu"), static_cast<int>(first.size())), "");
  EXPECT_EQ(Analyze(CP1250("ženu"), 0), "");
  // An over-long word is cut and simply not found.
  EXPECT_EQ(Analyze(std::string(5000, 'a')), "");
}

TEST_F(MorphologyTest, ReverseDirectionSwapsTheLexicons) {
  ASSERT_EQ(InitMorphology("EN", Write(EnglishCzechSubFiles()), 0), 1);
  SetReverseDirection(1);
  EXPECT_EQ(IsReverseDirection(), 1);
  ASSERT_EQ(SelectLexicon(2), 1);
  EXPECT_EQ(GetLexiconMode(), 1);
  EXPECT_EQ(g_nTableSet, 2);
  EXPECT_EQ(Analyze("hrady"), "hrad0*S1pw*hrad,hrady\n");
  ASSERT_EQ(SelectLexicon(1), 1);
  EXPECT_EQ(GetLexiconMode(), 2);
  EXPECT_EQ(g_nTableSet, 1);
  EXPECT_EQ(Analyze("houses"), "house0*Sp*house\n");
  ASSERT_EQ(SelectLexicon(0), 1);
  EXPECT_EQ(GetLexiconMode(), 0);
  EXPECT_EQ(g_bLexiconOpen, 0);
  EXPECT_EQ(Analyze("houses"), "");
}

// A pass that borrows the other lexicon saves GetLexiconMode and hands it
// back; in either direction and from any lexicon the same one is open after.
TEST_F(MorphologyTest, SavedLexiconComesBackInBothDirections) {
  ASSERT_EQ(InitMorphology("EN", Write(EnglishCzechSubFiles()), 0), 1);
  for (const int16_t reverse : {0, 1}) {
    SetReverseDirection(reverse);
    for (const int16_t before : {0, 1, 2}) {
      for (const int16_t borrowed : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "reverse " << reverse << ", from " << before << ", borrowing "
                                        << borrowed);
        ASSERT_EQ(SelectLexicon(before), 1);
        const int16_t saved = GetLexiconMode();
        const std::string czech = Analyze("hrady");
        const std::string english = Analyze("houses");
        ASSERT_EQ(SelectLexicon(borrowed), 1);
        ASSERT_EQ(RestoreLexicon(saved), 1);
        EXPECT_EQ(GetLexiconMode(), saved);
        EXPECT_EQ(Analyze("hrady"), czech);
        EXPECT_EQ(Analyze("houses"), english);
      }
      // The Czech word-formation helpers borrow the Czech lexicon the same way.
      SCOPED_TRACE(testing::Message() << "reverse " << reverse << ", from " << before << ", Czech helpers");
      ASSERT_EQ(SelectLexicon(before), 1);
      const int16_t saved = GetLexiconMode();
      IsCzechInfinitive("hrady");
      EXPECT_EQ(GetLexiconMode(), saved);
      // ... and read the Czech lexicon whichever lexicon was open.
      EXPECT_TRUE(IsCzechInfinitive(CP1250("dělat")));
      EXPECT_EQ(GetLexiconMode(), saved);
      IsPerfectiveCzechVerb("hrady");
      EXPECT_EQ(GetLexiconMode(), saved);
    }
  }
}

TEST_F(MorphologyTest, SourceOnlyLoadsNeitherCzechTablesNorRules) {
  ASSERT_EQ(InitMorphology("EN", Write(EnglishCzechSubFiles()), 1), 1);
  EXPECT_TRUE(g_MorphTables[1].endings.empty());
  EXPECT_EQ(g_PhraseRules.count, 0);
  ASSERT_EQ(SelectLexicon(1), 1);
  EXPECT_EQ(Analyze("hrady"), "");
  ASSERT_EQ(SelectLexicon(2), 1);
  EXPECT_EQ(Analyze("houses"), "house0*Sp*house\n");
}

TEST_F(MorphologyTest, OtherCodesUseTheCzechSubFiles) {
  ASSERT_EQ(InitMorphology("CZXX", Write(EnglishCzechSubFiles()), 0), 1);
  EXPECT_EQ(g_nLangKind, 7);
  ASSERT_EQ(SelectLexicon(2), 1);
  EXPECT_EQ(g_nTableSet, 1);
  // The Czech lexicon read with the source patterns: only the conjunction has a base form.
  EXPECT_EQ(Analyze("a"), "--a*Cs*Cs*a\n");
  EXPECT_EQ(Analyze("hrady"), "");
}

TEST_F(MorphologyTest, PhraseRulesLongerThanSixtyFourKilobytesAreReadWhole) {
  std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
  MorphLanguageData rules;
  for (int i = 0; i < 4000; ++i)
    rules.phraseRules.push_back("rule number " + std::to_string(10000 + i) + ":x");
  subFiles[5] = RulesSubFile(rules);
  ASSERT_GT(subFiles[5].data.size(), 70000u);
  ASSERT_EQ(InitMorphology("EN", Write(subFiles), 0), 1);
  ASSERT_EQ(g_PhraseRules.count, 4000);
  EXPECT_STREQ(g_PhraseRules.rules.front(), "rule number 10000:x");
  EXPECT_STREQ(g_PhraseRules.rules.back(), "rule number 13999:x");
}

TEST_F(MorphologyTest, RulesWhoseResultCannotBeAppliedAreDroppedWithTheirFault) {
  std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
  MorphLanguageData rules;
  rules.phraseRules = {"of course : + \"ovsem\"x", "of course : +x \"ovsem\"x", "a b c : + \"x\" .",
                       "a b c d : \"x\"F \"y\"P + .", "go : \"jit", "in:v"};
  subFiles[5] = RulesSubFile(rules);
  ASSERT_EQ(InitMorphology("EN", Write(subFiles), 0), 1);
  const std::vector<std::string> kept(g_PhraseRules.rules.begin(), g_PhraseRules.rules.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"in:v", "of course : + \"ovsem\"x"}));
  EXPECT_EQ(g_PhraseRules.count, 2);
  ASSERT_EQ(g_PhraseRules.dropped.size(), 4u);
  EXPECT_EQ(g_PhraseRules.dropped[0], "of course : +x \"ovsem\"x: '+' with characters after it");
  FreeMorphology();
  EXPECT_TRUE(g_PhraseRules.dropped.empty());
}

TEST_F(MorphologyTest, RuleOrderIgnoresCaseAndPutsLongerPatternsFirst) {
  EXPECT_LT(ComparePhraseRules("in front:x", "in:x"), 0);
  EXPECT_LT(ComparePhraseRules("IN FRONT:x", "in:x"), 0);
  EXPECT_EQ(ComparePhraseRules("In:v", "in:v"), 0);
  EXPECT_LT(ComparePhraseRules("a.m.:x", "a:x"), 0);
  EXPECT_GT(ComparePhraseRules("a:x", "a.m.:x"), 0);
  EXPECT_LT(ComparePhraseRules(CP1250("Ča:x"), CP1250("čb:x")),
            0);  // Č folds to č
}

// A broken or incomplete container fails cleanly and leaves nothing half set,
// even after an earlier pair loaded well.
TEST_F(MorphologyTest, MalformedContainersFailCleanly) {
  const std::vector<PackedSubFile> good = EnglishCzechSubFiles();
  const MorphLanguageData czech = CzechMorphData();
  auto withTables = [&](int index, std::string tables) {
    std::vector<PackedSubFile> subFiles = good;
    subFiles[index].data = std::move(tables);
    return subFiles;
  };
  auto withRules = [&](std::string rules) { return withTables(5, std::move(rules)); };
  const std::string tables = EncodeMorphTables(czech);
  auto patched = [&](size_t at, std::initializer_list<unsigned char> bytes) {
    std::string copy = tables;
    for (unsigned char b : bytes) copy[at++] = static_cast<char>(b);
    return copy;
  };
  const size_t endingsSize = static_cast<unsigned char>(tables[0]) | static_cast<unsigned char>(tables[1])
                                                                         << 8;
  const size_t paradigmsAt = 6 + endingsSize;
  const size_t indexAt = tables.size() - 2 * czech.paradigms.size();

  struct Case {
    const char* name;
    std::vector<PackedSubFile> subFiles;
    const char* check;  // what the error names
  };
  std::vector<Case> cases;
  cases.push_back({"missing sub-files", {good[0], good[1], good[2]}, "holds 3 sub-files"});
  cases.push_back({"paradigm offset past the lists", withTables(0, patched(indexAt, {0xFF, 0x7F})), "runs past the paradigm table"});
  cases.push_back({"paradigm code past the endings", withTables(0, patched(paradigmsAt, {0xFF, 0xFF})), "past the ending table"});
  cases.push_back({"paradigm code inside a string", withTables(0, patched(paradigmsAt, {2, 1})), "points inside an ending"});
  {
    // The tag of the ending the first paradigm code names, taken away.
    const size_t code = (static_cast<unsigned char>(tables[paradigmsAt]) - 1) +
                        255 * size_t(static_cast<unsigned char>(tables[paradigmsAt + 1]) - 1);
    std::string untagged = tables;
    untagged[untagged.find('*', 6 + code)] = 'x';
    cases.push_back({"ending without its tag", withTables(0, untagged), "an ending has no tag"});
  }
  cases.push_back({"paradigm code with a zero", withTables(0, patched(paradigmsAt, {1, 0})), "has a zero byte"});
  cases.push_back({"ending table without its NUL", withTables(0, patched(6 + endingsSize - 1, {'x'})), "does not end with a NUL"});
  cases.push_back({"sizes beyond the data", withTables(3, patched(0, {0xFF, 0xFF})), "claims more bytes than the sub-file holds"});
  cases.push_back({"negative paradigm count", withTables(3, patched(4, {0xFF, 0xFF})), "a negative paradigm count"});
  cases.push_back({"header cut short", withTables(3, "\x01"), "header cannot be read"});
  std::string badRule = EncodePhraseRules({"a:b", "c:d"});
  badRule[6 + 4] = 100;  // the second offset points past the text
  cases.push_back({"rule offset past the text", withRules(badRule), "rule 1 starts outside the text"});
  std::string negativeRules = EncodePhraseRules({"a:b"});
  negativeRules[1] = static_cast<char>(0x80);
  cases.push_back({"negative rule count", withRules(negativeRules), "a negative rule count"});
  std::string hugeRules = EncodePhraseRules({"a:b"});
  hugeRules[5] = 0x7F;
  cases.push_back({"rule text larger than the limit", withRules(hugeRules), "a text size of"});
  // Six bytes that claim 60 MiB of rules: refused before anything is allocated.
  std::string sixBytes = EncodePhraseRules({"a:b"}).substr(0, 6);
  sixBytes[5] = 0x03;
  sixBytes[4] = static_cast<char>(0xC0);
  cases.push_back({"rule header claiming more than the sub-file", withRules(sixBytes),
                   "the phrase rules: the header claims more bytes than the sub-file holds"});

  const std::string goodPath = Write(good, "good.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(InitMorphology("EN", goodPath, 0), 1);
    ASSERT_EQ(SelectLexicon(2), 1);
    EXPECT_EQ(InitMorphology("EN", Write(c.subFiles, "bad.dat"), 0), 0);
    EXPECT_NE(MorphologyError().find(c.check), std::string::npos) << MorphologyError();
    ExpectNothingLoaded();
  }

  const std::string bytes = EncodePackedContainer(good);
  const struct {
    const char* name;
    std::string content;
  } files[] = {{"truncated container", bytes.substr(0, bytes.size() / 2)},
               {"cut trailer", bytes.substr(0, bytes.size() - 1)},
               {"not a container", std::string(3000, '\x5A')},
               {"empty file", ""}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    WriteFileBytes(dir_ / "raw.dat", file.content);
    EXPECT_EQ(InitMorphology("EN", (dir_ / "raw.dat").string(), 0), 0);
    ExpectNothingLoaded();
  }
  EXPECT_EQ(InitMorphology("EN", (dir_ / "missing.dat").string(), 0), 0);
  ExpectNothingLoaded();
}

}  // namespace
