/*
 * Checks the key caps that the keyboard preview draws for a remap table. PreviewKeys turns a
 * table, its US variant and a dead-key state into a list of labelled scan codes, and the tests
 * look up single caps in it or check the list as a whole. Labels come in the table's code page and
 * are compared in UTF-8. The last test covers the step before that, in which a combo position and
 * a language give the table and the table gives the font.
 */
#include "5-models/keyboard/keyboard_preview.h"

#include <gtest/gtest.h>

#include "tests/support/print_fields.h"

#include <string>
#include <vector>

#include "2-foundation/code_page.h"

namespace {

// The label of a scan code's cap, in UTF-8 (empty when the key has none).
std::string CapOf(const std::vector<PreviewKey>& keys, int scanCode, const char* codePage = "CP1250") {
  // Takes the first match, which is the only one as long as the scan codes strictly rise, as a
  // test below requires.
  for (const PreviewKey& key : keys)
    if (key.scanCode == scanCode) return CodePageToUtf8(key.label, codePage);
  return {};
}

constexpr int kScan2 = 3, kScanEquals = 13, kScanY = 21, kScanE = 18, kScanZ = 44, kEsc = 1, kBackspace = 14;

struct CapCase {
  const char* name;
  int table;
  bool us;
  // 0 is the plain keyboard, 1 the one after the acute and 2 the one after the caron.
  int state;
  int scanCode;
  // A space, then the character without Shift and the one with it: " ě2" for key 2 of table 1.
  const char* label;
  const char* codePage;
};
// The number matches the seven fields of CapCase and has to follow when one is added.
TRN_PRINT_FIELDS(CapCase, 7)

class PreviewCapTest : public testing::TestWithParam<CapCase> {};

TEST_P(PreviewCapTest, ShowsTheTablesCharacters) {
  const CapCase& c = GetParam();
  EXPECT_EQ(CapOf(PreviewKeys(c.table, c.us, c.state), c.scanCode, c.codePage), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PreviewCapTest,
    testing::Values(CapCase{"CzechDigitRow", 1, false, 0, kScan2, " ě2", "CP1250"},
                    // The dead-key pair shows as acute and caron.
                    CapCase{"CzechDeadKey", 1, false, 0, kScanEquals, " ´ˇ", "CP1250"},
                    CapCase{"QwertzY", 1, false, 0, kScanY, " zZ", "CP1250"},
                    // The US positions exchange Y and Z.
                    CapCase{"QwertyY", 1, true, 0, kScanY, " yY", "CP1250"},
                    CapCase{"QwertyZ", 1, true, 0, kScanZ, " zZ", "CP1250"},
                    CapCase{"AfterAcute", 1, false, 1, kScanE, " éÉ", "CP1250"},
                    CapCase{"AfterCaron", 1, false, 2, kScanE, " ěĚ", "CP1250"},
                    // Keys outside the character block have no cap.
                    CapCase{"NoEscape", 1, false, 0, kEsc, "", "CP1250"},
                    CapCase{"NoBackspace", 1, false, 0, kBackspace, "", "CP1250"}),
    [](const testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

TEST(KeyboardPreview, CapsComeInScanCodeOrderAndFitTheKeyboard) {
  // Table 4 is left out because it has no preview, so its list would be empty.
  for (int table : {1, 2, 3, 5, 6, 7, 8, 9})
    for (int state = 0; state < 3; ++state) {
      const std::vector<PreviewKey> keys = PreviewKeys(table, false, state);
      EXPECT_FALSE(keys.empty()) << table;
      EXPECT_LE(keys.size(), static_cast<size_t>(kPreviewKeys));
      // Strictly rising codes also rule out two caps for the same key.
      for (size_t k = 1; k < keys.size(); ++k) EXPECT_LT(keys[k - 1].scanCode, keys[k].scanCode);
    }
}

TEST(KeyboardPreview, TheUsTableAndUnknownTablesHaveNone) {
  for (int table : {4, 0, -1, 10}) {
    EXPECT_FALSE(HasPreview(table)) << table;
    EXPECT_TRUE(PreviewKeys(table, false, 0).empty()) << table;
  }
  // Tables without dead-key planes show their plain plane for any state.
  EXPECT_FALSE(HasDeadKeyPlanes(8));
  EXPECT_EQ(CapOf(PreviewKeys(8, false, 2), kScanE, "CP1251"), CapOf(PreviewKeys(8, false, 0), kScanE, "CP1251"));
}

struct TableChoiceCase {
  // 0 lets the language decide; the other positions here are the table's own number. So {7, 4}
  // gives table 7, although language 4 alone gives table 8.
  int position;
  int languageIndex;
  int table;
  PreviewFont font;
};

TEST(KeyboardPreview, TheComboPositionOrTheLanguageGivesTheTable) {
  const TableChoiceCase cases[] = {
      {0, 0, 1, PreviewFont::kCentralEuropean},  // Czech
      {0, 3, 5, PreviewFont::kWestern},          // German: US positions with its letters
      {0, 4, 8, PreviewFont::kCyrillic},         // Russian
      {0, 5, 6, PreviewFont::kWestern},
      {0, 99, 1, PreviewFont::kCentralEuropean},  // no such language
      {9, 0, 9, PreviewFont::kCyrillic},
      {7, 4, 7, PreviewFont::kWestern},
  };
  for (const TableChoiceCase& c : cases) {
    EXPECT_EQ(PreviewTableCode(c.position, c.languageIndex), c.table) << c.position << " " << c.languageIndex;
    // The font is looked up by the resulting table, not by the position, so choosing a table by
    // language or directly leads to the same font.
    EXPECT_EQ(PreviewFontFor(c.table), c.font) << c.table;
  }
}

}  // namespace
