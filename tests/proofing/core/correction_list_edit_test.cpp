// The correction dialogs' edits of their lists, and where the spelling
// dialog of a one-line field goes.
#include "5-models/proofing/correction_list_edit.h"

#include <gtest/gtest.h>

#include "tests/support/print_fields.h"

#include "5-models/proofing/dialog_placement.h"

namespace {

// Both texts are trimmed before they are stored, so "  teh " goes in as "teh". Appending keeps the
// order of entry.
TEST(CorrectionListEdit, AddReplaceAndDeleteKeepTheListInOrder) {
  WordPairList list;
  EXPECT_TRUE(AddReplacement(list, "  teh ", " the  "));
  EXPECT_TRUE(AddReplacement(list, "adn", "and"));
  EXPECT_EQ(list, (WordPairList{{"teh", "the"}, {"adn", "and"}}));
  EXPECT_TRUE(ReplaceReplacement(list, 0, "hte", "the"));
  EXPECT_TRUE(ReplaceReplacement(list, -1, "wiht", "with"));  // no selection: appended
  EXPECT_EQ(list, (WordPairList{{"hte", "the"}, {"adn", "and"}, {"wiht", "with"}}));
  // Deleting index 1 takes out "adn" and moves "wiht" up from index 2 to 1.
  EXPECT_TRUE(DeletePair(list, 1));
  EXPECT_EQ(list, (WordPairList{{"hte", "the"}, {"wiht", "with"}}));
  EXPECT_TRUE(AddException(list, " etc. "));
  // An exception shares the pair list's type: the trimmed word comes first and a fixed "1" stands
  // where a replacement would be.
  EXPECT_EQ(list.back(), (s_WordPair{"etc.", "1"}));
}

// One edit that must be refused. A selected value of -1 means no selection, which otherwise
// appends.
struct RefusedCase {
  const char* name;
  int selected;
  const char* word;
  const char* replacement;
};
// The number is the count of fields in the struct, so a new field changes it too.
TRN_PRINT_FIELDS(RefusedCase, 4)

class RefusedEdit : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedEdit, LeavesTheListAsItWas) {
  WordPairList list{{"teh", "the"}};
  const WordPairList before = list;
  EXPECT_FALSE(ReplaceReplacement(list, GetParam().selected, GetParam().word, GetParam().replacement));
  EXPECT_EQ(list, before);
}

// The list holds one pair, so index 1 is just past its end, and -2 shows that -1 is the one
// negative value with a meaning. Blanks alone count as empty.
INSTANTIATE_TEST_SUITE_P(Edits, RefusedEdit,
                         testing::Values(RefusedCase{"EmptyWord", -1, "   ", "x"},
                                         RefusedCase{"EmptyReplacement", 0, "x", " "},
                                         RefusedCase{"SeparatorInWord", -1, "a=b", "c"},
                                         RefusedCase{"SelectionPastTheEnd", 1, "x", "y"},
                                         RefusedCase{"SelectionBelowNone", -2, "x", "y"}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Unlike a replacement, a deletion has no use for -1 and refuses it.
TEST(CorrectionListEdit, DeleteAndExceptionRefuseWhatTheyCannotDo) {
  WordPairList list{{"mr.", "1"}};
  EXPECT_FALSE(DeletePair(list, -1));
  EXPECT_FALSE(DeletePair(list, 1));
  EXPECT_FALSE(AddException(list, "  "));
  EXPECT_FALSE(AddException(list, "x=y"));
  EXPECT_EQ(list, (WordPairList{{"mr.", "1"}}));
}

// The value of top is read when placed is true; otherwise it is a filler.
struct PlacementCase {
  ScreenRect field;
  int dialogHeight;
  bool placed;
  int top;
};
TRN_PRINT_FIELDS(PlacementCase, 4)

class FieldDialogPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FieldDialogPlacement, GoesBelowElseAboveElseStays) {
  const ScreenRect desktop{0, 0, 1000, 700};
  // The -1 start values show that a successful placement writes both outputs.
  int left = -1, top = -1;
  EXPECT_EQ(PlaceBesideField(GetParam().field, 300, GetParam().dialogHeight, desktop, left, top), GetParam().placed);
  if (GetParam().placed) {
    EXPECT_EQ(left, GetParam().field.left);
    EXPECT_EQ(top, GetParam().top);
  }
}

// With a desktop 700 high and a dialog 200 high, the second field ends at 470 + 30 = 500 and the
// dialog at exactly 700, which still fits. The third would reach 830, so the dialog goes to 600 -
// 200 = 400. The last would reach 850 below and start at -50 above.
INSTANTIATE_TEST_SUITE_P(Fields, FieldDialogPlacement,
                         testing::Values(PlacementCase{{40, 100, 400, 30}, 200, true, 130},   // below
                                         PlacementCase{{40, 470, 400, 30}, 200, true, 500},   // just fits below
                                         PlacementCase{{40, 600, 400, 30}, 200, true, 400},   // above
                                         PlacementCase{{40, 150, 400, 500}, 200, false, 0}));  // neither

}  // namespace
