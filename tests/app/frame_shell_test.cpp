// The main window's shell commands with a document but no language pair:
// every menu item wired or grey, printing a pane to PDF, find with its
// not-found message, the settings dialogs and About through the window's
// dialog runner, automatic translation of copied text, the keyboard pane.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <set>
#include <string>

#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/frame/shell_commands.h"
#include "7-front/app/frame/speak_command.h"
#include "2-foundation/ini_profile.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "tests/app/app_test_support.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/language_commands.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "7-front/workspace/richedit/find_replace_dlg.h"

namespace {

class FrameShell : public EnglishWindowTest {
 protected:
  void SetUp() override {
    EnglishWindowTest::SetUp();
    frame_ = std::make_unique<CMainFrame>();
    frame_->UseDocument(std::make_unique<CTrnDoc>());
    frame_->TrnDocument()->DeliverPendingMessages();
    notifier_.messages.clear();
    frame_->SetDialogRunner([this](QDialog& dialog) {
      shown_.push_back(dialog.objectName().toStdString());
      return answer_;
    });
  }
  void TearDown() override {
    frame_.reset();
    EnglishWindowTest::TearDown();
  }
  CSrcEdit* Source() { return frame_->Document()->Source(); }
  CDstEdit* Target() { return frame_->Document()->Target(); }

  RecordingNotifier notifier_;
  std::unique_ptr<CMainFrame> frame_;
  std::vector<std::string> shown_;
  int answer_ = QDialog::Rejected;
};

TEST_F(FrameShell, EveryMenuItemIsWiredOrGreyForAReason) {
  frame_->TrnDocument()->ActivatePane(Source());
  QGuiApplication::clipboard()->clear();
  std::set<int> grey;
  for (QAction* menu : frame_->menuBar()->actions())
    for (QAction* item : menu->menu()->actions()) {
      if (item->isSeparator() || !item->isVisible()) continue;
      EXPECT_FALSE(item->text().isEmpty()) << item->data().toInt();
      if (!item->isEnabled()) grey.insert(item->data().toInt());
    }
  const std::set<int> expected = {
      ID_TRANSLATE_SENTENCE,   // no language pair to translate with
      ID_TRANSLATE_ALL,
      ID_SYNC_PREV_PARAGRAPH,
      ID_SYNC_NEXT_PARAGRAPH,
      ID_DICTIONARY,           // no language pair to look words up in
      ID_DICT_ADD_SELECTION,   // nor to add the selection to
      ID_DICT_GRAMMAR_SELECTION,
      32947, 32949, 32950, 32951,  // the looks: the application switches them
      ID_STOP,                 // no whole-text translation runs
      ID_SPEAK,                // nothing selected in the source pane
      ID_REBUILD_TRANSLATION,  // no sentence in the sentence pane
      ID_NEW_FROM_CLIPBOARD,   // no text on the clipboard
      ID_CUT_TRANSLATION,      // the translation pane is empty
      ID_SELECT_ALL_ACTIVE,    // the source pane is empty
      ID_SPELL_CHECK,          // both panes are empty: nothing to check
      ID_SPELL_SOURCE,
      ID_SPELL_TARGET,
      ID_WATCH_CLEAR_TARGET,   // the clipboard is not watched
      ID_WATCH_TRANSLATE,
      ID_WATCH_COPY_BACK,
      ID_KEYBOARD_SETTINGS,    // no keyboard component in this window
  };
  // and every language: none has its data installed here
  std::set<int> expectedWithLanguages = expected;
  for (const LanguageCommand& language : kLanguageCommands) expectedWithLanguages.insert(language.command);
  // and both home languages, for the same reason
  expectedWithLanguages.insert(ID_TARGET_CZECH);
  expectedWithLanguages.insert(ID_TARGET_SLOVAK);
  EXPECT_EQ(grey, expectedWithLanguages);
}

// The Language and Speech menus act through the document: a command chosen
// there is the document's, and its mark moves in the menu.
TEST_F(FrameShell, LanguageAndSpeechMenuCommandsReachTheDocument) {
  int chosen = 0;
  for (const int id : {ID_DIRECTION_1, ID_DIRECTION_0, ID_SPEAKER_1 + 1, ID_SPEAKER_1}) {
    QAction* action = frame_->CommandAction(id);
    ASSERT_NE(action, nullptr) << id;
    if (!action->isEnabled()) continue;  // not installed here: nothing to choose
    action->trigger();
    EXPECT_TRUE(frame_->CommandAction(id)->isChecked()) << id;
    ++chosen;
  }
  EXPECT_GE(chosen, 2);
}

TEST_F(FrameShell, PrintsTheSourcePaneToPdf) {
  TempDir dir;
  const std::string pdf = (dir / "source.pdf").string();
  Source()->SetPaneText("The source text goes to the printer.");
  frame_->SetPrinterChooser([&pdf](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return true;
  });
  frame_->CommandAction(ID_PRINT_SOURCE)->trigger();
  std::string printed;
  ASSERT_EQ(RunCommand("pdftotext '" + pdf + "' -", &printed), 0) << printed;
  EXPECT_NE(printed.find("The source text goes to the printer."), std::string::npos);
  // A cancelled dialog prints nothing.
  frame_->SetPrinterChooser([](QPrinter&, QWidget*) { return false; });
  EXPECT_FALSE(frame_->PrintPane(Source(), true));
}

TEST_F(FrameShell, FindNextReportsTextThatIsNotThere) {
  Source()->SetPaneText("Apples and pears.");
  frame_->TrnDocument()->ActivatePane(Source());
  frame_->CommandAction(ID_EDIT_FIND)->trigger();
  ASSERT_NE(frame_->FindDialog(), nullptr);
  EXPECT_TRUE(frame_->FindDialog()->isVisible());
  frame_->FindDialog()->Prefill(QStringLiteral("pears"));
  frame_->FindDialog()->FindNext();
  EXPECT_EQ(Source()->textCursor().selectedText(), QStringLiteral("pears"));
  EXPECT_TRUE(notifier_.messages.empty());
  frame_->FindDialog()->Prefill(QStringLiteral("plums"));
  frame_->FindDialog()->FindNext();
  EXPECT_EQ(notifier_.LastText(), "The text was not found.");
  frame_->CommandAction(ID_EDIT_REPEAT)->trigger();  // F3 repeats the miss
  EXPECT_EQ(notifier_.messages.size(), 2u);
  frame_->FindDialog()->close();
}

TEST_F(FrameShell, DialogsRunThroughTheWindowsRunner) {
  frame_->CommandAction(ID_APP_ABOUT)->trigger();
  frame_->CommandAction(ID_TRANSLATION_OPTIONS)->trigger();
  frame_->CommandAction(ID_FONTS)->trigger();
  frame_->CommandAction(ID_COLORS)->trigger();
  frame_->CommandAction(ID_COLORS_TYPES)->trigger();
  EXPECT_EQ(shown_, (std::vector<std::string>{"aboutDialog", "translationOptionsDialog", "fontsDialog",
                                              "colorsDialog", "typeColorsDialog"}));
  // The options dialog's OK reaches the engine.
  answer_ = QDialog::Accepted;
  frame_->TrnDocument()->Engine().SetMaxVariants(4);
  frame_->CommandAction(ID_TRANSLATION_OPTIONS)->trigger();
  EXPECT_EQ(Profile().GetProfileInt("Translation", "Number of alternatives", 0), 4);
}

TEST_F(FrameShell, CopiedTextElsewhereIsTranslatedAndCopiedBackOnce) {
  for (int command : {ID_WATCH_CLIPBOARD, ID_WATCH_TRANSLATE, ID_WATCH_COPY_BACK}) {
    frame_->CommandAction(command)->trigger();
    EXPECT_TRUE(frame_->CommandAction(command)->isChecked()) << command;
  }
  // Another program is in front now.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  QGuiApplication::clipboard()->setText(QStringLiteral("Skipped."));
  EXPECT_TRUE(Source()->document()->isEmpty());  // the first change after switching on
  QGuiApplication::clipboard()->setText(QStringLiteral("Good morning."));
  EXPECT_EQ(Source()->toPlainText().toStdString(), "Good morning.");
  // The translation went back to the clipboard, and that copy started nothing.
  const std::string target = Target()->toPlainText().toStdString();
  EXPECT_FALSE(target.empty());
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), target);
  EXPECT_EQ(Source()->toPlainText().toStdString(), "Good morning.");
  frame_->close();
  EXPECT_EQ(Profile().GetProfileInt("Screen Layout", "Clipboard", 0), 1);
  EXPECT_EQ(Profile().GetProfileInt("Screen Layout", "Copy Trans", 0), 1);
  QGuiApplication::clipboard()->clear();
}

TEST_F(FrameShell, KeyboardPaneFollowsTheKeyboardComponent) {
  frame_->UpdateKeyboardIndicator();
  EXPECT_EQ(frame_->IndicatorText(3), QString());
  ASSERT_EQ(CreateKeyboardEmulation(), 1);
  ASSERT_NE(g_pKbd, nullptr);
  g_pKbd->MutableSettings().type = 1;
  g_pKbd->MutableSettings().system = 0;
  frame_->UpdateKeyboardIndicator();
  EXPECT_EQ(frame_->IndicatorText(3), QStringLiteral("Emulation"));
  g_pKbd->MutableSettings().type = 0;
  g_pKbd->MutableSettings().system = 1;
  frame_->UpdateKeyboardIndicator();
  EXPECT_EQ(frame_->IndicatorText(3), QStringLiteral("Layouts"));
  DestroyKeyboardEmulation();
}

}  // namespace
