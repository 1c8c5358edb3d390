// The dictionary window's entry commands on the fixture pair: the editor's
// round trip, insert and its Cancel, delete and its undo, moving entries,
// the quick edits, and a read-only dictionary that every command refuses.
// Each test puts the pair's tables back as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <cstdlib>
#include <filesystem>

#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/entries/dic_edit.h"
#include "5-models/dictwin_model/quick_edit_keys.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "7-front/proofing/spell_dlg.h"
#include "tests/dictwin/window/dic_window_fixture.h"
#include "tests/support/recording_notifier.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"

namespace {

namespace fs = std::filesystem;
using Model = CDicRowsModel;

// Runs the window against the real table files on disk, so each test is framed by a byte snapshot.
// SetUp reads both tables before the base fixture starts, TablesAsSaved compares the disk with
// that snapshot, and TearDown writes it back. In between, a test scripts the entry editor through
// services_ and the message boxes through notifier_, calls the window's commands, and reads the
// outcome from the list's columns.
class DicEntriesTest : public DicWindowTest {
 protected:
  // The order of the names matters: saved_[0] is ENCZ.DBF and saved_[1] is ENCZ2.DBF, and TearDown
  // and TablesAsSaved rely on these places.
  void SetUp() override {
    for (const char* name : {"ENCZ.DBF", "ENCZ2.DBF"}) saved_.push_back(ReadFileBytes(Table(name)));
    DicWindowTest::SetUp();
  }
  // The base goes first, so whatever it still writes while closing is overwritten by the snapshot.
  // TRNLOCK is removed here and not in the test that sets it, because a failed ASSERT leaves a
  // test early.
  void TearDown() override {
    DicWindowTest::TearDown();
    unsetenv("TRNLOCK");
    WriteFileBytes(Table("ENCZ.DBF"), saved_[0]);
    WriteFileBytes(Table("ENCZ2.DBF"), saved_[1]);
  }

  static fs::path Table(const char* name) { return fs::path(GetProgramDataFolder()) / name; }
  // Compares whole files, so even a rewrite of one byte outside the entry counts as a change.
  bool TablesAsSaved() const {
    return ReadFileBytes(Table("ENCZ.DBF")) == saved_[0] && ReadFileBytes(Table("ENCZ2.DBF")) == saved_[1];
  }

  // The editor answers OK after fill has changed its fields.
  void EditorAnswers(std::function<void(CDicEdit&)> fill) {
    // Captures fill by value, since the handler is kept in services_ after this call returns. It
    // stays in force until replaced; a null fill is an OK with the fields left alone.
    services_.onEntryEditor = [fill](CDicEdit& editor) {
      if (fill) fill(editor);
      return static_cast<int>(QDialog::Accepted);
    };
  }

  // Looks the word up again, as typing it would.
  static void ShowWord(CDicDlg& window, const char* word) {
    // The look-up is called directly, so no key press or timer is needed to move the list.
    window.WordLine()->setText(QString::fromUtf8(word));
    window.LookUpTypedWord();
  }

  // Filled once per test, in SetUp's order.
  std::vector<std::string> saved_;
  // Collects the messages shown and hands out the queued answers in turn. With the queue empty a
  // question gets Yes, which DeleteAndUndo relies on.
  RecordingNotifier notifier_;
};

TEST_F(DicEntriesTest, AnEditIsWrittenAndAPlainOkChangesNoByte) {
  std::string word = "cat";
  auto window = OpenWindow(&word);
  ASSERT_EQ(Headword(*window, 0), "cat");

  // An OK without changes must not rewrite the record, which the byte comparison below would show.
  EditorAnswers(nullptr);
  window->OnEditEntry();
  EXPECT_EQ(services_.entryEditors, 1);
  EXPECT_TRUE(TablesAsSaved());

  // The text has two spaces between the words and one at the end; the entry is stored with a
  // single space and none at the end, as the expected "kočička domácí" shows.
  EditorAnswers([](CDicEdit& editor) { editor.Field(2)->setText(QString::fromUtf8("kočička  domácí ")); });
  // The double click is a second way into the same editor, here on row 0.
  window->OnColumnDblClk(0, Model::kTranslation);
  EXPECT_EQ(Headword(*window, 0), "cat");
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "kočička domácí");
  EXPECT_EQ(Column(*window, Model::kType)[0], "Z");  // untouched: as stored
  EXPECT_FALSE(TablesAsSaved());
}

// The editor names its fields above them and its title names the focused
// field's language as the interface does, not by the pair's identifier.
TEST_F(DicEntriesTest, TheEditorLabelsItsFieldsAndTitlesByLanguageNames) {
  std::string word = "cat";
  auto window = OpenWindow(&word);
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> labels;
  // The checks run inside the handler because the editor is only reachable during the call.
  // Answering Rejected keeps the entry as it is.
  services_.onEntryEditor = [&](CDicEdit& editor) {
    editor.InitDialog();
    // Fields 1 and 2 hold the two languages' words, so their titles are collected; field 3, the
    // TYPE code, is only checked for its label.
    for (int field = 1; field <= 2; ++field) {
      editor.UpdateTitle(field);
      titles.push_back(editor.windowTitle().toStdString());
    }
    std::vector<std::string> shown;
    for (int field = 1; field <= 3; ++field) {
      EXPECT_EQ(editor.Label(field)->buddy(), editor.Field(field)) << field;
      EXPECT_FALSE(editor.Label(field)->isHidden()) << field;
      // QRect's bottom() is top + height - 1: a label at y 10 with height 15 ends at 24, so a
      // field from 24 down passes and one starting at 23 fails.
      EXPECT_LE(editor.Label(field)->geometry().bottom(), editor.Field(field)->geometry().top()) << field;
      shown.push_back(editor.Label(field)->text().toStdString());
    }
    labels.push_back(shown);
    return static_cast<int>(QDialog::Rejected);
  };
  window->OnEditEntry();
  // The sizes are asserted before indexing, as a handler that was not called would leave both
  // vectors empty.
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0], "Dictionary entry: English word");
  EXPECT_EQ(titles[1], "Dictionary entry: Czech word");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0], (std::vector<std::string>{"English", "Czech", "TYPE code"}));
}

// With the spelling option on, OK checks each field in its language in the
// spelling dialog of a field; the corrected entry is the one written.
TEST_F(DicEntriesTest, OkChecksTheSpellingOfTheFieldsFirst) {
  std::string word = "cat";
  auto window = OpenWindow(&word);
  class ChangeToFirstSuggestion : public SpellDialogService {
   public:
    // Works the real dialog without a user: it notes the word in question, presses button 105 and
    // repeats until the dialog accepts. The loop has no other exit, so each press has to bring the
    // session forward.
    bool Run(TSpellSession& session) override {
      TSpellDlg dialog(session, 1, nullptr);
      while (dialog.result() != QDialog::Accepted) {
        shown.push_back(dialog.Word().toStdString());
        dialog.Button(105)->click();
      }
      return true;
    }
    std::vector<std::string> shown;
  } dialog;
  // Unlike EditorAnswers, this handler calls accept() itself, so that the editor's own OK handling
  // runs. The spelling service has to be set before that.
  services_.onEntryEditor = [&dialog](CDicEdit& editor) {
    editor.Field(2)->setText(QString::fromUtf8("sedela"));
    editor.SetSpelling(true, &dialog);
    editor.accept();
    return static_cast<int>(QDialog::Accepted);
  };
  window->OnEditEntry();
  // Only the changed translation is asked about; "cat" in field 1 passes without a question.
  EXPECT_EQ(dialog.shown, std::vector<std::string>{"sedela"});
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "seděla");
}

TEST_F(DicEntriesTest, CancelAfterInsertLeavesNoEntryAndOkAddsOne) {
  std::string word = "bank";
  auto window = OpenWindow(&word);
  // No handler has been set yet, so the editor gets the fixture's own answer, a Cancel.
  window->OnInsertEntry();
  EXPECT_EQ(services_.entryEditors, 1);
  EXPECT_TRUE(TablesAsSaved());
  // The row after "bank" is still "bed": no half-made second entry is left in the list.
  EXPECT_EQ(Column(*window, Model::kHeadword)[1], "bed");

  // Field 1 comes filled with the headword, so only the translation has to be supplied.
  EditorAnswers([](CDicEdit& editor) {
    EXPECT_EQ(editor.Field(1)->text(), QStringLiteral("bank"));
    editor.Field(2)->setText(QString::fromUtf8("břeh"));
  });
  window->OnInsertEntry();
  // The new entry is the current one; its headword's entries follow the
  // first one.
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "břeh");
  // After the insert the list starts at the new entry. Looking the word up again goes back to the
  // first "bank", which shows the order: "banka" first, the new "břeh" behind it.
  ShowWord(*window, "bank");
  const std::vector<std::string> headwords = Column(*window, Model::kHeadword);
  const std::vector<std::string> translations = Column(*window, Model::kTranslation);
  // Guards the indexes 0 to 2 used below.
  ASSERT_GE(headwords.size(), 3u);
  EXPECT_EQ(headwords[0] + "|" + headwords[1] + "|" + headwords[2], "bank|bank|bed");
  EXPECT_EQ(translations[0] + "|" + translations[1], "banka|břeh");
}

// The main window's way in: the dictionary window opened on the source
// pane's selection, as the window's own dialogs open it, with the test's
// services and timers.
class WindowOnSelection : public CTrnDocDialogs {
 public:
  WindowOnSelection(CTrnDoc* document, CDicServices* services, std::map<int, int>* timers)
      : document_(document), services_(services), timers_(timers) {}
  // Each call builds a window, lets it carry out its start mode and closes it before returning, so
  // tests read the outcome from the vectors and not from the window.
  bool OpenDictionary(std::string& word, int record, int startMode, bool /*chooseMode*/) override {
    words.push_back(word);
    modes.push_back(startMode);
    CDicDlg window(document_, &word, record, startMode);
    // Services and timers go in before show(), because the start mode's command may open the entry
    // editor as soon as events are processed, and it must reach the test's handler.
    window.SetServices(services_);
    window.SetTimers(std::make_unique<ManualDicTimers>(timers_));
    window.resize(520, 420);
    window.show();
    // The start mode's command comes once the window is up.
    QApplication::processEvents();
    // Read before the window goes out of scope at the end of this call.
    grammarQueries.push_back(window.GrammarRequest().LastQuery());
    window.close();
    return false;
  }
  // The three vectors grow together: the same index in each belongs to the same opening.
  std::vector<std::string> words;
  std::vector<int> modes;
  std::vector<std::string> grammarQueries;

 private:
  // These pointers are borrowed from the fixture, which has to outlive this object.
  CTrnDoc* document_;
  CDicServices* services_;
  std::map<int, int>* timers_;
};

TEST_F(DicEntriesTest, TheSourceSelectionBecomesANewEntryOrShowsItsGrammar) {
  RecordingNotifier notifier;
  CSrcEdit source;
  CDstEdit target;
  // The document keeps working with these two local panes, so they are detached again at the end
  // of the test.
  document_->InitPanes(&source, &target);
  WindowOnSelection dialogs(document_.get(), &services_, &timers_);
  document_->SetDialogs(&dialogs);
  source.setPlainText(QStringLiteral("We walked along the\nriver bank today."));
  // Without a selection both commands are disabled.
  EXPECT_FALSE(document_->IsCommandEnabled(ID_DICT_ADD_SELECTION));
  EXPECT_FALSE(document_->IsCommandEnabled(ID_DICT_GRAMMAR_SELECTION));
  // Selects from start up to but not including end. Positions count characters from 0, with the
  // line break as one.
  const auto select = [&source](int start, int end) {
    QTextCursor cursor(source.document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    source.setTextCursor(cursor);
  };
  // "the", the line break and "river".
  select(16, 25);
  EXPECT_TRUE(document_->IsCommandEnabled(ID_DICT_ADD_SELECTION));
  EXPECT_TRUE(document_->IsCommandEnabled(ID_DICT_GRAMMAR_SELECTION));
  EditorAnswers([](CDicEdit& editor) {
    EXPECT_EQ(editor.Field(1)->text(), QStringLiteral("the river"));
    editor.Field(2)->setText(QString::fromUtf8("řeka"));
  });
  document_->OnCommand(ID_DICT_ADD_SELECTION);
  // Start mode 1 makes a new entry of the word; mode 2, used below, asks for its grammar.
  EXPECT_EQ(dialogs.modes, std::vector<int>{1});
  EXPECT_EQ(dialogs.words, std::vector<std::string>{"the river"});
  EXPECT_EQ(services_.entryEditors, 1);
  EXPECT_FALSE(TablesAsSaved());
  // The new entry is in the dictionary.
  auto window = OpenWindow();
  ShowWord(*window, "the river");
  EXPECT_EQ(Headword(*window, 0), "the river");
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "řeka");
  // Closed before the next command opens a window of its own.
  window.reset();

  select(20, 25);
  document_->OnCommand(ID_DICT_GRAMMAR_SELECTION);
  EXPECT_EQ(dialogs.modes, (std::vector<int>{1, 2}));
  EXPECT_EQ(dialogs.words, (std::vector<std::string>{"the river", "river"}));
  EXPECT_EQ(dialogs.grammarQueries.back(), "river");
  // Still the count from the first command: showing the grammar opens no entry editor.
  EXPECT_EQ(services_.entryEditors, 1);
  // Both go before the locals they point to are destroyed, so the document is not left with
  // dangling pointers.
  document_->SetDialogs(nullptr);
  document_->InitPanes(nullptr, nullptr);
}

// A plain TEST, as the function is static and needs neither window nor dictionary.
TEST(DictionaryTextOfSelection, ControlCharactersBecomeSingleSpacesWithinTheFirst250) {
  struct Case {
    std::string selection;
    std::string text;
  };
  // In the second case the space, the \x01 and the space between b and c give one space, and the
  // outer ones vanish. In the fourth the line break falls on the 250th place, becomes a space and
  // is trimmed as the last character: 249 remain and "zz" is cut off.
  const Case cases[] = {
      {"the\r\nriver", "the river"},
      {"  a\tb \x01 c  ", "a b c"},
      {std::string(300, 'x'), std::string(250, 'x')},
      {std::string(249, 'y') + "\r\nzz", std::string(249, 'y')},
      {"", ""},
  };
  // The failure text shows just the first 20 characters, as some cases are hundreds long.
  for (const Case& c : cases)
    EXPECT_EQ(CTrnDoc::DictionaryTextOfSelection(c.selection), c.text) << c.selection.substr(0, 20);
}

TEST_F(DicEntriesTest, MovingEntriesOfOneHeadword) {
  std::string word = "bank";
  auto window = OpenWindow(&word);
  // The fixture pair has a single "bank", so a second one is added to have something to exchange.
  EditorAnswers([](CDicEdit& editor) { editor.Field(2)->setText(QString::fromUtf8("břeh")); });
  window->OnInsertEntry();
  ShowWord(*window, "bank");
  ASSERT_EQ(Column(*window, Model::kTranslation)[1], "břeh");

  // Selects row 1, the added "břeh", as the entry to move.
  window->OnColumnSelChange(1, 0);
  window->OnMoveEntryUp();
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "břeh");
  EXPECT_EQ(Column(*window, Model::kTranslation)[1], "banka");
  // The selection follows the moved entry, so the Down below acts on "břeh" again without a new
  // selection.
  EXPECT_EQ(window->SelectedRow(), 0);

  window->OnMoveEntryDown();
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "banka");
  EXPECT_EQ(Column(*window, Model::kTranslation)[1], "břeh");
  EXPECT_EQ(window->SelectedRow(), 1);

  // The next entry has another headword: no exchange, a beep.
  window->OnMoveEntryDown();
  EXPECT_EQ(services_.beeps, 1);
  EXPECT_EQ(Column(*window, Model::kHeadword)[2], "bed");
}

TEST_F(DicEntriesTest, DeleteAndUndo) {
  std::string word = "dog";
  auto window = OpenWindow(&word);
  ASSERT_EQ(Headword(*window, 0), "dog");
  // One queued answer serves one question, so this No covers only the first delete.
  notifier_.answers.push_back(MessageResult::kNo);
  window->OnDeleteEntry();
  EXPECT_EQ(Headword(*window, 0), "dog");
  EXPECT_TRUE(TablesAsSaved());

  window->OnDeleteEntry();  // answered Yes
  // The list closes up: the entry after "dog" is now on top.
  EXPECT_EQ(Headword(*window, 0), "door");
  // The undo brings the entry back with its translation; the word is looked up again to put it on
  // row 0.
  window->UndoLastDelete();
  ShowWord(*window, "dog");
  EXPECT_EQ(Headword(*window, 0), "dog");
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "pes");
  // A second undo has nothing more to do.
  window->UndoLastDelete();
  ShowWord(*window, "dog");
  // Had the second undo inserted the entry again, row 1 would be another "dog".
  EXPECT_EQ(Column(*window, Model::kHeadword)[1], "door");
}

TEST_F(DicEntriesTest, QuickEditsOnlyWithTheClenOption) {
  std::string word = "cat";
  auto window = OpenWindow(&word);
  long long now = 0;
  // The clock is the test's own variable, captured by reference, so time passes only when the test
  // says so.
  window->SetClock([&now] { return now; });
  // The first number is the function key and the second the character. False means the key was not
  // used and is left to others.
  EXPECT_FALSE(window->OnQuickEditKey({5, 0, false}));
  EXPECT_TRUE(TablesAsSaved());

  // Written while the window is already open: the option is looked up at the key and not just at
  // the start.
  Profile().WriteProfileString("Tools", "Clen", "1");
  EXPECT_TRUE(window->OnQuickEditKey({5, 0, false}));
  EXPECT_EQ(Column(*window, Model::kClen)[0], "A");
  // This key changes nothing yet; it waits for a digit. The 2 arrives 200 later and is added to
  // the code, A becoming A2.
  EXPECT_TRUE(window->OnQuickEditKey({9, 0, false}));
  now = 200;
  EXPECT_TRUE(window->OnQuickEditKey({0, '2', false}));
  EXPECT_EQ(Column(*window, Model::kClen)[0], "A2");
  // Pressed at 200, so the N at 2000 comes 1800 later and the wait has run out.
  EXPECT_TRUE(window->OnQuickEditKey({4, 0, false}));
  now = 2000;  // too late: the N is a plain key
  EXPECT_FALSE(window->OnQuickEditKey({0, 'N', false}));
  // Clears the TYPE code and leaves the translation alone.
  EXPECT_TRUE(window->OnQuickEditKey({3, 0, false}));
  EXPECT_EQ(Column(*window, Model::kType)[0], "");
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "kočka");
}

TEST_F(DicEntriesTest, QuickEditKeysReachTheWindowOnlyWhileItIsActive) {
  Profile().WriteProfileString("Tools", "Clen", "1");
  std::string word = "cat";
  auto window = OpenWindow(&word);
  // Time stands still, so the wait after F4 cannot run out however slowly the test runs.
  window->SetClock([] { return 0LL; });
  window->activateWindow();
  QApplication::processEvents();
  // If the platform did not activate the window, the key checks below would prove nothing.
  ASSERT_TRUE(window->isActiveWindow());
  PressKey(window->WordLine(), Qt::Key_F6);
  EXPECT_EQ(Column(*window, Model::kClen)[0], "B");
  // F4, Shift, N: TYPE N, the N taken from the word line.
  PressKey(window->WordLine(), Qt::Key_F4);
  // A Shift on its own must not end the wait that F4 began.
  PressKey(window->WordLine(), Qt::Key_Shift);
  // Built by hand because the event has to carry both the Shift modifier and the text "N".
  QKeyEvent n(QEvent::KeyPress, Qt::Key_N, Qt::ShiftModifier, QStringLiteral("N"));
  QApplication::sendEvent(window->WordLine(), &n);
  EXPECT_EQ(Column(*window, Model::kType)[0], "N");
  EXPECT_EQ(window->WordLine()->text(), QString());

  // Another window active: the key is the other window's.
  QWidget other;
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  ASSERT_FALSE(window->isActiveWindow());
  PressKey(window->WordLine(), Qt::Key_F5);
  // F5 would have set A; the B from F6 shows that the key was not taken.
  EXPECT_EQ(Column(*window, Model::kClen)[0], "B");
}

TEST_F(DicEntriesTest, EveryCommandRefusesALockedDictionary) {
  // Has to be set before the new document is made, because the fixture's document was opened
  // without it.
  setenv("TRNLOCK", "on", 1);
  document_ = std::make_unique<CTrnDoc>();
  // Messages held back while the document was built go out here, so they do not count against a
  // command below.
  document_->DeliverPendingMessages();
  ASSERT_TRUE(document_->Engine().IsReadOnly());
  // Without the option the quick edit would pass its key on and give no message.
  Profile().WriteProfileString("Tools", "Clen", "1");
  std::string word = "dog";
  auto window = OpenWindow(&word);
  EditorAnswers([](CDicEdit& editor) { editor.Field(2)->setText(QStringLiteral("x")); });
  // Gives InsertTypedWordEntry a word, so its refusal is due to the lock and not to an empty line.
  window->WordLine()->setText(QStringLiteral("dog"));
  const std::vector<std::function<void()>> commands = {
      [&] { window->OnEditEntry(); },        [&] { window->OnInsertEntry(); },
      [&] { window->InsertTypedWordEntry(); }, [&] { window->CopyEntry(); },
      [&] { window->OnDeleteEntry(); },      [&] { window->UndoLastDelete(); },
      [&] { window->OnMoveEntryUp(); },      [&] { window->OnMoveEntryDown(); },
      [&] { window->OnQuickEditKey({5, 0, false}); },
  };
  const std::string readOnly = LoadResourceString(87);
  for (size_t i = 0; i < commands.size(); ++i) {
    // Cleared each time, so that the count of one holds for this command alone.
    notifier_.messages.clear();
    commands[i]();
    ASSERT_EQ(notifier_.messages.size(), 1u) << "command " << i;
    EXPECT_EQ(notifier_.messages[0].text, readOnly) << "command " << i;
  }
  // The refusal comes before the editor opens, so no typed work is lost.
  EXPECT_EQ(services_.entryEditors, 0);
  // The window works on the document and goes first. Closing the document before the comparison
  // also catches anything written on the way out.
  window.reset();
  document_.reset();
  EXPECT_TRUE(TablesAsSaved());
}

}  // namespace
