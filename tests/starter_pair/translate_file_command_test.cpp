// trntool translate-file over the starter pair when things go wrong: a run
// that is killed leaves neither its half-written output nor any temporary
// file behind, what a killed run left goes with the next run, and a full
// disk is said with its reason.
#include <fcntl.h>
#include <sched.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "3-services/parser/link_grammar_parser.h"
#include "3-services/parser/parse_ahead_pool.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/small_file_system.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utf16_bytes.h"

namespace {

namespace fs = std::filesystem;

const std::string kTool = std::string(TRN_BINARY_DIR) + "/bin/trntool";

// The temporary files of an output: ".NAME.trn-XXXXXX" beside it.
std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".trn-") != std::string::npos) names.push_back(name);
  }
  return names;
}

template <typename Done>
bool WaitFor(Done done, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (done()) return true;
    usleep(50000);
  }
  return done();
}

class TranslateFileCommand : public testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
  }

  // Runs the command in the test's own temporary folder; answers its status.
  int Run(const fs::path& in, const fs::path& out, std::string* messages, const std::string& options = {}) {
    return RunCommand(CommandLine(in, out, options), messages);
  }

  std::string CommandLine(const fs::path& in, const fs::path& out, const std::string& options = {}) {
    return "TMPDIR='" + temporary_.Path().string() + "' TRN_DATA_DIR='" + StarterPairFolder().string() + "' '" + kTool +
           "' translate-file " + options + " '" + in.string() + "' '" + out.string() + "'";
  }

  TempDir temporary_, work_;
};

TEST_F(TranslateFileCommand, AKilledRunLeavesNothingBehind) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "The cat sleeps on the table in the house. ";
  WriteFileBytes(work_ / "in.txt", text);
  const std::string tmp = "TMPDIR=" + temporary_.Path().string();
  const std::string data = "TRN_DATA_DIR=" + StarterPairFolder().string();
  const std::string in = (work_ / "in.txt").string(), out = (work_ / "out.txt").string();
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    putenv(const_cast<char*>(tmp.c_str()));
    putenv(const_cast<char*>(data.c_str()));
    execl(kTool.c_str(), kTool.c_str(), "translate-file", in.c_str(), out.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(child, 0);
  // The output is being written once its temporary file is there.
  const bool writing = WaitFor([&] { return !Temporaries(work_.Path()).empty(); }, 120);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(writing) << "the translation never started to write";
  EXPECT_TRUE(WIFSIGNALED(status)) << status;
  // Its remover takes the temporary output away; its settings were only in
  // memory, so the temporary folder holds nothing either.
  EXPECT_TRUE(
      WaitFor([&] { return Temporaries(work_.Path()).empty() && fs::is_empty(temporary_.Path()); }, 60));
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(TranslateFileCommand, WhatAKilledRunLeftGoesWithTheNextRun) {
  WriteFileBytes(work_ / "in.html", "<p>The cat sleeps.</p>");
  WriteFileBytes(work_ / ".out.html.trn-Ab12Cd", "<p>half a pa");
  std::string messages;
  ASSERT_EQ(Run(work_ / "in.html", work_ / "out.html", &messages), 0) << messages;
  EXPECT_TRUE(Temporaries(work_.Path()).empty());
  EXPECT_NE(ReadFileBytes(work_ / "out.html").find("</p>"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(temporary_.Path()));
}

TEST_F(TranslateFileCommand, AFullDiskIsSaidWithItsReason) {
  // A long script is copied as it stands: much output for little to translate.
  WriteFileBytes(work_ / "in.html",
                 "<script>" + std::string(64 * 1024, 'x') + "</script><p>The cat sleeps.</p>");
  const fs::path full = work_ / "full";
  fs::create_directories(full);
  const std::string result = RunOnSmallFileSystem(full, 16 * 1024, [&]() -> std::string {
    std::string messages;
    const int status = Run(work_ / "in.html", full / "out.html", &messages);
    if (status != 1) return "status " + std::to_string(status) + ": " + messages;
    if (messages.find("No space left on device") == std::string::npos) return "no reason given: " + messages;
    if (!fs::is_empty(full)) return "something was left on the full disk";
    return "";
  });
  EXPECT_EQ(result, "");
}

// The pairs translate takes: written from Czech, the English pair runs
// backwards.
TEST_F(TranslateFileCommand, TakesThePairsTranslateTakes) {
  WriteFileBytes(work_ / "in.txt", CP1250("Kočka spí.\n"));  // Czech in Windows-1250
  for (const char* pair : {"CZ-EN", "cs-en"}) {
    std::string messages;
    fs::remove(work_ / "out.txt");
    ASSERT_EQ(Run(work_ / "in.txt", work_ / "out.txt", &messages, std::string("--pair ") + pair), 0) << pair << ": " << messages;
    EXPECT_NE(ReadFileBytes(work_ / "out.txt").find("sleeps"), std::string::npos) << pair;
  }
  // Into Slovak, as translate takes it.
  WriteFileBytes(work_ / "en.txt", "The cat sleeps.\n");
  std::string messages;
  ASSERT_EQ(Run(work_ / "en.txt", work_ / "sk.txt", &messages, "--pair EN-SK"), 0) << messages;
  EXPECT_EQ(ReadFileBytes(work_ / "sk.txt"), "Mačka spí.\n");
  EXPECT_EQ(Run(work_ / "in.txt", work_ / "out.txt", &messages, "--pair CZ-SK"), 1);
  EXPECT_NE(messages.find("CZ-SK"), std::string::npos) << messages;
}

// The entry types chosen in the settings lift their senses here as in
// translate: "execute" is "spustit" with the computing type, "provést" without.
TEST_F(TranslateFileCommand, TheChosenEntryTypeLiftsItsSenses) {
  WriteFileBytes(work_ / "in.txt", "Execute the script.\n");
  for (const bool computing : {false, true}) {
    TempDir config;
    fs::create_directories(config.Path() / "Quenvar");
    WriteFileBytes(config.Path() / "Quenvar" / "Zylan32.INI",
                   std::string("[TOOLS]\r\nINFO=60\r\n[Translation]\r\nEntry Types=") + (computing ? "I" : "") +
                       "\r\n");
    fs::remove(work_ / "out.txt");
    std::string messages;
    ASSERT_EQ(RunCommand("XDG_CONFIG_HOME='" + config.Path().string() + "' " +
                             CommandLine(work_ / "in.txt", work_ / "out.txt"),
                         &messages),
              0)
        << messages;
    const std::string out = ReadFileBytes(work_ / "out.txt");
    EXPECT_EQ(out.find("Spus") != std::string::npos, computing) << out;
    EXPECT_NE(out.find("skript"), std::string::npos) << out;
  }
}

// The output is in the input's charset or the one asked for, a page
// declares it, and what the reading met is said with its line.
TEST_F(TranslateFileCommand, WritesTheInputsCharsetAndSaysWhatItMet) {
  const struct {
    const char* name;
    const char* file;
    std::string input;
    std::string options;
    int status;
    std::string output;
    std::string message;  // in what the run printed
  } cases[] = {
      {"UTF-8", "in.txt", "The cat sleeps.\n", "", 0, "Kočka spí.\n", ""},
      {"UTF-8 with a mark", "in.txt", "\xEF\xBB\xBFThe cat sleeps.\n", "", 0, "\xEF\xBB\xBFKočka spí.\n", ""},
      {"UTF-16LE", "in.txt", Utf16(u"The cat sleeps.\n", false), "", 0, Utf16(u"Kočka spí.\n", false), ""},
      {"UTF-16BE", "in.txt", Utf16(u"The cat sleeps.\n", true), "", 0, Utf16(u"Kočka spí.\n", true), ""},
      {"Latin-1 named", "in.txt", "The caf\xE9 sleeps.\n", "--encoding ISO-8859-1", 0, "K\xE1va sp\xED.\n",
       ""},
      {"a NUL in a line", "in.txt", std::string("The cat\0sleeps. The dog sleeps.\n", 32), "", 0,
       "Kočka spí. Pes spí.\n", "line 1: a NUL character is read as a blank"},
      {"a character the code page lacks", "in.txt", "The cat sleeps.\nThe \xE2\x98\x83 dog sleeps.\n", "", 0,
       "Kočka spí.\n? pes spí.\n", "line 2: characters the pair's code page (CP1250) lacks"},
      {"an unknown charset", "in.txt", "The cat sleeps.\n", "--output-encoding NO-SUCH-CHARSET", 2, "",
       "unknown encoding 'NO-SUCH-CHARSET'"},
      {"a page's declaration", "in.html",
       "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
       "<body><p>The cat sleeps.</p></body></html>",
       "", 0,
       "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></head>"
       "<body><p>Kočka spí.</p></body></html>",
       ""},
      {"a page in the charset asked for", "in.html", "<html><head></head><p>The cat sleeps.</p>",
       "--output-encoding ISO-8859-2", 0,
       "<html><head><META content=\"text/html; charset=ISO-8859-2\" http-equiv=Content-Type>"
       "</head><p>Ko\xE8ka sp\xED.</p>",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(work_ / "out");
    WriteFileBytes(work_ / c.file, c.input);
    std::string messages;
    EXPECT_EQ(Run(work_ / c.file, work_ / "out", &messages, c.options), c.status) << messages;
    if (c.status == 0) {
      EXPECT_EQ(ReadFileBytes(work_ / "out"), c.output);
    }
    if (c.message.empty()) {
      EXPECT_EQ(messages, "");
    } else {
      EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
    }
  }
}

// A pipe or a device is written into, never replaced by a file of its own
// name; without a reader a pipe is refused with the reason.
TEST_F(TranslateFileCommand, APipeOrADeviceIsWrittenAsAStream) {
  WriteFileBytes(work_ / "in.txt", "The cat sleeps.\n");
  const fs::path pipe = work_ / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::string messages;
  EXPECT_EQ(Run(work_ / "in.txt", pipe, &messages), 1);
  EXPECT_NE(messages.find("The output file cannot be created."), std::string::npos) << messages;
  EXPECT_NE(messages.find("No such device or address"), std::string::npos) << messages;
  EXPECT_TRUE(fs::is_fifo(pipe));

  const fs::path got = work_ / "got";
  messages.clear();
  EXPECT_EQ(RunCommand("{ cat '" + pipe.string() + "' > '" + got.string() + "' & " +
                           CommandLine(work_ / "in.txt", pipe) + "; status=$?; wait; exit $status; }",
                       &messages),
            0)
      << messages;
  EXPECT_EQ(ReadFileBytes(got), "Kočka spí.\n");
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(Temporaries(work_.Path()).empty());

  // Standard output, a pipe or a file behind it.
  messages.clear();
  EXPECT_EQ(RunCommand(CommandLine(work_ / "in.txt", "/dev/stdout") + " | cat > '" + got.string() + "'", &messages), 0);
  EXPECT_EQ(ReadFileBytes(got), "Kočka spí.\n");
  fs::remove(got);
  EXPECT_EQ(RunCommand(CommandLine(work_ / "in.txt", "/dev/stdout") + " > '" + got.string() + "'", &messages), 0)
      << messages;
  EXPECT_EQ(ReadFileBytes(got), "Kočka spí.\n");
  EXPECT_TRUE(fs::is_symlink("/dev/stdout"));

  // A device that refuses the bytes: its reason, and the device stays.
  messages.clear();
  EXPECT_EQ(Run(work_ / "in.txt", "/dev/full", &messages), 1);
  EXPECT_NE(messages.find("No space left on device"), std::string::npos) << messages;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A link as output is replaced by the translation and the file it named
// stays as it was, a link to nothing too; the input as output is refused.
TEST_F(TranslateFileCommand, LinksAndTheInputAsOutput) {
  WriteFileBytes(work_ / "in.txt", "The cat sleeps.\n");
  WriteFileBytes(work_ / "old.txt", "old\n");
  fs::create_symlink(work_ / "old.txt", work_ / "link.txt");
  std::string messages;
  EXPECT_EQ(Run(work_ / "in.txt", work_ / "link.txt", &messages), 0) << messages;
  EXPECT_FALSE(fs::is_symlink(work_ / "link.txt"));
  EXPECT_EQ(ReadFileBytes(work_ / "link.txt"), "Kočka spí.\n");
  EXPECT_EQ(ReadFileBytes(work_ / "old.txt"), "old\n");

  fs::create_symlink(work_ / "nowhere.txt", work_ / "dangling.txt");
  EXPECT_EQ(Run(work_ / "in.txt", work_ / "dangling.txt", &messages), 0) << messages;
  EXPECT_FALSE(fs::is_symlink(work_ / "dangling.txt"));
  EXPECT_FALSE(fs::exists(work_ / "nowhere.txt"));
  EXPECT_EQ(ReadFileBytes(work_ / "dangling.txt"), "Kočka spí.\n");

  // The input named as output, directly or through a link: the message
  // alone, and the input as it was.
  fs::create_symlink(work_ / "in.txt", work_ / "in-link.txt");
  for (const char* out : {"in.txt", "in-link.txt"}) {
    messages.clear();
    EXPECT_EQ(Run(work_ / "in.txt", work_ / out, &messages), 1) << out;
    EXPECT_NE(messages.find("The output file cannot be created."), std::string::npos) << messages;
    EXPECT_EQ(ReadFileBytes(work_ / "in.txt"), "The cat sleeps.\n");
  }
  EXPECT_TRUE(fs::is_symlink(work_ / "in-link.txt"));
}

// A file with a byte-order mark keeps its charset when a unit in it is bad:
// a lone surrogate costs one character, the rest is read in step.
TEST_F(TranslateFileCommand, ALoneSurrogateKeepsTheMarksCharset) {
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "UTF-16BE" : "UTF-16LE");
    const std::string lone = bigEndian ? "\xDF\x11" : "\x11\xDF";
    WriteFileBytes(work_ / "in.txt", Utf16(u"", bigEndian) + lone + Utf16(u"\nThe cat sleeps.\n", bigEndian).substr(2));
    fs::remove(work_ / "out");
    std::string messages;
    EXPECT_EQ(Run(work_ / "in.txt", work_ / "out", &messages), 0) << messages;
    EXPECT_EQ(ReadFileBytes(work_ / "out"), Utf16(u"?\nKočka spí.\n", bigEndian));
  }
}

// With the analysis on, the sentences of a text file are parsed ahead on
// worker threads; the translation is the one a run on a single processor
// (no workers) gives, byte for byte.
TEST_F(TranslateFileCommand, ParsingAheadLeavesTheTranslationAsItIs) {
  if (!LinkGrammarAvailable()) GTEST_SKIP() << "no Link Grammar English dictionary";
  if (ParseAheadPool::WorkersForThisMachine() == 0) GTEST_SKIP() << "one processor: no workers to compare with";
  std::ifstream licence("/usr/share/common-licenses/GPL-3", std::ios::binary);
  std::string text;
  int lines = 0;
  for (std::string line; lines < 20 && std::getline(licence, line); ++lines) text += line + "\n";
  ASSERT_EQ(lines, 20) << "the licence text is missing";
  WriteFileBytes(work_ / "in.txt", text);
  // One processor of those this test may use.
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int processor = 0;
  while (!CPU_ISSET(processor, &allowed)) ++processor;
  const std::string single = "taskset -c " + std::to_string(processor) + " ";
  std::string outputs[3];
  const struct {
    const char* info;
    std::string prefix;
  } runs[] = {{"0", ""}, {"0", single}, {"60", ""}};
  for (int k = 0; k < 3; ++k) {
    TempDir config;
    fs::create_directories(config.Path() / "Quenvar");
    WriteFileBytes(config.Path() / "Quenvar" / "Zylan32.INI", std::string("[TOOLS]\r\nINFO=") + runs[k].info + "\r\n");
    const fs::path out = work_ / ("out" + std::to_string(k) + ".txt");
    std::string messages;
    ASSERT_EQ(RunCommand(runs[k].prefix + "env XDG_CONFIG_HOME='" + config.Path().string() + "' TMPDIR='" +
                             temporary_.Path().string() + "' TRN_DATA_DIR='" + StarterPairFolder().string() + "' '" + kTool +
                             "' translate-file '" + (work_ / "in.txt").string() + "' '" + out.string() + "'",
                         &messages),
              0)
        << messages;
    outputs[k] = ReadFileBytes(out);
  }
  EXPECT_EQ(outputs[0], outputs[1]);
  // The analysis changed the translation, so the comparison says something.
  EXPECT_NE(outputs[0], outputs[2]);
}

}  // namespace
