// The main window over the starter English-Czech pair, offscreen: a
// sentence translated into the target pane, the meanings pop-up over one of
// its words, and another meaning chosen from it rewriting the translation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/frame/document_area.h"
#include "app/frame/intelisense.h"
#include "app/frame/main_frame.h"
#include "app/frame/mid_view.h"
#include "app/frame/sentence_document.h"
#include "app/ui/qt_text.h"
#include "engine/trn_engine.h"
#include "foundation/ini_profile.h"
#include "foundation/string_table.h"
#include "phrase/phrase_array.h"
#include "tests/support/temp_dir.h"
#include "workspace/editors/trn_edit.h"

namespace {

namespace fs = std::filesystem;

// The fixture points the program's process-wide state (environment, profile, string table) at the
// built pair and at a temporary settings file, and clears the table and profile path again
// afterwards. The test then joins engine, frame and panes through a sentence document and works
// the window as a user would: hover, arrow keys, Enter. It checks each result both in the target
// pane and in the engine's sentence, where row 0 holds the source word and row 1 the meaning in
// use.
const fs::path kPairDir = fs::path(TRN_BINARY_DIR) / "share" / "zylan32";

class MeaningsPopup : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() != nullptr) return;
    // Qt picks its platform plugin while the application is constructed, so this has to come
    // first.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv, so they must live as long as it does, hence
    // the statics.
    static int argc = 1;
    static char name[] = "data_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    // Still null when another suite's application was reused; deleting null does nothing.
    delete app_;
    app_ = nullptr;
  }

  void SetUp() override {
    if (!fs::exists(kPairDir / "MORPH.DAT"))
      GTEST_SKIP() << "the starter pair is not built (TRN_BUILD_STARTER_PAIR is off)";
    const char* data = std::getenv("TRN_DATA_DIR");
    savedDataDir_ = data != nullptr ? data : "";
    setenv("TRN_DATA_DIR", (kPairDir.string() + "/").c_str(), 1);
    setenv("TRNLOCK", "on", 1);
    Profile().SetPath(settings_.Path() / "Zylan32.INI");
    Strings().Clear();
    std::string error;
    ASSERT_TRUE(LoadStringTable(kPairDir, 'A', &error)) << error;
    // The section and key names come from the string table, so it must be loaded by now, and the
    // profile path already set so that the writes land in the temporary file.
    Profile().WriteProfileString(LoadResourceString(10), LoadResourceString(13), LoadResourceString(2002));
    Profile().WriteProfileInt(LoadResourceString(32), "MORE MEANINGS", 1);
  }
  void TearDown() override {
    Strings().Clear();
    Profile().SetPath({});
    unsetenv("TRNLOCK");
    setenv("TRN_DATA_DIR", savedDataDir_.c_str(), 1);
  }

  static QApplication* app_;
  TempDir settings_{"trn-meanings-popup"};
  std::string savedDataDir_;
};

QApplication* MeaningsPopup::app_ = nullptr;

TEST_F(MeaningsPopup, AnotherMeaningOfBankChangesTheTranslation) {
  // Declared before the frame and the document that points to it, so it is destroyed after both.
  CTrnEngine engine;
  ASSERT_EQ(engine.IsPairOpen(), 1);
  CMainFrame frame;
  CMainSplitter* panes = frame.Document();
  EngineSentenceDocument document(&engine, panes->Source(), panes->Target());
  frame.SetDocument(&document);
  frame.show();
  QApplication::processEvents();
  CMidView* view = frame.MidView();
  EXPECT_TRUE(view->HoverTimerRunning());

  panes->Source()->setPlainText(QStringLiteral("The bank is closed."));
  QTextCursor cursor = panes->Source()->textCursor();
  // textCursor() returns a copy; the move takes effect only through setTextCursor().
  cursor.setPosition(0);
  panes->Source()->setTextCursor(cursor);
  frame.TranslateSentence();
  const QString before = panes->Target()->toPlainText();
  ASSERT_FALSE(before.isEmpty());
  EXPECT_NE(before, QStringLiteral("The bank is closed."));

  int bank = -1;
  const CSentence& model = engine.Sentence();
  for (int i = 0; i < model.GetSize(); ++i)
    if (model.GetAt(i).rows.at(0) == "bank") bank = i;
  ASSERT_GE(bank, 0);
  // A copy, since choosing another meaning changes this row and the last checks need the old text.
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
  // Had every line equalled the shown meaning, line would now be the list's size and no index into
  // it.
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
  // Three letters are enough to recognise the word even if the sentence gives it another ending or
  // a capital.
  EXPECT_TRUE(after.contains(popup->Lines()[line].left(3), Qt::CaseInsensitive)) << after.toStdString();
  EXPECT_NE(engine.Sentence().GetAt(bank).rows.at(1), shown);
  // Only the sentence's own translation was rewritten.
  EXPECT_EQ(after.count(QLatin1Char('\n')), before.count(QLatin1Char('\n')));
}

}  // namespace
