#include "5-models/html/html_scanner.h"

#include <gtest/gtest.h>

#include "tests/support/print_fields.h"

#include <string>
#include <vector>

#include "2-foundation/code_page.h"

namespace {

std::string CpHtml(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

struct Call {
  int state;
  int textStart;
  int textEnd;
  std::string text;
};

// Scans the bytes as the file translation does: from a position to the
// block's end, then on from textEnd + 1; the caller empties the text of
// every complete sentence.
std::vector<Call> ScanAll(const std::string& bytes, CHtmlScanner& scanner) {
  std::vector<Call> calls;
  int p = 0;
  const int n = static_cast<int>(bytes.size());
  while (p < n) {
    scanner.block = reinterpret_cast<const unsigned char*>(bytes.data()) + p;
    scanner.blockLength = n - p;
    scanner.textStart = scanner.textEnd = 0;
    ScanHtmlBlock(&scanner);
    calls.push_back({scanner.state, scanner.textStart, scanner.textEnd, scanner.text});
    if (scanner.state == 3) scanner.text.clear();
    p += scanner.textEnd + 1;
    if (calls.size() > 1000) break;
  }
  return calls;
}

TEST(HtmlScannerTest, AParagraphOfTwoSentences) {
  CHtmlScanner scanner;
  const std::string page = "<P>Hello. World</P>";
  const std::vector<Call> calls = ScanAll(page, scanner);
  ASSERT_GE(calls.size(), 2u);
  // The first call stops after the full stop; the tag before it is markup.
  EXPECT_EQ(calls[0].state, 3);
  EXPECT_EQ(calls[0].text, "Hello.");
  EXPECT_EQ(calls[0].textStart, 3);
  EXPECT_EQ(calls[0].textEnd, 8);
  // The next passes over the blank (markup) and stops at '<'.
  EXPECT_EQ(calls[1].state, 3);
  EXPECT_EQ(calls[1].text, "World");
  EXPECT_EQ(calls[1].textStart, 1);
  EXPECT_EQ(calls[1].textEnd, 5);  // relative to the call's start: "World" ends at offset 5
  // Then the closing tag from the '<' on, all of it markup.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].state, 2);
  EXPECT_EQ(calls[2].textStart, 4);
  EXPECT_EQ(calls[2].text, "");
}

struct SentenceEndCase {
  const char* name;
  std::string run;  // the text after "<P>"
  bool ends;        // a sentence is complete before the run's end
  std::string text;
};
TRN_PRINT_FIELDS(SentenceEndCase, 4)

class SentenceEndTest : public testing::TestWithParam<SentenceEndCase> {};

TEST_P(SentenceEndTest, AFullStopEndsASentenceOnlyBeforeABlank) {
  const SentenceEndCase& c = GetParam();
  CHtmlScanner scanner;
  const std::string block = "<P>" + c.run;
  scanner.block = reinterpret_cast<const unsigned char*>(block.data());
  scanner.blockLength = static_cast<int>(block.size());
  ScanHtmlBlock(&scanner);
  EXPECT_EQ(scanner.state == 3, c.ends);
  EXPECT_EQ(scanner.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, SentenceEndTest,
    testing::Values(SentenceEndCase{"DecimalNumber", "pi is 3.14 or so", false, "pi is 3.14 or so"},
                    SentenceEndCase{"StopAndSpace", "One. Two", true, "One."},
                    SentenceEndCase{"StopAndLineBreak", "One.\nTwo", true, "One."},
                    SentenceEndCase{"StopAtBlockEnd", "One.", true, "One."},
                    SentenceEndCase{"StopAndCzechLetter", CpHtml("One.Řeka"), false, CpHtml("One.Řeka")},
                    SentenceEndCase{"Question", "Why?Now", true, "Why?"},
                    SentenceEndCase{"LineBreaksBecomeOneSpace", "a\r\n\r\nb", false, "a b"},
                    SentenceEndCase{"ControlBytesDropped", std::string("a\x01\x02 b", 5), false, "a b"},
                    // A '>' inside text is text.
                    SentenceEndCase{"GreaterThanInText", "1 > 0 holds", false, "1 > 0 holds"}),
    [](const testing::TestParamInfo<SentenceEndCase>& info) { return info.param.name; });

TEST(HtmlScannerTest, ALongRunIsCutAfterTwentyThousandCharacters) {
  CHtmlScanner scanner;
  const std::string block = "<P>" + std::string(20001, 'a') + "b";
  scanner.block = reinterpret_cast<const unsigned char*>(block.data());
  scanner.blockLength = static_cast<int>(block.size());
  ScanHtmlBlock(&scanner);
  EXPECT_EQ(scanner.state, 3);
  EXPECT_EQ(scanner.text.size(), 20001u);
  EXPECT_EQ(scanner.textEnd, 3 + 20000);
  // 20,000 characters are not yet cut.
  CHtmlScanner shorter;
  const std::string exact = "<P>" + std::string(20000, 'a');
  shorter.block = reinterpret_cast<const unsigned char*>(exact.data());
  shorter.blockLength = static_cast<int>(exact.size());
  ScanHtmlBlock(&shorter);
  EXPECT_EQ(shorter.state, 2);
}

TEST(HtmlScannerTest, ScriptsAndStylesCollectNothing) {
  CHtmlScanner scanner;
  const std::string page =
      "<SCRIPT>if (a < b) document.write(\"</P>\");</SCRIPT>word<B>bold</B>"
      "<STYLE>p { color: red }</STYLE><P>after style.</P>";
  std::vector<std::string> sentences;
  for (const Call& call : ScanAll(page, scanner))
    if (call.state == 3) sentences.push_back(call.text);
  // The word right after the closing SCRIPT tag is markup.
  EXPECT_EQ(sentences, (std::vector<std::string>{"bold", "after style."}));
  EXPECT_EQ(scanner.scriptDepth, 0);
  EXPECT_EQ(scanner.styleDepth, 0);
}

TEST(HtmlScannerTest, AStateSurvivesFromBlockToBlock) {
  CHtmlScanner scanner;
  const std::string page = "<P CLASS=x>Split sen";
  const std::string rest = "tence here. Next</P>";
  std::vector<Call> first = ScanAll(page, scanner);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].state, 2);
  EXPECT_EQ(first[0].textStart, 11);
  EXPECT_EQ(first[0].textEnd, static_cast<int>(page.size()));
  std::vector<Call> second = ScanAll(rest, scanner);
  ASSERT_GE(second.size(), 1u);
  EXPECT_EQ(second[0].text, "Split sentence here.");
  EXPECT_EQ(second[0].textStart, 0);
}

TEST(HtmlScannerTest, BlanksThatEndABlockAfterMarkupAreAllMarkup) {
  CHtmlScanner scanner;
  const std::string block = "<P>   ";
  scanner.block = reinterpret_cast<const unsigned char*>(block.data());
  scanner.blockLength = static_cast<int>(block.size());
  ScanHtmlBlock(&scanner);
  EXPECT_EQ(scanner.state, 2);
  EXPECT_EQ(scanner.textStart, 6);  // every blank is written as markup
}

struct EntityCase {
  const char* name;
  std::string text;
  std::string decoded;
};
TRN_PRINT_FIELDS(EntityCase, 3)

class EntityTest : public testing::TestWithParam<EntityCase> {};

TEST_P(EntityTest, ReferencesAreDecodedIntoTheCodePage) {
  CHtmlScanner scanner;
  scanner.text = GetParam().text;
  DecodeNamedEntities(&scanner);
  DecodeNumericEntities(&scanner);
  EXPECT_EQ(scanner.text, GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(
    References, EntityTest,
    testing::Values(
        EntityCase{"NamedAmpersandDecimal", "caf&eacute; &amp; word&#233;", CpHtml("café  &amp;  wordé")},
        EntityCase{"CzechByNumber", "&#269;as &#x10D;as &#X10c;", CpHtml("čas čas Č")},
        EntityCase{"EuroSign", "5&#8364;", CpHtml("5€")},
        // Characters the code page lacks stay references, as words.
        EntityCase{"UnmappableNamed", "ma&ntilde;ana", "ma &ntilde; ana"},
        EntityCase{"UnmappableNumeric", "&#20013;x", " &#20013; x"},
        EntityCase{"ZeroRemoved", "a&#0;b", "ab"},
        EntityCase{"NoDigits", "a&#;b", "ab"},
        EntityCase{"SpaceEndsTheAttempt", "a & b;", "a & b;"},
        EntityCase{"NoSemicolon", "R&D", "R&D"},
        EntityCase{"NbspIsNotDecoded", "a&nbsp;b", "a &nbsp; b"},
        EntityCase{"AmpersandByNumberIsNotDecodedTwice", "&#38;amp;", "&amp;"},
        EntityCase{"CaseCounts", "&Eacute;&EACUTE;", CpHtml("É") + " &EACUTE; "},
        EntityCase{"HugeNumber", "&#99999999999;", " &#99999999999; "},
        // The markup characters become characters, glued to their words as
        // the page shows them; the ampersand stays a reference.
        EntityCase{"MarkupByName", "use &lt;b&gt; or &quot;q&quot; &apos;s", "use <b> or \"q\" 's"},
        EntityCase{"AmpersandBeforeAName", "&amp;lt;", " &amp; lt;"}),
    [](const testing::TestParamInfo<EntityCase>& info) { return info.param.name; });

TEST(HtmlScannerTest, ReferencesFollowTheScannersCodePage) {
  CHtmlScanner scanner;
  scanner.codePage = "CP1252";
  scanner.text = "ma&ntilde;ana &#269;";
  DecodeNamedEntities(&scanner);
  DecodeNumericEntities(&scanner);
  EXPECT_EQ(scanner.text, Utf8ToCodePage("mañana ", "CP1252") + " &#269; ");
}

// A '>' or '<' inside a quoted attribute value belongs to the value: the
// tag goes on to its real end, wherever the blocks are cut, and nothing of
// the value is taken for text.
TEST(HtmlScannerTest, QuotedAttributeValuesAreNeverText) {
  const std::string page =
      "<p title=\"a > b. c\" data-x = 'x<y>z' alt=don't>Text one.</p><a href=\"q\">Two</a>";
  for (int blockSize = 1; blockSize <= static_cast<int>(page.size()); ++blockSize) {
    SCOPED_TRACE(blockSize);
    CHtmlScanner scanner;
    std::vector<std::string> sentences;
    for (int start = 0; start < static_cast<int>(page.size()); start += blockSize) {
      const std::string block = page.substr(static_cast<size_t>(start), static_cast<size_t>(blockSize));
      int p = 0;
      while (p < static_cast<int>(block.size())) {
        scanner.block = reinterpret_cast<const unsigned char*>(block.data()) + p;
        scanner.blockLength = static_cast<int>(block.size()) - p;
        scanner.textStart = scanner.textEnd = 0;
        ScanHtmlBlock(&scanner);
        if (scanner.state == 3) {
          sentences.push_back(scanner.text);
          scanner.text.clear();
        }
        p += scanner.textEnd + 1;
      }
    }
    EXPECT_EQ(sentences, (std::vector<std::string>{"Text one.", "Two"}));
  }
}

}  // namespace
