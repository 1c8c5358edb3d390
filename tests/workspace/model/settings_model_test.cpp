// The settings the document keeps between runs of its dialogs: font texts,
// the font list, display and entry-type colours and the option record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/workspace/model/settings_fixture.h"
#include "5-models/workspace_model/font_def.h"
#include "5-models/workspace_model/font_list.h"
#include "5-models/workspace_model/tran_options.h"
#include "5-models/workspace_model/type_colors.h"
#include "5-models/workspace_model/view_colors.h"

namespace {

// When parses is false the remaining columns are fillers and are not compared.
struct FontCase {
  const char* text;
  bool parses;
  const char* face;
  int height, weight, italic, charSet;
};

TEST(FontText, ReadsTheFieldsAndTheirEdgeCases) {
  // The size becomes a negative height: 3 and 50 are taken as they are, while 2, 51 and "x" fall
  // back to 14. Any bold field other than 0 gives weight 700, as the 7 shows. A suffix such as CE
  // or Cyr is cut from the face and decides the character set, even against a fifth field.
  const FontCase cases[] = {
      {"Arial CE,12,1,0", true, "Arial", -12, 700, 0, 238},           // suffix gives the character set
      {"Times,2,0,1,7", true, "Times", -14, 400, 1, 0},               // size out of range, unknown set
      {"Courier New Cyr,50,0,0", true, "Courier New", -50, 400, 0, 204},
      {"Verdana EE,3,0,0,204", true, "Verdana", -3, 400, 0, 238},    // the suffix wins over the field
      {"Symbol,51,0,0,2", true, "Symbol", -14, 400, 0, 2},
      {"Arial,10,0,0,204", true, "Arial", -10, 400, 0, 204},
      {"Arial,10,0,0", true, "Arial", -10, 400, 0, 0},                 // no fifth field
      {"Arial,x,7,1", true, "Arial", -14, 700, 1, 0},                  // a size that is no number
      {"Arial", false, "", 0, 0, 0, 0},                                 // only a face
      {"Arial,10,0", false, "", 0, 0, 0, 0},                            // three fields
      {",10,0,0", false, "", 0, 0, 0, 0},                               // no face
      {"A face name longer than thirty-one,10,0,0", false, "", 0, 0, 0, 0},
  };
  for (const FontCase& c : cases) {
    FontRecord font;
    // The marker shows that a text which fails to parse leaves the caller's record alone.
    font.face = "untouched";
    ASSERT_EQ(ParseFontText(c.text, font), c.parses) << c.text;
    if (!c.parses) {
      EXPECT_EQ(font.face, "untouched") << c.text;
      continue;
    }
    EXPECT_EQ(font.face, c.face) << c.text;
    EXPECT_EQ(font.height, c.height) << c.text;
    EXPECT_EQ(font.weight, c.weight) << c.text;
    EXPECT_EQ(font.italic, c.italic) << c.text;
    EXPECT_EQ(font.charSet, c.charSet) << c.text;
  }
}

TEST(FontText, WritesWhatItReads) {
  FontRecord font;
  font.face = "DejaVu Serif";
  font.height = -17;
  font.weight = 600;  // semibold counts as bold
  font.italic = 1;
  font.charSet = 238;
  // The height is written without its sign and the weight only as 0 or 1, so 600 reads back as
  // 700. That is why the weight is not compared after the round trip below.
  EXPECT_EQ(FormatFontText(font), "DejaVu Serif,17,1,1,238");
  font.weight = 300;  // a light face is not bold
  EXPECT_EQ(FormatFontText(font), "DejaVu Serif,17,0,1,238");
  FontRecord back;
  ASSERT_TRUE(ParseFontText(FormatFontText(font), back));
  EXPECT_EQ(back.face, font.face);
  EXPECT_EQ(back.height, font.height);
  EXPECT_EQ(back.charSet, 238);
}

using FontList = SettingsTest;

TEST_F(FontList, FirstFontThenOneLanguagePerNameWithTheirDefaults) {
  Strings().Set(2002, "English EN");
  Strings().Set(2004, "Russian RU");
  // No name 2005 and none in the settings: the list ends there.
  Profile().WriteProfileString("Fonts", "Czech", "Arial CE,12,1,0");
  // This text has no four fields, so it does not parse and the font falls back to the default in
  // string 40, with height -13 and character set 0.
  Profile().WriteProfileString("Fonts", "English EN", "broken");
  // String 2003 is not set, so the second language takes its name from the settings and lands
  // between English EN and Russian RU.
  Profile().WriteProfileString("Languages", "Language2", "German GR");
  CFontList fonts;
  fonts.Load();
  // The count is the first font, Czech, plus English EN, German GR and Russian RU.
  ASSERT_EQ(fonts.Defs().size(), 4u);
  EXPECT_EQ(fonts.Defs()[2].name, "German GR");
  EXPECT_EQ(fonts.GetFirstLogFont().face, "Arial");
  EXPECT_EQ(fonts.GetFirstLogFont().charSet, 238);
  EXPECT_EQ(fonts.FindLogFont("English EN").charSet, 0);  // the default text
  EXPECT_EQ(fonts.FindLogFont("English EN").height, -13);
  // Russian RU gets character set 204, as in the default text of string 3000, and not the 0 of
  // string 40.
  EXPECT_EQ(fonts.FindLogFont("Russian RU").charSet, 204);
  EXPECT_EQ(fonts.FindLogFont("Klingon").face, "Arial");  // the first one's

  fonts.Defs()[1].font.weight = 700;
  fonts.Save();
  EXPECT_EQ(Stored("Fonts", "English EN"), "DejaVu Sans,13,1,0,0");
  // Saving writes the parsed record and not the text it came from, so "Arial CE,12,1,0" turns into
  // a plain face with an explicit 238.
  EXPECT_EQ(Stored("Fonts", "Czech"), "Arial,12,1,0,238");
}

TEST_F(FontList, WithoutLanguageNamesOnlyTheFirstFont) {
  CFontList fonts;
  fonts.Load();
  ASSERT_EQ(fonts.Defs().size(), 1u);
  EXPECT_EQ(fonts.Defs()[0].name, "Czech");
  EXPECT_EQ(fonts.GetFirstLogFont().face, "DejaVu Sans");
}

using Colors = SettingsTest;

TEST_F(Colors, DisplayColoursKeepTheirDefaultsUnlessTheyParse) {
  // Strings 80 to 86 name the seven colours and serve as their keys in the section.
  for (int i = 0; i < 7; ++i) Strings().Set(80 + i, "Colour " + std::to_string(i));
  Profile().WriteProfileString("Colors", "Colour 0", "300,0,0");   // red above 255
  Profile().WriteProfileString("Colors", "Colour 1", "1,2,3");
  Profile().WriteProfileString("Colors", "Colour 2", "1,2");       // two parts
  CViewColorSettings colors;
  colors.Load();
  EXPECT_EQ(colors.Colors()[0], 0x0000FFu);
  // Red sits in the lowest byte, so "1,2,3" becomes 0x030201. A text with a part above 255 or with
  // too few parts leaves the default, as colours 0 and 2 show.
  EXPECT_EQ(colors.Colors()[1], 0x030201u);
  EXPECT_EQ(colors.Colors()[2], 0xFFFFFFu);
  EXPECT_EQ(colors.Colors()[5], 219u | 234u << 8 | 245u << 16);
  colors.Colors()[6] = 0x102030;
  colors.Save();
  // 0x102030 holds red 0x30, green 0x20 and blue 0x10, which is written as 48,32,16.
  EXPECT_EQ(Stored("Colors", "Colour 6"), "48,32,16");
}

TEST_F(Colors, EntryTypeColoursByFirstLetter) {
  Strings().Set(50000, "A: agriculture");
  Strings().Set(50001, "x: slang");
  Strings().Set(50003, "M: mathematics");  // 50002 missing: no letter, no key
  Profile().WriteProfileString("Type Colors", "M: mathematics", "0,0,255");
  Profile().WriteProfileString("Type Colors", "x: slang", "bad");
  CTypeColors types;
  types.Load();
  // Only the first letter of the code counts, so "Mx" finds M, whose stored "0,0,255" is blue in
  // the highest byte.
  EXPECT_EQ(types.GetTypeColor("Mx"), 0xFF0000u);
  // The type exists, but its stored "bad" does not parse and the colour stays 0, the same answer
  // as for an empty or unknown code.
  EXPECT_EQ(types.GetTypeColor("x"), 0u);
  EXPECT_EQ(types.GetTypeColor(""), 0u);
  EXPECT_EQ(types.GetTypeColor("Q"), 0u);  // no such type
  EXPECT_EQ(types.Letter(2), '\0');
  types.Colors()[0] = 0x00FF00;
  types.SaveColors();
  EXPECT_EQ(Stored("Type Colors", "A: agriculture"), "0,255,0");
  // The gap at 50002 has no name, so saving must not write a colour under an empty key.
  EXPECT_EQ(Stored("Type Colors", ""), "<none>");
}

using Options = SettingsTest;

struct MaskCase {
  const char* mask;  // null: no mask stored
  int untranslated, lines, morphology, autoInsert, comma, layout, capitals, noSynthesis, travel, flags;
};

TEST_F(Options, TheMaskFillsTheBitFields) {
  // The mask is a sum of bits: 10 is 2 + 8 and sets only lines and autoInsert, and 511 sets all
  // nine. The flags column is derived from travel, 3 when it is set and 0 otherwise. Without a
  // mask, morphology and capitals start on.
  const MaskCase cases[] = {
      {nullptr, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},  // the defaults
      {"256", 0, 0, 0, 0, 0, 0, 0, 0, 1, 3},    // formats travel: flags 3
      {"0", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},      // every bit field cleared
      {"511", 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
      {"10", 0, 1, 0, 1, 0, 0, 0, 0, 0, 0},
  };
  // The case without a mask has to stay first, because each later case leaves its mask in the same
  // settings file.
  for (const MaskCase& c : cases) {
    if (c.mask) Profile().WriteProfileString("Translation", "Options", c.mask);
    CTranOptions o;
    // The 5 is a marker that shows whether Load touched this field: it survives when no mask is
    // stored.
    o.openOption = 5;
    o.Load();
    EXPECT_EQ(o.untranslatedUpper, c.untranslated) << (c.mask ? c.mask : "none");
    EXPECT_EQ(o.translateLines, c.lines);
    EXPECT_EQ(o.morphology, c.morphology);
    EXPECT_EQ(o.autoInsert, c.autoInsert);
    EXPECT_EQ(o.commaEndsSentence, c.comma);
    EXPECT_EQ(o.layoutOption, c.layout);
    EXPECT_EQ(o.capitalsOption, c.capitals);
    EXPECT_EQ(o.noSynthesisAtStart, c.noSynthesis);
    EXPECT_EQ(o.formatsTravel, c.travel);
    EXPECT_EQ(o.formatFlags, c.flags);
    EXPECT_EQ(o.openOption, c.mask ? 0 : 5);  // a stored mask clears it
  }
}

TEST_F(Options, ViewKeyDownAndAlternatives) {
  CTranOptions o;
  // Set before loading to show that a missing View key leaves the field as it was.
  o.textOption2 = 1;
  o.Load();
  EXPECT_EQ(o.textOption2, 1);  // no key 96: untouched
  EXPECT_EQ(o.focusTargetAfter, 1);
  EXPECT_EQ(o.alternatives, 3);
  Profile().WriteProfileString("Translation", "View", "3");
  Profile().WriteProfileString("Translation", "DOWN", "0");
  Profile().WriteProfileString("Translation", "Number of alternatives", "900");
  // The same record is loaded again. View 3 turns textOption1 on but clears textOption2, which
  // held 1 until now, and 900 alternatives are cut to the upper limit of 50.
  o.Load();
  EXPECT_EQ(o.textOption1, 1);
  EXPECT_EQ(o.textOption2, 0);  // never read back
  EXPECT_EQ(o.focusTargetAfter, 0);
  EXPECT_EQ(o.alternatives, 50);
}

TEST_F(Options, TypeCodesFollowTheListOrder) {
  Strings().Set(50000, "A: agriculture");
  Strings().Set(50001, "B: biology");
  Strings().Set(50005, "x: slang");
  Profile().WriteProfileString("Translation", "Entry types", "xAxQ");
  // The stored "xAxQ" is put into the order of the list: A comes first, both x stay, and Q is
  // dropped because no type has that letter.
  EXPECT_EQ(LoadTypeCodes(), "Axx");
  const std::vector<std::string> names = EntryTypeNames();
  // The gap between 50001 and 50005 does not end the list, and missing types take no place in it.
  ASSERT_EQ(names.size(), 3u);
  // The flags run parallel to names, so the first and third pick A and x.
  EXPECT_EQ(TypeCodesOfSelection(names, {true, false, true}), "Ax");
  CTranOptions o;
  o.alternatives = 7;
  o.SaveDialogKeys("Bx");
  EXPECT_EQ(Stored("Translation", "Entry types"), "Bx");
  EXPECT_EQ(Stored("Translation", "Number of alternatives"), "7");
}

// Only a change of the box writes a new value. Off over an empty value or 60 leaves it alone, and
// on over 58 keeps the 58. Switching on from off stores 0, and switching off from 58 stores 60.
TEST_F(Options, SentenceAnalysisIsInfoNotSixtyAndKeepsADiagnosticDisplay) {
  // INFO as stored, the box as read, the box as saved, INFO after.
  struct Case {
    const char* stored;
    int read, saved;
    const char* after;
  };
  const Case cases[] = {
      // No value: the analysis off, as in the settings template.
      {"", 0, 0, ""},       {"", 0, 1, "0"},    {"60", 0, 0, "60"},
      {"60", 0, 1, "0"},    {"58", 1, 1, "58"}, {"58", 1, 0, "60"},
  };
  for (const Case& c : cases) {
    Profile().WriteProfileString("TOOLS", "INFO", c.stored);
    CTranOptions o;
    o.Load();
    EXPECT_EQ(o.sentenceAnalysis, c.read) << c.stored;
    // Load has to come before this, because saving compares the box with what INFO holds.
    o.sentenceAnalysis = c.saved;
    o.SaveDialogKeys("");
    EXPECT_EQ(Stored("TOOLS", "INFO"), c.after) << c.stored << " saved " << c.saved;
  }
}

TEST(OptionRecord, FormatFlagsFollowTheFormatsField) {
  CTranOptions o;
  o.formatsTravel = 1;
  o.textOption1 = 1;
  o.NormalizeFormatFields();
  EXPECT_EQ(o.formatFlags, 3);
  EXPECT_EQ(o.textOption1, 1);
  // Clearing formatsTravel takes textOption1 down with it, while setting it above left textOption1
  // alone.
  o.formatsTravel = 0;
  o.NormalizeFormatFields();
  EXPECT_EQ(o.formatFlags, 0);
  EXPECT_EQ(o.textOption1, 0);
}

}  // namespace
