// trntool translate over the starter English-Czech pair that the build
// writes into the build tree's data folder: sentences in, one translation a
// line out, no failure on unknown words or long sentences, and a clear
// refusal when the pair cannot be opened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "3-services/parser/link_grammar_parser.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utf16_bytes.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error
};

// Runs `trntool translate ARGS` with the given data folder on the input
// text, keeping its output and its messages apart.
ToolRun Translate(const std::string& input, const fs::path& dataDir, const std::string& args = {},
                  const std::string& environment = {}) {
  TempDir temp;
  WriteFileBytes(temp.Path() / "in.txt", input);
  const fs::path outPath = temp.Path() / "out.txt", errPath = temp.Path() / "err.txt";
  std::string ignored;
  ToolRun run;
  run.status =
      RunCommand("{ " + environment + " TRN_DATA_DIR='" + dataDir.string() + "' '" + TRN_BINARY_DIR +
                     "/bin/trntool' translate " + args + " < '" + (temp.Path() / "in.txt").string() +
                     "' > '" + outPath.string() + "' 2> '" + errPath.string() + "'; }",
                 &ignored);
  std::istringstream out(ReadFileBytes(outPath));
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  run.errors = ReadFileBytes(errPath);
  return run;
}

// Settings in a folder of their own with TOOLS/INFO set (60 switches the
// syntactic analysis off); gives the environment that points trntool there.
std::string AnalysisSettings(const TempDir& config, const std::string& info) {
  fs::create_directories(config.Path() / "Quenvar");
  WriteFileBytes(config.Path() / "Quenvar" / "Zylan32.INI", "[TOOLS]\r\nINFO=" + info + "\r\n");
  return "XDG_CONFIG_HOME='" + config.Path().string() + "'";
}

struct SentenceCase {
  const char* text;
  const char* expected;
};

// Translates the sentences, one a line, and expects each translation;
// with info set, under that analysis setting; args go to the command.
void ExpectTranslations(const std::vector<SentenceCase>& cases, const char* info = nullptr,
                        const std::string& args = {}) {
  TempDir config;
  const std::string environment = info != nullptr ? AnalysisSettings(config, info) : std::string();
  std::string input;
  for (const SentenceCase& c : cases) input += std::string(c.text) + "\n";
  const ToolRun run = Translate(input, StarterPairFolder(), args, environment);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(run.lines[i], cases[i].expected) << cases[i].text;
}

// A sentence and a piece its translation must hold, and one it must not.
struct PieceCase {
  const char* text;
  const char* present;
  const char* absent = nullptr;
};

// With info set, under that analysis setting; args go to the command.
void ExpectTranslationsHold(const std::vector<PieceCase>& cases, const char* info = nullptr,
                            const std::string& args = {}) {
  TempDir config;
  const std::string environment = info != nullptr ? AnalysisSettings(config, info) : std::string();
  std::string input;
  for (const PieceCase& c : cases) input += std::string(c.text) + "\n";
  const ToolRun run = Translate(input, StarterPairFolder(), args, environment);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NE(run.lines[i].find(cases[i].present), std::string::npos) << cases[i].text << " -> " << run.lines[i];
    if (cases[i].absent != nullptr) {
      EXPECT_EQ(run.lines[i].find(cases[i].absent), std::string::npos) << cases[i].text << " -> " << run.lines[i];
    }
  }
}

class TranslateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
  }
};

TEST_F(TranslateCommand, TranslatesASimpleSentence) {
  const ToolRun run = Translate("The cat sleeps.\n", StarterPairFolder());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0], "Kočka spí.");
}

TEST_F(TranslateCommand, KeepsAnUnknownWordAndTranslatesTheRest) {
  const ToolRun run = Translate("The cat sleeps in Zqwvorp.\n", StarterPairFolder());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.lines.size(), 1u);
  // Untranslated words are kept as written, or in capitals when the user
  // has them marked so (the default).
  const bool kept =
      run.lines[0].find("Zqwvorp") != std::string::npos || run.lines[0].find("ZQWVORP") != std::string::npos;
  EXPECT_TRUE(kept) << run.lines[0];
  EXPECT_NE(run.lines[0].find("Kočka"), std::string::npos) << run.lines[0];
}

TEST_F(TranslateCommand, NamesInsideASentenceStayNames) {
  // With the analysis.
  TempDir config;
  const ToolRun run = Translate(
      "I saw Mary and Anna yesterday.\nI met Bill yesterday.\nWe visited Mrs Green.\nI met John Brown yesterday.\n",
      StarterPairFolder(), "", AnalysisSettings(config, "0"));
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 4u);
  // Names from the names table keep their spelling and are declined by
  // their code ("Anna" like "žena"), never shown as untranslated capitals.
  EXPECT_EQ(run.lines[0], "Viděl jsem Mary a Annu včera.");
  // A capitalised word the dictionary knows only as a common word ("bill",
  // "green", "brown") is a name inside the sentence.
  const struct {
    const char* name;
    const char* common;
  } kept[] = {{"Bill", "účet"}, {"Green", "zelen"}, {"Brown", "hněd"}};
  for (size_t i = 0; i < std::size(kept); ++i) {
    EXPECT_NE(run.lines[i + 1].find(kept[i].name), std::string::npos) << run.lines[i + 1];
    EXPECT_EQ(run.lines[i + 1].find(kept[i].common), std::string::npos) << run.lines[i + 1];
  }
}

// A command's option is typed as written: it passes whole, with no blank
// inside and in its own letters, both ways; a minus stays too.
TEST_F(TranslateCommand, OptionsPassAsWrittenBothWays) {
  const struct {
    const char* args;
    const char* text;
    std::vector<std::string> present;
  } cases[] = {
      {"", "Use --help for more information.", {" --help "}},
      {"", "Run the command with -v or --no-act.", {" -v ", " --no-act."}},
      {"", "Set --size=BIG (see --version).", {" --size=BIG ", " --version)."}},
      {"", "It is -5 degrees.", {"-5"}},
      {"--reverse", "Použijte --help pro více informací.", {" --help "}},
      {"--reverse", "Zkuste -v nebo --no-act.", {" -v ", " --no-act."}},
  };
  for (const auto& c : cases) {
    const ToolRun run = Translate(std::string(c.text) + "\n", StarterPairFolder(), c.args);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u) << c.text;
    for (const std::string& piece : c.present) {
      EXPECT_NE(run.lines[0].find(piece), std::string::npos) << c.text << " -> " << run.lines[0];
    }
    EXPECT_EQ(run.lines[0].find("- -"), std::string::npos) << c.text << " -> " << run.lines[0];
  }
}

TEST_F(TranslateCommand, TranslatesEveryLineOfALongerText) {
  const std::string text =
      "The old farmer walked to the village and bought a small house near the river because his "
      "family needed a new home, but the house was very old and the roof was broken, so he worked "
      "every day in the summer and his children helped him after school.\n"
      "\n"
      "My neighbour reads a book.\n";
  const ToolRun run = Translate(text, StarterPairFolder());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_NE(run.lines[0], "");
  EXPECT_EQ(run.lines[0].find("farmer"), std::string::npos) << run.lines[0];
  EXPECT_EQ(run.lines[1], "");
  // The possessive agrees with its noun and the object takes the fourth case.
  EXPECT_EQ(run.lines[2], "Můj soused čte knihu.");
}

TEST_F(TranslateCommand, NounVerbHomographsFollowTheSentence) {
  const ToolRun run = Translate("They watch the game.\nThe watch is new.\nI want a book.\nThe want of food.\n", StarterPairFolder());
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 4u);
  // Verb after a pronoun, noun after an article: a verb form of "watch" and
  // "want" in the first and third, one of their noun senses in the others.
  EXPECT_NE(run.lines[0].find("ledují"), std::string::npos) << run.lines[0];
  const bool nounWatch = run.lines[1].starts_with("Hlídka") || run.lines[1].starts_with("Hodinky");
  EXPECT_TRUE(nounWatch) << run.lines[1];
  // The subject pronoun may be dropped, so the verb may open the sentence.
  EXPECT_NE(run.lines[2].find("hci"), std::string::npos) << run.lines[2];
  EXPECT_EQ(run.lines[2].find("otřeba"), std::string::npos) << run.lines[2];
  EXPECT_TRUE(run.lines[3].starts_with("Potřeba")) << run.lines[3];
}

TEST_F(TranslateCommand, OddInputNeverStopsTheText) {
  // Broken UTF-8, control characters, punctuation alone, an over-long
  // line and a carriage return before a NUL after an unknown word (it once
  // stopped the parser), words of brackets, dashes and letters (the
  // parser's splitter stopped the program on them): each gives one line
  // out, and the last sentence still translates.
  std::string text = "\xff\xff broken \xc3\n\t\x01\x02\n...!?\n";
  for (int i = 0; i < 400; ++i) text += "cat ";
  text += "\n;\xf3L\r";
  text += '\0';
  text += "\n[|?\xe7\xe9,u\nŇ)p(,ô–\nThe cat sleeps ()o’p)- a)p(,o—\nThe cat sleeps.\n";
  const ToolRun run = Translate(text, StarterPairFolder());
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 9u) << run.errors;
  // Bytes that are not UTF-8: read, and written, in the code page.
  EXPECT_EQ(run.lines[8], CP1250("Kočka spí."));
}

// A NUL inside a line is a blank, said with its line; the sentence goes on
// past it.
TEST_F(TranslateCommand, ANulIsABlankAndSaid) {
  std::string text = "The dog sleeps.\nThe cat";
  text += '\0';
  text += "sleeps.\n";
  const ToolRun run = Translate(text, StarterPairFolder());
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 2u) << run.errors;
  EXPECT_EQ(run.lines[1], "Kočka spí.");
  EXPECT_EQ(run.errors, "trntool translate: line 2: a NUL character is read as a blank\n");
}

// The input's charset is found or named; the translation comes out in it
// (a text guessed to be in the code page comes out in the target's), and
// what the pair's code page cannot carry is said with its line.
TEST_F(TranslateCommand, ReadsAndWritesTheInputsCharset) {
  const struct {
    const char* name;
    std::string input;
    std::string args;
    int status;
    std::string output;
    std::string errors;
  } cases[] = {
      {"UTF-8", "The cat sleeps.\n", "", 0, "Kočka spí.\n", ""},
      {"UTF-8 with a mark", "\xEF\xBB\xBFThe cat sleeps.\n", "", 0, "\xEF\xBB\xBFKočka spí.\n", ""},
      {"UTF-16LE", Utf16(u"The cat sleeps.\nThe dog sleeps.\n", false), "", 0,
       Utf16(u"Kočka spí.\nPes spí.\n", false), ""},
      {"UTF-16BE", Utf16(u"The cat sleeps.\n", true), "", 0, Utf16(u"Kočka spí.\n", true), ""},
      {"code page bytes", "The caf\xE9 sleeps.\n", "", 0, CP1250("Káva spí.\n"), ""},
      {"named charset", "The caf\xE9 sleeps.\n", "--encoding ISO-8859-1 --output-encoding UTF-8", 0,
       "Káva spí.\n", ""},
      {"UTF-16 out", "The cat sleeps.\n", "--output-encoding UTF-16BE", 0,
       Utf16(u"Kočka spí.\n", true).substr(2), ""},
      {"a character the code page lacks", "The cat sleeps.\nThe \xE2\x98\x83 cat sleeps.\n", "", 0,
       "Kočka spí.\n\xE2\x98\x83 kočka spí.\n",
       "trntool translate: line 2: characters the pair's code page (CP1250) lacks pass through "
       "untranslated\n"},
      // Said after the last line, as the run ends.
      {"a character the output charset lacks", "The cat sleeps.\n", "--output-encoding ISO-8859-1", 0,
       "Ko?ka sp\xED.\n",
       "trntool translate: the translation holds 1 characters that ISO-8859-1 lacks: '?' stands for them\n"},
      {"unknown charset", "The cat sleeps.\n", "--encoding NO-SUCH-CHARSET", 2, "",
       "trntool translate: unknown encoding 'NO-SUCH-CHARSET'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    WriteFileBytes(temp.Path() / "in.txt", c.input);
    std::string ignored;
    const int status = RunCommand(
        "{ TRN_DATA_DIR='" + StarterPairFolder().string() + "' '" + TRN_BINARY_DIR + "/bin/trntool' translate " +
            c.args + " < '" + (temp.Path() / "in.txt").string() + "' > '" + (temp.Path() / "out").string() +
            "' 2> '" + (temp.Path() / "err").string() + "'; }",
        &ignored);
    const std::string errors = ReadFileBytes(temp.Path() / "err");
    EXPECT_EQ(status, c.status) << errors;
    EXPECT_EQ(ReadFileBytes(temp.Path() / "out"), c.output);
    EXPECT_EQ(errors.substr(0, c.errors.size()), c.errors);
    if (c.errors.empty()) {
      EXPECT_EQ(errors, "");
    }
  }
}

// The main dictionary table replaced by another file while a run reads it
// (a pair reinstalled under it): the run stops with one message naming the
// table and a failure status, instead of going on untranslated with a
// message at every look-up.
TEST_F(TranslateCommand, ATableReplacedUnderTheRunStopsIt) {
  TempDir data, work;
  // The pair's files linked, the main table a copy of its own to replace.
  for (const auto& entry : fs::directory_iterator(StarterPairFolder())) {
    const fs::path name = entry.path().filename();
    if (name == "ENCZ.DBF")
      fs::copy_file(entry.path(), data.Path() / name);
    else
      fs::create_symlink(entry.path(), data.Path() / name);
  }
  std::string lines;
  for (const char* sentence : {"The dog sleeps.", "The house is big.", "The woman reads a book.",
                               "A man writes a letter.", "The children play in the garden."})
    for (int i = 0; i < 20; ++i) lines += std::string(sentence) + "\n";
  WriteFileBytes(work.Path() / "lines.txt", lines);
  const std::string table = (data.Path() / "ENCZ.DBF").string();
  const fs::path pipe = work.Path() / "in", out = work.Path() / "out", err = work.Path() / "err";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The run waits for its input with the table open; the table is then
  // replaced, and the lines come.
  const std::string script =
      "TRN_DATA_DIR='" + data.Path().string() + "' '" + TRN_BINARY_DIR + "/bin/trntool' translate < '" +
      pipe.string() + "' > '" + out.string() + "' 2> '" + err.string() + "' & pid=$!; exec 3> '" +
      pipe.string() + "'; for i in $(seq 600); do ls -l /proc/$pid/fd 2> /dev/null | grep -q ENCZ.DBF && break; " +
      "sleep 0.1; done; cp '" + table + "' '" + table + ".new' && mv '" + table + ".new' '" + table +
      "'; cat '" + (work.Path() / "lines.txt").string() + "' >&3; exec 3>&-; wait $pid";
  std::string messages;
  const int status = RunCommand(script, &messages);
  const std::string errors = ReadFileBytes(err);
  EXPECT_EQ(status, 1) << messages << errors.substr(0, 2000);
  EXPECT_LT(errors.size(), 1000u) << errors.substr(0, 2000);
  size_t said = 0;
  for (size_t at = errors.find("was replaced by another file"); at != std::string::npos;
       at = errors.find("was replaced by another file", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << errors;
  EXPECT_NE(errors.find("ENCZ.DBF"), std::string::npos) << errors;
}

// A lone UTF-16 surrogate costs one replacement character: the lines after
// it are read in step and translated.
TEST_F(TranslateCommand, ALoneSurrogateCostsOneCharacter) {
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "UTF-16BE" : "UTF-16LE");
    const std::string lowSurrogate = bigEndian ? "\xDF\x11" : "\x11\xDF";
    const std::string highSurrogate = bigEndian ? "\xD8\x3D" : "\x3D\xD8";
    const std::string tail = Utf16(u"\nThe cat sleeps.\n", bigEndian).substr(2);
    for (const std::string& lone : {lowSurrogate, highSurrogate}) {
      TempDir temp;
      WriteFileBytes(temp.Path() / "in.txt", Utf16(u"", bigEndian) + lone + tail);
      std::string ignored;
      const int status = RunCommand("{ TRN_DATA_DIR='" + StarterPairFolder().string() + "' '" + TRN_BINARY_DIR +
                                        "/bin/trntool' translate < '" + (temp.Path() / "in.txt").string() +
                                        "' > '" + (temp.Path() / "out").string() + "' 2> /dev/null; }",
                                    &ignored);
      EXPECT_EQ(status, 0);
      const std::string out = ReadFileBytes(temp.Path() / "out");
      const std::string expectedTail = Utf16(u"\nKočka spí.\n", bigEndian).substr(2);
      ASSERT_GE(out.size(), 2 + 2 + expectedTail.size());
      EXPECT_EQ(out.substr(0, 2), Utf16(u"", bigEndian));
      // One replacement character on the first line, then the second line whole.
      EXPECT_EQ(out.substr(2), Utf16(u"\uFFFD", bigEndian).substr(2) + expectedTail);
    }
  }
}

// The files of a folder and their bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = ReadFileBytes(entry.path());
  return files;
}

TEST_F(TranslateCommand, TranslatesBackwardsAndLeavesTheUserSettingsAlone) {
  TempDir config;
  const fs::path folder = config.Path() / "Quenvar";
  fs::create_directories(folder);
  // Another pair chosen, and dictionary settings naming no folder of the
  // pair: the run chooses its own pair and finds it in the data folder.
  WriteFileBytes(folder / "Zylan32.INI", "[Languages]\r\nLanguage=German GR\r\nDirection=0\r\n[TOOLS]\r\nINFO=60\r\n");
  WriteFileBytes(folder / "ZYLDCTM.INI", "[DIRECTORIES]\nPATH=/nonexistent\n[TOOLS]\nNET=0\n");
  const auto before = FolderBytes(folder);
  const ToolRun run =
      Translate("Kočka spí.\n", StarterPairFolder(), "--reverse", "XDG_CONFIG_HOME='" + config.Path().string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_NE(run.lines[0].find("sleeps"), std::string::npos) << run.lines[0];
  EXPECT_EQ(run.lines[0].find("spí"), std::string::npos) << run.lines[0];
  // The first meaning of kočka in this direction is the everyday one.
  EXPECT_NE(run.lines[0].find("at sleeps"), std::string::npos) << run.lines[0];
  EXPECT_EQ(FolderBytes(folder), before);
}

TEST_F(TranslateCommand, EverySentenceOfALineStartsItsOwnWay) {
  // Capitals per sentence, and the capital of a sentence's first word says
  // nothing of the word: "He" is the pronoun, "A" the article.
  ExpectTranslations({
      {"The cat is here. The dog is there.", "Kočka je tu. Pes je tam."},
      {"He came.", "Přišel."},
      {"He came. She left!", "Přišel. Nechala!"},
      {"A cat sleeps.", "Kočka spí."},
      {"It is here.", "To je tu."},
  });
}

TEST_F(TranslateCommand, AuxiliariesModalsAndInfinitives) {
  // Future, conditional and modal forms the phrase rules build; a word a
  // rule has translated is not taken into a dictionary unit again ("we
  // will" once gave "budeme budeme"), and the sentence's first "I" is the
  // pronoun.
  ExpectTranslations({
      {"I will read a book.", "Budu číst knihu."},
      {"We will read a book.", "Budeme číst knihu."},
      {"I will wait.", "Budu čekat."},
      {"She can swim.", "Může plavat."},
      {"She must go.", "Musí jít."},
      {"I want to read.", "Chci číst."},
      {"He wants to read.", "Chce číst."},
      {"I would like to read a book.", "Chtěl bych číst knihu."},
      // The negated conditional, negated once.
      {"I would not go.", "Nešel bych."},
      {"She would not open the file.", "Neotevřela by soubor."},
      {"I have a car.", "Mám auto."},
  });
}

TEST_F(TranslateCommand, PastDoSupportGivesTheNegatedPast) {
  // "did not" + a verb whose base form also reads as its past or participle
  // ("read", "come") once kept "did" as "udělal" beside the verb; the
  // present "do/does not" and a plain "didn't see" are the controls.
  for (const char* info : {"0", "60"}) {
    SCOPED_TRACE(info);
    ExpectTranslations({
        {"I did not read it.", "Nečetl jsem to."},
        {"I didn't read the book.", "Nečetl jsem knihu."},
        {"They didn't see us.", "Neviděli nás."},
        {"I do not know.", "Nevím."},
        {"I did read it.", "Četl jsem to."},
    }, info);
  }
  // Which sense of "come" the past takes is the dictionary's choice; the
  // auxiliary must not stand in the sentence.
  ExpectTranslationsHold({{"He did not come.", "Ne", "dělal"}});
}

TEST_F(TranslateCommand, DoQuestionsDropTheAuxiliary) {
  // A question opened by "do/does/did" and a pronoun or a determiner: the
  // auxiliary has no Czech word ("dělá", "udělal" stood in front), and
  // "did" puts the verb in the past. The statement with "do not" is the
  // control.
  for (const char* info : {"0", "60"}) {
    SCOPED_TRACE(info);
    ExpectTranslations({
        {"Did you read it?", "\xC4\x8C" "etli jste to?"},  // Četli jste to?
        {"I do not know.", "Nev\xC3\xADm."},             // Nevím.
    }, info);
  }
  ExpectTranslations({{"Does the file exist?", "Soubor existuje?"}}, "60");
  ExpectTranslationsHold({
      {"Does the file exist?", "Soubor ", "\xC4\x9Bl\xC3\xA1"},  // no "dělá"
      {"Does it work?", "?", "\xC4\x9Bl\xC3\xA1"},      // no "dělá"
      {"Did he come?", "?", "d\xC4\x9Blal"},            // no "udělal"
      {"Did they find the file?", "soubor?", "d\xC4\x9Blal"},
  });
}

TEST_F(TranslateCommand, DoNotBeforeAVerbTheLexiconLacksNegatesIt) {
  // "remove" has no English lexicon entry, only its dictionary sense; "does
  // not" before it still negates it ("dělá ne odstraní" stood here).
  ExpectTranslationsHold({
      {"It does not remove files.", "Neodstran", "d\xC4\x9Bl\xC3\xA1"},
      {"The program does not remove old files.", " neodstran", " ne "},
  });
}

TEST_F(TranslateCommand, APassiveAfterJsouOrBudouAgreesWithItsSubject) {
  // "jsou"/"budou" name no gender: the plural subject noun gives it
  // ("informovány" stood for the masculine animate subject).
  ExpectTranslationsHold({
      {"The users will be informed.", "budou informov\xC3\xA1ni", "informov\xC3\xA1ny"},
      {"The users are informed.", "jsou informov\xC3\xA1ni", "informov\xC3\xA1ny"},
      {"The cities are connected.", "jsou spojena", nullptr},
      {"The files will be deleted.", "budou smaz\xC3\xA1ny", nullptr},
  });
}

TEST_F(TranslateCommand, PlacesCountsAndAllTakeTheirCzechOrderAndForms) {
  // "there is" + a place names the place first ("Je soubor ve složce"
  // stood here); "all the" + noun counts (the "whole" of "celé soubory"),
  // "all" alone is "vše"; a subject counted from five on takes the neuter
  // singular ("bude smazán" stood here), two to four the plural.
  ExpectTranslationsHold(
      {
          {"There is a file in the folder.", "Ve slo\305\276ce je soubor.", nullptr},
          {"There is nothing in the file.", "V souboru nen\303\255 nic.", nullptr},
          {"Is there a file in the folder?", "soubor", "Ve slo\305\276ce"},
          {"Remove all the files.", "v\305\241echny soubory", "cel\303\251"},
          {"I know all.", "v\305\241e", "v\305\241echen"},
          {"Thanks to all.", "v\305\241em", "v\305\241echen"},
          {"Five files will be deleted.", "bude smaz\303\241no", "smaz\303\241n."},
          {"Two files will be deleted.", "budou smaz\303\241ny", nullptr},
      },
      "60");
}

TEST_F(TranslateCommand, AModalAfterAStandaloneThisAgreesWithIt) {
  // "this" before a modal is the subject "to"; the modal agrees with it (the
  // determiner "tento" and an unconjugated "moci"/"mít" stood here). "this"
  // before a noun stays the determiner.
  ExpectTranslationsHold({
      {"This might break the system.", "To by mohlo", "moci"},
      {"This should not happen.", "To by se nem\xC4\x9Blo", " ne "},
      {"This house might fall.", "Tento d\xC5\xAFm", nullptr},
  });
}

TEST_F(TranslateCommand, AThisClosingItsClauseIsThePronounTo) {
  // "this" as the object closing its clause stands alone: "to", never the
  // determiner "tento" with no noun after it.
  ExpectTranslationsHold({
      {"We want this.", "Chceme to.", "tento"},
      {"You need the key to do this.", "d\xC4\x9Blat to", "tento"},
      {"To prevent this, close the file.", "to,", "tento"},
      {"This file is big.", "Tento soubor", nullptr},
      // After a preposition it takes the preposition's case.
      {"You cannot work without this.", "bez toho.", "bez to."},
      {"We talked about this.", "o tom.", "o to."},
  });
}

TEST_F(TranslateCommand, ToBeforeAVerbIsTheInfinitive) {
  // "to" before a verb is the infinitive, not the preposition "k", and an
  // opening imperative does not spread to it ("ke změňte", "začněte" stood
  // here, before "start" took "spustit" with a program); "to be" is "být"
  // and keeps the future of "going to".
  ExpectTranslationsHold({
      {"Click the button to start the program.", "spustit program", "spus\xC5\xA5te"},
      {"Select a file to modify.", "soubor zm\xC4\x9Bnit", " ke "},
      {"The files need to be deleted.", "b\xC3\xBDt smaz\xC3\xA1ny", " k "},
      {"The file is going to be deleted.", "bude smaz\xC3\xA1n", "b\xC3\xBDt"},
  });
}

TEST_F(TranslateCommand, PoliteRequestsAndOffersTakeTheirCzechForms) {
  // "please do not" is the negated imperative ("Prosím ne smažu" stood
  // here), "would you like to" is "chtít" + the infinitive ("mít rád"), an
  // adverb between "to" and its verb leaves the infinitive ("k jen
  // restartuje").
  ExpectTranslationsHold({
      {"Please do not delete the file.", "nesma\xC5\xBEte", " ne "},
      {"Would you like to use the program?", "Chcete pou\xC5\xBE\xC3\xADt", "m\xC3\xADt"},
      {"The easiest way is to just reboot the computer.", "jen restartovat", " k "},
  });
}

TEST_F(TranslateCommand, TheConditionalJoinsAbyWithItsPerson) {
  // "aby" already holds the conditional: its auxiliary joins it with the
  // person ("aby bychom mohli" stood here), the third person adds nothing.
  for (const char* info : {"60", "0"}) {
    ExpectTranslationsHold(
        {
            {"We stayed so that we could work.", "abychom mohli", "aby bychom"},
            {"I came so that I could help.", "abych mohl", "aby bych"},
            {"He asked us to help so that he could work.", "aby mohl", "aby by"},
        },
        info);
  }
}

TEST_F(TranslateCommand, AVerbOfPlacingTakesDoAndOneOfSwitchingNa) {
  // "write to" a place is "do" + genitive, "switch to" a state "na" +
  // accusative (the dative "k" stood here); an opening "Following is"
  // announces: "Následuje".
  ExpectTranslationsHold({
      {"Failed to write to the disk.", "do disku", " k"},
      {"Error writing to the root directory.", "do ko\xC5\x99""enov\xC3\xA9ho adres\xC3\xA1\xC5\x99""e", " ke "},
      {"Switch to the console.", "na konzoli", " ke "},
      {"Following is a list of files.", "N\xC3\xA1sleduje seznam", "N\xC3\xA1sledov\xC3\xA1n\xC3\xAD"},
  });
}

TEST_F(TranslateCommand, WillWithAPerfectiveIsItsPresent) {
  // A perfective verb's present is its future ("Budu uložit" stood here);
  // an imperfective keeps "budu" + the infinitive. A standalone "this"
  // before "will" is the verb's subject ("To selhat" stood here).
  ExpectTranslationsHold({
      {"I will save the file.", "Ulo\xC5\xBE\xC3\xADm soubor", "Budu"},
      {"We will remove the package.", "Odstran\xC3\xADme", "Budeme"},
      {"I will work.", "Budu pracovat", nullptr},
      {"This will fail.", "To sel\xC5\xBE""e", "selhat"},
      {"This will not work.", "To nebude", nullptr},
  });
}

TEST_F(TranslateCommand, NegatedModalsAndTheNegatedExistentialFuture) {
  // "may/might not" says a thing is possibly not so: the negated "muset" in
  // the present ("Nemohlo by" stood here); "you may not" forbids. The future
  // of "there is" takes its "not" as a prefix ("Ne bude" stood here), in the
  // number of the subject after it.
  ExpectTranslationsHold({
      {"It might not work.", "Nemus\xC3\xAD ", "by"},
      {"The file may not exist.", "Soubor nemus\xC3\xAD existovat", "nem\xC5\xAF\xC5\xBE"},
      {"You may not delete the file.", "Nesm\xC3\xADte ", "nemus"},
      {"There will not be a problem.", "Nebude probl\xC3\xA9m", "Ne bude"},
      {"There won't be any errors.", "Nebudou ", " ne "},
  });
}

TEST_F(TranslateCommand, TheNounAfterThereBeAndNotAnyRuleTheirWords) {
  // After "there is" the noun is the subject: its adjective takes the noun's
  // gender, not the default of a verb with no subject before it ("Jsou
  // velcí soubory" stood here). "not any" is one unit that still negates its
  // verb, and "with no" is "bez" ("s ne zárukou").
  ExpectTranslationsHold({
      {"There are big files.", "Jsou velk\xC3\xA9 soubory", nullptr},
      {"There will be a new version.", "Bude nov\xC3\xA1 verze", "nov\xC3\xBD"},
      {"There is not any file.",
       "Nen\xC3\xAD \xC5\xBE\xC3\xA1"
       "dn\xC3\xBD soubor",
       "Je "},
      {"This software comes with no warranty.", "bez z\xC3\xA1ruky", " s "},
      {"It works with no problems.", "Pracuje bez probl\xC3\xA9m\xC5\xAF", " s "},
  });
}

TEST_F(TranslateCommand, AnAdjectiveBeforeANounIsNotTakenByTheNextNoun) {
  // The noun after "přátelé" ("pomoc" of "help") does not reach back past
  // it to the adjective ("Dobrá přátelé" stood here); "je" between an
  // adjective and its noun is the verb, not a noun that would stop it.
  ExpectTranslationsHold({
      {"Good friends help each other.", "Dob\xC5\x99\xC3\xAD p\xC5\x99\xC3\xA1tel\xC3\xA9", "Dobr\xC3\xA1"},
      {"How old is your brother?", "Jak star\xC3\xBD je", "star\xC3\xA9"},
  });
}

TEST_F(TranslateCommand, PassivesAndPredicatesAgreeWithTheirSubject) {
  // An adverb of time between "be" and its participle leaves the passive
  // ("nebyl nikdy smazal" stood here); an adjective the dictionary gives for
  // a participle agrees with a subject Czech says in the plural, and a
  // neuter plural takes "-á".
  ExpectTranslationsHold({
      {"The file was never deleted.", "nebyl nikdy smaz\xC3\xA1n", "smazal"},
      {"The files were always used.",
       "byly v\xC5\xBE"
       "dy pou\xC5\xBEity",
       "pou\xC5\xBEit\xC3\xA9"},
      {"The data is correct.", "Data jsou spr\xC3\xA1vn\xC3\xA1", nullptr},
      {"The information is required.", "Informace jsou nutn\xC3\xA9", "nutn\xC3\xA1"},
      {"The settings are required.", "Nastaven\xC3\xAD jsou nutn\xC3\xA1", "nutn\xC3\xA9"},
  });
}

TEST_F(TranslateCommand, AMessagesModalInLowerCaseIsImpersonal) {
  // A message opening in lower case with its modal has no subject, just as
  // one with a capital: "nelze", "je nutné", "nemělo by"; "moci" stood here.
  ExpectTranslations({
      {"cannot read header", "nelze číst hlavičku"},
      {"cannot create output file \"%s\"", "nelze vytvořit výstupní soubor \"%s\""},
      {"must specify a file name", "je nutné určit jméno souboru"},
      {"should not happen", "nemělo by se stát"},
      {"Cannot read header", "Nelze číst hlavičku"},
  });
}

TEST_F(TranslateCommand, OpeningFailuresCommandsAndDoAsAMainVerb) {
  // "Failed to" keeps the impersonal "nepodařilo se" whatever class the next
  // verb has ("Selhal číst" stood here), while "Thank you very much" still
  // reaches its idiom. "recommend", made by the spelling dictionary's "re-"
  // prefix, has its forms, so "do not" negates it ("My ne doporučíme"), also
  // with an adverb between ("ne ještě nedoporučíme" doubled it).
  // "did" gives the past once ("jste byli udělali" stood here). After an
  // opening "if/when" clause a bare verb is a command; a clause with its own
  // verb or subject is not.
  ExpectTranslationsHold({
      {"Failed to read the file.", "Nepoda\xC5\x99ilo se", "Selhal"},
      {"Thank you very much.", "D\xC4\x9Bkuji v\xC3\xA1m mnohokr\xC3\xA1t", "velmi"},
      {"We do not recommend it.", "Nedoporu\xC4\x8D", " ne "},
      {"We do not yet recommend it.", "Je\xC5\xA1t\xC4\x9B nedoporu\xC4\x8D", " ne "},
      {"What did you do?", "Co jste ud\xC4\x9Blali", "byli"},
      {"What did he do?", "Co ud\xC4\x9Blal", nullptr},
      {"If it fails, try again.", "zkuste znovu", "zkusit"},
      {"If a warning occurs, exit status is 2.", "k\xC3\xB3" "d je 2", "bu\xC4\x8F"},
      {"When we speak, we are listening.", "poslouch\xC3\xA1me", "bu\xC4\x8Fte"},
  });
}

TEST_F(TranslateCommand, CommandsProgramNamesAndPluralObjects) {
  // An opening verb whose senses carry no class, or whose verb sense is not
  // the first, is still a command; a hyphenated program name passes as
  // written while a hyphenated English word translates; a bare plural after
  // a subject's -s verb is its object, not a noun unit with the subject.
  ExpectTranslationsHold(
      {
          {"Come here.", "P\xC5\x99ij\xC4\x8Fte", "J\xC3\xADt"},
          {"Listen to me.", "ejte", "slouchat"},
          {"Restart the computer.", "Restartujte", nullptr},
          {"Go back.", "Vra\xC5\xA5te se", "ernat"},
          {"The program runs tests.", "testy", "b\xC4\x9Bhy"},
          {"Run systemd-analyze now.", " systemd-analyze ", "analyzuj"},
          {"This is an x86-64 system.", " x86-64 ", "x86 -"},
          {"This is a built-in command.", "vestav\xC4\x9Bn", "built"},
      },
      "60");
}

TEST_F(TranslateCommand, AVerbOfTheFutureStaysAVerb) {
  // "like this" is a dictionary unit, but after "will" the verb stays, with
  // the syntactic analysis (the default) and without it.
  for (const char* info : {"0", "56", "60"}) {
    SCOPED_TRACE(info);
    TempDir config;
    const ToolRun run = Translate("You will like this city.\nWe will buy a new car.\n", StarterPairFolder(), "",
                                  AnalysisSettings(config, info));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0].find("takhle"), std::string::npos) << run.lines[0];
    EXPECT_NE(run.lines[0].find("rád"), std::string::npos) << run.lines[0];
    EXPECT_EQ(run.lines[1].find("budeme budeme"), std::string::npos) << run.lines[1];
    EXPECT_EQ(run.lines[1].find("Budeme budeme"), std::string::npos) << run.lines[1];
  }
}

TEST_F(TranslateCommand, TheVerbAgreesWithTheYouShown) {
  // "you" addresses the reader as "vy", so the verb is in the second
  // person plural, with the syntactic analysis and without it.
  for (const char* info : {"0", "60"}) {
    SCOPED_TRACE(info);
    ExpectTranslations({
      {"You must go.", "Musíte jít."},
      {"You can go.", "Můžete jít."},
      {"You should sleep.", "Měli byste spát."},
      {"You will wait.", "Budete čekat."},
      {"You will like this town.", "Budete mít rád toto město."},
    }, info);
  }
}

TEST_F(TranslateCommand, TheParserLibraryLoadsOnlyWithTheAnalysisOn) {
  // The loader's own record of the libraries it opens: a run with the
  // analysis off never opens the parser's library, one with it on does.
  if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  const struct {
    const char* info;
    bool loads;
  } cases[] = {{"60", false}, {"0", true}};
  for (const auto& c : cases) {
    TempDir config;
    const ToolRun run = Translate("The cat sleeps.\n", StarterPairFolder(), "", AnalysisSettings(config, c.info) + " LD_DEBUG=files");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0], "Kočka spí.");
    EXPECT_EQ(run.errors.find("liblink-grammar") != std::string::npos, c.loads) << "INFO=" << c.info;
  }
}

// Paragraphs of real prose from a licence Debian ships, one a line.
std::string LicenceText(int paragraphs) {
  std::istringstream licence(ReadFileBytes("/usr/share/common-licenses/GPL-3"));
  std::string text, paragraph;
  int count = 0;
  for (std::string line; count < paragraphs && std::getline(licence, line);) {
    const size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) {
      paragraph += (paragraph.empty() ? "" : " ") + line.substr(first);
    } else if (!paragraph.empty()) {
      text += paragraph + "\n";
      paragraph.clear();
      ++count;
    }
  }
  return text;
}

TEST_F(TranslateCommand, WithoutSettingsTheTemplatesDefaultsHold) {
  // A user who never started the window has no settings file, or one
  // without the analysis key: the translation is the one the settings
  // template for new users gives, byte for byte, and as the template has
  // it the parser's library is never loaded.
  const std::string text = LicenceText(12);
  ASSERT_GT(text.size(), 2000u) << "the licence text is missing";
  const std::string templateText = ReadFileBytes(StarterPairFolder() / "Zylan32.CFG");
  ASSERT_NE(templateText.find("INFO=60"), std::string::npos);
  const struct {
    const char* name;
    const char* settings;  // nullptr: no settings folder at all
  } cases[] = {
      {"template", templateText.c_str()},
      {"no folder", nullptr},
      {"empty file", ""},
      {"other keys", "[TOOLS]\r\nAUTO=0\r\n[Translation]\r\nDOWN=0\r\n"},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    TempDir config;
    if (c.settings != nullptr) {
      fs::create_directories(config.Path() / "Quenvar");
      WriteFileBytes(config.Path() / "Quenvar" / "Zylan32.INI", c.settings);
    }
    const ToolRun run =
        Translate(text, StarterPairFolder(), "", "XDG_CONFIG_HOME='" + config.Path().string() + "' LD_DEBUG=files");
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.errors;
    EXPECT_EQ(run.errors.find("liblink-grammar"), std::string::npos) << c.name << " loaded the parser";
    if (expected.empty()) {
      expected = run.lines;
      ASSERT_GE(expected.size(), 12u);
    } else {
      EXPECT_EQ(run.lines, expected) << c.name;
    }
  }
  // The analysis switched on changes this text, so the comparison says
  // something.
  if (!LinkGrammarAvailable()) return;
  TempDir config;
  const ToolRun analysed = Translate(text, StarterPairFolder(), "", AnalysisSettings(config, "0"));
  ASSERT_EQ(analysed.status, 0) << analysed.errors;
  EXPECT_NE(analysed.lines, expected);
}

TEST_F(TranslateCommand, BeWithAnIngVerbIsAContinuousVerb) {
  // With the analysis the -ing word is the verb, in the present of the
  // group's subject; "be" and "not" go into its form.
  if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  ExpectTranslations({
      {"They are working.", "Pracují."},
      {"He is working.", "Pracuje."},
      {"We are not sleeping.", "Nespíme."},
      // A dictionary unit as the verb: its imperfective sense.
      {"He is going home.", "Jde domů."},
  }, "0");
}

TEST_F(TranslateCommand, ParserReadingsKeepCasesAndCommands) {
  // With the analysis: the object and the noun after a preposition keep
  // their case behind an adjective; a command opens with the imperative.
  if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  ExpectTranslations({
      {"The boy has a small cat.", "Chlapec má malou kočku."},
      {"She lives in a small house.", "Žije v malém domě."},
      {"Close the window.", "Zavřete okno."},
      // A modal the parser reads as a verb is inflected as one.
      {"Can she swim?", "Může plavat?"},
  }, "0");
}

TEST_F(TranslateCommand, PhrasalVerbsPastFormsAndInfinitives) {
  // A particle after a pronoun object joins its verb in the past too, the
  // pronoun after the verb being the object "to"; a verb and a preposition
  // with its own object stay apart; "to" the parser reads as the mark of an
  // infinitive leaves the bare Czech infinitive; a past form whose own
  // entries hold no verb offers its lemma's verb.
  if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  ExpectTranslations({
      {"He picked it up.", "Zvedl to."},
      // A question's subject before its verb leaves the pronoun after it
      // the object; "that" said as "že" opens its clause with a comma.
      {"Did he read it?", "Četl to?"},
      {"She said that she was tired.", "Řekla, že byla unavená."},
      {"He turned it off.", "Vypnul to."},
      {"She gave it back.", "Vrátila to."},
      {"The picture hangs on the wall.", "Obraz visí na stěně."},
      {"I am ready to help.", "Jsem připravený pomáhat."},
      {"The dog ran away.", "Pes utekl."},
      {"The children picked the apples.", "Děti vybraly jablka."},
  }, "0");
}

TEST_F(TranslateCommand, ThePairsCorrectionDataMendsTheTranslation) {
  // With the analysis off. The phrase table: English states said with
  // "mít" or a dative, set phrases, "ono" after a preposition, "wait for".
  // The collocation list: the verb or adjective its object or noun asks
  // for. The English number list: a noun in "-s" that is singular.
  ExpectTranslations(
      {
          {"I am sorry.", "Je mi líto."},
          {"I am hungry.", "Mám hlad."},
          {"What is your name?", "Jak se jmenujete?"},
          {"Thank you very much.", "Děkuji vám mnohokrát."},
          {"We talked about it.", "Mluvili jsme o tom."},
          {"Happy birthday!", "Všechno nejlepší k narozeninám!"},
          {"We are waiting for the bus.", "Čekáme na autobus."},
          {"He broke the law.", "Porušil zákon."},
          {"He drives a car.", "Řídí auto."},
          {"She asked a question.", "Položila otázku."},
          {"She made a decision.", "Učinila rozhodnutí."},
          {"The traffic was heavy.", "Provoz byl hustý."},
          {"Physics is difficult.", "Fyzika je obtížná."},
      },
      "60");
}

TEST_F(TranslateCommand, CommandsAndParticiplesThroughTheCorrectionData) {
  // With the parser's readings: the general correction table gives a
  // command the imperative of a verb whose stem changes; "be born" is the
  // reflexive "narodit se"; a past form the dictionary holds as a headword
  // takes its collocation too; the participle list gives a participle
  // after its noun the long form.
  if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  ExpectTranslations({
      {"Buy a car!", "Kupte auto!"},
      {"Sit here!", "Seďte tu!"},
      {"I was born in Prague.", "Narodil jsem se v Praze."},
      {"We missed the train.", "Zmeškali jsme vlak."},
      {"I like the film chosen by my sister.", "Líbí se mi film vybraný mojí sestrou."},
  }, "0");
}

TEST_F(TranslateCommand, WordPairsAndCzechFormsThroughTheirTables) {
  // The word-pair table, read with "TOOLS"/"DVOJICE" on, chooses the
  // translations of an adjective and its noun that go together; the
  // inflected-forms table gives a Czech verb form the morphology lacks its
  // verb and tense.
  TempDir config;
  fs::create_directories(config.Path() / "Quenvar");
  WriteFileBytes(config.Path() / "Quenvar" / "Zylan32.INI", "[TOOLS]\r\nDVOJICE=1\r\nINFO=0\r\n");
  const ToolRun pairs =
      Translate("We had a long time.\n", StarterPairFolder(), "", "XDG_CONFIG_HOME='" + config.Path().string() + "'");
  ASSERT_EQ(pairs.status, 0) << pairs.errors;
  EXPECT_EQ(pairs.lines, std::vector<std::string>{"Měli jsme dlouhou dobu."});
  const ToolRun back = Translate("Pojedu domů.\n", StarterPairFolder(), "--reverse");
  ASSERT_EQ(back.status, 0) << back.errors;
  EXPECT_EQ(back.lines, std::vector<std::string>{"Will ride home."});
}

TEST_F(TranslateCommand, CzechVerbFormsOfTenseAspectAndNegation) {
  // Negation written as part of the verb, the present form as the future
  // of a perfective verb, the imperfective present for a continuous group,
  // object pronouns, the imperative; with the syntactic analysis off.
  ExpectTranslations(
      {
          {"The children are playing.", "Děti hrají."},
          {"He does not eat meat.", "Nejí maso."},
          {"I will not wait.", "Nebudu čekat."},
          {"I will buy a car.", "Koupím auto."},
          {"She will open the window.", "Otevře okno."},
          {"They will sell the house.", "Prodají dům."},
          {"I will read a book.", "Budu číst knihu."},
          {"They bought a house.", "Koupili dům."},
          {"He sees me.", "Vidí mě."},
          {"Close the door.", "Zavřete dveře."},
          {"They were not working.", "Nepracovali."},
          {"They will work.", "Budou pracovat."},
          {"I love you.", "Miluji tě."},
          {"They are working.", "Pracují."},
          {"We are not sleeping.", "Nespíme."},
          {"She is reading.", "Čte."},
          // "did not" asks for the past also where the reading of "not"
          // leaves the verb an infinitive; "rozumět" governs the dative.
          {"They did not understand the question.", "Nerozuměli otázce."},
          {"She did not eat.", "Nejedla."},
          // The first and second person keep the auxiliary, behind the verb
          // at the clause's start and after a subordinating conjunction.
          {"We did not buy the house.", "Nekoupili jsme dům."},
          // "do not" leaves a finite verb, as with the parser's reading.
          {"She does not work here.", "Nepracuje tu."},
          {"We do not need help.", "Nepotřebujeme pomoc."},
          // An "-s" form after a subject pronoun is its lemma's verb, also
          // where the form's own entries are nouns only.
          {"He works every day.", "Pracuje každý den."},
          // An object pronoun takes the case its verb governs, or that
          // "of" stands for, in the short form of an object.
          {"They did not understand me.", "Nerozuměli mi."},
          {"He is afraid of them.", "Bojí se jich."},
          {"She saw him yesterday.", "Viděla ho včera."},
          {"I did not eat, but I drank.", "Nejedl jsem, ale pil jsem."},
          // An explicit "that" gets its comma, and once only after a unit
          // that ends in the conjunction.
          {"It seems that he lied.", "Vypadá to, že lhal."},
      },
      "60");
}

TEST_F(TranslateCommand, WhoOrWhichAfterANounOpensARelativeClause) {
  // With the analysis: inside the sentence "who" and "which" are the relative pronoun after a
  // comma, in the noun's gender; at the start "who" asks.
  ExpectTranslations({
      {"I see a man who sleeps.", "Vidím muže, který spí."},
      {"Who lives here?", "Kdo žije tu?"},
      {"I have a car which is fast.", "Mám auto, které je rychlé."},
  }, "0");
}

TEST_F(TranslateCommand, WhoOrWhichAfterAVerbStillAsks) {
  // An indirect question: after a verb or its object "who" and "which" keep
  // their question sense and get no relative comma, with the analysis on
  // and off.
  const std::vector<SentenceCase> cases = {
      {"He asked who was there.", "Žádal kdo byl tam."},
      {"She knows who sings.", "Ví kdo zpívá."},
  };
  ExpectTranslations(cases);
  ExpectTranslations(cases, "60");
  // The opening verb is an imperative: by the parser's reading, and without
  // it by the verb class of its sense.
  ExpectTranslations({{"Tell me which is yours.", "Řekněte mě který je váš."}});
  ExpectTranslations({{"Tell me which is yours.", "Řekněte mě který je váš."}}, "60");
}

// "that", "where" and "whose" after a noun open a relative clause with its
// comma; "whose" takes its owner's gender and number; a verb after the
// clause takes back the subject of the clause around it. Without the
// analysis, as real text is read.
TEST_F(TranslateCommand, RelativeClausesAfterANounWithoutTheAnalysis) {
  ExpectTranslationsHold(
      {
          {"The program that you installed does not work.", "Program, který jste nainstalovali, ", "že"},
          {"The program that you installed does not work.", " nepracuje.", "nepracujete"},
          {"The fact that you opened it is important.", "že jste otevřeli", "kter"},
          {"The files which you opened are empty.", " jsou prázdn", "jste prázdn"},
          {"The disk that it uses is full.", " je plný.", "je plné"},
          {"After entering that command, you will be asked.", " tom příkazu", "kter"},
          {"The city where I live is small.", "Město, kde žiji, ", nullptr},
          {"The user whose password expired cannot log in.", "Uživatel, jehož heslo", nullptr},
          {"The woman whose car was stolen called the police.", "Žena, jejíž auto", nullptr},
          {"The packages whose files were changed are listed.", ", jejichž soubory", nullptr},
      },
      "60");
}

// A file path passes whole and as written, with its slashes, dots and
// hyphens; closing punctuation stays outside it.
TEST_F(TranslateCommand, FilePathsPassAsWritten) {
  ExpectTranslationsHold(
      {
          {"Edit /etc/default/grub and run it.", " /etc/default/grub ", "atd"},
          {"The file ~/.bashrc is read first.", " ~/.bashrc ", "BASHRC"},
          {"See /usr/share/doc.", " /usr/share/doc.", "sdílej"},
          {"Run ./configure-all (in ../build-dir).", " ./configure-all ", nullptr},
          {"Run ./configure-all (in ../build-dir).", " ../build-dir).", nullptr},
      },
      "60");
}

// A program message's placeholder stands for a value: it reaches the
// output exactly as written in every pair, never split, case-changed or
// read as a possessive ("%s'"); single quotes around it follow the target's
// quoting (Czech marks for English text, the source's marks otherwise).
TEST_F(TranslateCommand, MessagePlaceholdersPassAsWritten) {
  const struct {
    const char* pair;
    const char* text;
    const char* present;
    const char* absent;
  } cases[] = {
      {"EN-CZ", "The file '%s' is missing.", "„%s“ ", "%S"},
      {"EN-CZ", "Cannot open '%s': %s", "„%s“: %s", "%:"},
      {"EN-CZ", "%s is missing.", "%s ", "%S"},
      {"EN-CZ", "Copied %d files to %1$s.", " %1$s.", "%D"},
      {"EN-CZ", "Column %-10s is too wide.", " %-10s ", "% - 10s"},
      {"EN-CZ", "Read %.*s from the disk.", " %.*s ", "%.* s"},
      {"EN-CZ", "Wrote %ld bytes and %lu blocks.", " %lu ", "%LD"},
      {"EN-CZ", "The disk is %d%% full.", " %d%% ", "%D"},
      {"EN-CZ", "Set ${HOME} in the file.", " ${HOME} ", "${home}"},
      {"EN-CZ", "Error {0} in the line {1}.", " {0} ", "{ 0"},
      {"EN-CZ", "The user '%1$s' has %2$d files.", "„%1$s“ ", "%1$S"},
      {"EN-CZ", "Cannot read \"%s\": %s.", " \"%s\": %s.", "%S"},
      {"EN-CZ", "Cannot read (%s).", " (%s).", "%S"},
      {"EN-SK", "The file '%s' is missing.", "„%s“ ", "%S"},
      {"EN-SK", "Cannot open '%s': %s", "„%s“: %s", "%:"},
      {"DE-CZ", "Die Datei '%s' fehlt.", " '%s' ", "%S"},
      {"DE-CZ", "Kann %s nicht öffnen: %s", ": %s", "%S"},
      {"FR-CZ", "Le fichier '%s' est introuvable.", " '%s' ", "%S"},
      {"ES-CZ", "No se puede abrir '%s': %s", " '%s': %s", "%S"},
      {"IT-CZ", "Impossibile aprire il file '%s'.", " '%s'.", "%S"},
      {"RU-CZ", "Нет файла '%s'.", " '%s'.", "%S"},
      {"CZ-EN", "Soubor '%s' chybí.", " '%s' ", "%S"},
      {"CZ-EN", "Nelze otevřít „%s“: %s", "%s", "%S"},
      {"FR-CZ", "Impossible d'ouvrir «%s» : %s", "«%s»", "%S"},
  };
  std::map<std::string, std::vector<size_t>> byPair;
  for (size_t i = 0; i < std::size(cases); ++i) byPair[cases[i].pair].push_back(i);
  for (const auto& [pair, indexes] : byPair) {
    TempDir config;
    std::string input;
    for (size_t i : indexes) input += std::string(cases[i].text) + "\n";
    const ToolRun run =
        Translate(input, StarterPairFolder(), "--pair " + pair, AnalysisSettings(config, "60"));
    ASSERT_EQ(run.status, 0) << pair << ": " << run.errors;
    ASSERT_EQ(run.lines.size(), indexes.size()) << pair;
    for (size_t k = 0; k < indexes.size(); ++k) {
      const auto& c = cases[indexes[k]];
      EXPECT_NE(run.lines[k].find(c.present), std::string::npos)
          << pair << ": " << c.text << " -> " << run.lines[k];
      EXPECT_EQ(run.lines[k].find(c.absent), std::string::npos)
          << pair << ": " << c.text << " -> " << run.lines[k];
    }
  }
}

TEST_F(TranslateCommand, ZeOpensTheClauseAfterAVerbOfSaying) {
  // A pronoun and its verb merged into one unit, before or after the
  // comma, still take it; the subject pronouns go, as their verbs carry
  // the person.
  if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  ExpectTranslations({
      {"She says he is here.", "Říká, že je tu."},
      {"I think he is here.", "Myslím, že je tu."},
  }, "0");
}

TEST_F(TranslateCommand, MustNotForbids) {
  ExpectTranslations({
      {"He must not eat meat.", "Nesmí jíst maso."},
      {"We must not forget.", "Nesmíme zapomenout."},
  }, "60");
}

TEST_F(TranslateCommand, SimpleSentencesReadSoundlyWithoutTheAnalysis) {
  // With the analysis off (the default) the passes still pick sound
  // readings: a name of the names table at the sentence's start and a
  // capitalised word inside it are names; after a determiner and its noun
  // an -s form going on to an object or a preposition is the verb, also
  // where the form has a noun headword of its own ("works", "stores");
  // "could not" says what was not possible, in the past, not a
  // conditional, with a pronoun or a noun subject.
  ExpectTranslations({
      {"Peter sleeps.", "Peter spí."},
      {"John reads a book.", "John čte knihu."},
      {"My brother works in Prague.", "Můj bratr pracuje v Praze."},
      {"The program uses the file.", "Program používá soubor."},
      {"The user changes the password.", "Uživatel změní heslo."},
      {"The shop stores the goods.", "Obchod uloží zboží."},
      {"He could not open the file.", "Nemohl otevřít soubor."},
      {"The program could not find the file.", "Program nemohl najít soubor."},
      {"We could not find the error.", "Nemohli jsme najít chybu."},
      {"I could not sleep.", "Nemohl jsem spát."},
  }, "60");
  // A plural noun of an object's noun phrase stays a noun, after a verb
  // and after a subject pronoun.
  for (const char* object : {"We need the program files for the test.\n",
                             "He reads the installation files for the user.\n"}) {
    TempDir config;
    const ToolRun run = Translate(object, StarterPairFolder(), "", AnalysisSettings(config, "60"));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0].find("soubor"), std::string::npos) << run.lines[0];
  }
  // A capitalised word the dictionary knows only as a common word is a
  // name inside the sentence; the same word in a title is no name; a name
  // before a noun modifies it, leaves the noun a noun and follows it as
  // Czech puts it ("soubor Info").
  TempDir config;
  const ToolRun run = Translate("I met Bill yesterday.\nThe Bill Of The House\nWe read the Info file.\n", StarterPairFolder(),
                                "", AnalysisSettings(config, "60"));
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_NE(run.lines[0].find("Bill"), std::string::npos) << run.lines[0];
  EXPECT_EQ(run.lines[0].find("účet"), std::string::npos) << run.lines[0];
  EXPECT_EQ(run.lines[1].find("Bill"), std::string::npos) << run.lines[1];
  EXPECT_EQ(run.lines[2], "Četli jsme soubor Info.");
}

TEST_F(TranslateCommand, NounsKeepTheirNumberAndNounPairsPutTheHeadFirst) {
  // A noun whose dictionary form is also its nominative plural (vesnice,
  // moře, instalace, rozlišení) is declined in the singular; a noun kept
  // in the plural (dveře) stays plural. An English noun + noun pair puts
  // the head first and the modifier in the genitive after it; an -ing
  // form after a noun is no head ("error" + -ing: "chyba při").
  ExpectTranslations({
      {"She came from the village.", "Přišla z vesnice."},
      {"The color of the sea is blue.", "Barva moře je modrá."},
      {"Without the installation.", "Bez instalace."},
      {"Close the door, please.", "Zavřete dveře, prosím."},
      {"Set the keyboard mode.", "Nastavte režim klávesnice."},
      {"Set the window size.", "Nastavte velikost okna."},
      {"Temporary failure in name resolution", "Dočasné selhání v rozlišení jména"},
      {"Error reading from server.", "Chyba při čtení ze serveru."},
  }, "60");
}

TEST_F(TranslateCommand, YouAddressesTheReaderInThePlural) {
  // "you" reads "vy" and its verb takes the second person plural, in the
  // present, the past and the conditional, with the pronoun left out; other
  // persons keep theirs, a command stays a plural imperative, and the Czech
  // source still reads as "you".
  ExpectTranslations({
      {"You can see the file.", "Můžete vidět soubor."},
      {"Do you want to delete the file?", "Chcete smazat soubor?"},
      {"You must enter a name.", "Musíte zadat jméno."},
      {"You have entered a bad password.", "Vstoupili jste špatné heslo."},
      {"They can see the file.", "Mohou vidět soubor."},
      {"We must enter a name.", "Musíme zadat jméno."},
      {"Enter a name.", "Zadejte jméno."},
  }, "60");
  ExpectTranslations({
      {"Chcete smazat soubor?", "Do you want to delete the file?"},
  }, "60", "--reverse");
}

TEST_F(TranslateCommand, MessagesOfInabilityAndFailureReadAsCzechMessages) {
  // A message without a subject says what cannot be done or did not
  // succeed: "nelze" and "nepodařilo se" with the infinitive, also where a
  // subjectless "could not" leaves the modal's infinitive; "whether to"
  // asks with "zda" and the infinitive.
  ExpectTranslations({
      {"Unable to open the file.", "Nelze otevřít soubor."},
      {"Failed to open the file.", "Nepodařilo se otevřít soubor."},
      {"Could not open the file.", "Nelze otevřít soubor."},
      {"Whether to play sounds.", "Zda hrát zvuky."},
  }, "60");
}

TEST_F(TranslateCommand, HelpAndMessageLinesReadAsCzechMessages) {
  // A question and a request with "please" keep their own forms.
  // "Error" + an -ing form is "chyba při" and the verbal noun; a noun with
  // a number or a letter after it is a part of a text, not a name, and
  // "see" sends the reader there ("viz").
  ExpectTranslations({
      {"Delete the file?", "Smazat soubor?"},
      {"Please enter a name", "Prosím zadejte jméno"},
      {"Error reading the file", "Chyba při čtení souboru"},
      {"For details, see Section 5.", "Pro podrobnosti, viz oddíl 5."},
      {"The file is described in Chapter 3.", "Soubor je popsán v kapitole 3."},
      {"Read the rules in Section 2.", "Čtěte pravidla v oddílu 2."},
      {"See also Appendix B.", "Viz také příloha B."},
  }, "60");
}

TEST_F(TranslateCommand, ClauseOpeningSeePleaseAndHoweverTakeTheirCzechWords) {
  // "See" opening a clause (also after a comma or a bracket) sends the
  // reader to a text: "viz" with the accusative, not the verb "vidět".
  // "please" with a command after a comma leaves the polite imperative
  // alone, not "prosí" conjugated for the sentence's subject, also when
  // the command is negated. "However," opening a sentence is "avšak"
  // without the comma.
  ExpectTranslations(
      {
          {"See the manual for more information.", "Viz příručku pro více informací."},
          {"See your manual.", "Viz vaši příručku."},
          {"For details, see the FAQ.", "Pro podrobnosti, viz FAQ."},
          {"The program stops (see the next section).", "Program se zastavuje (viz další oddíl)."},
          {"The file is damaged, please try again.", "Soubor je poškozen, zkuste znovu."},
          {"The file is open, please do not delete the file.", "Soubor je otevřený, nesmažte soubor."},
          {"However, the program can still run.", "Avšak program může stále běžet."},
      },
      "60");
}

TEST_F(TranslateCommand, TheNumberOfCountsItsNounInTheGenitive) {
  // "the number of" is "počet" and "a number of" is "řada", each with the
  // genitive the "of" gives its noun, after a verb and before one, the
  // verb agreeing with the counting noun; after a preposition the counting
  // noun takes the preposition's case.
  ExpectTranslations(
      {
          {"The number of files is large.", "Počet souborů je velký."},
          {"The list depends on the number of files.", "Seznam závisí na počtu souborů."},
          {"The program works with a number of files.", "Program pracuje s řadou souborů."},
          {"Check the number of files.", "Zkontrolujte počet souborů."},
          {"The number of files was small.", "Počet souborů byl malý."},
          {"The maximum number of connections is ten.", "Maximální počet spojení je deset."},
          {"A number of files were deleted.", "Řada souborů byla smazána."},
      },
      "60");
}

TEST_F(TranslateCommand, OpeningVerbsAndModalsTakeTheirCzechForms) {
  // A line without a stop is a title or a description: its opening verb is
  // the infinitive, where an instruction with a stop, or a prompt, keeps
  // the imperative. A modal opening a message is no imperative, and its
  // verb stays the infinitive ("Could not read": not "čtěte"); "cannot"
  // conjugates with its subject and is "nelze" without one; after a modal
  // "be found" is the passive with the infinitive "být", not the
  // dictionary's unit.
  ExpectTranslations({
      {"Close the door.", "Zavřete dveře."},
      {"Close the door", "Zavřít dveře"},
      {"Delete the file", "Smazat soubor"},
      {"Enter the password:", "Zadejte heslo:"},
      {"Could not read the file.", "Nelze číst soubor."},
      {"Cannot read the file", "Nelze číst soubor"},
      {"You cannot read the file.", "Nemůžete číst soubor."},
      {"I cannot open the door.", "Nemohu otevřít dveře."},
      {"He cannot swim.", "Nemůže plavat."},
      {"The files can be found here.", "Soubory mohou být nalezeny tu."},
  }, "60");
}

TEST_F(TranslateCommand, VerbsWithAnObjectTakeTheirTransitiveSense) {
  // "run" with an object or as a passive starts a program (spustit) where
  // without one it goes (běžet); "start" starts a program or a machine but
  // begins anything else; a collocation's sense stays. An adjective opening
  // an instruction before an article is the verb in the imperative, or the
  // infinitive on a title line, also before an object pronoun.
  ExpectTranslations({
      {"Run the program.", "Spusťte program."},
      {"Run a program as another user", "Spustit program jako jiného uživatele"},
      {"The script will be run automatically.", "Skript bude spuštěn automaticky."},
      {"The service is running.", "Služba běží."},
      {"Start the server.", "Spusťte server."},
      {"Failed to start the service.", "Nepodařilo se spustit službu."},
      {"She started the day early.", "Začala den brzy."},
      {"He runs the script.", "Spouští skript."},
      {"He runs a small company.", "Řídí malou společnost."},
      {"Open the file.", "Otevřete soubor."},
      {"Open the file", "Otevřít soubor"},
      {"Open source software is free.", "Otevřený zdrojový software je svobodný."},
      {"Open it now.", "Otevřete to teď."},
  }, "60");
}

TEST_F(TranslateCommand, OpeningAndStoppingWithoutAnObjectAreReflexive) {
  // A thing that opens, closes or stops by itself does it to itself in
  // Czech ("se"); with an object, or with a person's pronoun, the verb
  // stays as it is.
  ExpectTranslations({
      {"The door opens.", "Dveře se otevřou."},
      {"The window closes automatically.", "Okno se zavírá automaticky."},
      {"The service stops.", "Služba se zastavuje."},
      {"The program opens the file.", "Program otevírá soubor."},
      {"He opens the door.", "Otevírá dveře."},
  }, "60");
}

TEST_F(TranslateCommand, TheObjectItAfterAVerbIsTo) {
  // "it" after an imperative or an infinitive, in a question too, is the
  // object "to", not the subject pronoun "ono"; a subject "it" goes.
  ExpectTranslations({
      {"Turn it off.", "Vypněte to."},
      {"Delete it.", "Smažte to."},
      {"I can see it.", "Mohu to vidět."},
      {"It works.", "Pracuje."},
  }, "60");
  ExpectTranslationsHold({{"Where can I download it?", "to mohu stáhnout", "ono"}});
}

TEST_F(TranslateCommand, TheReflexiveOfAnInfinitiveStandsSecondInItsClause) {
  // "se" and "si" of an infinitive go with the modal or the future it hangs
  // on: behind it where it opens the clause, before it after a subject,
  // behind the conditional's "by"; a mid adverb may stand between. After
  // the copula the infinitive keeps its reflexive.
  ExpectTranslations(
      {
          {"The value may differ.", "Hodnota se může lišit."},
          {"You must make sure that it works.", "Musíte si ověřit, že pracuje."},
          {"It can also be found in the directory.", "Může se také nacházet v adresáři."},
      },
      "60");
  ExpectTranslationsHold(
      {
          {"The installer will behave the same way.", "Instalátor se bude chovat", "chovat se"},
          {"You should avoid it.", "Měli byste se vyhnout", "vyhnout se"},
          {"The goal is to avoid it.", "je vyhnout se", "je se"},
      },
      "60");
}

TEST_F(TranslateCommand, TheReflexiveOfAFiniteVerbFollowsItsSubject) {
  // "se" of a finite reflexive verb stands second, before the verb, after a
  // short subject as after a long one and behind a dropped "will" ("Chyba
  // objevuje se", "který hodí se" stood here).
  ExpectTranslationsHold(
      {
          {"The error appears.", "Chyba se objevuje", "objevuje se"},
          {"The error will appear.", "Chyba se objev", "objeví se"},
          {"The first case concerns the root partition.", "se týká", "týká se"},
          {"The file that will fit the screen.", "který se hodí", "hodí se"},
      },
      "60");
}

TEST_F(TranslateCommand, LanguagesAndModelsAreDeclinedAsThings) {
  // "jazyk" and "model" name things: the accusative is the nominative and
  // the plural and the locative take the inanimate endings, not the ones of
  // a person ("pro jazyka", "v jazykovi").
  ExpectTranslationsHold(
      {
          {"The number of available languages is small.", "dostupných jazyků", "jazyky je"},
          {"The messages are in other languages.", "jazycích", nullptr},
          {"This adds support for the language.", "pro jazyk.", "jazyka"},
          {"The program is written in a language.", "v jazyce", "jazykovi"},
          {"This adds support for the model.", "pro model.", "modela"},
      },
      "60");
}

TEST_F(TranslateCommand, ANeuterItIsLeftOutOfAJoinedClauseAndDeclinedAsAnObject) {
  // "it" opening a clause joined by "and", "or" or "but" is a subject Czech
  // leaves out; "it" that no verb governs takes the demonstrative's case
  // from its preposition, or the genitive after a noun.
  ExpectTranslations(
      {
          {"The handler prints the message, and it returns zero.", "Obsluha vytiskne zprávu, a vrací nulu."},
          {"The file is small and it has many lines.", "Soubor je malý a má mnoho řádků."},
          {"The data is stored in it.", "Data jsou uložena v tom."},
          {"You can run the program without modifying it.", "Můžete spustit program bez modifikování toho."},
      },
      "60");
  // A verb before "or" still takes it as its object; "she" after "and" may
  // be a new subject and stays.
  ExpectTranslationsHold(
      {
          {"You can modify it or remove it.", "to změnit nebo", "ono"},
          {"He came and she left.", "a ona", nullptr},
      },
      "60");
}

TEST_F(TranslateCommand, AVerbJoinedToAnInfinitiveIsAnInfinitive) {
  // After "to" with an object, or after a modal, the verb behind "and" or
  // "or" keeps the infinitive instead of a noun or a finite form; a noun
  // joined after "to" stays a noun.
  ExpectTranslations(
      {
          {"You can read or write the file.", "Můžete číst nebo psát soubor."},
          {"The goal is to share and change the software.", "Cíl je sdílet a změnit software."},
      },
      "60");
  // The object may stand between the two verbs, and a list with commas
  // closes with "and" ("a jste četli to", "nebo odstraňte to", "a
  // rozdělí" stood here); a new subject after "and" starts its own clause,
  // and the comma of an opening "To ..." clause ends the list.
  ExpectTranslationsHold(
      {
          {"They go to school and work.", "do školy", "vyučovat"},
          {"You need to open the file and read it.", "a číst", "jste"},
          {"Try to install the package or remove it.", "nebo odstranit", "odstraňte"},
          {"You are allowed to copy and distribute the files.", "kopírovat a rozdělit", nullptr},
          {"He decided to become a member and pay the fee.", "a platit", "platí"},
          {"You need to change the name, modify the text and send it.", "jméno, změnit text a poslat",
           nullptr},
          {"You need to open the file and the folder.", "a složku", nullptr},
          {"I want to read the book and he wants to sleep.", "a on chce", nullptr},
          {"To install it, run the program and restart it.", "spusťte program", "spustit program"},
      },
      "60");
}

TEST_F(TranslateCommand, SoBeforeASubjectSaysTheResult) {
  // "so" before the subject of a clause is "takže", not the "že" of a
  // reported clause.
  ExpectTranslations(
      {
          {"The files are defaults, so they are under the control of the admin.",
           "Soubory jsou výchozí hodnoty, takže jsou pod řízením správce."},
      },
      "60");
  ExpectTranslationsHold(
      {
          {"The file is small, so it loads quickly.", ", takže", ", že"},
      },
      "60");
}

TEST_F(TranslateCommand, AnObjectCliticStandsSecondInItsClause) {
  // A short object pronoun after an infinitive that hangs on a finite verb
  // goes to the clause's second place: before the verb when another word
  // opens the clause, right after it when the verb does. With no infinitive
  // between, the pronoun stays after its verb.
  ExpectTranslations({
      {"Where can I download it?", "Kde to mohu stáhnout?"},
      {"You can download it from the website.", "Můžete to stáhnout z internetové stránky."},
      {"I want to see him.", "Chci ho vidět."},
      {"The administrator can delete them.", "Správce je může smazat."},
      {"Turn it off.", "Vypněte to."},
  }, "60");
}

TEST_F(TranslateCommand, ARelativeClauseInsideTheSentenceIsClosedByAComma) {
  // The relative clause's comma before the main verb, which takes its own
  // subject's person back after it; a clause at the sentence's end takes
  // no second comma.
  ExpectTranslations({
      {"The file which you opened is missing.", "Soubor, který jste otevřeli, chybí."},
      {"The file, which I opened, is missing.", "Soubor, který jsem otevřel, chybí."},
      {"The file, which you opened, was deleted.", "Soubor, který jste otevřeli, byl smazán."},
      {"The program whose window is open is running.", "Program, jehož okno je otevřené, běží."},
      {"The tool which creates the file runs quickly.", "Nástroj, který tvoří soubor, běží rychle."},
      {"This is the file which you need.", "To je soubor, který potřebujete."},
      {"The file in which the data is stored is missing.", "Soubor, v kterém jsou data uložena, chybí."},
  }, "60");
}

TEST_F(TranslateCommand, AClauseOpenerTakesTheCopulaBeforeANounSubject) {
  // After "kde", a conjunction or an oblique "který" the form of "být"
  // stands before a noun subject; a relative word that is the subject
  // itself leaves the order alone.
  ExpectTranslations({
      {"This is the directory where the program is stored.", "To je adresář, kde je program uložen."},
      {"If the condition is false, the file is used.", "Pokud je podmínka nepravdivá, soubor je použit."},
      {"Choose the disk on which the system is installed.", "Vyberte disk, na kterém je systém nainstalován."},
      {"The program uses a library that is not installed.", "Program používá knihovnu, která není nainstalována."},
  }, "60");
}

TEST_F(TranslateCommand, AMessageOpeningWithItsIngFormTakesTheVerbalNoun) {
  // A status message names its action with the verbal noun, alone or with
  // its object in the genitive; "Error creating" is "Chyba při vytváření";
  // an -ing form before the noun it describes stays the participle.
  ExpectTranslationsHold(
      {
          {"Creating temporary batch file %s", "Vytváření dočasného dávkového souboru %s", "Vytvářející"},
          {"Loading...", "Načítání...", nullptr},
          {"Refreshing software list", "Obnovování softwarového seznamu", nullptr},
          {"Error creating directory %s: %s", "Chyba při vytváření adresáře %s", nullptr},
          {"Running processes are shown.", "Běžící procesy", nullptr},
      },
      "60");
}

TEST_F(TranslateCommand, UsingThatNamesTheMeansIsPomociWithTheGenitive) {
  // After a participle or a comma, or opening the sentence before its
  // comma, "using X" is "pomocí" and X in the genitive; after a noun, and
  // in a list of gerunds, it stays the participle.
  ExpectTranslationsHold(
      {
          {"The files are encrypted using a strong key.", "zakódovány pomocí silného klíče.", nullptr},
          {"Using this option, you can search for files.", "Pomocí této volby", "Používající"},
          {"Sed can address a range of lines, using a comma to separate the addresses.", ", pomocí čárky ",
           nullptr},
          {"Programs using the library are not restricted.", "Programy používající ", "pomocí"},
          {"It covers making, using, or selling the program.", "používající", "pomocí"},
      },
      "60");
}

TEST_F(TranslateCommand, AnIndefinitePronounSubjectTakesTheVerb) {
  // The -s form after "everything", "nothing" is the verb, also at the
  // sentence's end, with the negation "nothing" asks for; a verb sense
  // already chosen stays.
  ExpectTranslationsHold(
      {
          {"Everything works.", "Všechno pracuje.", "práce"},
          {"Nothing works.", "Nic nepracuje.", "práce"},
          {"Nothing helps.", "Nic nepomáhá.", nullptr},
          {"Nothing happens.", "nestává", "stát"},
          {"Nobody knows the answer.", "Nikdo neví odpověď.", nullptr},
      },
      "60");
}

TEST_F(TranslateCommand, AfterAModalBytStandsBeforeTheAdverb) {
  // "can also be used": "může být také použit", not "může také být"; the
  // "not" of a modal and the future's "bude" keep their places.
  ExpectTranslationsHold(
      {
          {"The file can also be used.", "Soubor může být také použit.", nullptr},
          {"This option should always be set.", "Tato volba by měla být vždy nastavena.", nullptr},
          {"The program can easily be installed.", "Program může být snadno nainstalován.", nullptr},
          {"Files may only be removed by the owner.", "Soubory mohou být jen odstraněny", nullptr},
          {"The proxy could not be set", "nelze", "být nelze"},
      },
      "60");
}

TEST_F(TranslateCommand, AnObjectBetweenAVerbAndToKeepsTheVerbsPreposition) {
  // "write X to", "add X to": "do" with the genitive; "set X to": "na" with
  // the accusative; a person after "to" keeps the dative.
  ExpectTranslations({
      {"Write the map to the file.", "Pište mapu do souboru."},
      {"Add the user to the group.", "Přidejte uživatele do skupiny."},
      {"Set the value to 0.", "Nastavte hodnotu na 0."},
      {"She writes a letter to her mother.", "Píše dopis ke své matce."},
  }, "60");
}

TEST_F(TranslateCommand, ComputingTermsOfTwoWordsTakeTheirCzechTerm) {
  // A term of its own, a plural genitive, and a relational adjective that
  // the dictionary's noun senses would otherwise hide.
  ExpectTranslations({
      {"The exit status is 0.", "Návratový kód je 0."},
      {"The release notes are here.", "Poznámky k vydání jsou tu."},
      {"The installation files are here.", "Instalační soubory jsou tu."},
  }, "60");
}

TEST_F(TranslateCommand, AQuestionWithAModalBeforeItsSubjectKeepsTheInfinitive) {
  // "can", "must" ... before the subject in a question: the verb after the
  // subject is the modal's infinitive, "do" among them; "will" marks the
  // verb's own form, and "did" asks for the past.
  ExpectTranslations({
      {"What can I do?", "Co mohu dělat?"},
      {"What must I do?", "Co musím dělat?"},
      {"Where can I find the file?", "Kde mohu najít soubor?"},
      {"How can I install the program?", "Jak mohu nainstalovat program?"},
      {"Can I delete the file?", "Mohu smazat soubor?"},
      {"Will you open the file?", "Otevřete soubor?"},
      {"What did I do?", "Co jsem udělal?"},
  }, "60");
}

TEST_F(TranslateCommand, AnOpeningPurposeClauseIsFollowedByACommand) {
  // "To" and a verb opening the sentence before a comma state a purpose:
  // "chcete-li" with the infinitive, written joined, and the verb after the
  // comma is an imperative. A clause that opens with its subject, or "to"
  // before a noun, is none.
  ExpectTranslations({
      {"To install the program, run the script.", "Chcete-li nainstalovat program, spusťte skript."},
      {"To save the file, press Ctrl+S.", "Chcete-li uložit soubor, stiskněte Ctrl+S."},
      {"To my surprise, he came.", "K mému překvapení, přišel."},
  }, "60");
}

TEST_F(TranslateCommand, ModalsOpeningAMessageAreImpersonal) {
  // "must" and "should" with no subject before them: "je nutné" and
  // "(ne)mělo by" with the infinitive; with a subject, or in a question,
  // the modal keeps its person.
  ExpectTranslations(
      {
          {"Must specify a file name.", "Je nutné určit jméno souboru."},
          {"Should not happen.", "Nemělo by se stát."},
          {"Should be a number.", "Mělo by být číslo."},
          {"You should not go.", "Neměli byste jít."},
      },
      "60");
}

TEST_F(TranslateCommand, WasNotAgreesWithItsSubject) {
  // "was/were not" before an adjective or a place: the form of "být" takes
  // "ne" and agrees with its subject (no fixed masculine "nebyl"), and the
  // adjective agrees with it.
  ExpectTranslations({
      {"It was not possible.", "Nebylo možné."},
      {"The cat was not at home.", "Kočka nebyla doma."},
      {"The answers were not correct.", "Odpovědi nebyly správné."},
  }, "60");
}

TEST_F(TranslateCommand, AVerbWrittenAsANounTakesTheVerbsForms) {
  // "stát" is also a noun (the state): its verb sense takes the verb's
  // forms ("stál"), not the noun's.
  ExpectTranslations(
      {
          {"He stood at the door.", "Stál u dveří."},
          {"The house stood on the hill.", "Dům stál na kopci."},
      },
      "60");
}

TEST_F(TranslateCommand, InfinitivesAfterToAndVerbsWithoutAReadSubject) {
  // "to" before a verb is no preposition "k": the verb stands alone in the
  // infinitive, where "to" before a noun keeps its preposition. A present
  // verb whose subject the synthesis cannot read takes the third person
  // singular, unless it follows "nebo"/"a" and shares the verb's subject
  // before it.
  ExpectTranslations({
      {"What to do now", "Co dělat teď"},
      {"I want to read the book.", "Chci číst knihu."},
      {"I went to work.", "Jsem jel do práce."},
      {"This may change.", "To může změnit."},
      {"Note that this does not disable the account.", "Všimněte si, že tento nevypne účet."},
      {"They receive or can get the code.", "Dostanou nebo mohou získat kód."},
  }, "60");
}

TEST_F(TranslateCommand, ComputingWordsTakeTheirComputingSense) {
  // Words of technical English the everyday ranking leaves out take their
  // computing sense first, in both directions.
  ExpectTranslations({
      {"The buffer is empty.", "Vyrovnávací paměť je prázdná."},
      {"The server sent an invalid header.", "Server poslal neplatnou hlavičku."},
  }, "60");
  ExpectTranslations({
      {"Klíč je neplatný.", "The key is invalid."},
      {"Balík byl nalezen.", "The package was found."},
  }, "60", "--reverse");
}

TEST_F(TranslateCommand, ClauseRulesOfEnglishReadAsCzech) {
  // One or two sentences a rule: "Do not" forbids, "please" asks, a place
  // name declines after "in" (no phrasal unit "work in"), a verb of
  // movement takes "do", a determiner agrees, the modal "may" is "moci",
  // "this" before its verb is "to", "there is" says only that something
  // is, a weekday and a time of day take their Czech case, a sibilant
  // cluster vocalises "v", a subject pronoun goes past an adverb, "see" is
  // the verb "vidět"; with the analysis on and off.
  const std::vector<SentenceCase> cases = {
      {"Do not touch the dog.", "Nedotkněte se psa."},
      {"Please read the manual.", "Prosím čtěte příručku."},
      {"Please close the door.", "Prosím zavřete dveře."},
      {"I work in Prague.", "Pracuji v Praze."},
      {"The children go to school.", "Děti jdou do školy."},
      {"Some systems may fail.", "Některé systémy mohou selhat."},
      {"This is my brother's car.", "To je auto mého bratra."},
      {"There is a problem.", "Je problém."},
      {"There is no bread.", "Není chléb."},
      {"My wife bakes bread on Saturday.", "Moje manželka peče chléb v sobotu."},
      {"He is at home.", "Je doma."},
      {"Mice live in the old barn.", "Myši žijí ve staré stodole."},
      {"It also preserves the owner.", "Také udržuje vlastníka."},
      {"Did you see the new bridge?", "Viděli jste nový most?"},
      {"The file is on the screen.", "Soubor je na obrazovce."},
  };
  ExpectTranslations(cases);
  ExpectTranslations(cases, "60");
}

TEST_F(TranslateCommand, AnSFormOpeningTheSentenceDescribes) {
  // A manual's "Sets the time." says what a command does: the third person,
  // while the base form opening a sentence still commands.
  ExpectTranslations(
      {
          {"Sets the time.", "Nastaví čas."},
          {"Deletes the file.", "Maže soubor."},
          {"Close the door.", "Zavřete dveře."},
      },
      "60");
}

TEST_F(TranslateCommand, FormsOfBeAgreeWithTheirSubject) {
  // The past of "být" takes its subject's gender and number and, in the
  // first and second person, its auxiliary; a question's verb agrees with
  // the subject after it.
  ExpectTranslations(
      {
          {"She was here.", "Byla tu."},
          {"We were here.", "Byli jsme tu."},
          {"You were here.", "Byli jste tu."},
          {"I was here.", "Byl jsem tu."},
          {"They were tired.", "Byli unavení."},
          {"Were they happy?", "Byli šťastní?"},
          {"Was the door open?", "Byly dveře otevřené?"},
      },
      "60");
}

TEST_F(TranslateCommand, BeAgreesWithThePronounShown) {
  // "you" shown as "vy" takes the second person plural, and the adjective
  // after "be" the plural with it.
  if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  ExpectTranslations({
      {"You are tired.", "Jste unavení."},
      {"She was here.", "Byla tu."},
  }, "0");
}

TEST_F(TranslateCommand, CzechNumberAndNounChainsOnRealText) {
  // "information" is plural in Czech: its verb, adjectives and the genitive
  // after a quantity word follow; a subject counted from five takes "je".
  ExpectTranslationsHold(
      {
          {"The information is wrong.", "Informace jsou špatné", "je"},
          {"You need more information.", "více informací", "informace."},
          {"There is no information.", "Nejsou žádné informace", "Není"},
          {"It contains useful information.", "užitečné informace", "informaci"},
          {"The following information may help.", "informace mohou", "může"},
          {"There are twenty students.", "Je dvacet studentů", "Jsou"},
          {"There are three files.", "Jsou tři soubory"},
          {"Many files are here.", "souborů je", "jsou"},
          // Three nouns: the head first, the others in the genitive.
          {"Delete the file name list.", "seznam jména souboru"},
      },
      "60");
}

TEST_F(TranslateCommand, DigitCountsTakeTheirNounsCase) {
  // Two to four written in digits count a plural in the case the clause
  // gives it; five and more, and twenty-two, the genitive plural.
  ExpectTranslationsHold(
      {
          {"I have 3 files.", "Mám 3 soubory", "souborů"},
          {"The disk with 2 partitions.", "s 2 oddíly", "oddílů"},
          {"2 files were deleted.", "2 soubory byly", "souborů"},
          {"I have 10 files.", "Mám 10 souborů", "soubory"},
          {"I have 22 files.", "Mám 22 souborů", "soubory"},
          {"I have 1 file.", "Mám 1 soubor", "souborů"},
      },
      "60");
}

TEST_F(TranslateCommand, WithTheAnalysisOffAVerbKeepsItsPrepositionPhrase) {
  // With the analysis off no parser is loaded, so the two-word check takes
  // its own fallback: a verb and a preposition with an object of its own
  // are no phrasal unit ("hangs on" is not "nepřestávat").
  ExpectTranslations(
      {
          {"The lamp hangs on the ceiling.", "Lampa visí na podhledu."},
          {"She worked in a bank.", "Pracovala v bance."},
          {"My brother lives in a small town.", "Můj bratr žije v městečku."},
      },
      "60");
}

TEST_F(TranslateCommand, ALineOfSentencesTranslatesAsTheSentencesOnLinesOfTheirOwn) {
  const std::vector<std::string> sentences = {
      "The old farmer walked to the village.", "He bought a small house near the river.",
      "The roof was broken.", "His children helped him after school.", "My neighbour reads a book."};
  std::string oneLine, manyLines;
  for (int round = 0; round < 8; ++round) {
    for (const std::string& sentence : sentences) {
      oneLine += sentence + " ";
      manyLines += sentence + "\n";
    }
  }
  const ToolRun joined = Translate(oneLine + "\n", StarterPairFolder());
  const ToolRun apart = Translate(manyLines, StarterPairFolder());
  ASSERT_EQ(joined.status, 0) << joined.errors;
  ASSERT_EQ(apart.status, 0) << apart.errors;
  ASSERT_EQ(joined.lines.size(), 1u);
  std::string expected;
  for (const std::string& line : apart.lines) expected += line + " ";
  EXPECT_EQ(joined.lines[0], expected);
}

TEST_F(TranslateCommand, SentencesReadAsCzech) {
  // One run of the tool over sentences a reader checks as Czech, one or two
  // for each rule of the starter pair that makes them so, with the analysis.
  ExpectTranslations({
      // A subject pronoun goes where the verb carries its person, in the
      // present, the past and a question.
      {"She reads a book.", "Čte knihu."},
      {"He sleeps.", "Spí."},
      {"They drink coffee.", "Pijí kávu."},
      {"He has a dog.", "Má psa."},
      {"It rained.", "Pršelo."},
      {"What are you doing?", "Co děláte?"},
      // The past auxiliary stands second in its clause.
      {"We bought a new car.", "Koupili jsme nové auto."},
      {"I met his parents.", "Potkal jsem jeho rodiče."},
      {"We found the error.", "Našli jsme chybu."},
      // A noun subject keeps its place; the verb agrees with it.
      {"My sister reads a book.", "Moje sestra čte knihu."},
      {"The user reads the manual.", "Uživatel čte příručku."},
      // The first sense of a frequent word.
      {"The package is small.", "Balík je malý."},
      {"The file is empty.", "Soubor je prázdný."},
      {"The code is old.", "Kód je starý."},
      {"The system is new.", "Systém je nový."},
      {"She reads the message.", "Čte zprávu."},
      {"The picture hangs on the wall.", "Obraz visí na stěně."},
      {"The current directory is empty.", "Aktuální adresář je prázdný."},
      // A past form's own dictionary sense with a grammar note is not a
      // narrower sense than the others.
      {"They bought a house.", "Koupili dům."},
      // Prepositions and the cases they govern.
      {"The house stands near the river.", "Dům stojí blízko řeky."},
      {"The dog sleeps behind the house.", "Pes spí za domem."},
      {"We walked along the river.", "Šli jsme podél řeky."},
      {"He lives near the school.", "Žije blízko školy."},
      {"The book is on the table.", "Kniha je na stole."},
      // Names from the spelling dictionary decline.
      {"They lived in Prague.", "Žili v Praze."},
      {"We work in Prague.", "Pracujeme v Praze."},
      // A name of the names table stays a name at the sentence's start.
      {"Peter sleeps.", "Peter spí."},
      {"Anna reads a book.", "Anna čte knihu."},
      {"Peter and Anna are friends.", "Peter a Anna jsou přátelé."},
      {"John has a car.", "John má auto."},
      // A present form of "be" is the verb, not the pronoun "je", after a
      // preposition's noun too.
      {"The cat in the garden is black.", "Kočka v zahradě je černá."},
      {"Her husband is a teacher.", "Její manžel je učitel."},
      // "of" between nouns is the genitive alone.
      {"The price of the car is high.", "Cena auta je vysoká."},
      {"The roof of the house is red.", "Střecha domu je červená."},
      // X's Y is Y of X in the genitive, X's determiner going with it; an
      // unknown word shown in capitals still splits its "'s".
      {"The dog's bed is small.", "Postel psa je malá."},
      {"Her sister's dog sleeps.", "Pes její sestry spí."},
      {"The students' books are new.", "Knihy studentů jsou nové."},
      // "by" names a passive's doer in the instrumental; fixed phrases
      // with "by".
      {"The dog was seen by the boy.", "Pes byl viděn chlapcem."},
      {"He wrote the letter by hand.", "Napsal dopis ručně."},
      // Everyday sentences that stay right.
      {"The cat sleeps.", "Kočka spí."},
      {"I drink water.", "Piji vodu."},
  }, "0");
}

TEST_F(TranslateCommand, FrequentCzechWordsReadBackInTheirFirstMeaning) {
  // "je" is first the verb, a listed first meaning beats the dictionary's
  // other senses, and a form noted apart ("ženy (všeobecně)") takes the
  // same first meaning as the bare form. A singular subject takes "the",
  // an object "a".
  const std::vector<SentenceCase> cases = {
      {"Soubor je prázdný.", "The file is empty."},
      {"Dům je starý.", "The house is old."},
      {"Ženy čtou knihu.", "Women read a book."},
      {"Okno je malé.", "The window is small."},
      // The verb's person gives the English subject; the past auxiliary of
      // the first or second person is that subject; a sentence-opening
      // second person that asks nothing is a command.
      {"Umím číst.", "I can read."},
      {"Pracujeme doma.", "We work at home."},
      {"Spíš?", "Do you sleep?"},
      {"Otevřete okno.", "Open the window."},
      // Each clause's verb takes its subject; the future of "být" is no
      // command; a contracted subject counts as one.
      {"Pokud nechcete, budete mít jednoduchý systém.", "If you do not want, you will have a simple system."},
      {"Nebudete mít žádné problémy.", "You will have no problems."},
      {"Pokud chcete, otevřete okno.", "If you want, open a window."},
      {"Když jste doma, čtěte.", "When you are at home, read."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechComputingWordsReadInTheirComputingMeaning) {
  // The computing meaning comes before the dictionary's older ones ("uzel":
  // node, not knot; "svazek": volume, not bunch), for nouns, adjectives and
  // verbs alike.
  const std::vector<SentenceCase> cases = {
      {"Svazek je plný.", "The volume is full."},
      {"Symbolický odkaz", "Symbolic link"},
      {"Nabídka souboru", "File menu"},
      {"Návratová hodnota je nula.", "The return value is zero."},
      {"Program nemůže zapsat soubor.", "The program cannot write a file."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechWordsInCapitalsAreTranslatedPlaceholders) {
  // A Czech word in capitals inside a sentence is a placeholder: it is
  // translated, keeps its capitals and takes no article. After a noun it
  // names a file or a variable, and a short one is an abbreviation; both
  // stay as written.
  const std::vector<SentenceCase> cases = {
      {"Porovná SOUBORY.", "Compares FILES."},
      {"Balíky budou ODSTRANĚNY.", "Packages will be REMOVED."},
      {"Soubor NOTES obsahuje návod.", "The file NOTES contains a guide."},
      {"Zadejte PUK.", "Enter PUK."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechAdjectivesTheDictionaryLacksReadThroughTheirBase) {
  // A comparative or superlative reads through its positive, an active
  // participle through its verb, an adjective of a loanword through the
  // word, with a number's "bit" joined by a hyphen.
  const std::vector<SentenceCase> cases = {
      {"Program je nejpokročilejší.", "The program is most advanced."},
      {"Program zná deklarativnější přístup.", "The program knows more declarative access."},
      {"Ukončete běžící program.", "Exit the running program."},
      {"Unixový systém je rychlý.", "The unix system is fast."},
      {"Program je 32bitový.", "The program is 32-bit."},
      {"Ethernetové rozhraní je pomalé.", "The ethernet interface is slow."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechGenitiveAfterANounIsSingularWhereItsFormIsAPluralToo) {
  // "počítače" and "řádky" spell a genitive singular and a plural alike:
  // after a noun they are the genitive; after "všechny" the plural.
  const std::vector<SentenceCase> cases = {
      {"Jméno počítače je dlouhé.", "The name of the computer is long."},
      {"Konec řádky chybí.", "The end of the line is missing."},
      {"Všechny mezery se odstraní.", "All spaces are removed."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechBareGenitiveAfterAPrepositionsNounReadsAsACompound) {
  const std::vector<SentenceCase> cases = {
      // A bare genitive singular of a noun after a preposition's noun, or
      // one a name follows, names its kind before it.
      {"Chyba ve verzi protokolu", "Error in the protocol version"},
      {"Příkaz se uloží do souboru historie.", "The command is saved to the history file."},
      {"Nelze nastavit obsluhu signálu SIGUSR1", "Cannot set SIGUSR1 signal handler"},
      // A part, a possessive, an adjective of the genitive, nouns joined by
      // "a" and a kind a name follows keep "of".
      {"Text je na konci souboru.", "The text is at the end of the file."},
      {"Soubor je v adresáři mého otce.", "The file is in the directory of my father."},
      {"Soubor je v seznamu nových souborů.", "The file is in the list of new files."},
      {"Chyba ve verzi protokolu a serveru", "Error in the version of the protocol and server"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechClausesWithoutANominativeSubjectTakeEnglishOrder) {
  // A clitic object between a verb and its infinitive follows the
  // infinitive ("to" stays the subject after a third person); an impersonal
  // opening takes "it"; no comma before "that"; "došlo k" + noun: the noun
  // occurred, put before an opening adverbial, in its tense and negation.
  const std::vector<SentenceCase> cases = {
      {"Musíte to uložit.", "You must save it."},
      {"Můžete je odstranit.", "You can remove them."},
      {"Zdá se, že soubor neexistuje.", "It seems that the file does not exist."},
      {"Je nutné restartovat počítač.", "It is necessary to restart a computer."},
      // After an opening preposition's group or idiom too.
      {"V tomto případě je nutné restartovat počítač.",
       "In this case it is necessary to restart a computer."},
      {"Pro instalaci je nutné zadat heslo.", "For the installation it is necessary to enter a password."},
      {"Vím, že soubor existuje.", "I know that a file exists."},
      {"Při čtení souboru došlo k chybě.", "An error occurred while reading the file."},
      {"Pokud dojde k varování, program skončí.", "If a warning occurs, a program finishes."},
      {"Během instalace dochází k chybám.", "Errors occur during the installation."},
      {"Nedošlo k chybě.", "No error occurred."},
      {"Nedojde k žádné chybě.", "No error will occur."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechVerbsTakeTheirEnglishPreposition) {
  // A verb's Czech preposition English says with another one, past "se"
  // and the past auxiliary, in the verb's tense, person and negation.
  const std::vector<SentenceCase> cases = {
      {"Podíval jsem se na to.", "I looked at it."},
      {"Podíval se na mě.", "He looked at me."},
      {"Čekám na autobus.", "I wait for the bus."},
      {"Zeptal se na cestu.", "He asked about the way."},
      {"Starám se o děti.", "I take care of children."},
      {"Zajímáme se o hudbu.", "We are interested in the music."},
      {"Zajímal jsem se o hudbu.", "I was interested in the music."},
      {"Souhlasím s tebou.", "I agree with you."},
      {"Nečekali jsme na něj.", "We did not wait for him."},
      {"Mluvili jsme o filmu.", "We spoke about the film."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechPrepositionsOfVerbsFollowTheirCase) {
  // A verb's preposition reads as its English one only in the case the
  // verb governs: "čekat na" + accusative waits for, + locative waits on.
  const std::vector<SentenceCase> cases = {
      {"Čekal na vlak.", "He waited for the train."},
      {"Čekal na poště.", "He waited on the mail."},
      {"Mluvili o knize.", "They spoke about the book."},
      {"Starala se o matku.", "She took care of the mother."},
      {"Požádali jsme o pomoc.", "We asked for the assistance."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechObjectsBeforeTheVerbFollowItInEnglish) {
  // An accusative first and a nominative after the verb, as the endings,
  // the verb's agreement or a thing done by a person tell, take the
  // English order; a clause the cases leave open keeps its order.
  const std::vector<SentenceCase> cases = {
      {"Tento soubor smazal správce.", "The administrator deleted this file."},
      {"Dopis napsala moje sestra.", "My sister wrote a letter."},
      {"Toto okno zavřel uživatel.", "The user closed this window."},
      {"Tuto knihu napsal můj otec.", "My father wrote this book."},
      {"Správce smazal tento soubor.", "The administrator deleted this file."},
      {"Soubor smazal systém.", "The file deleted a system."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechShortPassiveParticiplesReadAsEnglishPassives) {
  // A participle the dictionary lacks reads through its verb; a negated one
  // takes "not"; the past of "být" before it is the simple past; the year
  // of "v roce" stands alone; the instrumental names the doer.
  const std::vector<SentenceCase> cases = {
      {"Soubor byl napsán v roce 2010.", "The file was written in 2010."},
      {"Soubor nenalezen.", "File not found."},
      {"Balík nebyl nalezen.", "The package was not found."},
      {"Soubory nebyly nalezeny.", "Files were not found."},
      {"Adresář nebyl vytvořen.", "The directory was not created."},
      {"Program byl spuštěn.", "The program was run."},
      {"Dopis byl napsán mým otcem.", "The letter was written by my father."},
      {"Narodila se roku 1990.", "She was born in 1990."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechKoliWordsReadAsAnyOrEver) {
  // "-koli(v)": any-words, and the -ever words opening a clause before a
  // comma; a nominative one before the verb is its subject.
  const std::vector<SentenceCase> cases = {
      {"Cokoliv se může stát.", "Anything can happen."},
      {"Kdokoli může přijít.", "Anyone can come."},
      {"Vyberte jakýkoli soubor.", "Choose any file."},
      {"Můžete sedět kdekoli.", "You can sit anywhere."},
      {"Přijďte kdykoli.", "Come any time."},
      {"Kdekoli jsem, mám počítač.", "Wherever I am, I have a computer."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechDescriptionsOfWhatACommandDoesTakeNoPronoun) {
  // A statement opened by a subjectless present third person that names no
  // person says what a command does: the English third person alone. A
  // sentence about a person, or a verb alone, keeps its pronoun.
  const std::vector<SentenceCase> cases = {
      {"Porovná dva soubory.", "Compares two files."},
      {"Zobrazí nápovědu a skončí.", "Shows help and finishes."},
      {"Porovnává dva soubory.", "Compares two files."},
      {"Miluje svou sestru.", "He loves his sister."},
      {"Nepracuje.", "He does not work."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechImpersonalReflexiveOpeningsTakeIt) {
  // A subjectless verb with "se" before "že", one dictionary phrase or
  // two words: "it" opens the English clause; "ukázat se" turns out.
  const std::vector<SentenceCase> cases = {
      {"Ukázalo se, že to funguje.", "It turned out that it works."},
      {"Ukazuje se, že to funguje.", "It turns out that it works."},
      {"Stalo se, že to funguje.", "It happened that it works."},
      {"Zdálo se, že to funguje.", "It seemed that it works."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechEverydayWordsReadInTheirEverydayMeaning) {
  // Frequent words whose first dictionary meaning was rare or archaic
  // ("stisknout": depress, "káva": café, "plavat": float).
  const std::vector<SentenceCase> cases = {
      {"Stiskněte tlačítko.", "Press the button."},
      {"Chtěl bych kávu.", "I would like coffee."},
      {"Umíš plavat?", "Can you swim?"},
      {"Počítač nefunguje.", "The computer does not work."},
      {"Související balíky", "Related packages"},
      {"Včera jsem byl v kině.", "Yesterday I was in the cinema."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechQuestionsAskInEnglishOrder) {
  const std::vector<SentenceCase> cases = {
      // A question word with "je" asks about a particular thing.
      {"Kde je soubor?", "Where is the file?"},
      {"Kde jsou klíče?", "Where are the keys?"},
      // "Co dělat" asks what one is doing now, or what one did.
      {"Co děláš?", "What are you doing?"},
      {"Co dělá tvůj bratr?", "What is your brother doing?"},
      {"Co dělali včera?", "What did they do yesterday?"},
      // A perfective present asks about the future, also with a noun
      // subject; a dictionary sense "will arrives" takes the base form.
      {"Kdy přijde vlak?", "When will the train arrive?"},
      {"Vlak přijde.", "The train will arrive."},
      // A second person's noun is its object, counted or not.
      {"Máš auto?", "Do you have a car?"},
      {"Máte čas?", "Do you have time?"},
      // The auxiliary and its subject go before a mid adverb.
      {"Opravdu chcete pokračovat?", "Do you really want to continue?"},
      {"Je to tvoje kniha?", "Is it your book?"},
      // A yes-or-no question puts the subject before the place and asks
      // with "any-"; a question word keeps "some-".
      {"Je tady někdo?", "Is anybody here?"},
      {"Byl tady někdo?", "Was anybody here?"},
      {"Je tam kočka?", "Is the cat there?"},
      {"Máte něco?", "Do you have anything?"},
      {"Kde je někdo?", "Where is somebody?"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechConditionalsOfModalsSayShouldCouldOrWould) {
  // "měl by" should, "mohl by" could, "chtěl by" would like, "bylo by"
  // would be, also where the dictionary holds the pair as one phrase ("měl
  // bys", "by měl"); a question puts the modal first.
  const std::vector<SentenceCase> cases = {
      {"Měl bys jít domů.", "You should go home."},
      {"Program by měl fungovat.", "The program should work."},
      {"Soubor by měl být uložen.", "The file should be saved."},
      {"Tato volba by neměla být použita.", "This option should not be used."},
      {"Mohl byste mi pomoci?", "Could you help me?"},
      {"Mohl bys zavřít okno?", "Could you close the window?"},
      {"Bylo by lepší počkat.", "It would be better to wait."},
      {"Chtěl bys otevřít okno?", "Would you like to open the window?"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechBeAndExistSayItIsAndThereIs) {
  // A statement opened by "je to" says "it is"; a singular "být" after its
  // subject, or with "to", makes its noun one of a kind ("a"); "existuje"
  // opening its clause says "there is", after its subject "exists".
  const std::vector<SentenceCase> cases = {
      {"Je to pes.", "It is a dog."},
      {"To je chyba.", "It is an error."},
      {"Petr je učitel.", "Peter is a teacher."},
      {"Existuje nová verze.", "There is a new version."},
      {"Existuje mnoho způsobů.", "There are many ways."},
      {"Neexistuje žádný soubor.", "There is no file."},
      {"Soubor neexistuje.", "The file does not exist."},
      {"Adresář neexistoval.", "The directory did not exist."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechPersonsAccusativeReadAsItsGenitiveIsStillTheObject) {
  // The analysis reads "vlastníka" as a genitive only; after an infinitive
  // it is the object, made definite by its own genitive. After a noun it
  // stays the genitive, and a plural sense takes no "a".
  const std::vector<SentenceCase> cases = {
      {"Nelze změnit vlastníka souboru.", "Cannot change the owner of the file."},
      {"Kniha mého bratra je nová.", "The book of my brother is new."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechNegativeWordsLeaveOneNegationInEnglish) {
  // A negative word keeps the clause's one negation: the verb loses its
  // "does not" and takes the person that auxiliary carried. A sense "I
  // hasn't" is the negated "have" of its person.
  const std::vector<SentenceCase> cases = {
      {"Nic nefunguje.", "Nothing works."},
      {"Nikdo nepřišel.", "Nobody came."},
      // "nic" after a subject is the object, which follows the verb.
      {"Nikdo nic neviděl.", "Nobody saw anything."},
      {"Petr nic neřekl.", "Peter said nothing."},
      {"Nemám žádné peníze.", "I have no money."},
      {"Nemám čas.", "I do not have time."},
      {"Nemá auto.", "He does not have a car."},
      // A verb Czech says only with "se" is no passive.
      {"Heslo se neshoduje.", "The password does not match."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechFrontedNegativeObjectFollowsItsVerb) {
  // "nic" before a verb it cannot agree with is the object, and "nikoho"
  // always is: English puts it after the verb, which keeps its subject.
  // Before a verb of its own person and number it stays the subject.
  const std::vector<SentenceCase> cases = {
      {"Nic nenašel.", "He found nothing."},   {"Nic neviděla.", "She saw nothing."},
      {"Nic jsem neviděl.", "I saw nothing."}, {"Nic jsme nenašli.", "We found nothing."},
      {"Nic nevidím.", "I see nothing."},      {"Nikoho jsem nepotkal.", "I met nobody."},
      {"Nic nefunguje.", "Nothing works."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechPastOfBeWithPersonAuxiliaryIsSimplePast) {
  // A sense "has been" of "byl" cannot take "I" or "we": beside the
  // auxiliary of the first or second person it is "was" or "were".
  const std::vector<SentenceCase> cases = {
      {"Nebyl jsem tam.", "I was not there."},
      {"Byl jsem doma.", "I was at home."},
      {"Byli jsme tam.", "We were there."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechNeverOpeningAClauseStandsBeforeItsVerb) {
  // "nikdy" opening a clause goes before the verb, the clitics and adverbs
  // Czech puts second after it; a contracted negation ("weren't") goes too,
  // leaving English one negative.
  const std::vector<SentenceCase> cases = {
      {"Nikdy jsem tam nebyl.", "I have never been there."},
      {"Nikdy jsme tam nebyli.", "We never were there."},
      {"Nikdo nemůže přijít.", "Nobody can come."},
      {"Nic není hotovo.", "Nothing is ready."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechObjectPronounsBeforeTheVerbFollowItInEnglish) {
  // A clitic pronoun Czech puts before its verb goes after it, a form that
  // is also a rare noun ("ho") among them; "to" after an auxiliary of the
  // first or second person or after "kdo" is the object, as the subject is
  // said; a past after "nikdy" keeps its object in the present perfect.
  const std::vector<SentenceCase> cases = {
      {"Nikdy jsem ho neviděl.", "I have never seen him."}, {"Neviděl jsem ho.", "I did not see him."},
      {"Kdokoli to řekl, lhal.", "Whoever said it, lied."}, {"Kdo to řekl?", "Who said it?"},
      {"Už jsem to udělal.", "I have already made it."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechSuccessWithADativeNamesTheDoer) {
  // "nepodařilo se" with a personal pronoun in the dative: the pronoun is
  // the English subject of "could not".
  const std::vector<SentenceCase> cases = {
      {"Nepodařilo se mu otevřít soubor.", "He could not open a file."},
      {"Nepodařilo se nám najít soubor.", "We could not find a file."},
      {"Nepodařilo se otevřít soubor.", "Could not open a file."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechIndefiniteWordsTakeTheArticleOfTheNextSound) {
  // "nějaký" before a singular noun is "a", spelled "an" before a vowel's
  // sound, whatever article a sense brought; before a plural it is "some".
  const std::vector<SentenceCase> cases = {
      {"Nějaký muž přišel.", "A man came."},
      {"Mám nějaký problém.", "I have a problem."},
      {"Vidím nějaké jablko.", "I see an apple."},
      {"Mám nějaké soubory.", "I have some files."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechReflexivePassiveWithItsSubjectAfterTheClitic) {
  // After a conjunction "se" comes second and the thing's noun between it
  // and the verb is the passive's subject.
  const std::vector<SentenceCase> cases = {
      {"Pokud se soubor nenajde, program skončí.", "If the file is not found, a program finishes."},
      {"Soubor se nenajde.", "The file is not found."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechWordsOfProgramMessagesTakeTheirUsualEnglish) {
  // Frequent words of messages read as a reader of a program expects:
  // "neočekávaný" unexpected, not sudden; "když" when, not as; "mimo"
  // outside, not aside; "prostředek" a resource, not an instrument;
  // "démon" a daemon.
  const std::vector<SentenceCase> cases = {
      {"Neočekávaný konec souboru.", "The unexpected end of the file."},
      {"Nesprávný formát souboru.", "The incorrect format of the file."},
      {"Soubor je mimo adresář.", "The file is outside the directory."},
      {"Když program skončí, zobrazí se zpráva.", "When the program finishes, the message is shown."},
      {"Prostředek nebyl nalezen.", "The resource was not found."},
      {"Démon neběží.", "The daemon does not run."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechReflexiveVerbsEnglishSaysWithBeOrGet) {
  // "narodit se" is a passive in English, "nacházet se" plain "be": the
  // form of "be" follows the Czech verb's tense, person and number.
  const std::vector<SentenceCase> cases = {
      {"Narodil se v roce 1950.", "He was born in 1950."},
      {"Kde se narodil?", "Where was he born?"},
      {"Soubor se nachází v adresáři.", "The file is in the directory."},
      {"Soubory se nacházejí na disku.", "Files are on the disk."},
      {"Soubor se nenachází v adresáři.", "The file is not in the directory."},
      {"Jmenuji se Petr.", "I am called Peter."},
      {"Stydím se.", "I am ashamed."},
      {"Ztratil se v lese.", "He got lost in the forest."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechPassiveAfterFeminineBeTakesItsSubjectFirst) {
  // "byla" is a feminine singular or a neuter plural: before a passive
  // participle it is a third person all the same, and the subject after
  // the group goes first.
  const std::vector<SentenceCase> cases = {
      {"Byla vytvořena nová složka.", "The new folder was created."},
      {"Byla nalezena chyba.", "The error was found."},
      {"Byl nalezen nový soubor.", "The new file was found."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechNounFormsReadInTheirDictionaryFormsMeaning) {
  // A form's own entry lists other words ("volby": choices, "změny":
  // alterations); the word's first meaning goes first, in the form's number.
  // "data" has its own first meaning, which a sense with a long note hid.
  const std::vector<SentenceCase> cases = {
      {"Všechny změny jsou uloženy.", "All changes are saved."},
      {"Seznam dat je prázdný.", "The list of the data is empty."},
      {"Volby jsou uloženy.", "Options are saved."},
      // A singular given the sense of the plural's entry takes the
      // singular.
      {"Pracuji s počítačem.", "I work with the computer."},
      {"Mluvím s učitelem.", "I speak with the teacher."},
      // A singular form reads in its word's first meaning, not in the
      // first sense of the plural's entry ("složky": constituents,
      // "služby": favours, "balíčky": packets).
      {"Složku nelze vytvořit.", "Folder cannot be created."},
      {"Službu nelze spustit.", "Service cannot be run."},
      {"Je požadován název balíčku.", "The name of the package is required."},
      {"Volbu nelze změnit.", "Option cannot be changed."},
  };
  ExpectTranslations(cases, "60", "--reverse");
  // A plural-only word whose own sense is singular is no plural of another
  // word: "hodiny" is a clock, not hours.
  const ToolRun run = Translate("Systémové hodiny jsou špatně.\n", StarterPairFolder(), "--reverse");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_NE(run.lines[0].find("clock"), std::string::npos) << run.lines[0];
  EXPECT_EQ(run.lines[0].find("hours"), std::string::npos) << run.lines[0];
}

TEST_F(TranslateCommand, CzechSingularAfterPrepositionTakesTheByItsParadigm) {
  // The morphology reads "prohlížeči" as a nominative plural only; its
  // paradigm spells the locative singular alike, and the English sense is
  // singular. A possessive before the noun takes none; the genitive after
  // a noun is singular.
  const std::vector<SentenceCase> cases = {
      {"Otevře soubor v prohlížeči", "Opens a file in the browser"},
      {"Pro váš typ počítače", "For your type of the computer"},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechInfinitiveWithoutFormsTakesTo) {
  // "přijmout" is a verb only by its dictionary class: its spelling makes
  // it the infinitive a finite verb governs. A word the morphology does
  // not know at all keeps no "to".
  const std::vector<SentenceCase> cases = {
      {"Chcete přijmout změny?", "Do you want to accept changes?"},
      {"Chci otevřít soubor.", "I want to open a file."},
      {"Chci commit.", "I want commit."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechClausesReadAsEnglishClauses) {
  // What Czech says by endings and word order English says with words and
  // their places.
  const std::vector<SentenceCase> cases = {
      // A subject or a noun after a preposition takes "the", an object "a"
      // before its adjectives, a genitive after a noun "of".
      {"Chlapec viděl velkého psa.", "The boy saw a big dog."},
      {"Pták letěl nad lesem.", "The bird flew over the forest."},
      {"Kniha mého bratra je nová.", "The book of my brother is new."},
      // An object with a singular genitive after it is the one the genitive
      // names; a plural genitive leaves it one of many.
      {"Chlapec viděl konec filmu.", "The boy saw the end of the film."},
      {"Prázdný řetězec označuje začátek dne.", "The empty string denotes the beginning of the day."},
      {"Chlapec viděl seznam souborů.", "The boy saw a list of files."},
      // A subjectless third person gets its pronoun by the participle's
      // gender or number; "je" and "bude" without a subject read "it".
      {"Nepřišla domů.", "She did not come home."},
      {"Bude pršet.", "It will rain."},
      {"Pršelo celý den.", "It rained all day."},
      // Negation: "not" after an auxiliary, else "do", "does" or "did";
      // with "nikdy" Czech negates twice and English once.
      {"Nebudu spát.", "I will not sleep."},
      {"Nepracuje.", "He does not work."},
      {"Nikdy nepřišla domů.", "She has never come home."},
      // The simple past, not the participle; the past auxiliary is the subject.
      {"Letěli jsme domů.", "We flew home."},
      {"Pokousal ho.", "He bit him."},
      // The conditional: "would", with "mít" "should".
      {"Udělal bych to.", "I would make it."},
      {"Koupila by si auto.", "She would buy a car."},
      {"Měli bychom pracovat.", "We should work."},
      // Questions put the auxiliary or "do" first.
      {"Můžeš mi pomoci?", "Can you help me?"},
      {"Viděl jsi ho?", "Did you see him?"},
      {"Kdy začíná koncert?", "When does the concert start?"},
      // A capital at the start does not make "V" a letter.
      {"V zimě pracujeme doma.", "In the winter we work at home."},
      // Object pronouns follow the verb; "svůj" is the subject's, "jeho"
      // before a noun "his"; the reflexive has no word.
      {"Učitel mi dal knihu.", "The teacher gave me a book."},
      {"Miluje svou sestru.", "He loves his sister."},
      {"Potkal jsem jeho rodiče.", "I met his parents."},
      {"Myje se.", "He washes."},
      // "mít rád" is "like", "ráda" telling a subject's gender.
      {"Nemá ráda knihy.", "She does not like books."},
      {"Petr má rád knihy.", "Peter likes books."},
      // An English word with a Czech ending takes the English form.
      {"Pošlete commity.", "Send commits."},
      // The subject and "have" go before "just", "never"; a relative clause
      // keeps its comma.
      {"Právě jsem jedl.", "I have just eaten."},
      {"Pes, který spal, utekl.", "The dog, who slept, fled."},
      {"Mám psa, který spí.", "I have a dog, who sleeps."},
      {"Znám ženu, která zpívá.", "I know a woman, who sings."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechImperativesReadAsTheirUsualVerbs) {
  const std::vector<SentenceCase> cases = {
      // A form two verbs share reads as the frequent one: "smažte" is
      // smazat's (delete) as well as smažit's (fry).
      {"Smažte staré soubory.", "Delete old files."},
      {"Smaž ten soubor.", "Delete the file."},
      // Imperatives that shorten the stem's vowel or keep -i after a
      // consonant are forms of their verbs, not unknown words.
      {"Vrať mi klíč.", "Return me the key."},
      {"Ukažte mi dopis.", "Show me the letter."},
      {"Zkraťte text.", "Shorten the text."},
      {"Zakažte tuto službu.", "Disable this service."},
      {"Kupte mléko.", "Buy the milk."},
      {"Zapněte tuto volbu.", "Enable this option."},
      {"Vypněte tuto funkci.", "Disable this function."},
      // The verb's usual sense, not a rare one.
      {"Pomozte mi.", "Help me."},
      // "to" after the command is its object, not "to" of an infinitive.
      {"Zkuste to znovu.", "Try it again."},
      {"Přeložte tento text.", "Translate this text."},
      {"Zaplaťte účet.", "Pay the account."},
      {"Budu smažit rybu.", "I will fry a fish."},
      // A hyphenated English sense stays one word.
      {"Budu mailovat.", "I will e-mail."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechVerbGroupsReadAsEnglishVerbGroups) {
  const std::vector<SentenceCase> cases = {
      // The short passive participle is the English participle, after any
      // form of "být".
      {"ISDN je podporováno.", "ISDN is supported."},
      {"Soubor bude použit.", "The file will be used."},
      {"Soubor byl změněn.", "The file was changed."},
      // "byla" is "was" after a singular subject.
      {"Zpráva byla odeslána.", "The message was sent."},
      // The doer, in the instrumental, follows "by".
      {"Soubory byly smazány programem.", "Files were deleted by the program."},
      // A thing with "se" is the passive; a person washes; "bát se" has no
      // passive.
      {"Soubor se přeskočí.", "The file is skipped."},
      {"Tato funkce se používá často.", "This function is used often."},
      {"Chlapec se myje.", "The boy washes."},
      // The modals and their negation, with the bare infinitive.
      {"Musíte zadat heslo.", "You must enter a password."},
      {"Nemůžete smazat soubor.", "You cannot delete a file."},
      {"Soubor nemohl být otevřen.", "The file could not be opened."},
      {"Hodnota musí být kladná.", "The value must be positive."},
      // "nelze" and "nepodařilo se": the passive when the object comes
      // first, else the active.
      {"Soubor se nepodařilo otevřít.", "The file could not be opened."},
      {"Nepodařilo se vytvořit adresář.", "Could not create a directory."},
      {"Soubor nelze otevřít.", "The file cannot be opened."},
      // "to" before an infinitive after other verbs and "whether".
      {"Chcete pokračovat?", "Do you want to continue?"},
      {"Zda pokračovat?", "Whether to continue?"},
      // One negation: the first negative word keeps it and the verb drops
      // its own.
      {"Žádný soubor nebyl nalezen.", "No file was found."},
      // An adjective made of a noun that the dictionary lacks is that noun.
      {"Konfigurační soubor nebyl nalezen.", "The configuration file was not found."},
      {"Hlavičkový soubor chybí.", "The header file is missing."},
      // "ti" by its verb is "you", and so is "vám"; "že" is "that".
      {"Napíšu ti dopis.", "I will write you a letter."},
      {"Pošlu vám soubor.", "I will send you a file."},
      {"Vidím, že pes spí.", "I see that the dog sleeps."},
      // "please" goes before the command it follows in Czech.
      {"Zadejte prosím název souboru.", "Please enter filename."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechLateSubjectsOfPassivesGoFirst) {
  const std::vector<SentenceCase> cases = {
      // The subject after a passive group goes before it, with the capital.
      {"Musí být zadány dva řetězce.", "Two strings must be entered."},
      {"Byl nalezen soubor.", "The file was found."},
      {"Byly smazány tři soubory.", "Three files were deleted."},
      {"Zobrazí se okno.", "The window is shown."},
      // "všechny" before the noun, which the analysis gives no case; a base
      // form that is a past too ("cut") still makes the participle.
      {"Potom se odříznou všechny okraje.", "Afterward all edges are cut off."},
      {"Nakonec se smažou všechny soubory.", "Eventually all files are deleted."},
      {"Všechna okna se zavřou.", "All windows are closed."},
      // In a clause after a conjunction or a comma.
      {"Vím, že byl nalezen soubor.", "I know that a file was found."},
      {"Pokud se zobrazí okno, klikněte na tlačítko.", "If the window is shown, click on the button."},
      // After an opening preposition all before the verb is its phrase,
      // an infinitive with its object too; English names what is needed
      // first and what for after it.
      {"Pro smazání souborů uživatele je vyžadováno heslo.",
       "The password is required for the deletion of files of the user."},
      {"Pro právo smazat soubor je vyžadováno heslo.",
       "The password is required for the right to delete a file."},
      {"Pro instalaci balíků je vyžadováno ověření uživatele.",
       "Verification of the user is required for the installation of packages."},
      // A subject already first, and the object of an active verb, stay.
      {"Soubor byl smazán.", "The file was deleted."},
      {"Otevře soubor.", "Opens a file."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  // A clause after the subject belongs to it: the opening phrase stays
  // where it is rather than come between them.
  const std::vector<PieceCase> pieces = {
      {"Pro instalaci je vyžadováno heslo, které znáte.", "For the installation", "installation that"},
  };
  ExpectTranslationsHold(pieces, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechSubjectsOfVerbsOfLackingAndHappeningGoFirst) {
  const std::vector<SentenceCase> cases = {
      // Such a verb takes no object: the noun after it is its subject, and
      // a plural one makes "is" "are".
      {"Chybí soubor.", "The file is missing."},
      {"Chybí argument příkazu.", "The argument of the command is missing."},
      {"Chybí soubory.", "Files are missing."},
      {"Nastala chyba.", "The error occurred."},
      {"Selhalo čtení souboru.", "Reading the file failed."},
      {"Selhala instalace.", "The installation failed."},
      {"Pokud chybí soubor, program skončí.", "If the file is missing, a program finishes."},
      // A subject already first stays.
      {"Soubor chybí.", "The file is missing."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechNounsTakeTheForParticularThings) {
  const std::vector<SentenceCase> cases = {
      // A plural subject that "být" places somewhere is particular things;
      // one said of a kind stays bare.
      {"Knihy jsou na stole.", "The books are on the table."},
      {"Soubory jsou v adresáři.", "The files are in the directory."},
      {"Počítače jsou rychlé.", "Computers are fast."},
      // A noun named before in the sentence is that one again.
      {"Vytvořte soubor a uložte soubor.", "Create the file and save the file."},
      {"Vidím psa a kočka vidí psa.", "I see a dog and the cat sees the dog."},
      {"Otevřel soubor.", "He opened a file."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechSecondPersonsOfModalsAreNoCommands) {
  const std::vector<SentenceCase> cases = {
      // These verbs' commands are other forms or none: an opening second
      // person is a statement and takes "you".
      {"Nesmíte kopírovat program.", "You must not copy a program."},
      {"Máte nový soubor.", "You have a new file."},
      // A form that is the command too stays one.
      {"Otevřete okno.", "Open the window."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechDemonstrativesAndNegatedBeTakeTheirEnglishForms) {
  const std::vector<SentenceCase> cases = {
      // A demonstrative of one number takes the English one of that number.
      {"Toto je soubor.", "This is a file."},
      {"Toto nastavení je špatné.", "This setting is bad."},
      {"Tyto soubory jsou velké.", "These files are big."},
      // A plural "být" after "toto" makes it "these are".
      {"Toto jsou moje knihy.", "These are my books."},
      // "be" is negated without "do".
      {"Nejste odpovědný.", "You are not liable."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechPassiveParticiplesTakeTheirVerbsSense) {
  const std::vector<SentenceCase> cases = {
      // The form's own entry gives a phrasal verb of another meaning
      // ("booked up"); the verb's sense is meant.
      {"Nebyl zadán žádný soubor.", "No file was entered."},
      {"Byl zadán soubor.", "The file was entered."},
      // "jeden" stays the numeral, though it spells a participle of "jíst".
      {"Pouze jeden řetězec smí být zadán.", "Only one string may be entered."},
      {"Heslo bylo zadáno.", "The password was entered."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechClauseFinalVerbsGoBeforeTheirObjects) {
  const std::vector<SentenceCase> cases = {
      // A command, or a first or second person, after its object.
      {"Balík nainstalujte.", "Install the package."},
      {"Poté balík s vybraným jádrem nainstalujte.",
       "Afterwards install the package with the selected kernel."},
      {"Tento program nainstalujete snadno.", "You will install this program easily."},
      {"Když shell ukončíte, bude zavádění pokračovat.",
       "When you exit the shell, will be loading continue."},
      // A term the dictionary holds as one unit is a noun group too.
      {"Pokud svůj systém souborů ponecháte jako FAT16, nebudete mít žádné problémy.",
       "If you keep your file system as FAT16, you will have no problems."},
      // An infinitive after a modal or a verb of wanting, with its object
      // or an adverbial between them.
      {"Můžete tento krok přeskočit.", "You can skip this step."},
      {"Chcete soubor smazat?", "Do you want to delete the file?"},
      {"To se může v některém budoucím vydání změnit.", "It can change in some incoming release."},
      // An infinitive after a noun stays by it; a third person's noun
      // before the verb is its subject; "nelze" keeps its passive.
      {"Nedává možnost kopírovat.", "Does not yield the option to copy."},
      {"Otevře soubor.", "Opens a file."},
      {"Soubor nelze otevřít.", "The file cannot be opened."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechQuestionDeterminersAreWhichAndWhat) {
  const std::vector<SentenceCase> cases = {
      // "který" and "jaký" opening a question, in any form.
      {"Které soubory vkládají tento hlavičkový soubor?", "Which files put this header file?"},
      {"Jaká je hodnota tohoto symbolu?", "What is the value of this symbol?"},
      {"Jaký program používáte?", "What program do you use?"},
      {"Kterou knihu čteš?", "Which book do you read?"},
      // The subject after the question's noun takes "do".
      {"Které funkce tato funkce volá?", "Which function does this function call?"},
      // Not in a statement, where "který" is the relative pronoun.
      {"Vidím soubor, který chybí.", "I see a file that is missing."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechPluralNounsReadAsEnglishPlurals) {
  const std::vector<SentenceCase> cases = {
      // Endings no singular has: genitive, locative, dative plural.
      {"Příliš mnoho souborů.", "Too many files."},
      {"Na některých systémech to funguje.", "On some systems it works."},
      {"Hledám informace o balících.", "I am looking for the information about packages."},
      // A masculine's -i.
      {"Ve třídě je dvacet studentů.", "In the class is twenty students."},
      // A form a singular shares stays singular, and so does a noun Czech
      // has only in the plural.
      {"Klávesnice je v režimu.", "The keyboard is in the mode."},
      {"Žena otevřela dveře.", "The woman opened door."},
      // A soft masculine's -i after a preposition that takes the
      // instrumental is the plural; after one taking the locative it is not.
      {"Seděl mezi svými rodiči.", "He sat between his parents."},
      {"Mluvil s rodiči.", "He spoke with the parents."},
      {"Mluvil o rodiči.", "He spoke about the parent."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechReflexivePassiveOfInanimateThings) {
  const std::vector<SentenceCase> cases = {
      // A masculine inanimate noun names a thing even when its English
      // word ends like a person's ("list", not a -ist).
      {"Seznam se zobrazí.", "The list is shown."},
      {"Zobrazí se seznam.", "The list is shown."},
      // The third person serves both numbers; a plural subject decides.
      {"Soubory se zobrazí.", "Files are shown."},
      // A noun after a noun may be its genitive: it leaves the number alone.
      {"Obsah složky se zobrazí.", "The content of the folder is shown."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechVerbsWithSeOrSiReadAsTheirOwnVerbs) {
  const std::vector<SentenceCase> cases = {
      // The clitic before or after its verb, past the auxiliary or a modal.
      {"Co se stane?", "What happens?"},
      {"Přihlaste se.", "Log in."},
      {"Můžete se přihlásit.", "You can log in."},
      {"Přihlásil jsem se.", "I logged in."},
      {"Rozhodl jsem se zůstat.", "I decided to stay."},
      {"Chce se učit česky.", "He wants to learn Czech."},
      // The negation stays, also where the entry is the negative verb.
      {"Nedívá se.", "He does not look."},
      // "se" before an instrumental is "with", and its noun takes "the".
      {"Jdu se svým přítelem.", "I am going with my friend."},
      {"Pracuji se souborem.", "I work with the file."},
      // Verbs the dictionary holds with their clitic as one phrase.
      {"Podívejte se na soubor.", "Look at the file."},
      {"Přihlásil se do systému.", "He logged in to the system."},
      {"Bojím se psů.", "I fear dogs."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechPastWithAResultByNowReadsAsThePresentPerfect) {
  // "právě", "už" and "nikdy" before a past say what has happened by now;
  // "has" or "have" goes before the adverb, by the subject. A past without
  // them stays the simple past.
  const std::vector<SentenceCase> cases = {
      {"Právě jsem otevřel okno.", "I have just opened a window."},
      {"Nikdy neviděl hory.", "He has never seen mountains."},
      {"Už jsme jedli.", "We have already eaten."},
      // An irregular participle stays one ("came" is no participle).
      {"Právě přišla.", "She has just come."},
      {"Včera jsem jedl.", "Yesterday I ate."},
  };
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechConditionCliticReadsAsIf) {
  const std::vector<SentenceCase> cases = {
      {"Chcete-li pokračovat, stiskněte Enter.", "If you want to continue, press Enter."},
      // The second person joined to "-li" is no command: it takes "you".
      {"Používáte-li RAID, můžete pokračovat.", "If you use RAID, you can continue."},
      // A form whose sense is a question says it in a statement's order.
      {"Hledáte-li soubor, stiskněte Enter.", "If you are looking for the file, press Enter."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechPlaceBeforeBeSaysThereIs) {
  const std::vector<SentenceCase> cases = {
      {"V adresáři je soubor.", "There is a file in the directory."},
      {"V adresáři jsou dva soubory.", "There are two files in the directory."},
      {"Ve škole byl učitel.", "There was a teacher at school."},
      {"V kuchyni není chléb.", "There is no bread in the kitchen."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechPerfectivePresentReadsAsFuture) {
  const std::vector<SentenceCase> cases = {
      // A perfective verb's present is the future in a closed sentence.
      {"Smažu soubor.", "I will delete a file."},
      {"Nesmažu soubor.", "I will not delete a file."},
      {"Zítra přijdu.", "Tomorrow I will come."},
      // A sense that says the future already makes a future passive, not
      // the passive of "will".
      {"Soubor se smaže.", "The file will be wiped away."},
      // Otherwise the reflexive passive states what happens, as manuals
      // and messages say it: the plain present.
      {"Soubor se nesmaže.", "The file is not deleted."},
      {"Soubor se přeskočí", "The file is skipped"},
      // A condition clause keeps the present in the whole sentence.
      {"Pokud soubor nenajdu, program skončí.", "If I do not find the file, a program finishes."},
      // Imperfective verbs, and the imperative spelled like the second
      // person, stay as they were.
      {"Autobus zastavuje před školou.", "The bus halts before the school."},
      {"Otevřete své knihy.", "Open your books."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechInabilityTakesNoTo) {
  const std::vector<SentenceCase> cases = {
      // "read" is also a past form; the infinitive's participle is built
      // from it all the same.
      {"Soubor nelze přečíst.", "The file cannot be read."},
      {"Soubor nelze otevřít.", "The file cannot be opened."},
      // "nelze" reads as the modal: no "to" after it.
      {"Nelze přečíst soubor.", "Cannot read the file."},
      // A message without a stop puts its opening object after the verb;
      // a group with a preposition in it stays where it is.
      {"Soubor nelze přečíst", "Cannot read the file"},
      {"Soubor v adresáři nelze smazat", "The file in the directory cannot be deleted"},
      // "není/nebylo možné" is cannot, could not; an infinitive the
      // morphology lacks ("nalézt") counts by its spelling.
      {"Nebylo možné nalézt volný VT", "Could not find free VT"},
      {"Soubor není možné otevřít", "The file cannot be opened"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechRelativeClausesOfWhatIsToBeDoneReadAsInfinitives) {
  const std::vector<SentenceCase> cases = {
      // "který se má" with an infinitive: the English infinitive after
      // the noun, singular and plural.
      {"Vyberte soubor, který se má otevřít.", "Choose the file to open."},
      {"Zadejte příkazy, které se mají spustit.", "Enter commands to run."},
      // "má" of having keeps its clause.
      {"Uživatel, který má soubor, je správce.", "The user, who has a file, is the administrator."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechClausesAfterAConjunctionSayTheirUnsaidSubject) {
  const std::vector<SentenceCase> cases = {
      // "protože je" with a predicate closing the clause: it or they.
      {"Soubor nelze přesunout, protože není místní.", "The file cannot be moved, because it is not local."},
      {"Soubory nelze smazat, protože jsou otevřené.", "Files cannot be deleted, because they are opened."},
      // After "nebo" the verb shares the subject before it.
      {"Soubor byl smazán nebo není úplný.", "The file was deleted or is not complete."},
      // A subject between "je" and its predicate goes first.
      {"Okno se zavře, když je soubor prázdný.", "The window is closed, when a file is empty."},
      {"Zjistí, zda jsou soubory prázdné.", "He will find out, whether files are empty."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechWordFormsTakeTheirDictionaryFormsMeaning) {
  const std::vector<SentenceCase> cases = {
      // A form with senses of its own takes the sense that is a form of
      // its dictionary form's first meaning ("balík": package).
      {"Instalovat tyto balíky.", "Install these packages."},
      // A plural form stored with senses of its own ("balíčky": packets)
      // leaves the other plural cases to the dictionary form's meaning.
      {"Povolit instalaci nedůvěryhodných balíčků", "Allow installation of untrusted packages"},
      {"Podpis balíčků je platný.", "The signature of packages is valid."},
      // A homonym's plural entry is no dictionary form ("letech": years,
      // not the flights of "lety").
      {"Po letech jsem ho viděl.", "After years I saw him."},
      {"Zápis selhal", "The write failed"},
      {"Máme dvě černé kočky.", "We have two black cats."},
      // "má" is a form of "mít" and of "můj": a word of grammar among its
      // dictionary forms leaves the choice alone.
      {"Pokoj má dvě okna.", "The room has two windows."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechNounAfterNounReadsAsGenitive) {
  const std::vector<SentenceCase> cases = {
      // A noun after a noun is its genitive even where its form is
      // ambiguous, and a sense's own article gives way to "of the".
      {"Část příkazového řádku je výraz.", "The part of the command line is an expression."},
      // A person in the dative is an object of its own.
      {"Dal dítěti hračky.", "He gave child toys."},
      // A no-break space after a one-letter preposition parts the words.
      {"Konec v\u00A0kombinovaném souboru", "End in the combined file"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechGenitivePluralsKeepTheirNumber) {
  const std::vector<SentenceCase> cases = {
      // A feminine's or neuter's genitive plural without an ending, after a
      // noun and after its adjective; a sense that brings "of the" too.
      {"Seznam platných hodnot je prázdný.", "The list of valid values is empty."},
      {"Počet slov je malý.", "The number of words is small."},
      {"Seznam adres je prázdný.", "The list of addresses is empty."},
      {"Obnova tabulek není podporována.", "The recovery of tables is not supported."},
      // The genitive singular, spelled as a nominative plural, stays one.
      {"Definice tabulky je chybná.", "The definition of the table is wrong."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechPrepositionBeforeARelativeSaysWhichOrWhom) {
  const std::vector<SentenceCase> cases = {
      // After a thing "which", after a person "whom"; the dictionary's pair
      // ("na kterém": whereon) and the senses of the single words give way.
      {"Vytvořte adresář, do kterého rozbalíte balík.",
       "Create the directory, into which you unpack a package."},
      {"Typ terminálu, na kterém program běží.", "The type of the terminal, on which the program runs."},
      {"Soubor, ze kterého čtete, je prázdný.", "The file, from which you read, is empty."},
      {"Je to uživatel, se kterým chcete pracovat.", "It is a user, with whom you want to work."},
      {"Znám muže, od kterého jsem to dostal.", "I know a man, from whom I got it."},
      // Agreeing with the noun after it, it asks which one.
      {"Ve kterém novém souboru je chyba?", "In which new file is the error?"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechNeedBeforeANounSaysWhatIsNeeded) {
  const std::vector<SentenceCase> cases = {
      // "je třeba", "jsou třeba", "je potřeba" before a noun and no
      // infinitive: the noun with all after it is needed, an opening "pro"
      // says what for after it.
      {"Jsou třeba dva soubory.", "Two files are needed."},
      {"Pro instalaci je potřeba připojení k síti.",
       "Connection to the network is needed for the installation."},
      // Before an infinitive it is what the reader must do; with its subject
      // first, a predicate.
      {"Je třeba zadat heslo.", "You must enter the password."},
      {"Heslo je nutné.", "The password is necessary."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  const std::vector<PieceCase> pieces = {
      {"Je třeba speciální požadavek.", "request is needed", "necessary"},
  };
  ExpectTranslationsHold(pieces, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechTitlesOfNounAndGenitiveReadAsCompounds) {
  const std::vector<SentenceCase> cases = {
      {"Velikost souboru", "File size"},
      // The morphology reads "klávesnice" as a nominative only and the
      // verbal noun also as a participle's plural: the paradigm and the
      // lack of agreement still make them head and genitive.
      {"Rozložení klávesnice", "Keyboard layout"},
      {"Rozložení klávesnice je nové.", "Layout of the keyboard is new."},
      // A plural genitive gives a singular modifier too.
      {"Seznam souborů", "File list"},
      {"Správa balíků", "Package management"},
      // A sentence, a question, a quantity and a longer chain keep "of";
      // a plural after "of" goes without "the".
      {"Velikost souboru je malá.", "The size of the file is dinky."},
      {"Velikost souboru?", "The size of the file?"},
      {"Počet souborů", "Number of files"},
      {"Seznam souborů je prázdný.", "The list of files is empty."},
      {"Nelze otevřít seznam balíků.", "Cannot open the list of packages."},
      {"Barva klávesnice je černá.", "The colour of the keyboard is blacks."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechVerbalNounsReadAsIngForms) {
  const std::vector<SentenceCase> cases = {
      // "při" + a verbal noun is "while" + -ing, its genitive the object.
      {"Chyba při čtení souboru", "Error while reading the file"},
      // After "pro" the -ing form is made from the noun's English verb.
      {"Nástroj pro hledání souborů", "Tool for searching files"},
      {"Program pro čtení pošty", "Program for reading mails"},
      // A noun that is no verbal noun keeps its preposition.
      {"Chyba při instalaci", "Error at the installation"},
      // Elsewhere a verbal noun is left to the dictionary; read as a
      // gerund it takes its genitive as the object, given an article it
      // is a noun again.
      {"Čtení souboru selhalo.", "Reading the file failed."},
      {"Zpracování souboru skončilo.", "The processing of the file resulted."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechLatinAdjectivesTakeTheirEnglishForm) {
  const std::vector<SentenceCase> cases = {
      // The dictionary lacks "regulární"; -ární gives -ar.
      {"Hledání regulárního výrazu", "Search of the regular expression"},
      // No English word of that spelling, or a letter Latin lacks: still
      // an unknown word.
      {"Soubor je brontický.", "The file is BRONTICKÝ."},
      {"Soubor je žlutický.", "The file is ŽLUTICKÝ."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechMessagesWithoutVerbOpenBare) {
  const std::vector<SentenceCase> cases = {
      {"Neplatný argument", "Invalid argument"},
      {"Neznámá volba.", "Unknown option."},
      // A genitive after the noun makes an English compound, or "of"
      // after a quantity.
      {"Počet souborů", "Number of files"},
      {"Velikost souboru", "File size"},
      // A sentence with a verb keeps its subject's article.
      {"Program je interaktivní.", "The program is interactive."},
      // An infinitive and "nelze" are verbs too, though neither is finite.
      {"Soubor nelze otevřít.", "The file cannot be opened."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, ForeignWordsInCzechPassAsWritten) {
  const std::vector<SentenceCase> cases = {
      // A name keeps its letters; a Czech case ending after a foreign
      // name's consonant goes, a Czech name's stays.
      {"Nainstalujte Debian.", "Install Debian."},
      {"Informace o Debianu najdete na webu.", "The information about Debian you will find on the web."},
      {"Eva bydlí v Německu.", "Eva lives in Německu."},
      // A word of plain Latin letters is a program's name.
      {"Funkce atexit selhala.", "The function atexit failed."},
      // A Czech word the dictionary lacks is still flagged in capitals.
      {"Soubor je blabolivý.", "The file is BLABOLIVÝ."},
      // A hyphenated Latin name stays one word as written: digits, a
      // capital alone or a part no Czech word; a Czech compound still
      // reads through its parts.
      {"Soubor obsahuje znaky UTF-8.", "The file contains characters UTF-8."},
      {"Funkce D-Bus selhala.", "The function D-Bus failed."},
      {"Balík debian-installer selhal.", "The package debian-installer failed."},
      {"Nemám e-mailovou adresu.", "I do not have an email address."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechHelpTextsTakeNoPronoun) {
  const std::vector<SentenceCase> cases = {
      // A line that opens with a verb and has no closing mark says what a
      // command does; a sentence keeps its pronoun.
      {"Zobrazí informace o balíku", "Show the information about the package"},
      {"Otevře soubor.", "Opens a file."},
      {"Miluje svou ženu.", "He loves his woman."},
      // A name the dictionary lacks is the subject.
      {"Less používá termcap.", "Less uses termcap."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, KeepsCharactersTheCodePageLacksAndAccents) {
  struct Case {
    const char* text;
    std::vector<std::string> kept;  // each must be in the translation
  } cases[] = {
      {"pizza \xF0\x9F\x8D\x95", {"\xF0\x9F\x8D\x95"}},                                    // 🍕
      {"na\xC3\xAFve \xE2\x80\xA6 d\xC3\xA9j\xC3\xA0 vu", {"\xC3\xAF", "…", "\xC3\xA0"}},  // naïve … déjà
      {"Zürich is nice.", {"Zürich"}},                                                     // Zürich
      {"\xE4\xB8\xAD \xCE\xB1 cat.", {"\xE4\xB8\xAD", "\xCE\xB1"}},                        // 中 α
  };
  for (const Case& c : cases) {
    const ToolRun run = Translate(std::string(c.text) + "\n", StarterPairFolder());
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u) << c.text;
    for (const std::string& part : c.kept)
      EXPECT_NE(run.lines[0].find(part), std::string::npos) << run.lines[0];
    EXPECT_EQ(run.lines[0].find('?'), std::string::npos) << run.lines[0];
  }
}

TEST_F(TranslateCommand, EnglishNamesAndTermsPassAsWritten) {
  // Under the default settings an unknown word of small letters is flagged
  // in capitals; a name, a mixed-case term, a word with a digit and a file
  // name are what their writer typed and stay so.
  ExpectTranslationsHold({
      {"Install Debian on the disk.", " Debian "},
      {"Open the file with OpenPGP.", " OpenPGP."},
      {"The disk uses ext2.", " ext2."},
      {"Edit the file dhcpd.conf now.", " dhcpd.conf "},
      {"Install zorblat on the disk.", " ZORBLAT "},
  });
}

TEST_F(TranslateCommand, NotBeforeAnAdjectiveBecomesItsPrefix) {
  // "not" left as "ne" before an adjective or participle joins it; before a
  // noun or a quantifier it stays a word of its own.
  ExpectTranslationsHold({
      // neznámý; without the clause's verb "not" is "není" (see below)
      {"The tool uses a format not known to me.", " nezn\xC3\xA1m\xC3\xBD", " ne "},
      {"They sent a component not suitable for launching.", " nevhodn", " ne "},
      {"I want tea, not coffee.", " ne k\xC3\xA1vu", " nek\xC3\xA1vu"},  // ne kávu
      {"Not all files were copied.", "Ne v", "Nev"},
  });
}

TEST_F(TranslateCommand, MoreAndMostBeforeAnAdjectiveGradeIt) {
  // "more"/"most" before an adjective with a comparative give its graded
  // form agreeing with the noun; before a noun "more" stays "více".
  ExpectTranslationsHold({
      {"This is more important.", " d\xC5\xAFle\xC5\xBEit\xC4\x9Bj\xC5\xA1\xC3\xAD.",
       " v\xC3\xAD"
       "ce "},  // důležitější
      {"The most useful tool is here.", "Neju\xC5\xBEite\xC4\x8Dn\xC4\x9Bj\xC5\xA1\xC3\xAD n",
       "v\xC3\xAD"
       "ce"},  // nejužitečnější
      {"The tool works without the most important files.",
       " nejd\xC5\xAFle\xC5\xBEit\xC4\x9Bj\xC5\xA1\xC3\xAD"
       "ch ",
       nullptr},  // bez nejdůležitějších souborů
      {"She has a more useful tool.", " u\xC5\xBEite\xC4\x8Dn\xC4\x9Bj\xC5\xA1\xC3\xAD ",
       "v\xC3\xAD"
       "ce"},  // the adjective out of its genitive
      {"Read more general information.",
       " v\xC3\xAD"
       "ce obecn",
       "obecn\xC4\x9Bj\xC5\xA1\xC3\xAD"},  // a quantity: více obecných
      {"We need more files.",
       " v\xC3\xAD"
       "ce soubor\xC5\xAF.",
       nullptr},  // více souborů
  });
}

TEST_F(TranslateCommand, AVerblessNegatedMessageGetsTheFormOfByt) {
  // "X not supported": Czech states it with "není" and the participle's
  // short form (an adjective's long form) agreeing with the subject; a
  // participle that reports an event takes "nebyl". A clause with a verb of
  // its own keeps its negation.
  ExpectTranslationsHold({
      {"Format not supported.", " nen\xC3\xAD podporov\xC3\xA1n.", "nepodporovan"},      // není podporován
      {"Encryption not supported.", " nen\xC3\xAD podporov\xC3\xA1no.", nullptr},        // neuter
      {"Component not suitable for launching.", " nen\xC3\xAD vhodn\xC3\xA1 ", nullptr},  // není vhodná
      {"File not found.", " nebyl nalezen.", " ne "},
      {"Users not found.", " nebyli nalezeni.", nullptr},                                    // animate plural
      {"Keys not found, please try again.", " nebyly nalezeny,", nullptr},                   // inanimate plural
      // the head before its genitive: nebylo zjištěno
      {"Audio device not detected.", " nebylo zji\xC5\xA1t\xC4\x9Bno.", nullptr},
      // an adverb between: není správně zakódován
      {"Parameter string not correctly encoded.", " nen\xC3\xAD spr\xC3\xA1vn\xC4\x9B zak\xC3\xB3" "dov\xC3\xA1n.",
       nullptr},
      // the clause after a colon
      {"Error: configuration file not found.", ": konfigura\xC4\x8Dn\xC3\xAD soubor nebyl nalezen.", nullptr},
      {"Do not touch the file.", "Nedotkn", "nen\xC3\xAD"},
      {"This does not work.", "To ", "nen\xC3\xAD"},
      {"Why not?", " ne?", "nen\xC3\xAD"},
  });
}

TEST_F(TranslateCommand, ThereAreNoTakesZadnyAgreeingWithItsNoun) {
  // "there are no X" negates "být" and says "žádný" too, in X's gender and
  // number (a soft noun's plural reads as its singular); a singular, often
  // a mass noun, goes without it ("Není chléb");
  // "no" as an answer stays "Ne".
  ExpectTranslationsHold({
      // the place comes first
      {"There are no files in the folder.", "Ve slo\xC5\xBE" "ce nejsou \xC5\xBE\xC3\xA1" "dn\xC3\xA9 ", nullptr},
      {"There were no users.", "Nebyli \xC5\xBE\xC3\xA1" "dn\xC3\xAD ", nullptr},              // Nebyli žádní
      {"There is no printer.", "Nen\xC3\xAD ", "\xC5\xBE\xC3\xA1" "dn"},
      // a soft noun whose plural is its singular still counts as plural
      {"There are no updates.", "Nejsou \xC5\xBE\xC3\xA1" "dn\xC3\xA9 ", nullptr},   // Nejsou žádné
      {"There are no settings.", "Nejsou \xC5\xBE\xC3\xA1" "dn\xC3\xA1 ", nullptr},  // Nejsou žádná
      {"Updates are available.", " jsou dostupn\xC3\xA9", "dostupn\xC3\xA1"},
      {"No, there is a printer.", "Ne, ", "\xC5\xBE\xC3\xA1" "dn"},
  });
}

TEST_F(TranslateCommand, AParticipleAfterItsNounAgreesWithIt) {
  // "an address associated with ...": the participle with a phrase of its
  // own follows its noun in Czech too and takes the noun's gender; one
  // before a noun or without a phrase is left to the other rules.
  ExpectTranslationsHold({
      {"No address associated with hostname.", "adresa asociovan\xC3\xA1 s", "asociovan\xC3\xBD"},
      {"The version installed on the system is old.", "Verze nainstalovan\xC3\xA1 na ", nullptr},
      {"The key stored on the card is old.", "Kl\xC3\xAD\xC4\x8D ulo\xC5\xBE" "en\xC3\xBD na ", nullptr},  // masculine
      {"A window opened in the background appears.", "Okno otev\xC5\x99" "en\xC3\xA9 v", nullptr},
      {"Remove the package installed by the user.", " nainstalovan", "nainstalovan\xC3\xA1"},
  });
}

TEST_F(TranslateCommand, APredicateAdjectiveAfterBytAgreesWithTheSubject) {
  // "is/must (not) be empty": the adjective is the subject's predicate, in
  // its gender and number, past a negation or an adverb between; the subject
  // is the clause's first noun, not the genitive after it, and "it" is
  // neuter. Before a noun the adjective is that noun's attribute.
  ExpectTranslationsHold({
      {"The size of the file is small.", "Velikost souboru je mal\xC3\xA1.", nullptr},
      {"The idea was good, but it is not possible.", " nen\xC3\xAD mo\xC5\xBEn\xC3\xA9.", nullptr},  // není možné
      {"It is good to use a better way.", " dobr\xC3\xA9 pou\xC5\xBE\xC3\xADt", nullptr},  // dobré použít
      {"This is free software.", " software", "\xC3\xA9 software"},
      {"The user name must not be empty.", " nesm\xC3\xAD b\xC3\xBDt pr\xC3\xA1zdn\xC3\xA9.", nullptr},  // neuter
      {"The size of the file must be small.", " b\xC3\xBDt mal\xC3\xA1.", nullptr},                        // feminine
      {"The files must be readable.", " b\xC3\xBDt \xC4\x8Diteln\xC3\xA9.", nullptr},                      // plural
      {"The name should not be too long.", " p\xC5\x99\xC3\xADli\xC5\xA1 dlouh\xC3\xA9.", nullptr},
      {"The key can be long.", " b\xC3\xBDt dlouh\xC3\xBD.", nullptr},                                       // masculine
  });
}

TEST_F(TranslateCommand, KTakesItsVowelBeforeAStemCluster) {
  // "pes" loses its "e" in the other cases: "ke psům", "ke psovi"; the
  // preposition before another word keeps its plain form.
  ExpectTranslationsHold({
      {"He gave the bones to the dogs.", " ke ps\xC5\xAFm.", " k ps"},
      {"He ran to the dog.", " ke psovi.", " k ps"},
      {"It belongs to the day.", " ke dni.", " k dni"},
      {"He ran to the mother.", " k matce.", " ke "},
  });
}

TEST_F(TranslateCommand, DoWithoutAnotherVerbIsTheVerbDelat) {
  // "do" is the auxiliary only where a verb of its clause follows it; else
  // it is "dělat", perfective after "did".
  ExpectTranslationsHold({
      {"What did I do?", "Co jsem ud\xC4\x9Blal?", nullptr},  // Co jsem udělal?
      {"I do my work.", "D\xC4\x9Bl\xC3\xA1m ", nullptr},    // Dělám
      {"Did you do it?", "Ud\xC4\x9Blali jste", nullptr},      // Udělali jste
      {"I did not see it.", "Nevid\xC4\x9Bl jsem", "ud\xC4\x9Bl"},  // the auxiliary stays silent
  });
}

TEST_F(TranslateCommand, NoBeforeANounIsZadnyWithTheVerbNegated) {
  // Czech says the negation twice: "žádný" and the negated verb of its own
  // clause. "No" as an answer stays "Ne".
  ExpectTranslationsHold({
      // Žádné balíky nevyžadují
      {"No packages require this library.", "\xC5\xBD\xC3\xA1" "dn\xC3\xA9 bal\xC3\xAD" "ky nevy\xC5\xBE" "aduj\xC3\xAD",
       nullptr},
      // nemá žádn...
      {"The user has no home directory.", "nem\xC3\xA1 \xC5\xBE\xC3\xA1" "dn", " ne dom"},
      {"No, I do not know.", "Ne, nev\xC3\xADm.", nullptr},
      // the verb before "but" keeps its form; the one after it is negated
      {"The server was started, but no script was found.", "Server byl ", "Server nebyl"},
      {"The server was started, but no script was found.", " nebyl ", nullptr},
  });
}

TEST_F(TranslateCommand, PrepositionsBeforeAnIngFormTakeTheVerbalNoun) {
  // "when/while" + -ing is "při" + the verbal noun, "before" the noun in the
  // instrumental; a present participle ("používající") becomes the noun.
  ExpectTranslationsHold({
      {"Skip the window when searching.", " p\xC5\x99i hled\xC3\xA1n\xC3\xAD", "kdy\xC5\xBE"},  // při hledání
      // před používáním programu
      {"Read the manual before using the program.", " p\xC5\x99" "ed pou\xC5\xBE\xC3\xAD" "v\xC3\xA1n\xC3\xADm ",
       "j\xC3\xAD" "c\xC3\xAD"},
      // pro identifikování souborů
      {"This is a tool for identifying files.", " pro identifikov\xC3\xA1n\xC3\xAD soubor", nullptr},
      // při kopírování
      {"Do not stop while copying files.", " p\xC5\x99i kop\xC3\xADrov\xC3\xA1n\xC3\xAD ", "zat\xC3\xADmco"},
      // "when" before a clause stays "když"
      {"When the file is open, save it.", "Kdy\xC5\xBE ", nullptr},
  });
}

TEST_F(TranslateCommand, TheObjectOfAGerundAfterAPrepositionIsInTheGenitive) {
  // The verbal noun takes the preposition's case, its object the genitive,
  // also with a long sentence still to come.
  ExpectTranslationsHold(
      {
          {"It is an error to call this function before writing the necessary total number of lines.",
           "nutného celkového počtu řádků", "nutným"},
          {"The library chooses the code by specifying the format in which it wishes to receive the data.",
           "specifikováním formátu,", "formátem"},
          {"Please read the manual carefully before removing the old files from the system.",
           "před odstraňováním starých ", "starými"},
          {"It is a good starting point for using the library, as it should include all the functions.",
           "pro používání knihovny", "knihovnu"},
      },
      "60");
}

TEST_F(TranslateCommand, PassiveParticiplesTakeTheShortFormAfterBe) {
  // After a form of "být" the participle is the predicate: its short form,
  // agreeing with the subject; before a noun, or naming a state in the
  // present, the adjective stays.
  ExpectTranslationsHold({
      // byly odstraněny / vzdáleny: feminine or inanimate plural
      {"The old files were removed.", "byly ", "n\xC3\xA9."},
      // budou nainstalovány
      {"The new packages will be installed tomorrow.", " budou nainstalov\xC3\xA1ny ", "van\xC3\xBD"},
      // byl napsán (a participle the lexicon lacks)
      {"The letter has been written.", " byl naps\xC3\xA1n.", nullptr},
      // byli pozváni: animate plural
      {"The users were invited.", " byli pozv\xC3\xA1ni.", nullptr},
      // je preferovaná metoda: an attribute
      {"This is the preferred method.", "preferovan\xC3\xA1 metoda", nullptr},
      // je rozbité: a state
      {"The window is broken.", " rozbit\xC3\xA9.", nullptr},
      // je červené: "red" is no participle
      {"The car is red.", " \xC4\x8D" "erven\xC3\xA9.", nullptr},
  });
}

TEST_F(TranslateCommand, APassiveWithItsDoerAfterByKeepsTheShortForm) {
  // "by" + a noun after the participle names the doer (the instrumental):
  // the participle is still the predicate, short and agreeing with the
  // subject, after "je" and after a modal's "být", with an adverb between.
  ExpectTranslations(
      {
          {"The option is used by experts.", "Volba je použita experty."},
          {"The page can be deleted by users.", "Stránka může být smazána uživateli."},
          {"The option should only be used by experts.", "Volba by měla být jen použita experty."},
          {"The file can be used by experts.", "Soubor může být použit experty."},
      },
      "60");
}

TEST_F(TranslateCommand, PassiveParticiplesGivenAsVerbFormsTakeTheShortForm) {
  // The dictionary gives some participles as a past form ("našel",
  // "dovolila"): after a form of "být" they become the verb's short passive
  // participle, and a fixed "nebyl"/"není" agrees with the subject.
  ExpectTranslationsHold({
      // nebyl nalezen, not "nebyl našel"
      {"The file was not found.", " nebyl nalezen.", "na\xC5\xA1" "el"},
      // Tiskárna nebyla nalezena: feminine
      {"The printer was not found.", " nebyla nalezena.", nullptr},
      // nebyly nalezeny: plural
      {"The files were not found.", " nebyly nalezeny.", nullptr},
      // Zpráva nebyla poslána
      {"The message was not sent.", " nebyla posl\xC3\xA1na.", nullptr},
      // Adresa není načtena: the gender from the subject noun
      {"The address is not loaded.", " nen\xC3\xAD na\xC4\x8Dtena.", nullptr},
      // a singular "is" keeps "je" and the singular participle
      {"The user is permitted to log in.", " je dovolen ", "jsou"},
      // byl chycen sousedem: the agent noun after it does not make it an attribute
      {"The dog was caught by the neighbour.", " byl chycen ", nullptr},
      // Budete žádáni: the dictionary's "jste žádali" loses its auxiliary
      {"You will be asked for a password.", "Budete \xC5\xBE\xC3\xA1" "d\xC3\xA1ni ", "jste"},
  });
}

TEST_F(TranslateCommand, APassiveAfterAModalIsBeAndTheParticiple) {
  // "can be found", "must be given" are the passive, not the dictionary's
  // units "nacházet se" / "konat se"; the participle agrees with the
  // clause's subject in the number the modal shows.
  ExpectTranslationsHold({
      // Klíč nemohl být nalezen
      {"The key could not be found.", " nemohl b\xC3\xBDt nalezen.", "nach\xC3\xA1zet"},
      // Dvě jména musejí být dána: neuter plural
      {"Two names must be given.", " b\xC3\xBDt d\xC3\xA1na.", "konat"},
      // Obecné instrukce mohou být nalezeny: "mohou" asks for the plural
      {"General instructions can be found in the manual.", " b\xC3\xBDt nalezeny ", "nach\xC3\xA1zet"},
      // Informace o balíku mohou být nalezeny: the subject opens the clause,
      // and Czech says "information" in the plural
      {"Information about the package can be found here.", " b\xC3\xBDt nalezeny ", nullptr},
  });
}

TEST_F(TranslateCommand, TechnicalWordsTakeTheirComputingSense) {
  // Words of technical English whose dictionary order put another sense
  // first ("množství" for a disk's volume, "lístek" for a card).
  ExpectTranslations({
      {"Insert the card.", "Vlo\xC5\xBEte kartu."},                    // Vložte kartu.
      {"Delete the record.", "Sma\xC5\xBEte z\xC3\xA1znam."},        // Smažte záznam.
      {"Edit the config file.", "Upravte soubor konfigurace."},
  });
  ExpectTranslationsHold({{"Mount the volume first.", " svazek "}});
}

TEST_F(TranslateCommand, TheChosenEntryTypeLiftsItsSenses) {
  // Computing senses whose everyday sense stays first: the computing entry
  // type chosen in the settings (as the window's options dialog stores it)
  // puts them first; without a type, and with the key written empty, the
  // everyday sense holds.
  const struct {
    const char* text;
    const char* everyday;
    const char* computing;
  } cases[] = {
      {"Execute the script.", "Prove\xC4\x8Fte skript.", "Spus\xC5\xA5te skript."},  // Proveďte / Spusťte
      {"Copy the table.", "Kop\xC3\xADrujte st\xC5\xAFl.", "Kop\xC3\xADrujte tabulku."},  // stůl / tabulku
      {"The controller has stopped.", "Vedouc\xC3\xAD zastavil.", "\xC5\x98" "adi\xC4\x8D zastavil."},  // Řadič
  };
  std::string input;
  for (const auto& c : cases) input += std::string(c.text) + "\n";
  const struct {
    const char* name;
    const char* types;  // nullptr: no key
    bool computing;
  } settings[] = {{"no key", nullptr, false}, {"empty", "", false}, {"computing", "I", true}, {"others", "AB", false}};
  for (const auto& setting : settings) {
    TempDir config;
    fs::create_directories(config.Path() / "Quenvar");
    std::string ini = "[TOOLS]\r\nINFO=60\r\n";
    if (setting.types != nullptr) ini += "[Translation]\r\nEntry Types=" + std::string(setting.types) + "\r\n";
    WriteFileBytes(config.Path() / "Quenvar" / "Zylan32.INI", ini);
    const ToolRun run = Translate(input, StarterPairFolder(), "", "XDG_CONFIG_HOME='" + config.Path().string() + "'");
    ASSERT_EQ(run.status, 0) << setting.name << ": " << run.errors;
    ASSERT_EQ(run.lines.size(), std::size(cases)) << setting.name;
    for (size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(run.lines[i], setting.computing ? cases[i].computing : cases[i].everyday)
          << setting.name << ": " << cases[i].text;
  }
}

TEST_F(TranslateCommand, AModifyingNounTakesItsRelationalAdjective) {
  // Czech joins these nouns to the next one as an adjective, which agrees
  // with its noun in gender and case; an adjective before the pair stays
  // first. Without the adjective sense the modifier became a genitive after
  // the head ("jméno uživatele").
  ExpectTranslations({
      {"Enter the user name.", "Zadejte u\xC5\xBEivatelsk\xC3\xA9 jm\xC3\xA9no."},  // uživatelské jméno
      {"Invalid user name", "Neplatn\xC3\xA9 u\xC5\xBEivatelsk\xC3\xA9 jm\xC3\xA9no"},
  });
  ExpectTranslationsHold({
      {"Edit the configuration file.", " konfigura\xC4\x8Dn\xC3\xAD soubor", "uspo\xC5\x99\xC3\xA1" "d\xC3\xA1n\xC3\xAD"},
      {"We met at the night train.", " no\xC4\x8Dn\xC3\xADho vlaku"},  // nočního vlaku
      // The noun alone keeps its noun sense.
      {"The system is old.", "Syst\xC3\xA9m je", "syst\xC3\xA9mov"},
  });
}

TEST_F(TranslateCommand, NounPhrasesOfTechnicalTextTakeTheirCzechForm) {
  // A verb-first word after an article modifies the next noun as its
  // adjective ("tisková"); at the start of a command it stays the verb. A
  // plural-only head and a soft adjective its spelling shares with a hard
  // one ("vstupní", never "vstupné") keep their own forms.
  ExpectTranslationsHold({
      {"The print job failed.", "Tiskov", " tisku"},
      {"Print the files.", "Vytiskn\xC4\x9Bte soubory"},
      {"Open the search window.", " vyhled\xC3\xA1vac\xC3\xAD okno"},
      {"The boot menu appears.", "Zav\xC3\xA1" "d\xC4\x9B" "c\xC3\xAD nab\xC3\xAD" "dka"},
      {"Set the system clock.", " syst\xC3\xA9mov\xC3\xA9 hodiny"},
      {"Check the input values.", " vstupn\xC3\xAD hodnoty", "vstupn\xC3\xA9"},
      {"Load the kernel modules.", " jadern\xC3\xA9 moduly"},
      {"Open a terminal window.", " termin\xC3\xA1lov\xC3\xA9 okno"},
      {"Change the time zone.", " \xC4\x8D" "asovou z\xC3\xB3nu"},
  });
}

TEST_F(TranslateCommand, NounsBeforeANounTakeTheirRelationalAdjective) {
  // A computing or everyday noun that Czech says as an adjective before the
  // head takes it there ("databázový server"); the noun alone keeps its
  // noun sense. Before a head that names a measure (version, size) the
  // noun is its genitive instead ("verze serveru").
  ExpectTranslationsHold({
      {"The server version is old.", "Verze serveru", "Serverov"},
      {"Check the disk size.", "velikost disku", "diskov"},
      {"The database server is down.", "Datab\xC3\xA1zov\xC3\xBD server"},
      {"The graphics card is new.", "Grafick\xC3\xA1 karta"},
      {"The audio device is busy.", "Zvukov\xC3\xA9 za\xC5\x99\xC3\xADzen\xC3\xAD"},
      {"The block device is busy.", "Blokov\xC3\xA9 za\xC5\x99\xC3\xADzen\xC3\xAD"},
      {"The character set is wrong.", "Znakov\xC3\xA1 sada"},
      {"The status code is 4.", "Stavov\xC3\xBD k\xC3\xB3\x64"},
      {"The encryption key is lost.", "\xC5\xA0ifrovac\xC3\xAD kl\xC3\xAD\xC4\x8D"},
      {"The wedding dress is white.", "Svatebn\xC3\xAD \xC5\xA1\x61ty"},
      {"The database is old.", "Datab\xC3\xA1ze je", "datab\xC3\xA1zov"},
      {"The prison is old.", "V\xC4\x9Bzen\xC3\xAD je", "v\xC4\x9Bze\xC5\x88sk"},
  });
}

TEST_F(TranslateCommand, WordsOfProgramMessagesTakeTheirUsualSense) {
  // First senses a program's reader expects ("animation": animace, not
  // nadšení; "apps": aplikace) and terms of two words ("title bar").
  ExpectTranslationsHold({
      {"The animation engine is fast.", "Motor animace", "nad\xC5\xA1\x65n\xC3\xAD"},
      {"Unmatched parenthesis.", "Nep\xC3\xA1rov\xC3\xA1 z\xC3\xA1vorka"},
      {"The apps are installed.", "Aplikace jsou"},
      {"The title bar is hidden.", "Z\xC3\xA1hlav\xC3\xAD je"},
  });
}

TEST_F(TranslateCommand, AnyTakesItsSenseFromItsClause) {
  // "any" under a negated verb is "žádný", in a question or a condition
  // "nějaký", elsewhere "jakýkoli", which declines with its noun ("jakékoli
  // okno", "bez jakýchkoli změn"); with the analysis on and off.
  const std::vector<PieceCase> cases = {
      {"I do not have any files.", "Nem\xC3\xA1m \xC5\xBE\xC3\xA1\x64n\xC3\xA9 soubory"},
      {"He never reads any books.", "\xC5\xBE\xC3\xA1\x64n\xC3\xA9 knihy"},
      {"The file does not contain any data.", "neobsahuje \xC5\xBE\xC3\xA1\x64n\xC3\xA1 data"},
      {"Do you have any questions?", "n\xC4\x9Bjak\xC3\xA9 ot\xC3\xA1zky"},
      {"If any errors occur, the program stops.", "n\xC4\x9Bjak\xC3\xA9 chyby"},
      {"Open any window.", "jak\xC3\xA9koli okno"},
      {"Any option may be used.", "Jak\xC3\xA1koli volba"},
      {"Delete it without any changes.", "bez jak\xC3\xBD\x63hkoli zm\xC4\x9Bn"},
  };
  ExpectTranslationsHold(cases);
  ExpectTranslationsHold(cases, "60");
}

TEST_F(TranslateCommand, SoftInanimateNounsAndOwnPluralsDecline) {
  // A soft inanimate noun declines as "stroj" (klíče, never the animate
  // "klíči" in the nominative plural); a soft animate one keeps "muž". A
  // dictionary plural is a form of its lemma, not a lemma of its own, and
  // nouns with their own nominative plural (hosté, rodiče) decline from it.
  ExpectTranslationsHold({
      {"Enter the key.", "Zadejte klíč"},
      {"Press any key.", " klíč.", "klíče"},
      {"The keys are here.", "Klíče jsou", "Klíči"},
      {"The computers are fast.", "Počítače jsou rychlé"},
      {"The drivers were installed.", "Ovladače byly nainstalovány"},
      {"The players are here.", "Hráči jsou"},
      {"The guests are here.", "Hosté jsou"},
      {"We have many guests.", " hostů"},
      {"I gave it to the guests.", " k hostům"},
      {"I gave it to the parents.", " k rodičům"},
      {"The parents are here.", "Rodiče jsou"},
      // The mobile e before a final l: uzel, uzlu.
      {"Enter the node name.", "jméno uzlu"},
  });
}

TEST_F(TranslateCommand, NounsDeclinedAlsoAsBeingsDeclineAsThings) {
  // The spelling dictionary declines "balík" and "zavaděč" both as things
  // and as persons: the thing's accusative is its nominative. A noun whose
  // usual sense is a person keeps the animate accusative.
  ExpectTranslationsHold({
      {"I installed the package.", " balík.", "balíka"},
      {"I updated the boot loader.", " zavaděč.", "zavaděče"},
      {"We need a new factor.", " faktor.", "faktora"},
      {"We need a pilot.", " pilota."},
  });
}

TEST_F(TranslateCommand, QuantitiesCountTheirNounInTheGenitive) {
  // A quantity counts its noun in the genitive, "více" and "málo" as
  // "mnoho" does; counted in the nominative, the noun's verb takes the
  // neuter singular. A quantity after its verb is its object.
  ExpectTranslationsHold({
      {"Many files were deleted.", "Mnoho souborů bylo smazáno", "byly"},
      {"More files were found.", "Více souborů bylo nalezeno"},
      {"It needs more memory.", "více paměti"},
      {"I deleted many files.", "Smazal jsem mnoho souborů"},
  });
}

TEST_F(TranslateCommand, StoredPluralsDeclineByTheirSingular) {
  // The dictionary gives some plurals as words of their own ("dogs": psi,
  // "children": děti, "friends": přátelé); the lexicon stores them as forms
  // of their singular, whose paradigm makes the other cases.
  ExpectTranslationsHold({
      {"I gave it to the dogs.", " psům", " psi."},
      {"I went out with the dogs.", " psy"},
      {"The dogs are big.", "Psi jsou"},
      {"I talked about the children.", " dětech", " děti."},
      {"I gave it to the children.", " dětem"},
      {"I gave it to the friends.", " přátelům", " přátelé."},
  });
}

TEST_F(TranslateCommand, AllDeclinesAsAPronounWithItsNoun) {
  // "all" is the pronoun "všechen", which ends in "-en" like a short
  // participle but keeps its own forms in every gender, number and case;
  // "s" and "z" before its "vš-" take their vowel. "all the time" is an
  // adverb of its own.
  const std::vector<SentenceCase> cases = {
      {"Delete all files.", "Smažte všechny soubory."},
      {"All users can read the file.", "Všichni uživatelé mohou číst soubor."},
      {"All women are here.", "Všechny ženy jsou tu."},
      {"This is for all users.", "To je pro všechny uživatele."},
      {"This is the list of all files.", "To je seznam všech souborů."},
      {"We know about all problems.", "Víme o všech problémech."},
      {"Work with all files.", "Pracujte se všemi soubory."},
      {"He works all the time.", "Pracuje stále."},
  };
  for (const char* info : {static_cast<const char*>(nullptr), "60"}) ExpectTranslations(cases, info);
}

TEST_F(TranslateCommand, PronounsAfterPrepositionsTakeTheirCase) {
  // The preposition's case reaches a personal pronoun after it, through the
  // case note of its entry ("pro (4.p.)"); the third person takes its form
  // in n- and the first and second their stressed form ("ke mně", never
  // "k mi"). A possessive before its noun is left as it is.
  const std::vector<SentenceCase> cases = {
      {"This is for you.", "To je pro vás."},
      {"This is for him.", "To je pro něj."},
      {"We went without him.", "Šli jsme bez něj."},
      {"Give it to me.", "Dejte to ke mně."},
      {"We talked about them.", "Mluvili jsme o nich."},
      {"I live with her.", "Žiji s ní."},
      {"This is for his book.", "To je pro jeho knihu."},
  };
  for (const char* info : {static_cast<const char*>(nullptr), "60"}) ExpectTranslations(cases, info);
}

TEST_F(TranslateCommand, ComputingWordsTakeTheirTechnicalSense) {
  // Words of technical text take the sense a reader of today's text
  // expects, not an older or narrower one (network: síť, not systém;
  // corrupted: poškozený, not znehodnocený; condition: podmínka, not
  // postavení).
  ExpectTranslationsHold({
      {"The network is not available.", "Síť", "Systém"},
      {"The archive is corrupted.", "poškozen", "znehodnocen"},
      {"Cancel the operation.", "Zrušte", "Vyškrtněte"},
      {"Save the document as a template.", " šablonu", "formu"},
      {"The condition is false.", "Podmínka", "Postavení"},
      {"Start the virtual machine.", " virtuální", "skutečn"},
      {"Create a temporary file.", " dočasný", "provizorní"},
      {"Disconnect the device.", "Odpojte", "Oddělte"},
      {"Open the attachment.", " přílohu", "náklonnost"},
      {"Use the primary partition.", " primární"},
      {"Set the initial value.", " počáteční"},
  });
}

TEST_F(TranslateCommand, ManualWordsTakeTheirUsualSense) {
  // Frequent words of program manuals take the sense their reader expects,
  // not a rarer or older one the dictionary lists first (log: protokol, not
  // kmen; custom: vlastní, not zvyk), and a headword with a note ("bug
  // (someone)") no longer stands for the bare word.
  ExpectTranslationsHold({
      {"The package provides a simple tool.", "poskytuje", "zajišťuje"},
      {"Please report the bug to the developers.", " chybu", "otravovat"},
      {"The program generates a report.", "generuje", "vytváří"},
      {"The log is written to the disk.", "Protokol", "Kmen"},
      {"The procedure is simple.", "Postup", "Proces"},
      {"Close the application.", " aplikaci", "program"},
      {"The operation failed.", "Operace", "Řízení"},
      {"Each user has a role.", " roli", "postavení"},
      {"The function determines the length of the string.", " určuje", "rozhoduje"},
      {"Use a custom font.", " vlastní", "zvyk"},
      {"Read the license.", " licenci", "povolení"},
      {"Use a secure connection.", " bezpečné", "jist"},
      {"Increase the depth of the tree.", " hloubku", "hlubin"},
      {"The ratio is too high.", "Poměr", "Procento"},
      {"The key has expired.", " vypršel", "zemřel"},
  });
}

TEST_F(TranslateCommand, ManualTermsOfSeveralWordsAndComputingSenses) {
  // Terms of two words that manuals use as one, and words whose computing
  // sense is the one such text means.
  ExpectTranslationsHold({
      {"Log in as an administrator.", "Přihlaste se", "Zaznamenejte"},
      {"Back up the database.", "Zálohujte", "Krýt"},
      {"Select the check box.", " zaškrtávací políčko", "krabici"},
      {"Read the manual page.", " manuálovou stránku", "ruční"},
      {"Flush the cache.", "Vyprázdněte", "Vyrovnejte"},
      {"The string contains an underscore.", " podtržítko", "zdůrazn"},
      {"Change the file permissions.", " oprávnění", "dovolení"},
  });
}

TEST_F(TranslateCommand, InflectedHeadwordsTakeTheSenseOfManuals) {
  // The dictionary lists some plurals and verb forms as headwords of their
  // own; their first sense is the one manuals mean, as their lemma's is.
  ExpectTranslationsHold({
      {"The tools are installed.", "Nástroje", "Nářadí"},
      {"The size is given in bytes.", " bajtech", "bytech"},
      {"Add the paths to the list.", " cesty", "stezky"},
      {"The program performs a check.", " provádí", "koná"},
      {"The threads are running.", "Vlákna", "Hadry"},
      {"The session expires after an hour.", " vyprší", "propadá"},
      {"The operation was cancelled.", " zrušena", "odvolána"},
  });
}

TEST_F(TranslateCommand, TheComputingEntryTypeLiftsItsSenses) {
  // "help" is "pomoc" in general text; where the user chooses the
  // computing entry type it is the program's "nápověda".
  const std::string input = "Read the help.\nThe help is here.\n";
  const ToolRun plain = Translate(input, StarterPairFolder());
  ASSERT_EQ(plain.status, 0) << plain.errors;
  ASSERT_EQ(plain.lines.size(), 2u);
  EXPECT_NE(plain.lines[0].find("pomoc"), std::string::npos) << plain.lines[0];
  EXPECT_NE(plain.lines[1].find("Pomoc"), std::string::npos) << plain.lines[1];

  TempDir config;
  fs::create_directories(config.Path() / "Quenvar");
  WriteFileBytes(config.Path() / "Quenvar" / "Zylan32.INI", "[Translation]\r\nEntry Types=I\r\n");
  const ToolRun computing = Translate(input, StarterPairFolder(), {}, "XDG_CONFIG_HOME='" + config.Path().string() + "'");
  ASSERT_EQ(computing.status, 0) << computing.errors;
  ASSERT_EQ(computing.lines.size(), 2u);
  EXPECT_NE(computing.lines[0].find("nápovědu"), std::string::npos) << computing.lines[0];
  EXPECT_NE(computing.lines[1].find("Nápověda"), std::string::npos) << computing.lines[1];
}

TEST_F(TranslateCommand, ProgramTokensKeepTheirLetters) {
  // Under the capitals option a program's token or a name passes as
  // written; a real unknown English word is still flagged in capitals.
  ExpectTranslationsHold({
      {"Failed to read from stdin", " stdin", "STDIN"},
      {"Cannot change the keymap.", " keymap", "KEYMAP"},
      {"GStreamer is not installed.", "GStreamer", "GSTREAMER"},
      {"Overwrite a diverted file with an undiverted version", "UNDIVERTED"},
  });
}

TEST_F(TranslateCommand, TooSameAndRepeatedNounsTakeTheirCzechWords) {
  ExpectTranslationsHold({
      // "too" before an adjective is "příliš", alone "také".
      {"The room is too small for us.", " p\xC5\x99\xC3\xADli\xC5\xA1 mal\xC3\xBD"},
      {"He came too.", " tak\xC3\xA9"},
      // "the same" agrees as an adjective: stejné auto, not "totéž auto".
      {"They have the same car.", " stejn\xC3\xA9 auto"},
      {"She speaks English as well as German.", " stejn\xC4\x9B jako "},
      // A noun repeated after "by" is "po" with the locative; "by" before
      // another noun stays the instrumental.
      {"Read the book page by page.", " str\xC3\xA1nku po str\xC3\xA1nce"},
      {"Compare the lists line by line.", " \xC5\x99\xC3\xA1" "dek po \xC5\x99\xC3\xA1" "dku"},
      {"He was hit by a car.", " autem", " po "},
  });
}

TEST_F(TranslateCommand, PrepositionsOfSeveralWordsGovernTheirCase) {
  // The dictionary's own senses of these prepositions name no case, which
  // left the noun after them in the genitive ("kvůli předchozích chyb").
  ExpectTranslationsHold({
      // kvůli předchozím chybám
      {"The job stopped due to previous errors.", " kv\xC5\xAFli p\xC5\x99" "edchoz\xC3\xADm chyb\xC3\xA1m"},
      // kvůli chybě
      {"The job stopped because of an error.", " kv\xC5\xAFli chyb\xC4\x9B"},
      // ohledně nových pravidel
      {"We spoke with the teachers regarding the new rules.", " ohledn\xC4\x9B nov\xC3\xBD" "ch pravidel"},
      // včetně protokolů
      {"All files including the logs were removed.", " v\xC4\x8D" "etn\xC4\x9B protokol\xC5\xAF"},
      // přes tunel
      {"The train goes through the tunnel.", " p\xC5\x99" "es tunel"},
  });
}

TEST_F(TranslateCommand, YourOfTheReadersOwnClauseIsSvuj) {
  // "your" in a command or after "you" of its clause is the reflexive
  // possessive; another subject, or a clause of its own, keeps the polite
  // "váš" (the plural the verbs of "you" take).
  ExpectTranslationsHold({
      {"You must wash your hands.", " svoje ruce"},
      {"Please enter your passphrase.", " svoje heslo"},
      {"Do not forget your umbrella.", " sv\xC5\xAFj "},                         // svůj
      {"You live in your house.", " sv\xC3\xA9m dom"},                            // svém domě
      {"I like your house.", " v\xC3\xA1\xC5\xA1 d\xC5\xAFm"},                    // váš dům
      {"You should verify that it works on your system.", " va\xC5\xA1" "em syst"},  // vašem systému
  });
}

TEST_F(TranslateCommand, LeavesNoFilesBehind) {
  // A fresh home gets no settings folder, and the temporary settings are
  // gone after the run.
  TempDir home, temporary;
  const ToolRun run = Translate(
      "The cat sleeps.\n", StarterPairFolder(), "",
      "HOME='" + home.Path().string() + "' XDG_CONFIG_HOME= TMPDIR='" + temporary.Path().string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.lines, std::vector<std::string>{"Kočka spí."});
  EXPECT_FALSE(fs::exists(home.Path() / ".config")) << "a settings folder was made";
  EXPECT_TRUE(fs::is_empty(temporary.Path()));
}

// Starts `trntool translate` reading from a pipe that stays open and
// empty, with the stop signals as a terminal would deliver them (not
// ignored); answers its process id and the pipe's writing end.
pid_t StartWaitingTranslation(const fs::path& temporary, int& input) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const std::string tool = std::string(TRN_BINARY_DIR) + "/bin/trntool";
  const std::string tmp = "TMPDIR=" + temporary.string();
  const std::string data = "TRN_DATA_DIR=" + StarterPairFolder().string();
  const pid_t child = fork();
  if (child == 0) {
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    dup2(channel[0], 0);
    close(channel[0]);
    close(channel[1]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    putenv(const_cast<char*>(tmp.c_str()));
    putenv(const_cast<char*>(data.c_str()));
    execl(tool.c_str(), tool.c_str(), "translate", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(channel[0]);
  input = channel[1];
  return child;
}

// Whether the process holds the pair's dictionary open: it has started
// translating and waits for its input.
bool HoldsThePairOpen(pid_t process) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (!error && target.filename() == "ENCZ.DBF") return true;
  }
  return false;
}

TEST_F(TranslateCommand, AStopSignalLeavesNoTemporaryFiles) {
  for (int signal : {SIGTERM, SIGINT, SIGKILL}) {
    TempDir temporary;
    int input = -1;
    const pid_t child = StartWaitingTranslation(temporary.Path(), input);
    ASSERT_GT(child, 0);
    bool started = false;
    for (int i = 0; i < 1200 && !started; ++i) {
      started = HoldsThePairOpen(child);
      if (!started) usleep(50000);
    }
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    close(input);
    EXPECT_TRUE(started) << signal;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << " " << status;
    // The settings were kept in memory: nothing was made to be removed.
    EXPECT_TRUE(fs::is_empty(temporary.Path())) << signal;
  }
}

TEST_F(TranslateCommand, SaysWhenAPairIsNotInstalled) {
  // No Slovak target but English has its pair.
  for (const char* pair : {"FR-SK", "ES-SK", "it-sk"}) {
    const ToolRun run = Translate("Hallo.\n", StarterPairFolder(), std::string("--pair ") + pair);
    EXPECT_EQ(run.status, 1) << pair;
    EXPECT_NE(run.errors.find("is not installed"), std::string::npos) << run.errors;
    EXPECT_TRUE(run.lines.empty());
  }
  const ToolRun usage = Translate("x\n", StarterPairFolder(), "--pair EN_CZ");
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.errors.find("SOURCE-TARGET"), std::string::npos) << usage.errors;
}

TEST_F(TranslateCommand, RefusesAPairItCannotOpen) {
  TempDir empty;
  fs::create_directories(empty.Path() / "strings");
  fs::copy_file(StarterPairFolder() / "strings" / "A.txt", empty.Path() / "strings" / "A.txt");
  const ToolRun missing = Translate("The cat sleeps.\n", empty.Path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.lines.empty());
  EXPECT_NE(missing.errors, "");

  // A code no language has is a usage error.
  const ToolRun unknown = Translate("The cat sleeps.\n", StarterPairFolder(), "--pair XX-CZ");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.errors.find("XX-CZ"), std::string::npos) << unknown.errors;
}

}  // namespace

namespace {

// How a data file is damaged for the test below.
struct Damage {
  const char* file;
  const char* what;
  // Gives the damaged bytes from the sound ones.
  std::string (*apply)(std::string bytes);
};

std::string FlipAt(std::string bytes, size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
  return bytes;
}

const Damage kDamages[] = {
    {"MORPH.DAT", "cut by one byte", [](std::string b) { return b.substr(0, b.size() - 1); }},
    {"MORPH.DAT", "cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }},
    {"MORPH.DAT", "sub-file count flipped", [](std::string b) { return FlipAt(b, b.size() - 1); }},
    {"MORPH.DAT", "last sub-file's end flipped", [](std::string b) { return FlipAt(b, b.size() - 4); }},
    {"MORPH.DAT", "a byte of packed data flipped", [](std::string b) { return FlipAt(b, b.size() / 3); }},
    {"ENCZ.DBF", "record count flipped", [](std::string b) { return FlipAt(b, 4); }},
    {"ENCZ.DBF", "header length flipped", [](std::string b) { return FlipAt(b, 8); }},
    {"ENCZ.DBF", "a record's byte flipped", [](std::string b) { return FlipAt(b, b.size() / 2); }},
    {"ENCZ.DBF", "last record cut short", [](std::string b) { return b.substr(0, b.size() - 3); }},
    {"ENCZ2.DBF", "a continuation's byte flipped", [](std::string b) { return FlipAt(b, b.size() - 10); }},
    {"ENCZ.CDX", "index descriptor flipped", [](std::string b) { return FlipAt(b, 0); }},
    {"CORR.EN", "a byte of a line flipped", [](std::string b) { return FlipAt(b, b.size() / 2); }},
    {"CORR.EN", "cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }},
    {"CORR.EN", "a NUL in a line", [](std::string b) { return b.replace(b.find('\n') + 2, 1, 1, '\0'); }},
    {"CORRX.EN", "a line flipped", [](std::string b) { return FlipAt(b, b.size() / 2); }},
};

}  // namespace

// The pair's data files damaged as a disk or a copy damages them: the run
// ends before any output with a failure status and one message that names
// the damaged file. The same folder with the sound file translates.
TEST_F(TranslateCommand, DamagedDataIsSaidNeverTranslatedWith) {
  auto linkPair = [](const fs::path& folder, const std::string& except) {
    for (const auto& entry : fs::directory_iterator(StarterPairFolder())) {
      const fs::path name = entry.path().filename();
      if (name == except) continue;
      // The record lives in the folder it speaks for; links would do, a
      // copy shows the files are found beside it.
      if (name == "DATA.SUM")
        fs::copy_file(entry.path(), folder / name);
      else
        fs::create_symlink(entry.path(), folder / name);
    }
  };
  ASSERT_TRUE(fs::exists(StarterPairFolder() / "DATA.SUM"));
  {
    TempDir sound;
    linkPair(sound.Path(), "");
    const ToolRun run = Translate("The cat sleeps.\n", sound.Path());
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0], "Kočka spí.");
  }
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(std::string(damage.file) + ": " + damage.what);
    TempDir data;
    linkPair(data.Path(), damage.file);
    const fs::path damaged = data.Path() / damage.file;
    WriteFileBytes(damaged, damage.apply(ReadFileBytes(StarterPairFolder() / damage.file)));
    const ToolRun run = Translate("The cat sleeps in the house.\nI have seen a big dog.\n", data.Path());
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_TRUE(run.lines.empty()) << run.lines[0];
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find(damaged.string() + " is damaged"), std::string::npos) << run.errors;
  }
}

TEST_F(TranslateCommand, PronounsOfEverythingAgreeInTheNeuterSingular) {
  // "all" alone before a singular verb is "vše"; a predicate and the past
  // of "být" after "all", "everything" or "nothing" are neuter singular.
  ExpectTranslationsHold({
      {"All is lost.", "Vše je ztracen", "Všechny"},
      {"Everything is ready.", "Všechno je připravené", "připravený"},
      {"All was quiet.", "Vše bylo tiché", " byl "},
      {"Everything was deleted.", "Všechno bylo smazáno", "smazán."},
      {"All files are ready.", "Všechny soubory jsou", "Vše "},
  });
}

TEST_F(TranslateCommand, CountedSubjectOfThereWasTakesTheNeuterPast) {
  // From five on, and after a quantity word, the past of "být" is "bylo";
  // two to four keep the plural.
  ExpectTranslationsHold({
      {"There were twenty students.", "Bylo dvacet studentů", "Byla"},
      {"There were many problems.", "Bylo mnoho problémů", "Byla"},
      {"There were two students.", "Byli dva studenti", "Bylo"},
      {"There are five files.", "Je pět souborů", "Jsou"},
  });
}

TEST_F(TranslateCommand, ThereWithAFutureOrAModalSaysOnlyThatSomethingIs) {
  // "there" leaves no word: the future of "být" agrees with the subject
  // after it (neuter singular when counted), a modal keeps its infinitive,
  // and a place at the end comes first.
  ExpectTranslationsHold({
      {"There will be an error.", "Bude chyba", "Být"},
      {"There will be errors.", "Budou chyby", "Být"},
      {"There will be twenty students in the class.", "bude dvacet studentů", "Být"},
      {"There will be twenty students in the class.", "třídě bude", "Tam"},
      {"There may be a problem.", "Může být problém", "Tam"},
      {"There must be a reason.", "Musí být důvod", "Tam"},
      {"There has been an error.", "Byla chyba", "Tam"},
  });
}

TEST_F(TranslateCommand, ThirdPersonPossessiveOfTheSubjectIsSvuj) {
  // "his"/"her"/"its"/"their" before the object names the subject: the
  // accusative of "svůj" agreeing with the noun; in the subject, or after a
  // subject of another number or person, it stays.
  ExpectTranslationsHold({
      {"The program saves its settings.", "ukládá svá nastavení", "jeho"},
      {"The program saves its configuration.", "svou konfiguraci", "jeho"},
      {"The company sold its house.", "svůj dům", "jeho"},
      {"They love their children.", "své děti", "jejich"},
      {"They like its design.", "jeho návrh", "sv"},
      {"He loves his wife.", "Miluje svou", "jeho"},
      {"The man sees his house.", "vidí svůj dům", "jeho"},
      {"He loves her cat.", "její", "sv"},
      {"Its settings are saved.", "Jeho nastavení", "Sv"},
      // Before two nouns the second is the head.
      {"The company has its principal place of business in Prague.", "své hlavní místo", "svou"},
      {"She changed her password settings.", "svá nastavení hesla", "svou"},
  });
}

TEST_F(TranslateCommand, PossessiveOfTheSubjectAfterAPrepositionIsSvujInItsCase) {
  // "his"/"its"/"their" after a preposition names the clause's subject:
  // "svůj" in the preposition's case, which voices a one-letter
  // preposition; without a verb before it the subject is not its owner.
  ExpectTranslationsHold({
      {"Each user keeps the settings in its own file.", "ve svém vlastním souboru", "jeho"},
      {"They open the doors with their keys.", "se svými klíči", "jejich"},
      {"The users save the files in their folders.", "ve svých", "jejich"},
      {"The company sold the house to its owner.", "svému", "jeho"},
      {"The system starts without its configuration.", "bez své konfigurace", "jeho"},
      {"The file in its folder is large.", "jeho", "sv"},
  });
}

TEST_F(TranslateCommand, EnglishSingleQuotationMarksBecomeCzechOnes) {
  // A single-quoted phrase is „...“, inside double quotes ‚...‘, however
  // the quoted word was spaced; the double quotes stay.
  ExpectTranslationsHold({
      {"The file 'abc' is missing.", "„abc“", "'"},
      {"Use the 'quiet' option.", "„tichou“", "'"},
      {"He said: \"Write 'yes' now\".", "‚ano‘", "'"},
      {"The option \"verbose\" prints more messages.", "\"podrobný\"", "„"},
  });
}

TEST_F(TranslateCommand, ConsideredPredicateIsAnAccusativeAfterZa) {
  // "is considered/regarded as/deemed X": "za" and X in the accusative of
  // the subject's gender and number.
  ExpectTranslationsHold({
      {"The file is considered obsolete.", "považován za zastaralý", "jako"},
      {"The function is considered obsolete.", "považována za zastaralou", "zastaralý"},
      {"The files are considered obsolete.", "považovány za zastaralé", "zastaralý"},
      {"The file is regarded as obsolete.", "pokládán za zastaralý", "jako"},
      {"The option is deemed unsafe.", "za nebezpečnou", "nebezpečný"},
      {"The data are considered important.", "za důležitá", "důležitý"},
  });
}

TEST_F(TranslateCommand, AsPredicateAgreesWithThePassiveParticiple) {
  // "is marked/listed/shown as X": "jako" and X in the nominative the
  // participle's gender and number show; X before a noun is its attribute.
  ExpectTranslationsHold({
      {"The drive is marked as bootable.", "označena jako zaveditelná", "zaveditelný"},
      {"The disks were marked as faulty.", "označeny jako chybné", "chybný"},
      {"The partition was marked as active.", "označen jako aktivní"},
      {"The printer is marked as broken.", "označena jako rozbitá", "rozbitý"},
      {"The file is marked as a broken file.", "jako rozbitý soubor", "rozbitá"},
      {"The file is considered obsolete.", "považován za zastaralý", "jako"},
  });
}

TEST_F(TranslateCommand, AnAdverbBetweenTheAuxiliaryAndItsVerbLeavesTheVerbItsForm) {
  // "also", "only", "even", "always" after a modal, "will" or "there may"
  // stand as adverbs: the verb after them keeps the form the
  // auxiliary gives it, with or without the analysis.
  for (const char* info : {"0", "60"}) {
    SCOPED_TRACE(info);
    ExpectTranslationsHold(
        {
            {"You can also read the file.", "Můžete také číst soubor", "jste"},
            {"You can only read the file.", "jen číst soubor", "jste"},
            {"You can even tell the system.", "dokonce říci", "vyrovnáv"},
            {"You should always check the result.", "vždy zkontrolovat", "zkontrolujete"},
            {"You will only have a basic system.", "budete mít", "máte"},
            {"There may also be a problem.", "Může být také problém", "Tam"},
            {"Install the package even if it is old.", "i když", "dokonce"},
        },
        info);
  }
}

TEST_F(TranslateCommand, AndAfterAPrepositionStaysAConjunction) {
  // "and" between words a preposition governs joins them: never its noun
  // sense, the logical product, in the preposition's case.
  for (const char* info : {"0", "60"}) {
    SCOPED_TRACE(info);
    ExpectTranslationsHold(
        {
            {"It has questions about lsof and answers.", "lsof a odpov", "součin"},
            {"The chapter tells more about Unix and Debian.", "o Unix a Debian", "součin"},
            {"Show the differences between FILE1 and FILE2.", "mezi FILE1 a FILE2", "součin"},
            {"Contact us by electronic and paper mail.", " a papír", "součin"},
        },
        info);
  }
}

TEST_F(TranslateCommand, AndOtherBeforeANounAddsMoreOfItsKind) {
  // "and other" + noun is "a další", never "apod." that closes a list.
  ExpectTranslationsHold({
      {"It is for software and other kinds of works.", "software a další druhy", "apod"},
      {"The author and other people agree.", "Autor a další lidé", "apod"},
  });
}

TEST_F(TranslateCommand, ThereWithAModalOrWouldIsAConditionalWithItsCliticSecond) {
  // "there could/might/should/would be": the conditional of the modal or of
  // "být", the clitic "by" after it as the clause's second word.
  ExpectTranslationsHold({
      {"There could be a problem.", "Mohl by být problém", "By mohl"},
      {"There might be a conflict.", "Mohl by být konflikt", "Tam"},
      {"There should be a file here.", "Měl by být soubor", "mít"},
      {"There would be a conflict.", "Byl by konflikt", "Bude"},
      {"There can be a problem.", "Může být problém", "by"},
  });
}

TEST_F(TranslateCommand, ARelativeClauseClosesBeforeAFormOfBytAndLeavesItTheNoun) {
  // The main clause's "není", "budou", "je" after a relative clause takes
  // the closing comma, and its participle agrees with the noun the clause
  // tells of; "where" after a noun opens such a clause too.
  ExpectTranslationsHold({
      {"The package which you selected is not installed.", "který jste vybrali, není nainstalován",
       "nainstalována"},
      {"Files that are not found will be skipped.", "které nejsou nalezeny, budou přeskočeny"},
      {"The directory where the program is stored is empty.", "kde je program uložen, je prázdný"},
      {"The file that contains the data is old.", "Soubor, který obsahuje data, je starý"},
  });
}

TEST_F(TranslateCommand, AConditionalAfterAConjunctionKeepsItsCliticSecond) {
  // "a", "ale" take no place of their own: the verb comes before "by".
  ExpectTranslationsHold({
      {"The disk is full but there could be a problem.", "ale mohl by být problém", "ale by"},
      {"The value is correct and there should be a file here.", "by být soubor", "správná a by"},
  });
}

TEST_F(TranslateCommand, ThisBeforeItsNounLeavesThePredicateToTheNoun) {
  // "this" with a noun is its determiner; alone it is the neuter "to".
  ExpectTranslationsHold({
      {"This loader is old.", "Tento zavaděč je starý", "staré"},
      {"This window is small.", "Toto okno je malé", "malý"},
      {"This is old.", "To je staré", "starý"},
      {"It is old.", "je staré", "starý"},
  });
}

TEST_F(TranslateCommand, GradedAdjectiveLeavesItsNounInTheCaseOfItsPhrase) {
  // "a more X noun": a soft adjective grades too, and the singular noun
  // leaves the genitive of "více" for the nominative after "be" or at the
  // start, the accusative after another verb.
  ExpectTranslationsHold({
      {"She has a more useful tool.", "užitečnější nástroj.", "nástroje"},
      {"We need a more useful function.", "užitečnější funkci", "více"},
      {"It is a more modern system.", "modernější systém.", "systému"},
      {"A more modern system is available.", "Modernější systém je", "více"},
      {"This is a more useful book.", "užitečnější kniha", "knihy"},
      {"This system is more modern.", "je modernější", "více"},
  });
}

TEST_F(TranslateCommand, GenitiveOfANounStopsAtThanAndRelativePronouns) {
  // The genitive "of" gives its noun does not run on past "than" or a
  // relative pronoun to the nouns of the phrase after them.
  ExpectTranslationsHold({
      {"The colour of the car than the house is nicer.", "auta než dům", "než domu"},
      {"The version of the program which users install is old.", "který uživatelé", "kteří"},
      {"The list of users who have access is long.", "uživatelů, kteří", "který"},
      {"The size of the file is larger than the limit.", "souboru je větší než limit", "než limitu"},
      // A question's opening "which" is its noun's determiner.
      {"Which dress do you like?", "Které šaty", "Který"},
  });
}

TEST_F(TranslateCommand, HyphenatedWordsAndNamesInNounPhrases) {
  // A number before "-bit" makes one adjective that agrees with its noun;
  // "non-" is the prefix "ne-"; two translated words joined by a hyphen stand
  // apart; a part kept as written keeps the hyphen on both sides ("64- bitová",
  // "ne- prázdný" and "součást- ID" stood here). A name before its noun
  // follows it undeclined ("Metu klávesu", "klávesu Entera" stood here), and a
  // plural listed as its own headword is a head noun too.
  ExpectTranslationsHold(
      {
          {"It is a 32-bit system.", "32bitov\303\275 syst\303\251m", "- "},
          {"Use the 64-bit version.", "64bitov", "- "},
          {"The list is non-empty.", "nepr\303\241zdn\303\275", "ne "},
          {"Users purchase real-world items.", "skute\304\215n\303\251 sv\304\233tov\303\251", "-"},
          {"Install the component-ID.", "-ID", "- "},
          {"Press the Meta key.", "kl\303\241vesu Meta", "Metu"},
          {"Press the Enter key.", "kl\303\241vesu Enter", "Entera"},
          {"The user names are listed.", "U\305\276ivatelsk\303\241 jm\303\251na", nullptr},
      },
      "60");
}

TEST_F(TranslateCommand, CzechParticiplesTheMorphologyLacksTakeTheirVerbsSense) {
  const std::vector<SentenceCase> cases = {
      // A -nout verb with h in its stem makes the participle with ž and a
      // short vowel: "stažen" is stáhnout's.
      {"Soubor byl stažen.", "The file was downloaded."},
      {"Soubory nemohly být staženy.", "Files could not be downloaded."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechQuestionWordsPutTheAuxiliaryBeforeThePronoun) {
  const std::vector<SentenceCase> cases = {
      {"Kde to je?", "Where is it?"},
      {"Co to je?", "What is it?"},
      {"Kdo to je?", "Who is it?"},
      // A noun subject keeps the order it had.
      {"Kde je soubor?", "Where is the file?"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechConditionsWithLiNameTheirSubjectFirst) {
  const std::vector<SentenceCase> cases = {
      {"Je-li soubor prázdný, soubor se přeskočí.", "If the file is empty, the file is skipped."},
      // The subject's genitive and a symbol go with it.
      {"Je-li velikost souboru nulová, soubor se přeskočí.",
       "If the size of the file is null, the file is skipped."},
      {"Je-li N větší než 5, soubor se přeskočí.", "If N is bigger than 5, the file is skipped."},
      // The passive participle goes with the verb.
      {"Není-li zadán klíč, soubor se přeskočí.", "If a key is not entered, a file is skipped."},
      {"Jsou-li soubory prázdné, soubor se přeskočí.", "If files are empty, a file is skipped."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechOwnPossessiveFollowsTheSubjectOfItsClause) {
  const std::vector<SentenceCase> cases = {
      // A command's own is the reader's; a past with "jsem" is the speaker's.
      {"Otevřete svůj soubor.", "Open your file."},
      {"Aktualizoval jsem svůj systém.", "I updated my system."},
      // The verb of its own clause tells, not the sentence's first.
      {"Soubor chybí, ale mám svůj klíč.", "The file is missing, but I have my key."},
      {"Otec spí a my čteme své knihy.", "The father sleeps and we read our books."},
      {"Otevřela svůj soubor.", "She opened her file."},
      {"Otevřeli svůj soubor.", "They opened their file."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechConditionalFindsItsParticipleLaterInTheClause) {
  const std::vector<SentenceCase> cases = {
      // "by ... mělo" is "should" wherever the participle stands, and an
      // infinitive between goes after it.
      {"Toto by se stát nemělo.", "This should not happen."},
      {"Toto by mělo fungovat.", "This should work."},
      {"Heslo by také nemělo být krátké.", "The password should not also be short."},
      // A demonstrative standing alone is the subject: no pronoun is added.
      {"Toto nefunguje.", "This does not work."},
      {"Toto nastavení nefunguje.", "This setting does not work."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechJizWithANegatedVerbIsNoLonger) {
  const std::vector<SentenceCase> cases = {
      {"Klíč se již nepoužívá.", "The key is no longer used."},
      {"Tento soubor už neexistuje.", "This file no longer exists."},
      {"Už nemohu čekat.", "I can no longer wait."},
      // A sense given in the third person takes no second -s.
      {"Je-li soubor prázdný, nic se nestane.", "If the file is empty, nothing happens."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechPresentInIAgreesWithAPluralSubject) {
  const std::vector<SentenceCase> cases = {
      // "mluví" is singular and plural alike: the subject tells.
      {"Ženy mluví v kuchyni.", "Women speak in the kitchen."},
      {"Studenti mluví česky.", "Students speak Czech."},
      {"Žena mluví v kuchyni.", "The woman speaks in the kitchen."},
      // A noun after a preposition is no subject.
      {"Pro zdrojové balíky nastaví závislosti", "For source packages sets dependencies"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechWordLeftAsWrittenBeforeANounTakesNoArticleBetween) {
  const std::vector<SentenceCase> cases = {
      {"HFT zvuková posloupnost byla dokončena", "HFT acoustic sequence was completed"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechVBeforeADayOrAnHourIsOnOrAt) {
  const std::vector<SentenceCase> cases = {
      {"V pondělí přijdu.", "On Monday I will come."},
      {"Obchod otevře v devět.", "The business will open at nine."},
      // A counted noun or a section number keeps "in".
      {"V souboru je chyba.", "There is an error in the file."},
      {"Je to popsáno v 4.5 – návod.", "It is described in 4.5 – guide."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechZadnyWithoutANegatedVerbIsNo) {
  const std::vector<SentenceCase> cases = {
      {"žádný soubor", "no file"},
      {"Žádný soubor.", "No file."},
      {"žádný nový soubor", "no new file"},
      // With a negated verb the clause keeps one negation.
      {"Soubor nebyl nalezen.", "The file was not found."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechVerbWhoseSenseEndsInEdTakesItsPast) {
  const std::vector<SentenceCase> cases = {
      {"Podařilo se.", "It succeeded."},
      {"Nepodařilo se.", "It did not succeed."},
      {"To se nepodařilo.", "It did not succeed."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechGenitiveAfterANounKeepsOfBeforeItsDeterminer) {
  const std::vector<SentenceCase> cases = {
      {"Soubor tohoto uživatele je prázdný.", "The file of this user is empty."},
      {"Seznam mých souborů je prázdný.", "The list of my files is empty."},
      // A determiner of the singular genitive tells the noun's number.
      {"Platnost vašeho hesla vypršela.", "The validity of your password expired."},
      // A gerund takes the genitive as its object, unless an article makes
      // it a noun.
      {"Pomocí tohoto parametru", "Using this parameter"},
      {"Zpracování tohoto souboru selhalo.", "The processing of this file failed."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechGenitiveAfterANounWithAdjectivesIsSingular) {
  const std::vector<SentenceCase> cases = {
      {"Obsah aktuálního adresáře je prázdný.", "The content of the current directory is empty."},
      // After "všechny" the form is its plural.
      {"Vyberte všechny rozpoznané karty.", "Choose all recognised cards."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechNegatedReflexiveVerbOpeningASentenceKeepsItsLemma) {
  const std::vector<SentenceCase> cases = {
      // "zdařit se", like "podařit se", before an infinitive: could not.
      {"Nezdařilo se otevřít soubor.", "Could not open a file."},
      {"Soubor se nezdařilo otevřít.", "The file could not be opened."},
      {"Nezdařilo se mu otevřít soubor.", "He could not open a file."},
      // An entry written with "se" is found from its negated form.
      {"Nenarodil se.", "He was not born."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechNaBeforeAnEndOrAStartIsAt) {
  const std::vector<SentenceCase> cases = {
      {"Zpětné lomítko na konci", "Backslash at the end"},
      {"Na konci souboru je chyba.", "There is the error at the end of the file."},
      {"? na začátku výrazu", "? at the beginning of the expression"},
      {"Na počátku bylo slovo.", "There was the word at the beginning."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechLateSubjectOfAPassiveGoesFirst) {
  const std::vector<SentenceCase> cases = {
      // Plural adjectives agree with a plural subject after the verb.
      {"Byly nalezeny nové balíčky.", "New packages were found."},
      {"Byly odstraněny staré soubory.", "Old files were removed."},
      {"Nebyly nalezeny žádné balíčky.", "No packages were found."},
      {"Pokud nejsou nalezeny žádné soubory, nic se nestane.", "If no files are found, nothing happens."},
      // Names and genitives inside an opening preposition's group are no
      // subject.
      {"Pro čtení ZIP archivů je vyžadována knihovna.",
       "The library is required for reading ZIP of archives."},
      // An acronym or a word the dictionary lacks before the noun is part of
      // the subject.
      {"Byl přijat TLS paket.", "TLS packet was received."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechHeadingOpeningWithAPassiveParticiplePutsItsSubjectFirst) {
  const std::vector<SentenceCase> cases = {
      {"Nenalezen soubor", "File not found"},
      {"Zadán neplatný argument", "Invalid argument entered"},
      // The ending -a is a neuter plural's too.
      {"Zadána chybná práva", "Wrong rights entered"},
      {"Nenalezena uzavírací uvozovka v příkazovém řádku",
       "Closing quotation mark not found in the command line"},
      // "žádný" carries the negation.
      {"Nenalezen žádný soubor", "No file found"},
      // A participle after its subject keeps the heading bare.
      {"Soubor nalezen.", "File found."},
      // Words ending like a participle but read as no verb stay.
      {"Všechny požadavky dokončeny", "All requests completed"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechSubjectlessVerbWithSeAloneSaysWhatIsGoingOn) {
  const std::vector<SentenceCase> cases = {
      {"Opětovně se instaluje", "Repeatedly installing"},
      // A subject makes it the passive.
      {"Soubor se přeskočí", "The file is skipped"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechMessageOfVerbSeAndItsThingSaysWhatIsGoingOn) {
  // A message that opens with the verb and "se" and names the thing after
  // them reports progress: English says the -ing form with the thing as its
  // object, in either number of the verb.
  const std::vector<SentenceCase> cases = {
      {"Kopírují se soubory", "Copying files"},
      {"Stahují se balíčky", "Downloading packages"},
      {"Řeší se závislosti", "Solving dependencies"},
      {"Spouští se dpkg", "Launching dpkg"},
      // A closing stop makes it a statement, the passive.
      {"Kopírují se soubory.", "Files are copied."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechFirstPersonLineWithNoStopIsTheProgramsReport) {
  // A line with no closing stop that opens with a present of the first
  // person singular is the program speaking: progress in the -ing form, a
  // failure as "cannot" with no subject. A stop, or a verb of a state,
  // keeps the person.
  const std::vector<SentenceCase> cases = {
      {"Kontroluji soubory", "Checking files"},          {"Nemohu se přihlásit", "Cannot log in"},
      {"Nemohu otevřít soubor", "Cannot open the file"}, {"Kontroluji soubory.", "I check files."},
      {"Vidím starý hrad", "I see an old castle"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechLowOpeningQuoteLeavesTheQuotedWordItsMeaning) {
  // The Czech opening quote "„" is a mark of its own: the word after it
  // keeps its entry and its letters.
  const std::vector<SentenceCase> cases = {
      {"Soubor „data.txt“ nebyl nalezen.", "The file \"data.txt\" was not found."},
      {"Vyberte volbu „standardní“.", "Choose option \"standard\"."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechPersonsGenitiveWithAPossessiveNamesTheOwnerFirst) {
  const std::vector<SentenceCase> cases = {
      {"Kniha mé sestry je nová.", "My sister's book is new."},
      {"Dům mé babičky je velký.", "My grandmother's house is big."},
      {"Změnil heslo svého uživatele.", "He changed his user's password."},
      // A thing's genitive keeps "of".
      {"Platnost vašeho hesla vypršela.", "The validity of your password expired."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
}

TEST_F(TranslateCommand, CzechNameInCapitalsAfterItsNounGoesBeforeIt) {
  // Czech names a format or protocol in capitals after its noun; English
  // puts the name first, after the article. A genitive's name of a
  // compound, a verbal noun's object and a noun read as a preposition keep
  // their own rules.
  const std::vector<SentenceCase> cases = {
      {"Soubor PNG nelze otevřít.", "The PNG file cannot be opened."},
      {"Nelze načíst klíč GPG.", "Cannot load the GPG key."},
      {"Chyba ve formátu XML.", "Error in the XML format."},
      {"Chyba při čtení XML", "Error while reading XML"},
      {"Soubory se stahují pomocí TFTP.", "Files are downloaded using TFTP."},
      {"Nelze nastavit obsluhu signálu SIGUSR1", "Cannot set SIGUSR1 signal handler"},
      // The name moves with its noun when the clause takes English order.
      {"Selhalo uložení obrázku TIFF", "Saving TIFF picture failed"},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
}

TEST_F(TranslateCommand, CzechInabilityAndNeedSayTheirNegationAndDoerOnce) {
  // After "nelze" or "nepodařilo se" English negates once: the negative
  // words after the infinitive read "any". "Je třeba" before an infinitive
  // is what the reader must do, or with the object before it what must be
  // done to it.
  const std::vector<SentenceCase> cases = {
      {"Nelze nalézt žádný soubor.", "Cannot find any file."},
      {"Nepodařilo se najít žádného uživatele.", "Could not find any user."},
      {"Nelze najít nic.", "Cannot find anything."},
      {"Je třeba zadat heslo.", "You must enter the password."},
      {"Tento soubor je třeba smazat.", "This file must be deleted."},
  };
  ExpectTranslations(cases, nullptr, "--reverse");
  ExpectTranslations(cases, "60", "--reverse");
  // An adverb before the object leaves the reader the doer.
  const std::vector<PieceCase> pieces = {
      {"Jako parametry je třeba zadat přinejmenším dvě čísla.", "you must enter", "be entered"},
  };
  ExpectTranslationsHold(pieces, "60", "--reverse");
}
