#include "4-translation/passes/wordrules/word_rules.h"

#include <gtest/gtest.h>

#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/passes/wordrules/word_rules_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

TEST(WordRulesTest, TitlesNameTheNextWord) {
  FixtureWordServices dict;
  dict.Add("Smith", "kovář").Add("Brown", "hnědý").Add("John", "Jan");
  LanguageScope scope("EN");
  struct Case {
    const char* text;
    uint32_t feature;  // 0: looked up as usual
  } cases[] = {{"Mr Smith", 0x801}, {"Mrs Brown", 0x2001}, {"Miss Brown", 0x2001},
               {"Sir John", 0x801}, {"MR Smith", 0},       {"Mr . Smith", 0}};
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    phrases.ApplyWordRules();
    const int last = phrases.GetSize() - 1;
    if (c.feature != 0) {
      ASSERT_EQ(phrases[last].GetVariantCount(), 1) << c.text;
      const Variant v = VariantOf(phrases, last);
      EXPECT_EQ(v.score, 10000) << c.text;
      EXPECT_EQ(v.text, phrases[last].codes[0]) << c.text;
      ASSERT_EQ(phrases[last].features.GetCount(), 1) << c.text;
      EXPECT_EQ(phrases[last].features.GetAt(0), c.feature) << c.text;
    } else {
      EXPECT_GT(VariantOf(phrases, last).record, 0) << c.text;  // found in the dictionary
    }
  }
}

TEST(WordRulesTest, WholeTokensAreKeptAndMasked) {
  FixtureWordServices dict;
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "X12B7");
  phrases[0].piece = 0;
  phrases.ApplyWordRules();
  Variant v = VariantOf(phrases, 0);
  EXPECT_EQ(v.text, "X12B7");
  EXPECT_EQ(v.score, 10000);

  dict.replaceWith = "*";
  dict.minimumChars = 3;
  phrases.DeleteAll();
  Tokens(phrases, "X12B7");
  phrases[0].piece = 0;
  phrases.ApplyWordRules();
  v = VariantOf(phrases, 0);
  EXPECT_EQ(v.text, "*****");
  EXPECT_EQ(v.score, 25000);
}

TEST(WordRulesTest, UntranslatedWords) {
  FixtureWordServices dict;
  dict.Add("in", "v").Add("street", "ulice");
  {
    LanguageScope scope("EN");
    CPhraseArray phrases;
    Tokens(phrases, "in Mandela Street");
    phrases.ApplyWordRules();
    EXPECT_EQ(VariantOf(phrases, 1).classes, "H");
    EXPECT_EQ(VariantOf(phrases, 1).score, 10);
    ASSERT_EQ(phrases[2].GetVariantCount(), 1);  // not looked up
    EXPECT_EQ(VariantOf(phrases, 2).text, "Street");
    EXPECT_EQ(VariantOf(phrases, 2).classes, "H");
    EXPECT_EQ(phrases[1].untranslated, 1);

    Tokens(phrases, "zzyzx ---");
    phrases.ApplyWordRules();
    EXPECT_EQ(VariantOf(phrases, 0).classes, " ");
    EXPECT_EQ(phrases[0].untranslated, 1);
    EXPECT_EQ(phrases[1].untranslated, 0);  // punctuation only
    EXPECT_EQ(phrases[1].fixed, 0);
  }
  {
    LanguageScope scope("SK");
    CPhraseArray phrases;
    Tokens(phrases,
           CP1250("ľad"));  // "ľad": Slovak keeps its letters
    phrases.ApplyWordRules();
    EXPECT_EQ(VariantOf(phrases, 0).text, CP1250("ľad"));
  }
}

TEST(WordRulesTest, UntranslatedWordsKeepTheirLetters) {
  // Accents survive, in capitals too where the code page has the capital;
  // sharp s becomes "SS" in capitals; Russian is written in Latin letters.
  struct Case {
    const char* lang;
    std::string word;
    int upper;
    std::string expected;
  } cases[] = {
      {"GR", CP1250("grüß"), 0, CP1250("grüß")},      // grüß
      {"GR", CP1250("grüß"), 1, CP1250("GRÜSS")},     // GRÜSS
      {"GR", CP1250("Zürich"), 1, CP1250("ZÜRICH")},  // ZÜRICH
      // English words spelt as names or terms pass as written: a capital
      // anywhere, a digit, a joining mark inside. Small letters alone are
      // a real unknown word and take the capitals; a program's token of
      // small letters whose spelling English never makes passes as written.
      {"EN", CP1250("Zürich"), 1, CP1250("Zürich")},
      {"EN", "Debian", 1, "Debian"},
      {"EN", "OpenPGP", 1, "OpenPGP"},
      {"EN", "ext2", 1, "ext2"},
      {"EN", "apt-mark", 1, "apt-mark"},
      {"EN", "dhcpd.conf", 1, "dhcpd.conf"},
      {"EN", "Acquire::ftp::ProxyLogin", 1, "Acquire::ftp::ProxyLogin"},
      {"EN", "stdin", 1, "stdin"},
      {"EN", "undiverted", 1, "UNDIVERTED"},
      {"EN", "-f", 1, "-f"},
      {"EN", CP1250("hezké"), 1, CP1250("HEZKÉ")},    // HEZKÉ
      {"EN",
       "\xBE"
       "ad\x81",
       1,
       "\xBC"
       "AD\x81"},                        // ĽAD and a byte no table knows
      {"RU", "\xEC\xE8\xF0", 0, "mir"},  // мир
      {"RU", "\xEC\xE8\xF0", 1, "MIR"},
      // Latin words in Russian text are names and commands: never capitals.
      {"RU", "dpkg", 1, "dpkg"},
      {"RU", "Linux", 1, "Linux"},
      {"RU", "\xAB" "auto" "\xBB", 1, "\xAB" "auto" "\xBB"},  // «auto»
      // French, Spanish and Italian: names and terms as in English, and a
      // word of small letters the language cannot spell (a program's name:
      // no vowel, or an ending no word of the language has) as written.
      {"IT", "Linux", 1, "Linux"},
      {"IT", "apt-mark", 1, "apt-mark"},
      {"IT", "dpkg", 1, "dpkg"},
      {"IT", "diff", 1, "diff"},
      {"IT", "ncurses", 1, "ncurses"},
      {"IT", "rimozione", 1, "RIMOZIONE"},
      {"IT", "signor", 1, "SIGNOR"},
      {"SP", "gnupg", 1, "gnupg"},
      {"SP", "slang", 1, "slang"},
      {"SP", "fifos", 1, "FIFOS"},
      {"SP", "desbord\xF3", 1, "DESBORD\xD3"},  // desbordó: DESBORDÓ
      {"FR", "mc", 1, "mc"},
      {"FR", "gnupg", 1, "gnupg"},
      {"FR", "slang", 1, "SLANG"},
      {"FR", "bourg", 1, "BOURG"},
      {"FR", "d\xE9" "fectueux", 1, "D\xC9" "FECTUEUX"},  // défectueux: DÉFECTUEUX
      {"IT", "dpkg", 0, "dpkg"},
  };
  for (const Case& c : cases) {
    FixtureWordServices dict;
    dict.upper = c.upper;
    LanguageScope scope(c.lang);
    CPhraseArray phrases;
    Tokens(phrases, c.word);
    phrases.ApplyWordRules();
    EXPECT_EQ(VariantOf(phrases, 0).text, c.expected) << c.lang << " " << c.word;
  }
}

TEST(WordRulesTest, EnglishTechnicalTokensPassAsWritten) {
  FixtureWordServices dict;
  for (const char* word : {"key", "map", "boot", "rom", "change", "log", "sub", "license", "ring"}) dict.Add(word, "x");
  dict.upper = 1;
  LanguageScope scope("EN");
  struct Case {
    std::string word;
    bool asWritten;
  } cases[] = {
      // Spelling English never makes: no vowel, a group no word begins
      // with, an ending no word has.
      {"vt", true},
      {"tty", true},
      {"stderr", true},
      {"chdir", true},
      {"gzip", true},
      {"fdisk", true},
      {"dhcpd", true},
      {"ioctl", true},
      {"printf", true},
      {"getftp", true},
      {"ncursesw", true},
      {"debconf", true},
      // Real English spelling of the same shapes stays an unknown word.
      {"thumb", false},
      {"zinc", false},
      {"wolf", false},
      {"strong", false},
      {"milk", false},
      {"girl", false},
      {"film", false},
      {"help", false},
      {"waltz", false},
      {"psalm", false},
      {"owl", false},
      {"crowd", false},
      {"schmooze", false},
      {"knight", false},
      {"mnemonic", false},
      {"sphinx", false},
      {"yearn", false},
      // Two dictionary words written as one are a computing term; a word
      // made with an English prefix, or with a part the dictionary lacks,
      // or too short a part, is not.
      {"keymap", true},
      {"changelog", true},
      {"bootroms", true},
      {"sublicense", false},
      {"keyrings", true},
      {"keyboard", false},
      {"keyma", false},
  };
  for (const Case& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.word);
    phrases.ApplyWordRules();
    std::string upper = c.word;
    for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
    EXPECT_EQ(VariantOf(phrases, 0).text, c.asWritten ? c.word : upper) << c.word;
    EXPECT_EQ(phrases[0].untranslated, 1) << c.word;
  }
}

TEST(WordRulesTest, WordsInCapitals) {
  FixtureWordServices dict;
  dict.Add("NATO", "nato").Add("TV", "televize");
  dict.capitals = 1;
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "TV NATO");
  phrases.ApplyWordRules();
  EXPECT_EQ(VariantOf(phrases, 0).text, "televize");
  ASSERT_EQ(phrases[1].GetVariantCount(), 1);
  EXPECT_EQ(VariantOf(phrases, 1).text, "NATO");
  EXPECT_EQ(VariantOf(phrases, 1).score, 10);
}

TEST(WordRulesTest, LettersUsedAsSymbols) {
  FixtureWordServices dict;
  dict.Add("a", "jeden").Add("I", "já");
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "A I B");
  phrases.ApplyWordRules();
  EXPECT_EQ(VariantOf(phrases, 0).text, "A");
  EXPECT_EQ(VariantOf(phrases, 0).score, 10);
  EXPECT_EQ(VariantOf(phrases, 1).text, "I");
  EXPECT_EQ(VariantOf(phrases, 1).classes, "");

  Tokens(phrases, "I sleep");
  phrases.ApplyWordRules();
  EXPECT_EQ(VariantOf(phrases, 0).text, "já");
}

TEST(WordRulesTest, NamesTable) {
  FixtureWordServices dict;
  dict.names["Shakespeare"] = {"shakespearovský", "A"};
  dict.names["Prague"] = {"Praha", "F"};
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "Shakespeare's plays");
  phrases.ApplyWordRules();
  Variant v = VariantOf(phrases, 0);
  EXPECT_EQ(v.text, "shakespearovský");
  EXPECT_EQ(v.classes, "B");
  EXPECT_EQ(v.score, 20000);
  EXPECT_EQ(v.record, -154);
  EXPECT_EQ(phrases[0].parseInfo.mark, "1");
  EXPECT_EQ(phrases[0].kind, 1);

  Tokens(phrases, "Prague");
  phrases.ApplyWordRules();
  v = VariantOf(phrases, 0);
  EXPECT_EQ(v.text, "Prague");
  EXPECT_EQ(v.classes, "#F");
  EXPECT_EQ(v.record, -154);
}

TEST(WordRulesTest, EntriesBoundedByTheVariantLimit) {
  FixtureWordServices dict;
  for (const char* t : {"a1", "a2", "a3", "a4", "a5"}) dict.Add("run", t);
  LanguageScope scope("EN");
  CPhraseArray phrases;
  {
    VariantLimitScope limit(2);
    Tokens(phrases, "run");
    phrases[0].codeScores[0] = 40;
    phrases.ApplyWordRules();
    ASSERT_EQ(phrases[0].GetVariantCount(), 2);
    EXPECT_EQ(VariantOf(phrases, 0, 0).score, 40);
    EXPECT_EQ(VariantOf(phrases, 0, 1).score, 39);
    EXPECT_EQ(phrases[0].headword, "run");

    Tokens(phrases, "run");
    phrases[0].extra = 1;  // every entry of the headword asked for
    phrases.ApplyWordRules();
    EXPECT_EQ(phrases[0].GetVariantCount(), 5);
  }
  VariantLimitScope limit(1);
  dict.subjects = "T";
  Tokens(phrases, "run");
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[0].GetVariantCount(), 5);
}

TEST(WordRulesTest, LaterCodesAddOnlyWhenAsked) {
  FixtureWordServices dict;
  dict.Add("do", "dělat").Add("don't", "ne").Add("sleeping", "spící").Add("sleep", "spát");
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "sleeping");
  phrases[0].SetCode(1, "sleep");
  phrases.ApplyWordRules();
  ASSERT_EQ(phrases[0].GetVariantCount(), 1);
  EXPECT_EQ(VariantOf(phrases, 0).text, "spící");

  Tokens(phrases, "don't");
  phrases[0].SetCode(1, "do");
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[0].GetVariantCount(), 2);

  dict.Add("quickly", "rychle");
  Tokens(phrases, "quickly");
  phrases[0].extra = 1;
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[0].extra, 0);
}

TEST(WordRulesTest, MultiWordMarks) {
  FixtureWordServices dict;
  dict.Add("new", "nový").Add("New York", "New York").Add("kick the bucket", "natáhnout bačkory");
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "New York");
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[0].marks[0], 1);
  EXPECT_EQ(phrases[1].marks[0], 0);

  Tokens(phrases, "kick the bucket");  // "kick" alone is no headword
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[0].marks[0], 1);
  EXPECT_EQ(phrases[0].GetVariantCount(), 1);  // only its untranslated variant
}

TEST(WordRulesTest, GermanPluralNounStopsAtItsFirstCode) {
  FixtureWordServices dict;
  dict.Add("Frauen", "ženy").Add("Frau", "žena");
  LanguageScope scope("GR");
  CPhraseArray phrases;
  Tokens(phrases, "Frauen");
  phrases[0].SetCode(1, "Frau");
  phrases[0].features.Add(0x401);
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[0].codes[1], "");
  EXPECT_EQ(phrases[0].features.GetCount(), 0);
  ASSERT_EQ(phrases[0].GetVariantCount(), 1);
}

// A German plural noun found under its singular ("Dateien" under "Datei")
// gets the plural mark that a listed plural headword carries; a form the
// morphology also reads otherwise, or a singular, does not.
TEST(WordRulesTest, GermanPluralNounUnderItsSingularIsMarkedPlural) {
  FixtureWordServices dict;
  dict.Add("Datei", "soubor", " ", "A").Add("Name", CP1250("jméno"), " ", "A");
  LanguageScope scope("GR");
  const struct {
    const char* word;
    const char* lemma;
    std::vector<uint32_t> features;
    bool plural;
  } cases[] = {
      {"Dateien", "Datei", {0x401}, true},
      {"Namen", "Name", {0x401, 0x201}, false},
      {"Datei", "Datei", {0x201}, false},
  };
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, std::string("die ") + c.word);
    phrases[1].SetCode(1, c.lemma);
    for (uint32_t value : c.features) phrases[1].features.Add(value);
    phrases.ApplyWordRules();
    ASSERT_GT(phrases[1].GetVariantCount(), 0) << c.word;
    EXPECT_EQ(VariantOf(phrases, 1).marks.find('\xF8') != std::string::npos, c.plural) << c.word;
  }
}

TEST(WordRulesTest, SlovakCodeLimit) {
  FixtureWordServices dict;
  dict.Add("Ide", "goes").Add("ide", "is going").Add(CP1250("ísť"), "to go");
  LanguageScope scope("SK");
  CPhraseArray phrases;
  Tokens(phrases, "Ide");
  phrases[0].SetCode(1, "ide");
  phrases[0].SetCode(2, CP1250("ísť"));
  phrases.ApplyWordRules();
  for (int k = 0; k < phrases[0].GetVariantCount(); ++k) EXPECT_NE(VariantOf(phrases, 0, k).text, "to go");
}

struct SplitCase {
  const char* lang;
  int i;
  const char* word;
  int expected;
};

TEST(WordRulesHelpersTest, SplitCandidatesAndLinks) {
  const SplitCase cases[] = {
      {"FR", 0, "L'homme", 1}, {"FR", 3, "Paris", 0}, {"FR", 3, "paris", 1},
      {"EN", 2, "3rd", 0},     {"EN", 2, "2nds", 1},  {"EN", 1, "Walked", 0},
      {"GR", 1, "Haus", 1},    {"IT", 0, "Roma", 0},  {"EN", 0, "", 1},
  };
  for (const auto& c : cases) {
    LanguageScope scope(c.lang);
    EXPECT_EQ(IsSplitCandidate(c.i, c.lang, c.word), c.expected) << c.lang << " " << c.word;
  }
  {
    LanguageScope scope("GR");
    EXPECT_EQ(GermanLinkLength("esel"), 2);
    EXPECT_EQ(GermanLinkLength("sand"), 1);
    EXPECT_EQ(GermanLinkLength("haus"), 0);
  }
  LanguageScope scope("EN");
  EXPECT_EQ(GermanLinkLength("esel"), 0);
  CPhraseArray phrases;
  Tokens(phrases, "cat House house");
  EXPECT_EQ(phrases[0].IsShortOrCapitalised(), 1);
  EXPECT_EQ(phrases[1].IsShortOrCapitalised(), 1);
  EXPECT_EQ(phrases[2].IsShortOrCapitalised(), 0);
}

}  // namespace
