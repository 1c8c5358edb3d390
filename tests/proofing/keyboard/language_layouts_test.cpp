// The system layout for a language code: the identifiers each code accepts,
// its fall-back set, and the switch through the layout back end.
#include "5-models/keyboard/language_layouts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "5-models/keyboard/keyboard_emulation.h"
#include "5-models/keyboard/layout_switcher.h"

namespace {

using Ids = std::vector<int>;

// Checks how a language code becomes one of the installed layout identifiers and how that choice
// is put into force. The table cases call the search directly with a list of identifiers, so no
// back end takes part in them. The fixture cases go through ActivateLanguageKeyboardLayout, which
// reaches a recording back end registered by SetLayoutSwitcher. The fields of that back end are
// the shared state: a test sets them before a call and reads them after it.
struct FindCase {
  const char* name;
  // The order counts: with {1029, 2057, 1033} and code 1 both English identifiers are accepted,
  // and 2057 wins because it stands first.
  Ids installed;
  int code;
  // -1 when neither the code's own identifiers nor its fall-back set is installed, or when the
  // code is out of range.
  int found;
};

class FindLayoutTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindLayoutTest, FirstAcceptedElseFirstOfTheFallBack) {
  const FindCase& c = GetParam();
  EXPECT_EQ(FindLanguageKeyboardLayout(c.installed, c.code), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FindLayoutTest,
    testing::Values(FindCase{"CzechInstalled", {1033, 1029}, 0, 1029},
                    FindCase{"CzechFallsBackToSlovak", {1033, 1051}, 0, 1051},
                    // Any English variant, in the system's order.
                    FindCase{"BritishEnglish", {1029, 2057, 1033}, 1, 2057},
                    FindCase{"EnglishFallsBackToCzech", {1031, 1029}, 1, 1029},
                    FindCase{"SwissGerman", {1033, 2055}, 2, 2055},
                    FindCase{"RussianHasNoFallBack", {1033, 1029}, 3, -1},
                    FindCase{"ItalianFallsBackToEnglish", {1029, 4105}, 4, 4105},
                    FindCase{"CanadianFrench", {1033, 3084}, 5, 3084},
                    FindCase{"MexicanSpanish", {2058}, 6, 2058},
                    FindCase{"SlovakFallsBackToCzech", {1029}, 7, 1029},
                    FindCase{"Polish", {1045, 1029}, 8, 1045},
                    FindCase{"Hungarian", {1029, 1038}, 9, 1038},
                    FindCase{"BrazilianPortuguese", {1046}, 10, 1046},
                    FindCase{"FinnishSwedish", {2077}, 11, 2077},
                    FindCase{"Finnish", {1035}, 12, 1035},
                    FindCase{"ThirteenIsEnglish", {1029, 1033}, 13, 1033},
                    FindCase{"NothingSuits", {1049}, 1, -1},
                    FindCase{"CodeAboveThirteen", {1033, 1029}, 14, -1},
                    FindCase{"NegativeCode", {1033, 1029}, -1, -1},
                    FindCase{"NothingInstalled", {}, 0, -1}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

class RecordingSwitcher : public LayoutSwitcher {
 public:
  Ids InstalledLayouts() override {
    // Thrown while the layouts are being listed, so a failing back end is met before Activate is
    // reached.
    if (fail) throw std::runtime_error("display gone");
    return installed;
  }
  int CurrentLayout() override { return current; }
  bool Activate(int languageId) override {
    // Recorded before the refusal below, so a refused attempt also appears in the list.
    activated.push_back(languageId);
    if (!accept) return false;
    current = languageId;
    return true;
  }
  // 1051 and 1049 are left out on purpose of the cases below: code 7 has to fall back to 1029, and
  // code 3 finds nothing.
  Ids installed = {1033, 1029, 1031};
  int current = 1033;
  bool accept = true;
  bool fail = false;
  Ids activated;
};

class ActivateLayoutTest : public testing::Test {
 protected:
  void SetUp() override { SetLayoutSwitcher(&switcher_); }
  // The registered pointer outlives the test, so it is cleared before switcher_ is destroyed.
  void TearDown() override { SetLayoutSwitcher(nullptr); }
  RecordingSwitcher switcher_;
};

TEST_F(ActivateLayoutTest, SwitchesAndAnswersTheLayoutBefore) {
  EXPECT_EQ(ActivateLanguageKeyboardLayout(2), 1033);
  EXPECT_EQ(switcher_.current, 1031);
  // Slovak is not installed: Czech stands in.
  EXPECT_EQ(ActivateLanguageKeyboardLayout(7), 1031);
  EXPECT_EQ(switcher_.current, 1029);
  EXPECT_EQ(switcher_.activated, (Ids{1031, 1029}));
}

TEST_F(ActivateLayoutTest, NothingChangesGivesZero) {
  // Already in force.
  EXPECT_EQ(ActivateLanguageKeyboardLayout(1), 0);
  // Russian has no layout here and no fall-back.
  EXPECT_EQ(ActivateLanguageKeyboardLayout(3), 0);
  // Must come before the refusal case, whose attempt would be recorded too.
  EXPECT_TRUE(switcher_.activated.empty());
  // The system refuses.
  switcher_.accept = false;
  // Code 0 finds 1029 while 1033 is in force, so the zero comes from Activate answering false.
  EXPECT_EQ(ActivateLanguageKeyboardLayout(0), 0);
  EXPECT_EQ(switcher_.current, 1033);
  // The back end fails.
  switcher_.fail = true;
  EXPECT_EQ(ActivateLanguageKeyboardLayout(0), 0);
  // No back end at all.
  SetLayoutSwitcher(nullptr);
  EXPECT_EQ(ActivateLanguageKeyboardLayout(0), 0);
}

}  // namespace
