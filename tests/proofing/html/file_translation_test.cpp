/*
 * Translates whole HTML and text files and compares the output byte for byte. A test writes an
 * input file, runs TranslateHtmlFile or TranslateTextFile with a translator that puts brackets
 * round each piece it receives, and reads the output back, so the brackets show where sentences
 * were cut and what was left alone. Output is in code page 1250 unless a mode asks for another,
 * whatever charset the input had. A result of 0 means that the run failed or was stopped, and then
 * an older output file is left as it was. Failures are reported through the notifier with string
 * 200 for the input and 201 for the output.
 */
#include "5-models/html/file_translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/czech_encoding.h"
#include "2-foundation/string_table.h"
#include "1-platform/ui/progress_sink.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/print_fields.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Cp(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

// Marks every translated piece: "One." becomes "[One.]". Czech letters
// show that the output is in code page 1250.
class MarkingTranslator : public TextTranslator {
 public:
  // A closed dictionary makes the file functions copy their input, as a null translator does.
  bool IsDictionaryOpen() override { return open; }
  // Direction 0 declares the charset in a translated page; direction 1 leaves the page without a
  // new header.
  int Direction() override { return direction; }
  int LanguageIndex() override { return 2; }
  void TranslateString(std::string& text) override {
    // The piece is stored before the brackets are added, so pieces holds exactly what the
    // translator was given.
    pieces.push_back(text);
    text = "[" + text + "]";
  }
  // One call is expected for each file, also when the input cannot be opened.
  void ClearSentence() override { ++cleared; }

  bool open = true;
  int direction = 0;
  int cleared = 0;
  std::vector<std::string> pieces;
};

class RecordingProgress : public ProgressSink {
 public:
  void SetPercent(int percent) override {
    percents.push_back(percent);
    // The flag is raised while progress is being reported and stays up, so the next call of
    // IsCancelled sees it, just as after a click on a Cancel button.
    if (cancelAt >= 0 && percent >= cancelAt) cancelled = true;
  }
  bool IsCancelled() override { return cancelled; }
  std::vector<int> percents;
  int cancelAt = -1;
  bool cancelled = false;
};

// This goes in front of a page that has neither a HEAD nor a charset declaration. A page with a
// HEAD gets just the META part, right after that tag.
const std::string kHeader =
    "<HTML><HEAD><META content=\"text/html; charset=windows-1250\" http-equiv=Content-Type>";

class FileTranslationTest : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Clear();
    // The two messages are given short texts so that tests can tell which one was shown.
    Strings().Set(200, "no input");
    Strings().Set(201, "no output");
  }
  void TearDown() override { Strings().Clear(); }

  int Html(const std::string& input, std::string& output, TextTranslator* translator, int mode = kOutputAsIs,
           ProgressSink* progress = nullptr) {
    WriteFileBytes(dir_ / "in.html", input);
    const int result = TranslateHtmlFile((dir_ / "in.html").string(), (dir_ / "out.html").string(), mode,
                                         translator, progress);
    // The output is read back after a failure too, which lets a test see that an older file kept
    // its bytes.
    output = ReadFileBytes(dir_ / "out.html");
    return result;
  }
  int Text(const std::string& input, std::string& output, TextTranslator* translator, int mode = kOutputAsIs) {
    WriteFileBytes(dir_ / "in.txt", input);
    const int result =
        TranslateTextFile((dir_ / "in.txt").string(), (dir_ / "out.txt").string(), mode, translator, nullptr);
    output = ReadFileBytes(dir_ / "out.txt");
    return result;
  }

  TempDir dir_;
  RecordingNotifier notifier_;
};

TEST_F(FileTranslationTest, TheHeaderIsTheDeclaredEightyFourBytes) { EXPECT_EQ(kHeader.size(), 84u); }

// The name becomes part of the test's name, and the output is what follows the header, which the
// test adds itself.
struct HtmlCase {
  const char* name;
  std::string input;
  std::string output;  // after the charset header
};
TRN_PRINT_FIELDS(HtmlCase, 3)

class HtmlPageTest : public FileTranslationTest, public testing::WithParamInterface<HtmlCase> {};

TEST_P(HtmlPageTest, MarkupStaysAndTextIsTranslated) {
  MarkingTranslator translator;
  std::string output;
  EXPECT_EQ(Html(GetParam().input, output, &translator), 1);
  EXPECT_EQ(output, kHeader + GetParam().output);
  // The sentence state is cleared once for a whole page, however many pieces it has, and for an
  // empty page as well.
  EXPECT_EQ(translator.cleared, 1);
}

// The blank after a full stop stays outside the brackets, but the one after a semicolon opens the
// next piece. Of the markup characters just "<" is written back as a reference; ">" comes out
// bare. The character 20013 has no place in code page 1250, so its reference stays, and blanks are
// set round it to part it from "a" and "b".
INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlPageTest,
    testing::Values(
        HtmlCase{"Empty", "", ""},
        HtmlCase{"TwoSentencesInAParagraph", "<P>One. Two</P>", "<P>[One.] [Two]</P>"},
        // A one-digit cell is kept where it is, untranslated.
        HtmlCase{"OneDigitCell", "<TD>7</TD><TD>Seven</TD>", "<TD>7</TD><TD>[Seven]</TD>"},
        HtmlCase{"OneLetterLink", "<A HREF=\"x\">Q</A>", "<A HREF=\"x\">[Q]</A>"},
        HtmlCase{"TextAtTheEnd", "<P>Last words", "<P>[Last words]"},
        HtmlCase{"BlanksBetweenTags", "<P>  </P>\n<P>x y</P>", "<P>  </P>\n<P>[x y]</P>"},
        HtmlCase{"DotsInsideWordsDoNotCut", "<P>See www.example.com/a/b now.</P>",
                 "<P>[See www.example.com/a/b now.]</P>"},
        // Markup characters written as references are text glued to their
        // words and are written back as references; a reference left
        // standing is a word of its own, and its ';' ends no sentence.
        HtmlCase{"Entities", "<P>caf&eacute; &lt;b&gt; tag</P>", "<P>[" + Cp("café") + " &lt;b> tag]</P>"},
        HtmlCase{"ReferenceSemicolon", "<P>a&#20013;b; c</P>", "<P>[a &#20013; b;][ c]</P>"}),
    [](const testing::TestParamInfo<HtmlCase>& info) { return info.param.name; });

TEST_F(FileTranslationTest, LongPagesCrossManyBlocksWithoutLosingAByte) {
  std::string input = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>";
  std::string expected = "<HTML><HEAD>" + std::string("<META content=\"text/html; charset=windows-1250\" "
                                                       "http-equiv=Content-Type>") +
                         "<TITLE>t</TITLE></HEAD><BODY>";
  for (int i = 0; i < 60; ++i) {
    const std::string sentence = "Sentence number " + std::to_string(i) + " runs on.";
    input += "<P CLASS=\"c\">" + sentence + " <B>bold</B></P>\n";
    // The tag <B> ends the piece before it, so "bold" is translated on its own. The expected page
    // is built beside the input: the paragraphs alone come to 3410 bytes, and a byte lost or
    // doubled anywhere makes the comparison fail.
    expected += "<P CLASS=\"c\">[" + sentence + "] <B>[bold]</B></P>\n";
  }
  input += "</BODY></HTML>";
  expected += "</BODY></HTML>";
  MarkingTranslator translator;
  std::string output;
  EXPECT_EQ(Html(input, output, &translator), 1);
  EXPECT_EQ(output, expected);
}

TEST_F(FileTranslationTest, WithoutADictionaryThePageIsCopied) {
  const std::string page = "<P>One. Two</P>";
  MarkingTranslator closed;
  closed.open = false;
  std::string output;
  EXPECT_EQ(Html(page, output, &closed), 1);
  // The copy is exact, so the charset header is missing too: it belongs to a translated page.
  EXPECT_EQ(output, page);
  EXPECT_EQ(Html(page, output, nullptr), 1);
  EXPECT_EQ(output, page);
  EXPECT_TRUE(closed.pieces.empty());
  // The reverse direction writes no header.
  MarkingTranslator reverse;
  reverse.direction = 1;
  EXPECT_EQ(Html(page, output, &reverse), 1);
  EXPECT_EQ(output, "<P>[One.] [Two]</P>");
}

TEST_F(FileTranslationTest, OutputModesConvertOnlyTranslatedText) {
  // The translator gives Czech text; the markup holds a 1250 letter too.
  class CzechTranslator : public MarkingTranslator {
    // Any piece becomes the same Czech word, whose letters have different codes in the two code
    // pages.
    void TranslateString(std::string& text) override { text = Cp("žluťoučký"); }
  } translator;
  const std::string page = Cp("<P TITLE=\"č\">word</P>");
  std::string output;
  EXPECT_EQ(Html(page, output, &translator, kOutputCp852), 1);
  std::string cp852 = Cp("žluťoučký");
  ConvertCp1250ToCp852(cp852);
  // The attribute's letter stays in code page 1250 and just the translated word is in 852.
  // Converting the whole page would change the markup as well.
  EXPECT_EQ(output, kHeader + Cp("<P TITLE=\"č\">") + cp852 + "</P>");
}

TEST_F(FileTranslationTest, AUtf8PageIsConvertedAndDeclaresOneCorrectCharset) {
  const std::string page =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>T</title></head>"
      "<body><p>Řeka teče. 中文</p></body></html>";
  MarkingTranslator translator;
  std::string output;
  EXPECT_EQ(Html(page, output, &translator), 1);
  // The charset is replaced inside the existing meta tag and no second one is added. "Řeka teče."
  // fits code page 1250, but the two Chinese characters become the references 20013 and 25991,
  // each with a blank on either side, hence two blanks between them.
  EXPECT_EQ(output, "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1250\"><title>T</title></head>"
                    "<body><p>[" + Cp("Řeka teče.") + "] [ &#20013;  &#25991; ]</p></body></html>");
}

// A byte order mark settles the charset without any declaration. A declared name comes back in the
// spelling of the page, so "koi8-r" keeps its small letters, and a page that declares nothing
// gives an empty string.
TEST_F(FileTranslationTest, CharsetDetection) {
  struct Case {
    std::string bytes;
    std::string charset;
  } cases[] = {
      {"\xEF\xBB\xBF<p>x", "UTF-8"},
      {"\xFF\xFE<\0p\0", "UTF-16LE"},
      {"<META http-equiv=Content-Type content=\"text/html; charset=ISO-8859-2\">", "ISO-8859-2"},
      {"<meta charset='koi8-r'>", "koi8-r"},
      {"<p>no declaration</p>", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectHtmlCharset(c.bytes), c.charset) << c.bytes;
  // The META goes right after the HEAD tag, also when that tag has attributes.
  EXPECT_EQ(DeclareHtmlCharset("<html><HEAD lang=cs><title>x</title>"),
            "<html><HEAD lang=cs><META content=\"text/html; charset=windows-1250\" http-equiv=Content-Type>"
            "<title>x</title>");
  EXPECT_EQ(DeclareHtmlCharset("<p>x"), kHeader + "<p>x");
}

TEST_F(FileTranslationTest, ALatin2PageIsReadInItsCharset) {
  // Byte B9 is "š" in ISO-8859-2 but "ą" in code page 1250, where "š" is 9A. Copying the byte
  // unconverted would therefore change the word.
  const std::string page = "<meta http-equiv=Content-Type content=\"text/html; charset=iso-8859-2\"><p>\xB9karda</p>";
  MarkingTranslator translator;
  std::string output;
  EXPECT_EQ(Html(page, output, &translator), 1);
  EXPECT_EQ(output, "<meta http-equiv=Content-Type content=\"text/html; charset=windows-1250\"><p>[" +
                        Cp("škarda") + "]</p>");
}

TEST_F(FileTranslationTest, TheOutputMayNotBeTheInput) {
  const std::string page = "<P>Keep me.</P>";
  WriteFileBytes(dir_ / "same.html", page);
  MarkingTranslator translator;
  // Three spellings of one file: plain, through "." and through a subfolder and back. Comparing
  // the path strings would catch just the first.
  const std::string paths[] = {(dir_ / "same.html").string(), (dir_ / "." / "same.html").string(),
                               (dir_ / "sub" / ".." / "same.html").string()};
  // The folder has to exist, or the path through "sub/.." would lead nowhere and the third case
  // would test something else.
  fs::create_directories(dir_ / "sub");
  for (const std::string& out : paths) {
    EXPECT_EQ(TranslateHtmlFile((dir_ / "same.html").string(), out, kOutputAsIs, &translator, nullptr), 0);
    EXPECT_EQ(TranslateTextFile((dir_ / "same.html").string(), out, kOutputAsIs, &translator, nullptr), 0);
  }
  EXPECT_EQ(ReadFileBytes(dir_ / "same.html"), page);
  // Three paths with two functions each give six messages. The refusal comes before any
  // translation, since no piece was recorded.
  ASSERT_EQ(notifier_.messages.size(), 6u);
  EXPECT_EQ(notifier_.LastText(), "no output");
  EXPECT_TRUE(translator.pieces.empty());
}

TEST_F(FileTranslationTest, AMissingInputCreatesNoOutput) {
  MarkingTranslator translator;
  EXPECT_EQ(TranslateHtmlFile((dir_ / "none.html").string(), (dir_ / "out.html").string(), kOutputAsIs,
                              &translator, nullptr),
            0);
  // The input is opened before anything is created, so a missing one leaves no empty output
  // behind.
  EXPECT_EQ(notifier_.LastText(), "no input");
  EXPECT_FALSE(fs::exists(dir_ / "out.html"));
  EXPECT_EQ(translator.cleared, 1);
  // An output folder that is a file: message 201, nothing left behind.
  WriteFileBytes(dir_ / "in.html", "<P>x</P>");
  WriteFileBytes(dir_ / "file", "");
  EXPECT_EQ(TranslateHtmlFile((dir_ / "in.html").string(), (dir_ / "file" / "out.html").string(), kOutputAsIs,
                              &translator, nullptr),
            0);
  // The second line is the system's own reason: "file" is used as a folder here but is a plain
  // file.
  EXPECT_EQ(notifier_.LastText(), "no output\nNot a directory");
}

TEST_F(FileTranslationTest, EscStopsAndLeavesTheOlderOutputAsItWas) {
  FakeEventPump pump;
  // The queue holds two other events before the Esc, so two sentences are translated before the
  // run stops.
  pump.Push(EventPump::Pending::Other);
  pump.Push(EventPump::Pending::Other);
  pump.Push(EventPump::Pending::EscapeKey);
  MarkingTranslator translator;
  WriteFileBytes(dir_ / "out.html", "older");
  std::string output;
  EXPECT_EQ(Html("<P>One. Two. Three. Four. Five.</P>", output, &translator), 0);
  EXPECT_EQ(translator.pieces.size(), 2u);  // stopped after two sentences
  EXPECT_EQ(output, "older");
  EXPECT_TRUE(pump.queue.empty());  // the Esc was taken
  // The folder holds just in.html and out.html, so a stopped run leaves no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 2);
}

TEST_F(FileTranslationTest, ProgressRisesToTheEndAndCancelStops) {
  std::string page;
  for (int i = 0; i < 40; ++i) page += "<P>Sentence " + std::to_string(i) + ".</P>";
  MarkingTranslator translator;
  RecordingProgress progress;
  std::string output;
  EXPECT_EQ(Html(page, output, &translator, kOutputAsIs, &progress), 1);
  ASSERT_FALSE(progress.percents.empty());
  EXPECT_EQ(progress.percents.front(), 0);
  EXPECT_EQ(progress.percents.back(), 100);
  // Repeated values are fine for is_sorted; a step back is not.
  EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
  // Empty files divide by nothing.
  RecordingProgress empty;
  EXPECT_EQ(Html("", output, &translator, kOutputAsIs, &empty), 1);
  RecordingProgress cancelling;
  // The run is cancelled at the first report of 60 percent or more, well after translation has
  // begun.
  cancelling.cancelAt = 60;
  // The earlier run's output is removed first, since otherwise the check below would find that
  // file.
  fs::remove(dir_ / "out.html");
  EXPECT_EQ(Html(page, output, &translator, kOutputAsIs, &cancelling), 0);
  EXPECT_FALSE(fs::exists(dir_ / "out.html"));
}

struct TextCase {
  const char* name;
  std::string input;
  std::string output;
};
TRN_PRINT_FIELDS(TextCase, 3)

class TextFileTest : public FileTranslationTest, public testing::WithParamInterface<TextCase> {};

// A text file gets no header, so the expected output is the whole file.
TEST_P(TextFileTest, SentencesAreTranslatedAndBlanksKept) {
  MarkingTranslator translator;
  std::string output;
  EXPECT_EQ(Text(GetParam().input, output, &translator), 1);
  EXPECT_EQ(output, GetParam().output);
}

// A sentence mark ends its piece at once, so in "Really?!" the second mark becomes a piece of its
// own. Line breaks between pieces are copied as they stand, and the UTF-8 mark at the start is
// dropped once it has told the charset.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFileTest,
    testing::Values(TextCase{"Empty", "", ""},
                    TextCase{"LastSentenceWithoutMark", "One. Two", "[One.] [Two]"},
                    // A blank line ends a paragraph; a single line break stays in its sentence.
                    TextCase{"ParagraphBreaksStay", "Title\r\n\r\nFirst\nline. Second!\n",
                             "[Title]\r\n\r\n[First\nline.] [Second!]\n"},
                    TextCase{"DoubleMark", "Really?! Yes.", "[Really?][!] [Yes.]"},
                    TextCase{"Utf8Input", "\xEF\xBB\xBF" "Čaj je dobrý.", "[" + Cp("Čaj je dobrý.") + "]"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST_F(FileTranslationTest, ALongTextWithoutMarksIsCutAtBlanksAndKeepsEveryByte) {
  std::string words;
  while (words.size() < 45000) words += "word ";
  MarkingTranslator translator;
  std::string output;
  // The text is 45004 bytes long and has a single full stop at its very end, so the cuts before it
  // come from the size limit alone.
  EXPECT_EQ(Text(words + "end.", output, &translator), 1);
  std::string joined;
  for (const std::string& piece : translator.pieces) {
    EXPECT_LE(piece.size(), 20000u);
    joined += piece;
  }
  // Two pieces of 20000 bytes cover at most 40000 of the 45004, so a third is needed.
  ASSERT_GE(translator.pieces.size(), 3u);
  // Only the blanks at the cuts are outside the pieces.
  std::string withoutBlanks = words + "end.", joinedWithoutBlanks = joined;
  // The pieces alone do not tell how many blanks fell at the cuts, so blanks are taken out on both
  // sides before comparing.
  std::erase(withoutBlanks, ' ');
  std::erase(joinedWithoutBlanks, ' ');
  EXPECT_EQ(joinedWithoutBlanks, withoutBlanks);
  std::string outputWithoutMarks = output;
  std::erase(outputWithoutMarks, '[');
  std::erase(outputWithoutMarks, ']');
  // The input has no brackets of its own, so taking them out of the output undoes the marking, and
  // here every blank has to be back in its place.
  EXPECT_EQ(outputWithoutMarks, words + "end.");
}

TEST_F(FileTranslationTest, ATextWithoutDictionaryIsCopied) {
  MarkingTranslator closed;
  closed.open = false;
  std::string output;
  EXPECT_EQ(Text("One. Two", output, &closed), 1);
  EXPECT_EQ(output, "One. Two");
}

TEST(TranslateTextPieceTest, TranslatesPieceByPiece) {
  MarkingTranslator translator;
  std::string result;
  TranslateTextPiece("A: b; c. d", &result, 1, &translator);
  // Colon, semicolon and full stop each end a piece, and the blank after them opens the next one.
  // In a file the blank after a full stop stays outside.
  EXPECT_EQ(result, "[A:][ b;][ c.][ d]");
  TranslateTextPiece("x", &result, 1, nullptr);
  // The result replaces what the string held from the call before. Without a translator the text
  // comes back as it was.
  EXPECT_EQ(result, "x");
  class Emptying : public MarkingTranslator {
    void TranslateString(std::string& text) override { text.clear(); }
  } emptying;
  TranslateTextPiece("gone", &result, 1, &emptying);
  // An empty translation is not taken over: the original text stands in for it.
  EXPECT_EQ(result, "gone");
}

// A page with scripts, styles, entities, a table and a UTF-8 charset,
// translated by the marking translator, checked with libxml2's HTML parser:
// the same elements with the same attributes in the same order, every text
// run translated, and no more parse errors than the input had.
TEST_F(FileTranslationTest, AFixturePageKeepsItsElementsForARealParser) {
  const fs::path fixture = fs::path(TRN_TEST_DATA_DIR) / "fixture_page.html";
  ASSERT_TRUE(fs::exists(fixture));
  MarkingTranslator translator;
  ASSERT_EQ(TranslateHtmlFile(fixture.string(), (dir_ / "out.html").string(), kOutputAsIs, &translator, nullptr),
            1);
  // The script lowers the case of meta attributes and turns utf-8 into windows-1250 on both sides,
  // so the intended change of charset is no difference. A text counts as translated when it holds
  // a bracket; "7" and "|" are exempt. Any failure prints its reason and exits with 1.
  const std::string script = R"PY(
import sys
from lxml import etree
def load(path):
    parser = etree.HTMLParser(recover=True)
    with open(path, 'rb') as f:
        tree = etree.fromstring(f.read(), parser)
    items = []
    for el in tree.iter():
        if not isinstance(el.tag, str):
            continue
        attrs = dict(el.attrib)
        if el.tag == 'meta':
            attrs = {k: v.lower().replace('utf-8', 'windows-1250') for k, v in attrs.items()}
        items.append((el.tag, sorted(attrs.items())))
    texts = [t for t in tree.xpath('//body//text()[not(ancestor::script) and not(ancestor::style)]') if t.strip()]
    return items, texts, len(parser.error_log)
a, atexts, aerr = load(sys.argv[1])
b, btexts, berr = load(sys.argv[2])
if a != b:
    print('elements differ'); print(a); print(b); sys.exit(1)
if berr > aerr:
    print('new parse errors', aerr, berr); sys.exit(1)
untranslated = [t for t in btexts if '[' not in t and t.strip() not in ('7', '|')]
if untranslated:
    print('untranslated', untranslated); sys.exit(1)
print('ok', len(a), 'elements', len(btexts), 'texts')
)PY";
  WriteFileBytes(dir_ / "check.py", script);
  std::string out;
  // Runs the script with Python 3, which needs lxml installed. What it prints is shown if the
  // status is not 0.
  const int status = RunCommand("/usr/bin/python3 '" + (dir_ / "check.py").string() + "' '" + fixture.string() +
                                    "' '" + (dir_ / "out.html").string() + "'",
                                &out);
  EXPECT_EQ(status, 0) << out;
  const std::string output = ReadFileBytes(dir_ / "out.html");
  // Scripts and styles are copied byte for byte.
  EXPECT_NE(output.find("if (a < b && c > d) { document.write(\"<p>not text</p>\"); }"), std::string::npos);
  EXPECT_NE(output.find("p.note { color: #336699; }"), std::string::npos);
  EXPECT_NE(output.find("charset=\"windows-1250\""), std::string::npos);
  // The old charset name may not be left anywhere in the page, so a second declaration would be
  // caught here.
  EXPECT_EQ(output.find("utf-8"), std::string::npos);
}

}  // namespace
