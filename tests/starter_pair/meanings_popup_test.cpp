// The main window over the starter English-Czech pair and its translation
// document, offscreen: a sentence translated into the target pane, the
// meanings pop-up over one of its words, another meaning chosen from it
// rewriting that sentence's translation; the whole text translated from
// the window's command; a close during that translation; the Russian pair
// opened from the Language menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/intelisense.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/frame/mid_view.h"
#include "7-front/qt_kit/qt_text.h"
#include "4-translation/engine/trn_engine.h"
#include "1-platform/ui/event_pump.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"

namespace {

namespace fs = std::filesystem;

class StarterWindow : public testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
    pair_.emplace(settings_.Path());
    std::string error;
    ASSERT_TRUE(pair_->Ready(&error)) << error;
    Profile().WriteProfileInt(LoadResourceString(32), "MORE MEANINGS", 1);
    // As the settings a new user starts with: each sentence goes into the
    // translation pane at once (bit 3 of the option mask, key string 28).
    Profile().WriteProfileInt(LoadResourceString(32), LoadResourceString(28), 76);
  }
  void TearDown() override { pair_.reset(); }

  TempDir settings_{"trn-meanings-popup"};
  std::optional<StarterPairSetting> pair_;
};

// Types text into a widget key by key, as the user would.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// The Russian command of the Language menu opens the Russian-Czech pair the
// build makes beside the starter pair; Russian typed into the source pane
// comes out in Czech.
TEST_F(StarterWindow, TheRussianLanguageCommandOpensTheRussianPair) {
  if (TRN_RUSSIAN_PAIR_ON == 0) GTEST_SKIP() << "the Russian pair is switched off (TRN_BUILD_RUSSIAN_PAIR)";
  constexpr int kRussianCommand = 32813;
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenDocument());
  QAction* russian = frame.CommandAction(kRussianCommand);
  ASSERT_NE(russian, nullptr);
  ASSERT_TRUE(russian->isEnabled());
  russian->trigger();
  EXPECT_TRUE(frame.CommandAction(kRussianCommand)->isChecked());
  std::string language;
  frame.TrnDocument()->Engine().GetLanguageName(language);
  EXPECT_EQ(language, "Russian RU");
  CMainSplitter* panes = frame.Document();
  panes->Source()->setPlainText(QStringLiteral("Я читаю книгу."));
  QTextCursor cursor = panes->Source()->textCursor();
  cursor.setPosition(0);
  panes->Source()->setTextCursor(cursor);
  frame.CommandAction(ID_TRANSLATE_SENTENCE)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(panes->Target()->toPlainText().trimmed(), QStringLiteral("Čtu knihu."));
}

TEST_F(StarterWindow, AnotherMeaningOfBankChangesOnlyThatSentence) {
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenDocument());
  CTrnEngine& engine = frame.TrnDocument()->Engine();
  CMainSplitter* panes = frame.Document();
  frame.show();
  QApplication::processEvents();
  CMidView* view = frame.MidView();
  EXPECT_TRUE(view->HoverTimerRunning());

  // Two sentences, translated one at a time: the second is the one the
  // middle view shows.
  panes->Source()->setPlainText(QStringLiteral("The cat sleeps on the table. The bank is closed."));
  QTextCursor cursor = panes->Source()->textCursor();
  cursor.setPosition(0);
  panes->Source()->setTextCursor(cursor);
  frame.CommandAction(ID_TRANSLATE_SENTENCE)->trigger();
  const QString first = panes->Target()->toPlainText();
  ASSERT_FALSE(first.isEmpty());
  frame.CommandAction(ID_TRANSLATE_SENTENCE)->trigger();
  QApplication::processEvents();
  const QString before = panes->Target()->toPlainText();
  ASSERT_TRUE(before.startsWith(first)) << before.toStdString();
  ASSERT_GT(before.size(), first.size());
  EXPECT_FALSE(before.contains(QStringLiteral("bank"))) << before.toStdString();

  int bank = -1;
  const CSentence& model = engine.Sentence();
  for (int i = 0; i < model.GetSize(); ++i)
    if (model.GetAt(i).rows.at(0) == "bank") bank = i;
  ASSERT_GE(bank, 0);
  const std::string shown = model.GetAt(bank).rows.at(1);

  // The mouse rests on the word: its meanings are listed.
  view->HoverAt(view->CellRect(bank, 0).center());
  CIntelisense* popup = view->Popup();
  ASSERT_TRUE(popup->IsShown());
  ASSERT_GE(popup->Lines().size(), 2) << before.toStdString();
  EXPECT_LE(popup->Lines().size(), CIntelisense::kMaxLines);
  EXPECT_EQ(view->ShownToken(), bank);

  // Down to the first meaning that differs from the shown one, and Enter.
  int line = 0;
  while (line < popup->Lines().size() && popup->Lines()[line] == FromCodePage(shown).trimmed()) ++line;
  ASSERT_LT(line, popup->Lines().size());
  for (int i = 0; i < line; ++i) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view, &down);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(view, &enter);
  QApplication::processEvents();

  EXPECT_FALSE(popup->IsShown());
  const QString after = panes->Target()->toPlainText();
  EXPECT_NE(after, before);
  EXPECT_TRUE(after.contains(popup->Lines()[line].left(3), Qt::CaseInsensitive)) << after.toStdString();
  EXPECT_NE(engine.Sentence().GetAt(bank).rows.at(1), shown);
  // Only the sentence's own translation was rewritten.
  EXPECT_TRUE(after.startsWith(first)) << after.toStdString();
  EXPECT_EQ(after.count(QLatin1Char('\n')), before.count(QLatin1Char('\n')));
}

TEST_F(StarterWindow, TranslateAllFromTheMenuFillsTheTargetPane) {
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenDocument());
  CMainSplitter* panes = frame.Document();
  frame.show();
  QApplication::processEvents();
  QAction* all = frame.CommandAction(ID_TRANSLATE_ALL);
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->isEnabled());
  EXPECT_FALSE(frame.CommandAction(ID_CUT_TRANSLATION)->isEnabled());

  panes->Source()->setFocus();
  Type(panes->Source(), QStringLiteral("The cat sleeps on the table."));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(panes->Source(), &enter);
  Type(panes->Source(), QStringLiteral("My brother writes a letter."));
  ASSERT_EQ(panes->Source()->document()->blockCount(), 2);
  QTextCursor cursor = panes->Source()->textCursor();
  cursor.setPosition(0);
  panes->Source()->setTextCursor(cursor);

  all->trigger();
  QApplication::processEvents();

  // Sentence by sentence, each in its paragraph; the editors are writable
  // again and the target can be cut now.
  const QStringList lines = panes->Target()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2) << panes->Target()->toPlainText().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Kočka spí na stole."));
  EXPECT_EQ(lines[1], QStringLiteral("Můj bratr píše dopis."));
  EXPECT_FALSE(panes->Source()->isReadOnly());
  EXPECT_FALSE(panes->Target()->isReadOnly());
  EXPECT_FALSE(frame.CommandAction(ID_STOP)->isEnabled());
  EXPECT_TRUE(frame.CommandAction(ID_CUT_TRANSLATION)->isEnabled());
  // The status bar follows the target pane's last line.
  EXPECT_TRUE(frame.IndicatorText(2).contains(QStringLiteral("2/2"))) << frame.IndicatorText(2).toStdString();
}

// A pump whose first pending event is the user closing the window.
class ClosingPump : public EventPump {
 public:
  explicit ClosingPump(CMainFrame* frame) : frame_(frame) { SetEventPump(this); }
  ~ClosingPump() override { SetEventPump(nullptr); }
  Pending Peek() override { return closed_ ? Pending::None : Pending::Other; }
  void Discard() override {}
  void Dispatch() override {
    closed_ = true;
    stopShown_ = frame_->CommandAction(ID_STOP)->isEnabled();
    frame_->close();
    stillShown_ = frame_->isVisible();
  }
  bool stopShown_ = false;
  bool stillShown_ = false;

 private:
  CMainFrame* frame_;
  bool closed_ = false;
};

TEST_F(StarterWindow, ClosingDuringTheWholeTextTranslationWaitsForItsEnd) {
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenDocument());
  frame.show();
  QApplication::processEvents();
  frame.Document()->Source()->setPlainText(QStringLiteral("The cat sleeps on the table."));
  {
    ClosingPump pump(&frame);
    frame.CommandAction(ID_TRANSLATE_ALL)->trigger();
    EXPECT_TRUE(pump.stopShown_);
    EXPECT_TRUE(pump.stillShown_);
    // The loop has ended; the window goes with the next events.
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(frame.TrnDocument()->IsTranslatingAll());
  }
  QApplication::processEvents();
  EXPECT_FALSE(frame.isVisible());
}

// A pump that clicks the window's stop command once the first translation
// is in the target pane.
class StoppingPump : public EventPump {
 public:
  explicit StoppingPump(CMainFrame* frame) : frame_(frame) { SetEventPump(this); }
  ~StoppingPump() override { SetEventPump(nullptr); }
  Pending Peek() override {
    const bool started = !frame_->Document()->Target()->document()->isEmpty();
    return started && !stopped_ ? Pending::Other : Pending::None;
  }
  void Discard() override {}
  void Dispatch() override {
    stopped_ = true;
    QAction* stop = frame_->CommandAction(ID_STOP);
    enabled_ = stop->isEnabled();
    stop->trigger();
  }
  bool stopped_ = false;
  bool enabled_ = false;

 private:
  CMainFrame* frame_;
};

TEST_F(StarterWindow, StopEndsTheWholeTextTranslationEarly) {
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenDocument());
  frame.show();
  QApplication::processEvents();
  CMainSplitter* panes = frame.Document();
  panes->Source()->setPlainText(
      QStringLiteral("The cat sleeps on the table.\nMy brother writes a letter.\nThe sun is shining.\n"
                     "The children read a book."));
  {
    StoppingPump pump(&frame);
    frame.CommandAction(ID_TRANSLATE_ALL)->trigger();
    EXPECT_TRUE(pump.stopped_);
    EXPECT_TRUE(pump.enabled_);
  }
  const QStringList lines = panes->Target()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines[0], QStringLiteral("Kočka spí na stole."));
  EXPECT_LT(lines.size(), 4) << panes->Target()->toPlainText().toStdString();
  EXPECT_FALSE(frame.CommandAction(ID_STOP)->isEnabled());
  EXPECT_FALSE(panes->Source()->isReadOnly());
}

// A pump that clicks at the start of the source pane once the first
// translation is in the target pane, and notes where the caret was before
// and after.
class ClickingPump : public EventPump {
 public:
  explicit ClickingPump(CMainFrame* frame) : frame_(frame) { SetEventPump(this); }
  ~ClickingPump() override { SetEventPump(nullptr); }
  Pending Peek() override {
    const bool started = !frame_->Document()->Target()->document()->isEmpty();
    return started && !clicked_ ? Pending::Other : Pending::None;
  }
  void Discard() override {}
  void Dispatch() override {
    clicked_ = true;
    CSrcEdit* source = frame_->Document()->Source();
    before_ = source->textCursor().position();
    const QPoint at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, source->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(source->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, source->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(source->viewport(), &release);
    after_ = source->textCursor().position();
  }
  bool clicked_ = false;
  int before_ = -1, after_ = -1;

 private:
  CMainFrame* frame_;
};

TEST_F(StarterWindow, ClicksInThePanesWaitForTheWholeTextTranslation) {
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenDocument());
  frame.show();
  QApplication::processEvents();
  CMainSplitter* panes = frame.Document();
  panes->Source()->setPlainText(QStringLiteral("The cat sleeps on the table.\nMy brother writes a letter."));
  {
    ClickingPump pump(&frame);
    frame.CommandAction(ID_TRANSLATE_ALL)->trigger();
    ASSERT_TRUE(pump.clicked_);
    EXPECT_GT(pump.before_, 0);
    EXPECT_EQ(pump.after_, pump.before_);
  }
  // Both sentences were translated, and afterwards a click moves the caret.
  EXPECT_EQ(panes->Target()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
  const QPoint at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, panes->Source()->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(panes->Source()->viewport(), &press);
  EXPECT_EQ(panes->Source()->textCursor().position(), 0);
}

}  // namespace

namespace {

TEST_F(StarterWindow, TheTitleShowsTheDirectionTheDocumentGives) {
  CMainFrame frame;
  ASSERT_TRUE(frame.OpenDocument());
  CTrnDoc* document = frame.TrnDocument();
  EXPECT_TRUE(frame.windowTitle().endsWith(QStringLiteral(" (Eng->Cze)"))) << frame.windowTitle().toStdString();
  std::string text = "Report (2).rtf";
  document->AppendDirectionText(text);
  EXPECT_EQ(text, "Report (2).rtf (Eng->Cze)");

  // The other direction: Czech first, and the title's old direction goes.
  ASSERT_EQ(document->Engine().SwitchDirection(), 1);
  text.clear();
  document->AppendDirectionText(text);
  EXPECT_EQ(text, " (Cze->Eng)");
  frame.UpdateFrameTitle(QStringLiteral("Report (2).rtf"));
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("Report (2).rtf - Zylan32 (Cze->Eng)"));
}

}  // namespace
