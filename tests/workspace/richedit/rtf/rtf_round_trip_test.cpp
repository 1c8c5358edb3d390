// Our own RTF reads back with every field of every run unchanged.
#include <gtest/gtest.h>

#include "tests/support/print_fields.h"

#include <cstring>
#include <string>
#include <vector>

#include "5-models/rtf/format_flags.h"
#include "5-models/rtf/rtf_reader.h"
#include "5-models/rtf/rtf_writer.h"

namespace {

// Sets every bit of kCharMaskAll, so each field counts as specified, including those left at zero.
// A case can then pass a default colour or offset and still have it compared.
CCharFormat Char(const char* face, int charSet, int pitchAndFamily, int height, uint32_t effects,
                 uint32_t colour = 0, int offset = 0) {
  CCharFormat f;
  f.dwMask = kCharMaskAll;
  f.dwEffects = effects;
  f.yHeight = height;
  f.yOffset = offset;
  f.crTextColor = colour;
  f.bCharSet = static_cast<uint8_t>(charSet);
  f.bPitchAndFamily = static_cast<uint8_t>(pitchAndFamily);
  // At most kFaceNameSize - 1 bytes are copied. A longer name is cut there, and the last byte of
  // szFaceName keeps the value the constructor gave it.
  std::strncpy(f.szFaceName, face, CCharFormat::kFaceNameSize - 1);
  return f;
}

// Lengths and tab positions go in as given. The tab list must fit rgxTabs, because the copy loop
// checks no bound; the cases below pass three at most.
CParaFormat Para(int alignment, int start = 0, int right = 0, int offset = 0,
                 std::vector<int32_t> tabs = {}, int numbering = 0, int effects = 0) {
  CParaFormat p;
  p.dwMask = kParaMaskAll;
  p.wAlignment = static_cast<uint16_t>(alignment);
  p.dxStartIndent = start;
  p.dxRightIndent = right;
  p.dxOffset = offset;
  p.wNumbering = static_cast<uint16_t>(numbering);
  // The PFE_ paragraph flags travel in wReserved; this format has no field of their own for them
  // here.
  p.wReserved = static_cast<uint16_t>(effects);
  p.cTabCount = static_cast<int16_t>(tabs.size());
  for (size_t i = 0; i < tabs.size(); ++i) p.rgxTabs[i] = tabs[i];
  return p;
}

struct Piece {
  std::string text;  // UTF-8
  CParaFormat para;
  CCharFormat chr;
};

struct RoundTripCase {
  const char* name;
  std::vector<Piece> pieces;
};
// The number is the count of fields in the struct: name and pieces.
TRN_PRINT_FIELDS(RoundTripCase, 2)

RtfDocument Build(const std::vector<Piece>& pieces) {
  RtfDocument doc;
  // Runs are laid end to end from 0: each run's end is the next one's start, so the end is
  // exclusive.
  int pos = 0;
  for (const Piece& piece : pieces) {
    doc.text += piece.text;
    s_Format run;
    run.format.para = piece.para;
    run.format.chr = piece.chr;
    run.format.chr.bCharSet = piece.chr.bCharSet;
    run.start = pos;
    // Positions advance by Utf8Length and not by the byte count. "Dobrý " takes seven bytes for
    // six characters, so adding text.size() would push every later run too far.
    pos += Utf8Length(piece.text);
    run.end = pos;
    doc.runs[doc.runs.Add(run)].format.chr.bCharSet = piece.chr.bCharSet;
  }
  return doc;
}

// The sizes are asserted first because the loop indexes both arrays by the same number. A failed
// assertion leaves this helper only, not the test that called it.
void ExpectSameRuns(const RtfDocument& want, const RtfDocument& got) {
  ASSERT_EQ(want.runs.GetSize(), got.runs.GetSize());
  for (int i = 0; i < want.runs.GetSize(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    const s_Format& a = want.runs[i];
    const s_Format& b = got.runs[i];
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.end, b.end);
    EXPECT_TRUE(a.format.para.IsEqual(b.format.para));
    // The message prints effects and colour in hexadecimal, since std::hex holds until std::dec.
    // The cast to int makes the pitch byte print as a number rather than as a character.
    EXPECT_TRUE(a.format.chr.IsEqual(b.format.chr))
        << "face " << b.format.chr.szFaceName << " height " << b.format.chr.yHeight
        << " effects " << std::hex << b.format.chr.dwEffects << " colour "
        << b.format.chr.crTextColor << " offset " << std::dec << b.format.chr.yOffset
        << " pitch " << int(b.format.chr.bPitchAndFamily);
    // Checked on its own, so the result does not depend on IsEqual taking the character set into
    // account.
    EXPECT_EQ(a.format.chr.bCharSet, b.format.chr.bCharSet);
  }
}

// The plain format that the cases return to between special runs. FF_SWISS | VARIABLE_PITCH is
// 0x22 and EASTEUROPE_CHARSET is 238, the values some cases write as numbers.
const CCharFormat kArial = Char("Arial", EASTEUROPE_CHARSET, FF_SWISS | VARIABLE_PITCH, 200,
                                CFE_AUTOCOLOR);
const CParaFormat kLeft = Para(PFA_LEFT);

class RtfRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RtfRoundTrip, ReadsBackEveryField) {
  const RtfDocument doc = Build(GetParam().pieces);
  const std::string rtf = WriteRtf(doc);
  // The loop variable is unsigned: as a signed char, a byte such as 0xE8 would be negative and
  // pass the comparison.
  for (unsigned char c : rtf) ASSERT_LT(c, 0x80) << "RTF is 7-bit text";
  RtfDocument back;
  ASSERT_TRUE(ReadRtf(rtf, back));
  EXPECT_EQ(doc.text, back.text) << rtf;
  ExpectSameRuns(doc, back);
}

// Neighbouring pieces differ in some field in every case, so the run count holds whether or not
// equal neighbours are merged. The cases also cover an empty face name, offsets of both signs, a
// last paragraph without a break, RTF's own backslash and braces, and a character beyond 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Documents, RtfRoundTrip,
    testing::Values(
        RoundTripCase{"CzechEffects",
                      {{"Dobrý ", kLeft, kArial},
                       {"den", kLeft, Char("Arial", 238, 0x22, 200, CFE_BOLD | CFE_AUTOCOLOR)},
                       {", ", kLeft, kArial},
                       {"příteli", kLeft,
                        Char("Times New Roman", 238, FF_ROMAN | VARIABLE_PITCH, 280,
                             CFE_ITALIC | CFE_UNDERLINE, 0x0000FF)},
                       {"!\r\n", kLeft, kArial}}},
        RoundTripCase{"EveryCharField",
                      {{"x", kLeft,
                        Char("Courier New", 0, FF_MODERN | FIXED_PITCH, 310,
                             CFE_STRIKEOUT | CFE_PROTECTED, 0x336699, 60)},
                       {"y", kLeft, Char("Symbol", 2, FF_DECORATIVE, 100, CFE_AUTOCOLOR, 0, -40)},
                       {"z", kLeft, Char("", 238, 0, 400, CFE_BOLD | CFE_ITALIC, 0x010203)}}},
        RoundTripCase{"ParagraphFields",
                      {{"centred\r\n", Para(PFA_CENTER, 720, 360, -360), kArial},
                       {"right\r\n", Para(PFA_RIGHT, 0, 0, 0, {720, MakeTab(1440, 2, 1)}), kArial},
                       {"justified\tcolumns\r\n",
                        Para(PFA_JUSTIFY, 1440, 0, 360,
                             {MakeTab(500, 1, 0), MakeTab(1000, 3, 5), MakeTab(1500, 4, 0)}),
                        kArial},
                       {"bullet\r\n", Para(PFA_LEFT, 360, 0, 360, {}, PFN_BULLET), kArial},
                       {"numbered\r\n", Para(PFA_LEFT, 0, 0, 0, {}, PFN_ARABIC), kArial},
                       {"kept", Para(PFA_LEFT, 0, 0, 0, {}, 0, PFE_KEEP | PFE_KEEPNEXT | PFE_RTLPARA | PFE_PAGEBREAKBEFORE | PFE_NOLINENUMBER | PFE_NOWIDOWCONTROL | PFE_DONOTHYPHEN | PFE_SIDEBYSIDE), kArial}}},
        RoundTripCase{"CyrillicAndSymbols",
                      {{"Съешь же ещё — «булок» ", kLeft,
                        Char("Arial", RUSSIAN_CHARSET, 0x22, 240, CFE_AUTOCOLOR)},
                       {"\\{braces}\t€ 🙂\r\n\r\n", kLeft, kArial},
                       {"end", kLeft, Char("Arial", 238, 0x22, 220, CFE_AUTOCOLOR, 0, 0)}}}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST(RtfWriter, WritesCodePageFallbackAfterEachUnicodeCharacter) {
  // Readers that know no \u see the character's byte of the run's code page.
  const RtfDocument doc = Build({{"čш", kLeft, kArial}});
  const std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("\\u269\\'e8"), std::string::npos) << rtf;  // č in 1250
  EXPECT_NE(rtf.find("\\u1096?"), std::string::npos) << rtf;     // ш has no byte in 1250
}

}  // namespace
