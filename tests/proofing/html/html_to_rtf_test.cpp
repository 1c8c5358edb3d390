#include "5-models/html/html_to_rtf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/recording_notifier.h"

namespace {

// The header as it stands after the preparation: the font named, its tabs
// and line feeds turned into spaces, the colour table filled.
std::string PreparedHeader(int font, const std::string& colours = " \\red0\\green0\\blue125;") {
  std::string header = RtfHeader(font);
  const std::string name = "f" + std::to_string(font);
  header.replace(header.find("%default_font "), 14, name);
  for (char& c : header)
    if (c == '\n' || c == '\t') c = ' ';
  header.replace(header.find("{colortbl;}"), 11, "{\\colortbl ;" + colours + "}");
  return header;
}

// The encoder shrinks runs of spaces to their last one, except after a
// short control word; the header's separators shrink the same way.
std::string Shrunk(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ' && !(i >= 3 && text[i - 3] == '\\')) continue;
    out += text[i];
  }
  return out;
}

TEST(RtfHeaderTest, ThreeVariantsByteForByte) {
  EXPECT_EQ(RtfHeader(kRtfFontArial).size(), 488u);
  EXPECT_EQ(RtfHeader(kRtfFontVerdana).size(), 480u);
  EXPECT_EQ(RtfHeader(kRtfFontTimes).size(), 488u);
  const std::string times = RtfHeader(kRtfFontTimes);
  EXPECT_EQ(times.substr(0, 42), "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{");
  EXPECT_NE(times.find("Roman;}\t\t\t\t\t    {\\f20\\fswiss\\fcharset0{\\*\\fname Arial;}Arial CE;}"), std::string::npos);
  EXPECT_NE(RtfHeader(kRtfFontVerdana).find("CE;}\t\t\t\t\t{\\f30\\fswiss\\fcharset0 Verdana;}"), std::string::npos);
  const std::string tail = "Verdana;}}\n{colortbl;}\n\\viewkind4\\%default_font \\fs24 ";
  EXPECT_EQ(times.substr(times.size() - tail.size()), tail);
  EXPECT_EQ(RtfHeader(kRtfFontArial).substr(488 - 6), "\\fs20 ");
  EXPECT_EQ(RtfHeader(kRtfFontVerdana).substr(480 - 6), "\\fs19 ");
}

TEST(HtmlToRtfTest, AParagraphWithBoldAndItalic) {
  const std::string rtf = ConvertPastedHtmlToRtf("<P>plain <B>bold</B> <I>italic</I></P>");
  EXPECT_EQ(rtf, Shrunk(PreparedHeader(kRtfFontTimes)) + "\\par\\par plain \\b1 bold\\b0  \\i1 italic\\i0 \\par  } \n");
}

TEST(HtmlToRtfTest, TheClipboardHeaderIsDroppedAndArialChosen) {
  const std::string html =
      "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:00000170\r\nSourceURL:http://example.org/\r\n"
      "<!DOCTYPE html><P>plain <B>bold</B> <I>italic</I></P>";
  const std::string rtf = ConvertPastedHtmlToRtf(html);
  EXPECT_EQ(rtf, Shrunk(PreparedHeader(kRtfFontArial)) + "\\par\\par plain \\b1 bold\\b0  \\i1 italic\\i0 \\par  } \n");
  EXPECT_EQ(rtf.find("Version"), std::string::npos);
  EXPECT_NE(rtf.find("\\viewkind4\\f20\\fs20 "), std::string::npos);
}

TEST(HtmlToRtfTest, AFontElementWithColourAndSize) {
  const std::string rtf = ConvertPastedHtmlToRtf("<FONT color=#FF0000 size=4>x</FONT>");
  EXPECT_NE(rtf.find("{\\colortbl ; \\red0\\green0\\blue125;\\red255\\green0\\blue0;}"), std::string::npos);
  const size_t x = rtf.find("x", rtf.find("\\viewkind4"));
  ASSERT_NE(x, std::string::npos);
  const std::string before = rtf.substr(rtf.find("\\viewkind4"), x - rtf.find("\\viewkind4"));
  EXPECT_NE(before.find("\\fs30 "), std::string::npos) << before;
  EXPECT_NE(before.find("\\cf2 "), std::string::npos) << before;
  EXPECT_EQ(rtf.substr(x), "x\\f10\\cf0\\fs24  } \n");
}

// A size that is no HTML size (0, over 7, too many digits for a number)
// gives no size of its own: the text keeps the default one.
TEST(HtmlToRtfTest, ASizeOutOfRangeOrTooLongGivesNoSize) {
  for (const char* size : {"0", "9", "099999999999", "+99999999999999999999"}) {
    SCOPED_TRACE(size);
    const std::string rtf = ConvertPastedHtmlToRtf(std::string("<FONT size=") + size + ">x</FONT>");
    // The text starts in the document's own font and size, as without one.
    EXPECT_NE(rtf.find("\\viewkind4\\f10\\fs24 x\\f10"), std::string::npos) << rtf;
  }
}

TEST(HtmlToRtfTest, CharactersAreEncodedForTheirCharacterSet) {
  struct Case {
    const char* html;  // UTF-8
    std::string encoded;
  } cases[] = {
      {"č", "\\f12\\'e8\\f10 "},
      {"Д", "\\f11\\'c4\\f10 "},
      {"é", "\\f10\\'e9\\f10 "},
      {"œ", "\\f10\\'9c\\f10 "},
      {"–", "\\endash "},
      {"€", "\\u8364? "},
      {"ё", "\\f11\\'b8\\f10 "},
      {"ő", "\\u337?"},    // no byte in the table: the Unicode escape
      {"中", "\\u20013?"},
      {"𝄞", "\\u-10188?\\u-8930?"},  // beyond the first plane: a surrogate pair
      {"a|b", "a\\|b"},    // a bar is escaped text, not a blank
  };
  for (const Case& c : cases) {
    const std::string rtf = ConvertHtmlToRtf(std::string("<P>") + c.html);
    const size_t start = rtf.find("\\par\\par ");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(rtf.substr(start + 9), c.encoded + " } \n") << c.html;
  }
  // The family follows the last font switch of the text.
  EXPECT_EQ(EncodeRtfCharacters("\\f30 č", kRtfFontTimes), "\\f30 \\f32\\'e8\\f30  } \n");
}

TEST(HtmlToRtfTest, EveryUnitFromU0080IsEscaped) {
  for (const char* text : {"\xC2\x80", "a\xC2\x80" "b", "\xC2\x80\xC2\x81\xC2\x9F"}) {
    const std::string rtf = EncodeRtfCharacters(text, kRtfFontTimes);
    for (const unsigned char c : rtf) EXPECT_LT(c, 0x80) << rtf;
    EXPECT_NE(rtf.find("\\'80"), std::string::npos) << rtf;
  }
}

TEST(HtmlToRtfTest, ParagraphMarksCollapseWithoutEatingLetters) {
  const std::string rtf = ConvertHtmlToRtf("<P>tab</P><P>bat</P><BR><BR><BR>end");
  EXPECT_NE(rtf.find("tab"), std::string::npos);
  EXPECT_NE(rtf.find("bat"), std::string::npos);
  EXPECT_EQ(rtf.find("\\par \\par \\par"), std::string::npos);
}

TEST(HtmlToRtfTest, ReplacementParenthesesOnlyGroup) {
  EXPECT_EQ(RegexReplace("(<FONT[^>]*?(size=@([0-9]+))[^>]*>)", R"(($1)\\fs($3) )", "<FONT size=@30>"),
            "<FONT size=@30>\\fs30 ");
  EXPECT_EQ(RegexReplace("([{|}])", R"(\\($1))", "a{b|c}"), "a\\{b\\|c\\}");
  EXPECT_EQ(RegexReplace("<b>", "X", "<B><b>"), "XX");  // case ignored
  EXPECT_EQ(RegexReplace("(", "X", "text"), "text");    // a broken pattern changes nothing
}

TEST(HtmlToRtfTest, ThePasteLimit) {
  RecordingNotifier notifier;
  std::string html(kHtmlPasteLimit + 1, 'a');
  EXPECT_EQ(ConvertPastedHtmlToRtf(html), "");
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].text.substr(0, 10), Utf8ToCodePage("Kopírovaný", "CP1250"));
  html.pop_back();
  // Passes lengthen the text past the limit without harm.
  html = std::string(kHtmlPasteLimit, 'x');
  for (size_t i = 0; i < kHtmlPasteLimit / 10; ++i) html.replace(i * 10, 4, "<BR>");
  ASSERT_EQ(html.size(), kHtmlPasteLimit);
  const std::string rtf = ConvertPastedHtmlToRtf(html);
  EXPECT_EQ(notifier.messages.size(), 1u);
  EXPECT_GT(rtf.size(), kHtmlPasteLimit);
}

TEST(UnicodeToRtfTextTest, ConvertsUnitsToEightBitText) {
  struct Case {
    std::vector<uint16_t> units;  // with the terminating zero
    std::string text;
  } cases[] = {
      {{0}, ""},
      {{'a', ' ', ' ', 'b', 0}, "a b"},
      {{'\\', 'b', '1', ' ', ' ', 'x', 0}, "\\b1  x"},
      {{160, 'x', 0}, " x"},
      {{269, 352, 283, 0}, Utf8ToCodePage("čŠě", "CP1250")},
      {{0x2013, 0x20AC, 0}, "\\endash \\u8364? "},
      {{0x0414, 0}, Utf8ToCodePage("Д", "CP1251")},
      {{233, 0}, CP1250("é")},
      {{0x100, 'x', 0}, "x"},  // a zero byte writes nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertUnicodeToRtfText(c.units.data(), static_cast<int>(c.units.size())), c.text);
  const uint16_t none[1] = {0};
  EXPECT_EQ(ConvertUnicodeToRtfText(none, 0), "");
  EXPECT_EQ(ConvertUnicodeToRtfText(none, -3), "");
  EXPECT_EQ(ConvertUnicodeToRtfText(nullptr, 5), "");
}

}  // namespace
