/*
 * Sends format records, parsed RTF and code page text through a Qt document or a byte string and
 * checks what comes back. The format tests write through a QTextCursor and read by document range;
 * the mask of the record read back tells which fields hold one value across that range. The RTF
 * test joins the pieces: the reader's runs are loaded into the document, looked up again through
 * the position map, then saved and compared. Two ways of counting meet here, because a paragraph
 * break is two characters, CR LF, in editor positions but a single separator in Qt.
 */
#include "7-front/workspace/richedit/format_bridge.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"
#include "7-front/workspace/richedit/pane_code_page.h"
#include "7-front/workspace/richedit/position_map.h"
#include "7-front/workspace/richedit/rich_text_document.h"
#include "5-models/rtf/format_flags.h"
#include "5-models/rtf/rtf_reader.h"
#include "5-models/rtf/rtf_writer.h"

namespace {

// Sets every mask bit, so the record claims a value for each field and can match the record of a
// uniform range. The copy stops one byte short of the array, so a name that fills it depends on
// CCharFormat starting with a zero last byte.
CCharFormat Char(const char* face, int charSet, int pitch, int height, uint32_t effects,
                 uint32_t colour, int offset) {
  CCharFormat f;
  f.dwMask = kCharMaskAll;
  f.dwEffects = effects;
  f.yHeight = height;
  f.yOffset = offset;
  f.crTextColor = colour;
  f.bCharSet = static_cast<uint8_t>(charSet);
  f.bPitchAndFamily = static_cast<uint8_t>(pitch);
  std::strncpy(f.szFaceName, face, CCharFormat::kFaceNameSize - 1);
  return f;
}

struct CharCase {
  const char* name;
  CCharFormat format;
};
TRN_PRINT_FIELDS(CharCase, 2)

class CharBridge : public testing::TestWithParam<CharCase> {};

// A format applied to the editor's text and read back is the same record.
TEST_P(CharBridge, AppliedAndReadBackUnchanged) {
  QTextDocument doc;
  QTextCursor cursor(&doc);
  cursor.insertText("abc def");
  // Selects "c d", positions 2 to 4, with unformatted text on both sides. A read that strayed past
  // either end would mix in another format and drop mask bits.
  cursor.setPosition(2);
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  ApplyCharFormat(cursor, GetParam().format);
  // ANSI_CHARSET is passed for every case, so getting 238 or 204 back shows that the charset was
  // kept with the text and not taken from this argument.
  const CCharFormat back = CharFormatOfRange(doc, 2, 5, ANSI_CHARSET);
  EXPECT_TRUE(GetParam().format.IsEqual(back))
      << back.szFaceName << " " << back.yHeight << " " << std::hex << back.dwEffects << " "
      << back.crTextColor << " " << back.dwMask;
  EXPECT_EQ(GetParam().format.bCharSet, back.bCharSet);
  // The caret after the third character reports that character's format.
  EXPECT_TRUE(GetParam().format.IsEqual(CharFormatOfRange(doc, 3, 3, ANSI_CHARSET)));
}

// The values are picked to expose rounding and lost fields. A height of 205 twips is 10.25 points
// and an offset of -35 is -1.75 points, so whole-point storage would fail. The three bytes of
// 0x123456 all differ, so swapped colour channels would show. The last case has a colour value
// under CFE_AUTOCOLOR, and both must survive.
INSTANTIATE_TEST_SUITE_P(
    Formats, CharBridge,
    testing::Values(
        CharCase{"PlainArial", Char("Arial", 238, FF_SWISS | VARIABLE_PITCH, 200, CFE_AUTOCOLOR, 0, 0)},
        CharCase{"EveryEffect", Char("Times New Roman", 0, FF_ROMAN, 240,
                                     CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED,
                                     0x123456, 0)},
        CharCase{"OddTwipsAndOffset", Char("DejaVu Sans Mono", 204, FF_MODERN | FIXED_PITCH, 205,
                                           CFE_AUTOCOLOR, 0x00FF00, -35)},
        CharCase{"AutoColourKeepsValue", Char("Verdana", 238, 0x22, 320, CFE_AUTOCOLOR | CFE_BOLD, 0x0000FF, 90)}),
    [](const testing::TestParamInfo<CharCase>& info) { return std::string(info.param.name); });

TEST(ParaBridge, AppliedAndReadBackUnchanged) {
  CParaFormat p;
  p.dwMask = kParaMaskAll;
  p.wAlignment = PFA_JUSTIFY;
  // Indents such as 725 (36.25 points) and -363 (-18.15 points) are not whole points, so they come
  // back equal only if the bridge keeps twips exactly.
  p.dxStartIndent = 725;
  p.dxOffset = -363;
  p.dxRightIndent = 101;
  p.wNumbering = PFN_BULLET;
  p.wReserved = PFE_KEEP | PFE_RTLPARA;
  p.cTabCount = 3;
  p.rgxTabs[0] = 721;
  p.rgxTabs[1] = MakeTab(1440, 2, 1);
  p.rgxTabs[2] = MakeTab(2000, 3, 0);
  QTextDocument doc;
  QTextCursor cursor(&doc);
  cursor.insertText("one");
  cursor.insertBlock();
  cursor.insertText("two");
  // The cursor has no selection and stands at the end of "two", so the format goes to that
  // paragraph alone. "one" fills positions 0 to 2 and the break is 3, which puts position 5 inside
  // "two".
  ApplyParaFormat(cursor, p);
  const CParaFormat back = ParaFormatOfRange(doc, 5, 5);
  EXPECT_TRUE(p.IsEqual(back));
  // The first paragraph kept its own format.
  EXPECT_EQ(PFA_LEFT, ParaFormatOfRange(doc, 0, 0).wAlignment);
}

// A selection mixing values loses exactly the mask bits of what differs.
TEST(SelectionMask, MixedFieldsLoseTheirBits) {
  const CCharFormat arial = Char("Arial", 238, 0x22, 200, CFE_AUTOCOLOR, 0, 0);
  struct Case {
    const char* name;
    CCharFormat second;
    uint32_t missing;
  };
  CCharFormat times = arial;
  std::strcpy(times.szFaceName, "Times New Roman");
  CCharFormat bold = arial;
  bold.dwEffects |= CFE_BOLD;
  CCharFormat big = arial;
  big.yHeight = 400;
  CCharFormat red = arial;
  // The automatic flag has to go as well, because a record that still carries it does not use its
  // crTextColor.
  red.dwEffects &= ~CFE_AUTOCOLOR;
  red.crTextColor = 0x0000FF;
  CCharFormat cyrillic = arial;
  cyrillic.bCharSet = 204;
  const Case cases[] = {{"same", arial, 0},
                        {"face", times, CFM_FACE},
                        {"bold", bold, CFM_BOLD},
                        {"size", big, CFM_SIZE},
                        {"colour", red, CFM_COLOR},
                        {"charset", cyrillic, CFM_CHARSET}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText("aaa");
    cursor.insertBlock();
    cursor.insertText("bbb");
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    ApplyCharFormat(cursor, arial);
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    ApplyCharFormat(cursor, c.second);
    // The range takes in "aa", the break at position 3 and "bb". Neither selection above covers
    // the break, yet the "same" case expects a full mask, so the break must not count as a
    // difference.
    const CCharFormat mixed = CharFormatOfRange(doc, 1, 6, ANSI_CHARSET);
    EXPECT_EQ(kCharMaskAll & ~c.missing, mixed.dwMask);
    // With two faces in the range there is no single name to expect; in the other cases the shared
    // face must still be reported.
    if (c.missing != CFM_FACE) {
      EXPECT_STREQ("Arial", mixed.szFaceName);
    }
  }
}

TEST(SelectionMask, MixedParagraphsLoseTheirBits) {
  QTextDocument doc;
  QTextCursor cursor(&doc);
  cursor.insertText("left");
  cursor.insertBlock();
  cursor.insertText("centre");
  CParaFormat centre;
  // Only alignment is in the mask, so the other fields of the second paragraph stay as they were
  // and alignment is the one bit a mixed range can lose.
  centre.dwMask = PFM_ALIGNMENT;
  centre.wAlignment = PFA_CENTER;
  ApplyParaFormat(cursor, centre);
  // "left" fills 0 to 3, the break is 4 and "centre" starts at 5. So 0 to 7 touches both
  // paragraphs, while 6 to 8 stays in the second and keeps the full mask.
  EXPECT_EQ(kParaMaskAll & ~PFM_ALIGNMENT, ParaFormatOfRange(doc, 0, 7).dwMask);
  EXPECT_EQ(kParaMaskAll, ParaFormatOfRange(doc, 6, 8).dwMask);
}

// Per-position formats of a mixed document loaded from RTF into the editor's
// document, read at the positions the editors count.
TEST(RichTextDocument, PerPositionFormatsOfAMixedDocument) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset238 Arial;}"
      "{\\f1\\froman\\fcharset0 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}"
      "\\pard\\qc\\li720\\fi-360\\f0\\fs20 Ab{\\b\\f1\\fs28\\cf1 cd}e\\par"
      "\\pard\\qj\\ul f\\ulnone\\up6 g}";
  RtfDocument rich;
  ASSERT_TRUE(ReadRtf(rtf, rich));
  QTextDocument doc;
  LoadRichText(doc, rich, EASTEUROPE_CHARSET);
  const CPositionMap map = CPositionMap::FromDocument(doc);
  ASSERT_EQ(9, map.Length());

  // Each position's expected record is the reader's run there; the editor
  // must report the same, character after character.
  int run = 0;
  // Run ends are exclusive and positions only grow, so the run index moves forward and never back.
  // "Abcde" is 0 to 4, CR LF is 5 and 6, "f" is 7 and "g" is 8.
  for (int pos = 0; pos < 9; ++pos) {
    if (pos == 5 || pos == 6) continue;  // the paragraph break itself
    while (rich.runs[run].end <= pos) ++run;
    SCOPED_TRACE("position " + std::to_string(pos));
    // Position 7 becomes Qt position 6, since the break before it shrinks from two characters to
    // one; q to q + 1 is then exactly one character.
    const int q = map.ToQt(pos);
    const CCharFormat c = CharFormatOfRange(doc, q, q + 1, EASTEUROPE_CHARSET);
    EXPECT_TRUE(rich.runs[run].format.chr.IsEqual(c)) << c.szFaceName << " " << c.yHeight;
    EXPECT_EQ(rich.runs[run].format.chr.bCharSet, c.bCharSet);
    EXPECT_TRUE(rich.runs[run].format.para.IsEqual(ParaFormatOfRange(doc, q, q)));
  }
  // And the document saves back to the same runs.
  const RtfDocument saved = SaveRichText(doc, EASTEUROPE_CHARSET);
  EXPECT_EQ(rich.text, saved.text);
  // Stops the test on a different run count, because the loop below indexes both arrays with the
  // same i.
  ASSERT_EQ(rich.runs.GetSize(), saved.runs.GetSize());
  for (int i = 0; i < rich.runs.GetSize(); ++i) {
    EXPECT_EQ(rich.runs[i].start, saved.runs[i].start);
    EXPECT_EQ(rich.runs[i].end, saved.runs[i].end);
    EXPECT_TRUE(rich.runs[i].format.chr.IsEqual(saved.runs[i].format.chr));
    EXPECT_TRUE(rich.runs[i].format.para.IsEqual(saved.runs[i].format.para));
  }
}

struct CodePageCase {
  int languageIndex;
  const char* codePage;
  std::string utf8;
};

TEST(PaneCodePage, TextRoundTripsThroughThePaneCodePage) {
  const CodePageCase cases[] = {
      {0, "CP1250", "Žluťoučký kůň úpěl ďábelské ódy."},
      {8, "CP1250", "Ďateľ ľúbi kôň, ktorý ŕba."},
      {2, "CP1250", "Plain English."},
      {3, "CP1250", "Größe und Füße."},
      {4, "CP1251", "Съешь же ещё этих мягких булок."},
      {6, "CP1252", "Ça déjà été où?"},
      {7, "CP1252", "¿Qué año señor?"},
      {5, "CP1252", "Perché è così."},
  };
  for (const CodePageCase& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_STREQ(c.codePage, PaneCodePage(c.languageIndex));
    // The separator is one QChar but two bytes. "Plain English." gives 14 + 1 + 1 = 16 units and
    // 17 bytes, hence the size + 1 below. On the way back the break is a line feed, not the
    // separator.
    const QString text = QString::fromUtf8(c.utf8.c_str()) + QChar::ParagraphSeparator + "x";
    const std::string bytes = TextToPaneBytes(text, PaneCodePage(c.languageIndex));
    // One byte per character, the break as CR LF.
    ASSERT_EQ(static_cast<size_t>(text.size() + 1), bytes.size());
    EXPECT_EQ("\r\nx", bytes.substr(bytes.size() - 3));
    QString back = PaneBytesToText(bytes, PaneCodePage(c.languageIndex));
    EXPECT_EQ(QString::fromUtf8(c.utf8.c_str()) + "\nx", back);
  }
  // A Czech letter byte means the Czech letter in the Czech pane.
  EXPECT_EQ(QString::fromUtf8("č"), PaneBytesToText(CP1250("č"), PaneCodePage(0)));
  // The same byte, 0xE8, is "č" in CP1250 and "и" in CP1251, so the pane's language decides what
  // it means.
  EXPECT_EQ(QString::fromUtf8("и"), PaneBytesToText(CP1250("č"), PaneCodePage(4)));
  // A character the code page lacks is one '?', keeping positions.
  EXPECT_EQ("a?b", TextToPaneBytes(QString::fromUtf8("aжb"), "CP1250"));
  // The emoji is a surrogate pair, two QChars, and gives two question marks, so byte offsets still
  // match QString offsets.
  EXPECT_EQ("a??b", TextToPaneBytes(QString::fromUtf8("a😀b"), "CP1250"));
}

TEST(PositionMap, MapsAroundParagraphBreaks) {
  // "ab" CR LF "" CR LF "cde": Qt "ab" sep "" sep "cde".
  const CPositionMap map({2, 0, 3});
  // Editor length is 2 + 2 + 0 + 2 + 3 = 9; Qt length is 2 + 1 + 0 + 1 + 3 = 7.
  EXPECT_EQ(9, map.Length());
  EXPECT_EQ(7, map.QtLength());
  // A position between CR and LF, here 3 or 5, moves on to the start of the next paragraph.
  // Positions outside the text are clamped to its ends.
  struct {
    int position, qt;
  } const toQt[] = {{0, 0}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 5}, {9, 7}, {-5, 0}, {99, 7}};
  for (const auto& c : toQt) EXPECT_EQ(c.qt, map.ToQt(c.position)) << c.position;
  struct {
    int qt, position;
  } const fromQt[] = {{0, 0}, {2, 2}, {3, 4}, {4, 6}, {5, 7}, {7, 9}, {-1, 0}, {50, 9}};
  for (const auto& c : fromQt) EXPECT_EQ(c.position, map.FromQt(c.qt)) << c.qt;
  // Every position that is not inside a break maps there and back.
  for (int p = 0; p <= map.Length(); ++p)
    if (p != 3 && p != 5) {
      // Position 3 is left out because it maps to Qt 3, which maps back to 4; position 5 likewise
      // comes back as 6.
      EXPECT_EQ(p, map.FromQt(map.ToQt(p))) << p;
    }

  QTextDocument doc;
  // The two line feeds in a row make an empty middle paragraph, which FromDocument has to count to
  // agree with {2, 0, 3}.
  doc.setPlainText("ab\n\ncde");
  const CPositionMap fromDoc = CPositionMap::FromDocument(doc);
  EXPECT_EQ(map.Length(), fromDoc.Length());
  EXPECT_EQ(5, fromDoc.ToQt(7));
}

}  // namespace
