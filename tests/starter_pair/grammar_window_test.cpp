// The grammar window over the starter English-Czech pair: the dictionary
// window's grammar command shows the notes and examples of "house", a
// repeated request searches nothing, the selection goes to the clipboard
// as Unicode, and keys and the wheel scroll the view.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/grammar/gram_dlg.h"
#include "5-models/dictwin_model/find_array.h"
#include "5-models/dictwin_model/grammar_view.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Starting a timer does nothing and none ever counts as running, so work that the dictionary
// window puts on these timers does not fire in the middle of a test.
class StillTimers : public CDicTimers {
 public:
  void Start(int, int) override {}
  void Stop(int) override {}
  bool IsRunning(int) const override { return false; }
};

// Shows the grammar window without a modal loop and hands it to the test.
class GrammarServices : public CDicServices {
 public:
  int RunGrammarWindow(CGramDlg& window) override {
    ++windows;
    window.show();
    // The callback runs while the window is shown and before it closes, so a test reads the view
    // here. A failed ASSERT inside it leaves only the callback: the window is still closed and the
    // test goes on. With no callback set, the window is just counted, shown and closed.
    if (onWindow) onWindow(window);
    window.close();
    return 0;
  }
  void Beep() override {}
  int windows = 0;
  std::function<void(CGramDlg&)> onWindow;
};

// Every line the lists show, joined by new lines (code page 1250).
std::string ShownLines(const CFindArrayAll& all) {
  std::string text;
  for (const auto& list : all.lists) {
    // The lines are taken for the current grammar view, so the same results can give other text
    // when that setting changes.
    for (const std::string& line : GetLines(*list, CurrentGrammarView().view)) text += line + "\n";
  }
  return text;
}

class StarterGrammarWindow : public testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
    settings_ = std::make_unique<TempDir>("trn-grammar-starter");
    // The pair's settings live in a temporary folder, and the pair has to be ready before the
    // document below is made, because its engine is expected to have the pair open.
    pair_ = std::make_unique<StarterPairSetting>(settings_->Path());
    std::string error;
    ASSERT_TRUE(pair_->Ready(&error)) << error;
    InstallNotesLookup();
    document_ = std::make_unique<CTrnDoc>();
    document_->DeliverPendingMessages();
    ASSERT_TRUE(document_->Engine().IsPairOpen());
    // The window gets plain pointers to the document, the word and, below, the services, so all
    // three must outlive it.
    window_ = std::make_unique<CDicDlg>(document_.get(), &word_, 0, 0);
    window_->SetTimers(std::make_unique<StillTimers>());
    window_->SetServices(&services_);
    window_->show();
  }
  // Takes things down in the reverse order of their making. The window may be null here, since
  // gtest calls this even after a failed ASSERT in SetUp. The temporary folder goes last, with the
  // fixture itself.
  void TearDown() override {
    if (window_) window_->reject();
    window_.reset();
    document_.reset();
    pair_.reset();
  }

  std::string word_ = "house";
  GrammarServices services_;
  std::unique_ptr<TempDir> settings_;
  std::unique_ptr<StarterPairSetting> pair_;
  std::unique_ptr<CTrnDoc> document_;
  std::unique_ptr<CDicDlg> window_;
};

TEST_F(StarterGrammarWindow, ShowsNotesAndExamplesAndSearchesOnlyOnce) {
  std::string shown;
  services_.onWindow = [&](CGramDlg& window) {
    ASSERT_NE(window.View(), nullptr);
    EXPECT_FALSE(window.View()->Layouts().empty());
    shown = ShownLines(*g_pDicResults);
  };
  window_->RunWordLineCommand(WordLineCommand::kGrammar);
  ASSERT_EQ(services_.windows, 1);
  EXPECT_EQ(window_->GrammarRequest().Searches(), 1);
  // The note with its pronunciation (phonetic bytes), and an example pair.
  EXPECT_NE(shown.find("house [h"), std::string::npos) << shown;
  EXPECT_NE(shown.find("We live in a small house near the river."), std::string::npos) << shown;
  EXPECT_NE(shown.find(CP1250("Bydlíme v malém domě u řeky.")), std::string::npos) << shown;

  const std::string first = shown;
  // The second request opens a window again, so the callback refills the text, but the search
  // count stays at 1 and the text must match the first.
  window_->RunWordLineCommand(WordLineCommand::kGrammar);
  EXPECT_EQ(services_.windows, 2);
  EXPECT_EQ(window_->GrammarRequest().Searches(), 1);
  EXPECT_EQ(shown, first);
}

TEST_F(StarterGrammarWindow, ATranslationIsAskedInTheOtherDirection) {
  std::string shown;
  services_.onWindow = [&](CGramDlg&) { shown = ShownLines(*g_pDicResults); };
  // Row 0 is asked for next, so the list must have at least one row.
  ASSERT_FALSE(window_->Browser().Rows().empty());
  window_->GrammarForTargetRow(0);
  ASSERT_EQ(services_.windows, 1);
  EXPECT_NE(shown.find("The house has a red roof."), std::string::npos) << shown;
  // The window's own direction is back.
  EXPECT_EQ(window_->Browser().Direction(), 0);
  EXPECT_EQ(window_->Browser().Rows().front().headword, "house");
}

TEST_F(StarterGrammarWindow, CopiesTheSelectionAsUnicode) {
  // The clipboard is shared by the whole process; clearing it keeps text from an earlier test out
  // of the checks.
  QGuiApplication::clipboard()->clear();
  std::string copied;
  // Starts as true so that the check after the command fails if the callback never ran.
  bool copiedWithout = true;
  services_.onWindow = [&](CGramDlg& window) {
    // The selection runs from corner to corner of the view, so a tall window brings more lines
    // into it.
    window.resize(1200, 3000);
    CDrawWnd& view = *window.View();
    // Nothing selected: Ctrl+Insert copies nothing.
    copiedWithout = view.HandleKey(Qt::Key_Insert, Qt::ControlModifier) && view.CopySelection();
    view.SelectBetween(QPoint(0, 0), QPoint(view.width(), view.height()));
    EXPECT_TRUE(view.HandleKey(Qt::Key_C, Qt::ControlModifier));
    // Qt gives UTF-8 here, so the expected texts below are UTF-8, not code page 1250 as in the
    // lists.
    copied = QGuiApplication::clipboard()->text().toStdString();
  };
  window_->RunWordLineCommand(WordLineCommand::kGrammar);
  EXPECT_FALSE(copiedWithout);
  // The pronunciation in IPA, Czech letters as they read, lines in CR LF.
  EXPECT_NE(copied.find("house [h\xCB\x88" "a\xCA\x8As]"), std::string::npos) << copied;
  EXPECT_NE(copied.find("Bydlíme v malém domě u řeky."), std::string::npos) << copied;
  EXPECT_NE(copied.find("\r\n"), std::string::npos);
}

TEST_F(StarterGrammarWindow, KeysAndWheelScrollTheView) {
  services_.onWindow = [&](CGramDlg& window) {
    // Small enough that the text overflows and the scroll bar shows, which the steps need.
    window.resize(320, 200);
    CDrawWnd& view = *window.View();
    QScrollBar* bar = view.ScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int line = view.LineHeight();
    struct Step {
      int key;
      int wheel;  // used when key is 0
      std::function<int(int)> expected;  // from the position before
    };
    // The steps share one view, each starting where the last one ended, so their order matters.
    // From 0 with a line height of 20, the first five give 20, 40, 20, 40, 20. Down after End and
    // Up after Home check that the position stays within its limits.
    const Step steps[] = {
        {Qt::Key_Down, 0, [&](int p) { return p + line; }},
        {Qt::Key_Down, 0, [&](int p) { return p + line; }},
        {Qt::Key_Up, 0, [&](int p) { return p - line; }},
        {0, -120, [&](int p) { return p + line; }},
        {0, 120, [&](int p) { return p - line; }},
        {Qt::Key_PageDown, 0, [&](int p) { return std::min(bar->maximum(), p + view.height()); }},
        {Qt::Key_End, 0, [&](int) { return bar->maximum(); }},
        {Qt::Key_Down, 0, [&](int) { return bar->maximum(); }},
        {Qt::Key_PageUp, 0, [&](int p) { return std::max(0, p - view.height()); }},
        {Qt::Key_Home, 0, [&](int) { return 0; }},
        {Qt::Key_Up, 0, [&](int) { return 0; }},
    };
    int index = 0;
    for (const Step& step : steps) {
      const int before = bar->value();
      if (step.key != 0) {
        // The key must count as handled even when the view is at its limit and cannot move.
        EXPECT_TRUE(view.HandleKey(step.key, Qt::NoModifier));
      } else {
        view.HandleWheel(step.wheel);
      }
      EXPECT_EQ(bar->value(), step.expected(before)) << "step " << index;
      ++index;
    }
  };
  window_->RunWordLineCommand(WordLineCommand::kGrammar);
  // The scroll checks sit in the callback, so this count shows that they were reached.
  EXPECT_EQ(services_.windows, 1);
}

}  // namespace
