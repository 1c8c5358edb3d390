// Correction while typing in the panes, with lists in the user's folder,
// and the document's spelling check of a pane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <cstdlib>
#include <memory>
#include <string>

#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_settings_folder.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Changes each unknown word to its first suggestion, or ignores it.
class FirstSuggestion : public SpellDialogService {
 public:
  // Runs the session without a user. The word and its suggestions are recorded before Change or
  // Ignore is called, because those move the session on to the next unknown word. The first word
  // is read before any test for an end, so Run expects a session that already stands on an unknown
  // word.
  bool Run(TSpellSession& session) override {
    for (;;) {
      words.push_back(CodePageToUtf8(session.Word(), "CP1250"));
      // Kept in step with words: chosen[i] is what became of words[i], and an ignored word is
      // entered unchanged.
      chosen.push_back(session.Suggestions().empty() ? words.back()
                                                     : CodePageToUtf8(session.Suggestions()[0], "CP1250"));
      const bool more = session.Suggestions().empty() ? session.Ignore() : session.Change(session.Suggestions()[0]);
      if (!more) return true;
    }
  }
  std::vector<std::string> words;
  std::vector<std::string> chosen;
};

class SpellingDialogs : public CTrnDocSettingsDialogs {
 public:
  SpellDialogService* SpellDialog() override { return &dialog; }
  // Only notes which editor was passed, so that a test can tell the pane the command went to.
  bool RunAutoCorrectOptions(CTrnEdit& editor) override {
    edited = &editor;
    return false;
  }
  FirstSuggestion dialog;
  CTrnEdit* edited = nullptr;
};

class TypingAndSpelling : public testing::Test {
 protected:
  // The setting and the list file are written before the panes are set up, so they are in place
  // when the source pane opens its list.
  void SetUp() override {
    Profile().SetSyncWrites(false);
    // A pair's name at 2000 + i belongs to its file at 2101 + i: "Czech CZ" goes with CZEN.DBF (i
    // = 0) and "English EN" with ENCZ.DBF (i = 2).
    for (auto [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {3, "Source text"}, {4, "Translation"}, {68, "The spelling check is complete."},
             {70, "Continue from the beginning?"},
             {2000, "Czech CZ"}, {2002, "English EN"}, {2101, "CZEN.DBF"}, {2103, "ENCZ.DBF"}})
      Strings().Set(id, text);
    Profile().WriteProfileInt("Tools", "GlobalCorrect", 1);
    WriteFileBytes(GetSettingsFolder() + "ENCZ.ACR",
                   "[ReplaceWith]\r\nteh=the\r\n\r\n[FirstLetterExceptions]\r\netc.=1\r\n");
    doc_ = std::make_unique<CTrnDoc>();
    doc_->DeliverPendingMessages();
    doc_->SetSettingsDialogs(&dialogs_);
    doc_->InitPanes(&source_, &target_);
  }
  // The document goes first, while the strings and the panes it was given still exist. The string
  // table and the profile are shared by the whole process, so both are put back for the next test.
  void TearDown() override {
    doc_.reset();
    Strings().Clear();
    Profile().SetSyncWrites(true);
  }
  // Sends one key press for each character. The key code is only Space or A, and the character
  // itself travels in the event's text, so "." arrives as Key_A with the text ".". The sendEvent
  // call returns after the pane has handled the key, so the result can be checked at once.
  static void Type(CTrnEdit& edit, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent key(QEvent::KeyPress, c == ' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&edit, &key);
    }
  }
  static int Caret(CTrnEdit& edit) {
    int start = 0, end = 0;
    edit.GetSel(start, end);
    return end;
  }
  static void CaretToEnd(CTrnEdit& edit) {
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::End);
    edit.setTextCursor(cursor);
  }

  // The order of the members matters: settings_ is built from the path of dir_, and doc_ comes
  // last because it is given pointers to the dialogs and the panes above it.
  TempDir dir_;
  TestSettingsFolder settings_{dir_.Path()};
  RecordingNotifier notifier_;
  SpellingDialogs dialogs_;
  CSrcEdit source_;
  CDstEdit target_;
  std::unique_ptr<CTrnDoc> doc_;
};

TEST_F(TypingAndSpelling, EachPaneOpensTheListOfItsLanguage) {
  ASSERT_TRUE(source_.AutoCorrect().IsOpen());
  EXPECT_EQ(source_.AutoCorrect().ListPath(), GetSettingsFolder() + "ENCZ.ACR");
  // The target pane names its list after the opposite pair, although SetUp writes no CZEN.ACR.
  EXPECT_EQ(target_.AutoCorrect().ListPath(), GetSettingsFolder() + "CZEN.ACR");
  doc_->ActivatePane(&target_);
  EXPECT_TRUE(doc_->OnCommand(ID_AUTOCORRECT_OPTIONS));
  EXPECT_EQ(dialogs_.edited, &target_);
}

TEST_F(TypingAndSpelling, AListedWordIsReplacedWithTheCaretAfterTheBreak) {
  // With sentence capitals on, a "teh" that starts a sentence would come out as "The" and hide
  // what is tested here.
  source_.AutoCorrect().SaveSwitches({true, false, true, true});  // no sentence capitals
  Type(source_, "teh ");
  EXPECT_EQ(source_.toPlainText(), "the ");
  // The typed blank ends the word and sets off the replacement. The caret has to stand after that
  // blank, at 4, and not after "the", at 3.
  EXPECT_EQ(Caret(source_), 4);
  // A comma ends a word as a blank does, and "cat", which is not listed, stays as typed.
  Type(source_, "cat, teh,");
  EXPECT_EQ(source_.toPlainText(), "the cat, the,");
}

TEST_F(TypingAndSpelling, ASentenceStartsWithACapitalUnlessAfterAnException) {
  source_.SetPaneText("It was the ");
  CaretToEnd(source_);
  Type(source_, "end. next ");
  EXPECT_EQ(source_.toPlainText(), "It was the end. Next ");
  // "etc." is listed as an exception, so "more" keeps its small letter. "more." is not, so "teh"
  // is both replaced and given a capital.
  Type(source_, "see etc. more. teh ");
  EXPECT_EQ(source_.toPlainText(), "It was the end. Next see etc. more. The ");
  EXPECT_EQ(Caret(source_), source_.toPlainText().size());
}

TEST_F(TypingAndSpelling, NothingIsCorrectedWhileTheFeatureIsOff) {
  // The panes are already set up here, so the test passes only if the setting is obeyed while
  // typing and not just when the lists are opened.
  Profile().WriteProfileInt("Tools", "GlobalCorrect", 0);
  Type(source_, "teh end. next ");
  EXPECT_EQ(source_.toPlainText(), "teh end. next ");
}

TEST_F(TypingAndSpelling, TheSpellingCommandChecksAPaneInItsLanguage) {
  EXPECT_FALSE(doc_->IsCommandEnabled(ID_SPELL_TARGET));  // empty
  target_.SetPaneText(Utf8ToCodePage("Kočka sedela na stromě.\r\nTo je domú.", "CP1250"));
  EXPECT_TRUE(doc_->IsCommandEnabled(ID_SPELL_TARGET));
  TSpeller* before = doc_->GetSpeller();
  EXPECT_TRUE(doc_->OnCommand(ID_SPELL_TARGET));
  // No pane was activated before, so the command itself must make the target pane, number 2, the
  // active one.
  EXPECT_EQ(doc_->GetActivePane(), 2);
  EXPECT_EQ(dialogs_.dialog.words, (std::vector<std::string>{"sedela", "domú"}));
  const std::vector<std::string>& chosen = dialogs_.dialog.chosen;
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0], "seděla");
  // The suggestion for "domú" depends on the installed dictionary, so the test only asks that it
  // differs and uses whatever was chosen in the text expected below.
  EXPECT_NE(chosen[1], "domú");
  EXPECT_EQ(target_.toPlainText().toStdString(), "Kočka seděla na stromě.\nTo je " + chosen[1] + ".");
  // A single message shows that the whole pane was checked without asking about the beginning.
  ASSERT_EQ(notifier_.messages.size(), 1u);
  EXPECT_EQ(notifier_.messages[0].text, "The spelling check is complete.");
  // The next check starts with a fresh speller.
  EXPECT_NE(doc_->GetSpeller(), before);
  EXPECT_TRUE(doc_->IsCommandEnabled(ID_SPELL_OPTIONS));
}

// A check from the caret that reaches the end offers the text before the
// caret; the check is complete only when that part was seen too.
TEST_F(TypingAndSpelling, ACheckFromTheCaretOffersTheBeginning) {
  target_.SetPaneText(Utf8ToCodePage("Kočka sedela na stromě.", "CP1250"));
  doc_->ActivatePane(&target_);
  CaretToEnd(target_);
  // No: nothing checked before the caret, and no word of completion.
  notifier_.answers.push_back(MessageResult::kNo);
  doc_->OnCommand(ID_SPELL_CHECK);
  // The caret is at the end and "sedela" lies before it, so after the answer No the dialog has no
  // word to show.
  EXPECT_TRUE(dialogs_.dialog.words.empty());
  ASSERT_EQ(notifier_.messages.size(), 1u);
  EXPECT_EQ(notifier_.messages[0].text, "Continue from the beginning?");
  // Yes: the beginning is checked, then the check is complete.
  notifier_.messages.clear();
  notifier_.answers.push_back(MessageResult::kYes);
  // The caret is put back at the end so that the check again starts with nothing after it.
  CaretToEnd(target_);
  doc_->OnCommand(ID_SPELL_CHECK);
  EXPECT_EQ(dialogs_.dialog.words, std::vector<std::string>{"sedela"});
  EXPECT_EQ(target_.toPlainText().toStdString(), "Kočka seděla na stromě.");
  // The question comes first and the word of completion second.
  ASSERT_EQ(notifier_.messages.size(), 2u);
  EXPECT_EQ(notifier_.messages[1].text, "The spelling check is complete.");
  // From the start there is nothing before the caret to offer.
  notifier_.messages.clear();
  target_.SetSel(0, 0);
  doc_->OnCommand(ID_SPELL_CHECK);
  ASSERT_EQ(notifier_.messages.size(), 1u);
  EXPECT_EQ(notifier_.messages[0].text, "The spelling check is complete.");
}

}  // namespace
