/*
 * Feeds RTF written as string literals to the reader and checks the UTF-8 text and the format runs
 * that come back. A table of small inputs covers code pages, Unicode escapes, skipped destinations
 * and damaged files, and for each of them the runs must cover the text. Separate tests take input
 * that is no RTF, very deep nesting, and the formats at each position of a mixed document.
 */
#include "5-models/rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"
#include "5-models/rtf/format_flags.h"

namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct TextCase {
  const char* name;
  std::string rtf;
  std::string text;  // UTF-8
};
TRN_PRINT_FIELDS(TextCase, 3)

class RtfReaderText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, GivesTheText) {
  RtfDocument doc;
  ASSERT_TRUE(ReadRtf(GetParam().rtf, doc));
  EXPECT_EQ(GetParam().text, doc.text);
  // The runs cover the text without gaps.
  int pos = 0;
  for (int i = 0; i < doc.runs.GetSize(); ++i) {
    // Each run has to start where the one before ended and hold at least one position. For an
    // empty text the loop has nothing to do and pos stays 0, which matches the length.
    EXPECT_EQ(pos, doc.runs[i].start);
    EXPECT_LT(doc.runs[i].start, doc.runs[i].end);
    pos = doc.runs[i].end;
  }
  EXPECT_EQ(Utf8Length(doc.text), pos);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RtfReaderText,
    testing::Values(
        TextCase{"Empty", "{\\rtf1}", ""},
        TextCase{"HexInAnsiCodePage", "{\\rtf1\\ansi\\ansicpg1250 \\'e8\\'9e}", "čž"},
        TextCase{"HexDefaultsTo1252", "{\\rtf1\\ansi \\'e8}", "è"},
        TextCase{"HexInFontCharSet",
                 "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'f8}", "ш"},
        TextCase{"UnicodeSkipsOneFallback", "{\\rtf1 \\u269?x}", "čx"},
        TextCase{"UnicodeSkipsHexFallback", "{\\rtf1\\ansi\\ansicpg1250 \\u269\\'e8x}", "čx"},
        TextCase{"UnicodeSkipCountTwo", "{\\rtf1\\uc2 \\u269\\'e8\\'e8x}", "čx"},
        TextCase{"UnicodeSkipCountZero", "{\\rtf1\\uc0 \\u269 x}", "čx"},
        TextCase{"NegativeUnicode", "{\\rtf1 \\u-3913?}", "\xEF\x82\xB7"},
        TextCase{"SurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
        TextCase{"FallbackEndsAtGroup", "{\\rtf1\\uc3 {\\u269}x}", "čx"},
        TextCase{"Paragraphs", "{\\rtf1 one\\par two\\line three}", "one\r\ntwo\r\nthree"},
        TextCase{"SpecialCharacters",
                 "{\\rtf1 a\\tab b\\~c\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\\\\\{\\}}",
                 "a\tb\xC2\xA0" "c—–•‘’“”\\{}"},
        TextCase{"UnknownIgnorableDestination", "{\\rtf1 a{\\*\\unknown b{c}}d}", "ad"},
        TextCase{"KnownSkippedDestinations",
                 "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}a{\\pict\\pngblip 0a0b}"
                 "{\\header h}{\\footnote f}b}",
                 "ab"},
        TextCase{"FieldResultIsText",
                 "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}}", "link"},
        TextCase{"BinaryDataSkipped", "{\\rtf1 a{\\*\\blob\\bin4 }}{x}b}", "ab"},
        TextCase{"BulletTextSkipped", "{\\rtf1{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt}item}", "item"},
        TextCase{"LineBreaksInFileIgnored", "{\\rtf1 a\r\nb\\\r\nc}", "ab\r\nc"},
        TextCase{"UnbalancedOpen", "{\\rtf1 {{{abc", "abc"},
        TextCase{"UnbalancedClose", "{\\rtf1 abc}}}}} def", "abc"},
        TextCase{"TruncatedHex", "{\\rtf1 a\\'4", "a"},
        TextCase{"ControlCharactersDropped", "{\\rtf1 a\\'07\\u13?b\\'09}", "ab\t"},
        TextCase{"DeleteDropped", "{\\rtf1 a\x7f\\'7f\\u127?b}", "ab"},
        TextCase{"TruncatedControlWord", "{\\rtf1 a\\", "a"},
        TextCase{"HugeNumbers",
                 "{\\rtf1\\fs99999999999999999999\\u99999999999999?\\uc999999999 a\\li-99999999999 b}",
                 "\xEF\xBF\xBF" "ab"},
        TextCase{"HugeBinary", "{\\rtf1 a\\bin99999999999999 }", "a"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(RtfReader, RefusesWhatIsNoRtf) {
  RtfDocument doc;
  // Old content shows that a refused input still empties the document.
  doc.text = "old";
  EXPECT_FALSE(ReadRtf("plain text", doc));
  EXPECT_TRUE(doc.text.empty());
  EXPECT_FALSE(ReadRtf("", doc));
  // Blanks and line ends before the opening brace are accepted.
  EXPECT_TRUE(ReadRtf("  \r\n{\\rtf1 x}", doc));
  EXPECT_EQ("x", doc.text);
}

TEST(RtfReader, DeepNestingNeitherCrashesNorLosesText) {
  // Deep enough that a reader calling itself once for each group would be likely to run out of
  // stack.
  const int depth = 200000;
  const std::string rtf = "{\\rtf1 " + std::string(depth, '{') + "\\b deep" +
                          std::string(depth, '}') + " flat}";
  RtfDocument doc;
  ASSERT_TRUE(ReadRtf(rtf, doc));
  EXPECT_EQ("deep flat", doc.text);
  // The bold of the innermost group ends with its group.
  ASSERT_GE(doc.runs.GetSize(), 1);
  // The last run holds " flat", which stands after all the inner groups have closed.
  const s_Format& last = doc.runs[doc.runs.GetSize() - 1];
  EXPECT_EQ(0u, last.format.chr.dwEffects & CFE_BOLD);
}

// Formats at every position of a document mixing fonts, sizes, colours,
// effects and paragraph settings.
TEST(RtfReader, PerPositionFormatsOfAMixedDocument) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset238 Arial;}"
      "{\\f1\\froman\\fcharset0 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}"
      "\\pard\\qc\\li720\\fi-360\\tqr\\tx2880\\f0\\fs20 Ab{\\b\\f1\\fs28\\cf1 cd}e\\par"
      "\\pard\\qj\\ul f\\ulnone\\up6 g}";
  RtfDocument doc;
  ASSERT_TRUE(ReadRtf(rtf, doc));
  ASSERT_EQ("Abcde\r\nfg", doc.text);

  struct Expected {
    char ch;
    const char* face;
    int charSet, height;
    uint32_t effects, colour;
    int offset, alignment, startIndent, offsetIndent, tabs;
  };
  // Closing the group gives "e" back the format of "b". The line end belongs to the centred
  // paragraph it closes. \pard then resets indents and tabs but not the characters, so "f" is
  // still Arial at 200.
  const Expected table[] = {
      {'A', "Arial", 238, 200, CFE_AUTOCOLOR, 0, 0, PFA_CENTER, 360, 360, 1},
      {'b', "Arial", 238, 200, CFE_AUTOCOLOR, 0, 0, PFA_CENTER, 360, 360, 1},
      {'c', "Times New Roman", 0, 280, CFE_BOLD, 0x0000FF, 0, PFA_CENTER, 360, 360, 1},
      {'d', "Times New Roman", 0, 280, CFE_BOLD, 0x0000FF, 0, PFA_CENTER, 360, 360, 1},
      {'e', "Arial", 238, 200, CFE_AUTOCOLOR, 0, 0, PFA_CENTER, 360, 360, 1},
      {'\r', "Arial", 238, 200, CFE_AUTOCOLOR, 0, 0, PFA_CENTER, 360, 360, 1},
      {'\n', "Arial", 238, 200, CFE_AUTOCOLOR, 0, 0, PFA_CENTER, 360, 360, 1},
      {'f', "Arial", 238, 200, CFE_AUTOCOLOR | CFE_UNDERLINE, 0, 0, PFA_JUSTIFY, 0, 0, 0},
      {'g', "Arial", 238, 200, CFE_AUTOCOLOR, 0, 60, PFA_JUSTIFY, 0, 0, 0},
  };
  // The run index only moves forward, since positions rise. The text is plain ASCII, so pos can
  // serve both as a byte index and as a run position.
  int run = 0;
  for (int pos = 0; pos < 9; ++pos) {
    while (doc.runs[run].end <= pos) ++run;
    const Expected& e = table[pos];
    SCOPED_TRACE(std::string("position ") + std::to_string(pos));
    ASSERT_EQ(e.ch, doc.text[pos]);
    const CCharFormat& c = doc.runs[run].format.chr;
    const CParaFormat& p = doc.runs[run].format.para;
    EXPECT_STREQ(e.face, c.szFaceName);
    EXPECT_EQ(e.charSet, c.bCharSet);
    EXPECT_EQ(e.height, c.yHeight);
    EXPECT_EQ(e.effects, c.dwEffects);
    EXPECT_EQ(e.colour, c.crTextColor);
    EXPECT_EQ(e.offset, c.yOffset);
    EXPECT_EQ(kCharMaskAll, c.dwMask);
    EXPECT_EQ(e.alignment, p.wAlignment);
    EXPECT_EQ(e.startIndent, p.dxStartIndent);
    EXPECT_EQ(e.offsetIndent, p.dxOffset);
    // Fatal on purpose, because the tab array is read next and its first entry counts only when
    // there is a tab.
    ASSERT_EQ(e.tabs, p.cTabCount);
    if (e.tabs) {
      // One tab entry packs both position and kind; the 2 is what \tqr, a right-aligned tab,
      // gives.
      EXPECT_EQ(2880, TabPosition(p.rgxTabs[0]));
      EXPECT_EQ(2, TabKind(p.rgxTabs[0]));
    }
  }
}

}  // namespace
