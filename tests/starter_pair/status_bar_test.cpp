// The main window's line indicators over the starter English-Czech pair,
// offscreen: the panes' languages are named as each interface language
// writes them, not by the pair's name in the data.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>
#include <string>

#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/main_frame.h"
#include "2-foundation/string_table.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/editors/trn_edit.h"

namespace {

// Checks that the main window's two line indicators name the source and target languages in the
// interface language in use. Each case gives a string table letter and the exact text expected in
// both indicators; the fixture sets up the starter pair over a temporary settings folder, and the
// one test body runs once per case.
struct IndicatorCase {
  char letter;  // the interface language's string table
  const char* source;
  const char* target;
};

// GoogleTest finds this by argument-dependent lookup and prints the letter instead of the struct's
// raw bytes.
void PrintTo(const IndicatorCase& c, std::ostream* out) { *out << "interface " << c.letter; }

class StatusBarLanguages : public testing::TestWithParam<IndicatorCase> {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
    pair_.emplace(settings_.Path());
    std::string error;
    // A fatal failure here keeps the test body from running; TearDown still runs.
    ASSERT_TRUE(pair_->Ready(&error)) << error;
  }
  void TearDown() override { pair_.reset(); }

  TempDir settings_{"trn-status-bar"};
  // Optional so that construction waits for SetUp; declared after settings_, whose path it is
  // given.
  std::optional<StarterPairSetting> pair_;
};

TEST_P(StatusBarLanguages, NameThePanesLanguagesInTheInterfaceLanguage) {
  const IndicatorCase& c = GetParam();
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenDocument());
  frame.Document()->Source()->setPlainText(QStringLiteral("The dog sleeps.\nThe cat sleeps."));
  std::string error;
  // Loaded after the document opens, so both indicators are refreshed before being read.
  ASSERT_TRUE(LoadStringTable(StarterPairFolder(), c.letter, &error)) << error;
  frame.UpdateLineIndicator(true);
  frame.UpdateLineIndicator(false);
  EXPECT_EQ(frame.IndicatorText(1).toStdString(), c.source);
  EXPECT_EQ(frame.IndicatorText(2).toStdString(), c.target);
}

// Czech and Slovak share the source text; only "Cíl" against "Cieľ" tells them apart.
INSTANTIATE_TEST_SUITE_P(EveryInterface, StatusBarLanguages,
                         testing::Values(IndicatorCase{'C', " Zdroj: angličtina, 1/2 ", " Cíl: čeština, 1/1 "},
                                         IndicatorCase{'S', " Zdroj: angličtina, 1/2 ", " Cieľ: čeština, 1/1 "},
                                         IndicatorCase{'G', " Quelle: Englisch, 1/2 ", " Ziel: Tschechisch, 1/1 "},
                                         IndicatorCase{'A', " Source: English, 1/2 ", " Target: Czech, 1/1 "}),
                         NamedBy([](const IndicatorCase& c) { return std::string("interface ") + c.letter; }));

}  // namespace
