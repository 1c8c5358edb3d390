// File translation over hostile and broken input: decoded references never
// become markup, a planted link or a read-only output is never written
// through, a full disk is said with its reason, and time and memory grow
// with the input no faster than it does.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/string_table.h"
#include "5-models/html/file_translation.h"
#include "tests/support/growth.h"
#include "tests/support/peak_heap.h"
#include "tests/support/print_fields.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/run_command.h"
#include "tests/support/small_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Marks every translated piece: "One." becomes "[One.]".
class HostileMarkingTranslator : public TextTranslator {
 public:
  // The three fixed answers take the place of an opened dictionary; TranslateString is the one
  // method here that acts on its argument.
  bool IsDictionaryOpen() override { return true; }
  int Direction() override { return 0; }
  int LanguageIndex() override { return 2; }
  // The brackets show where the text was cut into pieces: "One. Two." must come out as "[One.]
  // [Two.]", with the space between the sentences outside both.
  void TranslateString(std::string& text) override { text = "[" + text + "]"; }
};

// Gives every piece back as it came.
class SameText : public HostileMarkingTranslator {
 public:
  // With the text unchanged, the time and memory tests measure the file translation and not the
  // growth of its strings.
  void TranslateString(std::string&) override {}
};

// Counts matches that do not overlap, as the search goes on behind the whole match: "aa" is found
// once in "aaa". The pattern must not be empty, or the search would never move on.
size_t Count(const std::string& text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// A directory is read in no fixed order, so the names are sorted before they are compared. Names
// that begin with a dot are included, which is how a hidden leftover is noticed.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives each test its own folder and message recorder. The string table is reached through a
// function and outlives the test object, so it is emptied both before and after a test.
class HostileFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Clear();
    Strings().Set(200, "no input");
    // Text 201 is the first line of the message when the output can't be written; the tests below
    // compare it word for word, followed by the system's reason.
    Strings().Set(201, "no output");
  }
  void TearDown() override { Strings().Clear(); }

  int Html(const std::string& input, std::string& output) {
    WriteFileBytes(dir_ / "in.html", input);
    HostileMarkingTranslator translator;
    const int result = TranslateHtmlFile((dir_ / "in.html").string(), (dir_ / "out.html").string(),
                                         kOutputAsIs, &translator, nullptr);
    // Read back whatever the result was, so a test of a refused translation can see that the old
    // output still holds its bytes.
    output = ReadFileBytes(dir_ / "out.html");
    return result;
  }

  TempDir dir_;
  // Not passed to the translation: a recorder receives the messages by being alive, so it has to
  // exist before the call.
  RecordingNotifier notifier_;
};

struct HostilePage {
  const char* name;
  std::string body;     // what follows the page's head
  // Must not occur in the page as written, or it proves little: "<script>alert" is used because
  // the page's own script begins "<script>var".
  const char* planted;  // markup the decoded references spell
};
TRN_PRINT_FIELDS(HostilePage, 3)

const HostilePage kHostilePages[] = {
    {"DecimalReferencesInText", "<p>Look &#60;img src=x onerror=alert(1)&#62; here.</p>", "<img"},
    {"NamedReferencesInText", "<p>Look &lt;img src=x onerror=&quot;alert(1)&quot;&gt; here.</p>", "<img"},
    {"HexReferencesInText", "<p>&#x3C;script&#x3E;alert(1)&#x3C;/script&#x3E; and text</p>", "<script>"},
    {"AnAttributeWithAnAngleBracket", "<p title='a > b &#39; onmouseover=&#39;alert(1)'>Some words.</p>",
     "' onmouseover='"},
    {"AQuotedAttributeEndingOneLine", "<a href=\"x\" title=\"one > two\">A &#34; onclick=&#34;go()</a>",
     "\" onclick=\""},
    {"AComment", "<p>x</p><!-- a > b &#45;&#45;&#62;&#60;img src=x onerror=alert(1)&#62; --><p>End.</p>",
     "--><img"},
    {"AScript",
     "<script>var s = 'a > b';</script><p>&#60;/p&#62;&#60;script&#62;alert(1)&#60;/script&#62;</p>",
     "<script>alert"},
    {"AStyle", "<style>p { color: red; }</style><p>&#60;style&#62;body{display:none}&#60;/style&#62;</p>",
     "<style>body"},
    {"ACdataSection", "<p>x</p><![CDATA[ y > z &#93;&#93;&#62;&#60;b&#62;bold ]]><p>Last.</p>", "]]><b>"},
};

// The flag of the pair chooses the encoding: true for UTF-8, false for the Windows code page.
class HostilePageTest : public HostileFileTest,
                        public testing::WithParamInterface<std::tuple<HostilePage, bool>> {};

// Each page, in the program's code page and in UTF-8, translated: the
// markup the references spell is written as text, and a real HTML parser
// finds the same elements and attributes in the output as in the input.
TEST_P(HostilePageTest, DecodedReferencesStayText) {
  const auto& [page, utf8] = GetParam();
  // Only the UTF-8 page declares its encoding; the other leaves it to the translation to fall back
  // on the program's code page.
  const std::string head = utf8 ? "<html><head><meta charset=\"utf-8\"><title>t</title></head><body>"
                                : "<html><head><title>t</title></head><body>";
  // Letters outside ASCII make the two encodings differ in their bytes. The page bodies are plain
  // ASCII and need no conversion.
  const std::string czech = "<p>Čeština.</p>";
  const std::string input =
      head + page.body + (utf8 ? czech : Utf8ToCodePage(czech, "CP1250")) + "</body></html>";
  std::string output;
  ASSERT_EQ(Html(input, output), 1) << notifier_.LastText();
  EXPECT_EQ(Count(output, page.planted), Count(input, page.planted)) << output;
  EXPECT_LE(Count(output, "<"), Count(input, "<") + 1) << output;  // one more: the declaration

  // The script lists tags with their sorted attributes in document order and compares the two
  // lists. Comments have no string as their tag and are passed over; meta is left out because the
  // translation may add one. Text isn't compared, since the brackets change it.
  WriteFileBytes(dir_ / "check.py", R"PY(
import sys
from lxml import etree
def shape(path):
    tree = etree.fromstring(open(path, 'rb').read(), etree.HTMLParser(recover=True))
    items = []
    for el in tree.iter():
        if not isinstance(el.tag, str) or el.tag == 'meta':
            continue
        items.append((el.tag, sorted(el.attrib.items())))
    return items
a, b = shape(sys.argv[1]), shape(sys.argv[2])
if a != b:
    print('the elements differ:'); print(a); print(b); sys.exit(1)
)PY");
  std::string out;
  // The paths are quoted for the shell. A status other than 0 also results when Python or lxml is
  // not there, so the test needs both.
  EXPECT_EQ(RunCommand("/usr/bin/python3 '" + (dir_ / "check.py").string() + "' '" +
                           (dir_ / "in.html").string() + "' '" + (dir_ / "out.html").string() + "'",
                       &out),
            0)
      << out << "\n"
      << output;
}

// Combines each page with both encodings, so nine pages give eighteen tests.
INSTANTIATE_TEST_SUITE_P(Pages, HostilePageTest,
                         testing::Combine(testing::ValuesIn(kHostilePages), testing::Bool()),
                         [](const auto& info) {
                           // Test names must be unique and made of letters and digits, hence the
                           // suffix: "AScriptInUtf8" beside "AScriptInWindows1250".
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "InUtf8" : "InWindows1250");
                         });

TEST_F(HostileFileTest, AttributeValuesAreNeverTranslated) {
  std::string output;
  ASSERT_EQ(Html("<p title=\"a > b. c\" class='x>y'>Words here.</p>", output), 1);
  // If the tag ended at the first '>', " b. c" would count as text and come out in brackets. Both
  // kinds of quotes are tried.
  EXPECT_NE(output.find("<p title=\"a > b. c\" class='x>y'>[Words here.]</p>"), std::string::npos) << output;
}

TEST_F(HostileFileTest, ALinkPlantedAtTheOldTemporaryNameIsNotWrittenThrough) {
  WriteFileBytes(dir_ / "victim", "precious");
  // The name the output's temporary file once had.
  fs::create_symlink(dir_ / "victim", dir_ / ("out.html.tmp" + std::to_string(getpid())));
  // Here the output name is itself a link. The translation has to put a plain file in its place;
  // writing through it would change the victim.
  fs::create_symlink(dir_ / "victim", dir_ / "out.txt");
  std::string output;
  ASSERT_EQ(Html("<p>One.</p>", output), 1);
  WriteFileBytes(dir_ / "in.txt", "One. Two.");
  HostileMarkingTranslator translator;
  ASSERT_EQ(TranslateTextFile((dir_ / "in.txt").string(), (dir_ / "out.txt").string(), kOutputAsIs,
                              &translator, nullptr),
            1);
  EXPECT_EQ(ReadFileBytes(dir_ / "victim"), "precious");
  EXPECT_FALSE(fs::is_symlink(dir_ / "out.txt"));
  EXPECT_EQ(ReadFileBytes(dir_ / "out.txt"), "[One.] [Two.]");
}

TEST_F(HostileFileTest, AReadOnlyOutputIsRefusedWithItsReason) {
  WriteFileBytes(dir_ / "out.html", "kept");
  // Renaming a new file over this one would need write permission on the folder only, so the
  // file's own mode has to be respected separately.
  chmod((dir_ / "out.html").c_str(), 0444);
  std::string output;
  EXPECT_EQ(Html("<p>One.</p>", output), 0);
  EXPECT_EQ(output, "kept");
  EXPECT_EQ(notifier_.LastText(), "no output\nPermission denied");
}

TEST_F(HostileFileTest, AFullDiskIsSaidAndLeavesNothing) {
  // At least 256 KiB of input against a file system of 64 KiB: the output can't fit. The input
  // stays outside the small file system.
  std::string page = "<html><body>";
  while (page.size() < 256 * 1024) page += "<p>A sentence of the page runs on.</p>\n";
  WriteFileBytes(dir_ / "in.html", page);
  const fs::path out = dir_ / "full";
  fs::create_directories(out);
  // A fatal assertion needs a function returning void, so the steps report by string: empty means
  // passed, otherwise it names the first failure.
  const std::string result = RunOnSmallFileSystem(out, 64 * 1024, [&]() -> std::string {
    RecordingNotifier notifier;
    HostileMarkingTranslator translator;
    // The same page serves both translations; the second simply reads its markup as plain text.
    for (const bool html : {true, false}) {
      const std::string target = (out / (html ? "out.html" : "out.txt")).string();
      const int done =
          html ? TranslateHtmlFile((dir_ / "in.html").string(), target, kOutputAsIs, &translator, nullptr)
               : TranslateTextFile((dir_ / "in.html").string(), target, kOutputAsIs, &translator, nullptr);
      if (done != 0) return "a full disk gave success";
      if (notifier.LastText() != "no output\nNo space left on device")
        return "the message: " + notifier.LastText();
      if (!Names(out).empty()) return "left behind: " + Names(out).front();
    }
    return "";
  });
  EXPECT_EQ(result, "");
}

TEST_F(HostileFileTest, AStaleTemporaryOfAKilledRunGoesWithTheNextRun) {
  // A hidden name built from the output's name and a suffix, as a run that was killed would leave
  // it. The next run for the same output has to remove it.
  WriteFileBytes(dir_ / ".out.html.trn-Zq81Kx", "half a page");
  std::string output;
  ASSERT_EQ(Html("<p>One.</p>", output), 1);
  EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"in.html", "out.html"}));
}

// Real prose without its sentence marks is one long sentence; cutting it
// looks only as far as the length limit, so the time grows with the text.
TEST_F(HostileFileTest, TextWithoutSentenceMarksTakesLinearTime) {
  std::string prose = ReadFileBytes("/usr/share/common-licenses/GPL-3");
  ASSERT_FALSE(prose.empty());
  std::replace_if(
      prose.begin(), prose.end(),
      [](char c) { return std::string_view(".!?:;").find(c) != std::string_view::npos; }, ' ');
  SameText translator;
  auto run = [&](size_t scale) {
    std::string text;
    while (text.size() < scale * 16 * 1024) text += prose;
    // Cuts the repeated prose to exactly 16 KiB times the scale, so the sizes compared are in the
    // exact ratio of their scales.
    text.resize(scale * 16 * 1024);
    WriteFileBytes(dir_ / "in.txt", text);
    ASSERT_EQ(TranslateTextFile((dir_ / "in.txt").string(), (dir_ / "out.txt").string(), kOutputAsIs,
                                &translator, nullptr),
              1);
  };
  // For 16 times the text, linear work takes about 16 times as long and quadratic work about 256
  // times. The limit of 48 leaves threefold room for noise and still catches the latter.
  EXPECT_LT(GrowthAt16x(run, 2), 48.0);
}

// A page is read and written in blocks: the memory it takes does not grow
// with it beyond twice its size and a little.
TEST_F(HostileFileTest, APageTakesAtMostTwiceItsSizeInMemory) {
  if (!HeapCounted()) GTEST_SKIP() << "the heap is counted in a build with AddressSanitizer";
  std::string page = "<html><head><title>t</title></head><body>";
  while (page.size() < 1024 * 1024) page += "<p>A sentence of the page, with <b>bold</b> words.</p>\n";
  page += "</body></html>";
  for (const bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "windows-1250");
    // The UTF-8 page begins with a byte order mark and ends with Czech letters, so it is not plain
    // ASCII like the other one.
    const std::string input = utf8 ? "\xEF\xBB\xBF" + page + "<p>Čeština</p>" : page;
    WriteFileBytes(dir_ / "in.html", input);
    SameText translator;
    int result = 0;
    // Page, input and translator are built before the measured call, and the result is checked
    // after it, so neither adds to the peak.
    const size_t peak = PeakHeapDuring([&] {
      result = TranslateHtmlFile((dir_ / "in.html").string(), (dir_ / "out.html").string(), kOutputAsIs,
                                 &translator, nullptr);
    });
    ASSERT_EQ(result, 1);
    // For an input of about 1 MiB the limit is about 3 MiB: twice the size, and 1 MiB for buffers
    // that do not depend on it.
    EXPECT_LE(peak, 2 * input.size() + 1024 * 1024);
  }
}

}  // namespace
