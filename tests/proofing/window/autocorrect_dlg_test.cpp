// The automatic-correction dialogs: the lists and switches edited, saved on
// OK and read back by the editor's correction.
#include "7-front/proofing/autocorrect_options_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>
#include <map>
#include <string>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_settings_folder.h"

namespace {

// Drives the correction dialog and its exceptions dialog through their edits, lists and buttons,
// then checks what was stored. Edits stay inside a dialog until accept, which writes the list file
// and the profile and makes the shared TAutoCorrect use the new lists; reject drops them. The
// exceptions dialog works the same way on a WordPairList that its caller owns. The fixture fills
// the string table and opens the English lists before a dialog is built.
class AutoCorrectDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    for (auto [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {2000, "Czech CZ"}, {2002, "English EN"}, {10166, "&Replace:"}, {10167, "&With:"}, {2101, "CZEN.DBF"}, {2103, "ENCZ.DBF"},
             {2042, "English"}, {61264, "AutoCorrect"}, {61265, "options"}})
      Strings().Set(id, text);
    lists_.Open(0, "English EN");
  }
  void TearDown() override {
    // The string table is shared by the whole program, so texts left in it would reach the next
    // test.
    Strings().Clear();
  }
  static void Enter(TAutocorrectOptionsDlg& dialog, const char* word, const char* replacement) {
    dialog.WordEdit()->setText(QString::fromUtf8(word));
    dialog.ReplacementEdit()->setText(QString::fromUtf8(replacement));
  }
  static QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }

  // The order of these members matters: settings_ is built from the path of home_, and lists_
  // comes after both. They are destroyed in reverse, so the folder goes last.
  TempDir home_;
  TestSettingsFolder settings_{home_.Path()};
  TAutoCorrect lists_;
  QFont font_;
};

TEST_F(AutoCorrectDialogTest, EditsReachTheFilesOnOkAndTheCorrectionAtOnce) {
  ASSERT_FALSE(lists_.ListPath().empty());
  TAutocorrectOptionsDlg dialog(lists_, font_, "CP1250", nullptr);
  // The language as the interface names it, and labels whose '&' marks
  // the shortcut to their edit rather than showing as a character.
  EXPECT_EQ(dialog.windowTitle(), "AutoCorrect: English");
  // Looking up a label that does not exist yields a null buddy, so a missing label fails the
  // comparison instead of crashing.
  std::map<QString, QWidget*> buddies;
  for (QLabel* label : dialog.findChildren<QLabel*>()) buddies[label->text()] = label->buddy();
  EXPECT_EQ(buddies[QStringLiteral("&Replace:")], dialog.WordEdit());
  EXPECT_EQ(buddies[QStringLiteral("&With:")], dialog.ReplacementEdit());
  // The feature starts off: its four switches wait for it.
  EXPECT_FALSE(dialog.Box(111)->isChecked());
  EXPECT_FALSE(dialog.Box(108)->isEnabled());
  dialog.Box(111)->setChecked(true);
  EXPECT_TRUE(dialog.Box(108)->isEnabled());
  // Comes back at the end as correctTwoInitCaps being false.
  dialog.Box(107)->setChecked(false);

  // The blanks around the word are dropped: the list further down shows "teh".
  Enter(dialog, " teh ", "the");
  dialog.Add();
  Enter(dialog, "adn", "nad");
  dialog.Add();
  Enter(dialog, "", "lost");  // nothing to replace: refused
  dialog.Add();
  // Row 1 is "adn", since the entry without a word added no row. Replace overwrites the selected
  // row with the texts in the two edits.
  dialog.List()->setCurrentRow(1);
  Enter(dialog, "adn", "and");
  dialog.Replace();
  Enter(dialog, "wiht", "with");
  dialog.Add();
  // Row 2 is "wiht", just added at the end; deleting it leaves the first two pairs.
  dialog.List()->setCurrentRow(2);
  dialog.Delete();
  // An item holds the word and its replacement, parted by a line break.
  EXPECT_EQ(Items(dialog.List()), (QStringList{"teh\nthe", "adn\nand"}));

  // The runner takes the place of showing the second dialog, so the test can press its buttons
  // while Exceptions() is running. It receives the list by reference, and accept() is what changes
  // it.
  dialog.SetExceptionsRunner([this](WordPairList& exceptions) {
    TExceptionsDlg exceptionsDialog(exceptions, font_, "CP1250", nullptr);
    for (const char* word : {"etc.", "mr.", "  "}) {
      exceptionsDialog.WordEdit()->setText(QString::fromUtf8(word));
      exceptionsDialog.Add();
    }
    exceptionsDialog.List()->setCurrentRow(1);
    exceptionsDialog.Delete();
    // Had the blank entry been taken, it would still be here after "mr." was deleted. An exception
    // has no replacement, so nothing follows the line break.
    EXPECT_EQ(Items(exceptionsDialog.List()), QStringList{"etc.\n"});
    exceptionsDialog.accept();
  });
  dialog.Exceptions();
  EXPECT_EQ(dialog.ExceptionList(), (WordPairList{{"etc.", "1"}}));
  dialog.accept();
  EXPECT_TRUE(dialog.Saved());

  // The pairs keep the order in which they were added, and each exception is stored with the value
  // 1.
  EXPECT_EQ(ReadFileBytes(lists_.ListPath()),
            "[ReplaceWith]\r\nteh=the\r\nadn=and\r\n\r\n[FirstLetterExceptions]\r\netc.=1\r\n");
  // The default asked for is 0, so a 1 can only have been written by accept().
  EXPECT_EQ(Profile().GetProfileInt("Tools", "GlobalCorrect", 0), 1);
  // The owner reopened its lists: the editor corrects with them now.
  EXPECT_EQ(lists_.ReplaceWord("teh"), "the");
  // The stored pair is in lower case; the capital of the typed word is carried over to the
  // replacement.
  EXPECT_EQ(lists_.ReplaceWord("Adn"), "And");
  EXPECT_EQ(lists_.IsFirstLetterException("etc."), 1);
  EXPECT_EQ(lists_.IsCapitalizeSentenceOn(), 1);
  EXPECT_FALSE(lists_.LoadSwitches().correctTwoInitCaps);

  // A new dialog shows what was saved.
  TAutocorrectOptionsDlg again(lists_, font_, "CP1250", nullptr);
  EXPECT_TRUE(again.Box(111)->isChecked());
  EXPECT_FALSE(again.Box(107)->isChecked());
  EXPECT_EQ(Items(again.List()), (QStringList{"teh\nthe", "adn\nand"}));
}

TEST_F(AutoCorrectDialogTest, CancelLeavesTheFilesAsTheyWere) {
  // Saved before the dialog is built, so that its list has a row 0 to delete.
  ASSERT_TRUE(lists_.SaveLists({{"teh", "the"}}, {}));
  const std::string before = ReadFileBytes(lists_.ListPath());
  TAutocorrectOptionsDlg dialog(lists_, font_, "CP1250", nullptr);
  dialog.List()->setCurrentRow(0);
  dialog.Delete();
  Enter(dialog, "hte", "the");
  dialog.Add();
  dialog.Box(111)->setChecked(true);
  dialog.reject();
  EXPECT_EQ(ReadFileBytes(lists_.ListPath()), before);
  EXPECT_EQ(Profile().GetProfileInt("Tools", "GlobalCorrect", 0), 0);

  WordPairList exceptions{{"mr.", "1"}};
  TExceptionsDlg exceptionsDialog(exceptions, font_, "CP1250", nullptr);
  exceptionsDialog.WordEdit()->setText("etc.");
  exceptionsDialog.Add();
  exceptionsDialog.reject();
  // Adding changed only the dialog's own rows; the caller's list is untouched without accept().
  EXPECT_EQ(exceptions, (WordPairList{{"mr.", "1"}}));
}

}  // namespace
