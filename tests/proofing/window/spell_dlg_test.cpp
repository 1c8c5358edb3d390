// The spelling dialog stepping through the unknown words of a Czech text
// (Debian's Czech dictionary), its suggestion box and its options.
#include "7-front/proofing/spell_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "7-front/proofing/spell_options_dlg.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_settings_folder.h"

namespace {

// Runs the spelling check over short Czech texts with scripted dialogs in place of a user.
// CheckRange hands a session to a SpellDialogService, whose Run builds a TSpellDlg over it, clicks
// buttons by number and answers whether the dialog ended accepted; that answer becomes the check's
// result, 1 for finished and 0 for cancelled. Texts go in as CP1250 and come back through the
// second converter, so expectations can be written in UTF-8. Added words and options are kept in
// the fixture's own settings folder, which is how one check can affect a later one.
std::string Cp(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }
std::string U8(const std::string& cp) { return CodePageToUtf8(cp, "CP1250"); }

// "kočcu" stands here three times, so ignoring it once, changing all of them and leaving none over
// can be told apart.
const char kCzechSample[] =
    "Včera jsme šli do lesa. Pes běžel napřed a štěkal na kočcu, která sedela na stromě. "
    "Potom jsme potkali Maxíka a kočcu jsme už neviděli. Maxík šel s námi domú, kočcu už nehledal.";

// Presses one button of the dialog for each word it shows; records the
// words shown.
class SpellDialogScript : public SpellDialogService {
 public:
  // One button id per word; the text typed into the box before it, if any.
  struct Step {
    int button;
    // Null leaves the box as the dialog filled it, so a change then takes the first suggestion.
    const char* typed = nullptr;
  };
  SpellDialogScript(std::initializer_list<Step> steps) : steps_(steps) {}
  bool Run(TSpellSession& session) override {
    TSpellDlg dialog(session, 0, nullptr);
    for (const Step& step : steps_) {
      // The dialog accepts itself when no unknown word is left; steps still to come must not click
      // on a finished dialog.
      if (dialog.result() == QDialog::Accepted) break;
      // Word and suggestions are noted before the click, because the click moves the dialog on to
      // the next word.
      words.push_back(dialog.Word().toStdString());
      firstSuggestion.push_back(dialog.Suggestions()->currentText().toStdString());
      QStringList offered;
      for (int i = 0; i < dialog.Suggestions()->count(); ++i) offered << dialog.Suggestions()->itemText(i);
      suggestions.push_back(offered);
      if (step.typed) dialog.Suggestions()->setEditText(QString::fromUtf8(step.typed));
      dialog.Button(step.button)->click();
    }
    // A script with too few steps ends here without acceptance, so the check reports 0 as if it
    // had been cancelled.
    return dialog.result() == QDialog::Accepted;
  }
  std::vector<std::string> words;
  std::vector<std::string> firstSuggestion;
  std::vector<QStringList> suggestions;

 private:
  std::vector<Step> steps_;
};

class SpellDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Set(2101, "CZEN.DBF");
    Strings().Set(2030, "(no suggestions)");
  }
  void TearDown() override {
    Strings().Clear();
  }
  // A check of the whole text with a fresh speller of the Czech files.
  int Check(StringSpellTarget& target, SpellDialogService& dialog) {
    // The speller lives for one check only, so a word added in one call can reach the next only
    // through the user's file.
    TSpeller speller;
    // An ASSERT would not compile here, since it returns without a value and this function answers
    // an int.
    EXPECT_TRUE(speller.OpenLanguage(true, 0));
    TSpellText text(target, speller);
    // The range is counted in bytes of the CP1250 text, where each character takes one.
    return text.CheckRange(0, static_cast<int>(target.Value().size()), &dialog);
  }

  // A settings folder of its own: the user's words start empty.
  TempDir home_;
  // Built from the path of home_, so it has to be declared after it.
  TestSettingsFolder settings_{home_.Path()};
  RecordingNotifier notifier_;
};

TEST_F(SpellDialogTest, StepsThroughACzechTextWithEveryButton) {
  StringSpellTarget target(Cp(kCzechSample));
  SpellDialogScript dialog({{103},               // kočcu: ignore this once
                            {105},               // sedela: change to the first suggestion
                            {107},               // Maxíka: add to the user's words
                            {106, "kočku"},      // kočcu again: change all
                            {104},               // Maxík: ignore all
                            {105, "domů"}});     // domú: change to a typed word
  EXPECT_EQ(Check(target, dialog), 1);
  // Six steps meet six words. The third "kočcu" is not shown, because the change-all step covers
  // it, while "Maxík" is shown although "Maxíka" was added: the added word counts only in the form
  // given.
  EXPECT_EQ(dialog.words, (std::vector<std::string>{"kočcu", "sedela", "Maxíka", "kočcu", "Maxík", "domú"}));
  // Only membership is asked for, since the place of this suggestion depends on the dictionary.
  EXPECT_TRUE(dialog.suggestions[0].contains(QString::fromUtf8("kočku")));
  EXPECT_LE(dialog.suggestions[0].size(), 10);
  EXPECT_EQ(dialog.firstSuggestion[1], "seděla");
  // The first "kočcu" stays because it was ignored once; the second and third become "kočku", the
  // last of them without a step of its own.
  EXPECT_EQ(U8(target.Value()),
            "Včera jsme šli do lesa. Pes běžel napřed a štěkal na kočcu, která seděla na stromě. "
            "Potom jsme potkali Maxíka a kočku jsme už neviděli. Maxík šel s námi domů, kočku už nehledal.");
}

TEST_F(SpellDialogTest, AnAddedWordIsKeptInTheUsersFolderForLaterChecks) {
  StringSpellTarget first(Cp("Potkali jsme Maxíka u lesa."));
  SpellDialogScript add({{107}});
  EXPECT_EQ(Check(first, add), 1);
  EXPECT_EQ(add.words, (std::vector<std::string>{"Maxíka"}));
  std::string mainPath, userPath;
  TSpeller::DictionaryPaths(true, 0, mainPath, userPath);
  // rfind with position 0 gives 0 only when the path begins with the settings folder, so this is a
  // prefix test.
  EXPECT_EQ(userPath.rfind(GetSettingsFolder(), 0), 0u);
  // The file keeps its words in CP1250, so the word looked for is converted as well.
  EXPECT_NE(ReadFileBytes(userPath).find(Cp("Maxíka")), std::string::npos);

  // A new speller reads the word back: the dialog is not shown again.
  StringSpellTarget second(Cp("Maxíka jsme viděli včera."));
  // The step is there so that a dialog shown by mistake would note its word, and the empty list
  // below would fail.
  SpellDialogScript none({{103}});
  EXPECT_EQ(Check(second, none), 1);
  EXPECT_TRUE(none.words.empty());
}

TEST_F(SpellDialogTest, CancelEndsTheCheckWithZeroAndEmptyTextChangesNothing) {
  StringSpellTarget target(Cp("Byl to kočcu a pak domú."));
  TSpeller speller;
  ASSERT_TRUE(speller.OpenLanguage(true, 0));
  TSpellText text(target, speller);
  class CancelAfterEmptyChange : public SpellDialogService {
   public:
    bool Run(TSpellSession& session) override {
      TSpellDlg dialog(session, 0, nullptr);
      // Clearing the box takes away the suggestion that the change button would otherwise use.
      dialog.Suggestions()->setEditText(QString());
      dialog.Button(105)->click();  // nothing to change to: the word stays
      shown = dialog.Word().toStdString();
      dialog.Button(2)->click();
      return dialog.result() == QDialog::Accepted;
    }
    std::string shown;
  } cancel;
  // Cancelling gives 0, while a check that reaches the end of the text gives 1.
  EXPECT_EQ(text.CheckRange(0, static_cast<int>(target.Value().size()), &cancel), 0);
  EXPECT_EQ(cancel.shown, "kočcu");
  EXPECT_EQ(U8(target.Value()), "Byl to kočcu a pak domú.");
}

TEST_F(SpellDialogTest, WithSuggestionsOffTheSuggestButtonWaitsForTypedText) {
  // Written before Check creates the speller and the dialog, so both start with suggestions
  // switched off.
  Profile().WriteProfileInt("Tools", "AlwaysSuggest", 0);
  StringSpellTarget target(Cp("Na stromě sedela kočka."));
  class Suggesting : public SpellDialogService {
   public:
    bool Run(TSpellSession& session) override {
      TSpellDlg dialog(session, 0, nullptr);
      countBefore = dialog.Suggestions()->count();
      editBefore = dialog.Suggestions()->currentText().toStdString();
      enabledBefore = dialog.Button(108)->isEnabled();
      QTest_Type(dialog, "sed");
      enabledAfterTyping = dialog.Button(108)->isEnabled();
      dialog.Button(108)->click();
      firstAfter = dialog.Suggestions()->currentText().toStdString();
      enabledAfterSuggest = dialog.Button(108)->isEnabled();
      dialog.Button(105)->click();
      return dialog.result() == QDialog::Accepted;
    }
    // setText sends only textChanged, which the button does not wait for; the text is therefore
    // put in with insert after the line has been emptied.
    static void QTest_Type(TSpellDlg& dialog, const char* text) {
      QLineEdit* edit = dialog.Suggestions()->lineEdit();
      edit->setText(QString());
      edit->insert(QString::fromUtf8(text));  // as typed: textEdited fires
    }
    int countBefore = -1;
    std::string editBefore, firstAfter;
    // The starting values are the opposite of what is expected below, so the test fails if Run is
    // never called.
    bool enabledBefore = true, enabledAfterTyping = false, enabledAfterSuggest = true;
  } dialog;
  EXPECT_EQ(Check(target, dialog), 1);
  EXPECT_EQ(dialog.countBefore, 1);  // one empty entry
  EXPECT_EQ(dialog.editBefore, "");
  EXPECT_FALSE(dialog.enabledBefore);
  EXPECT_TRUE(dialog.enabledAfterTyping);
  // Pressing the button fills the box, and the change that follows takes this first entry.
  EXPECT_EQ(dialog.firstAfter, "seděla");
  EXPECT_FALSE(dialog.enabledAfterSuggest);
  EXPECT_EQ(U8(target.Value()), "Na stromě seděla kočka.");
}

TEST_F(SpellDialogTest, ADoubleClickInTheBoxChangesTheWord) {
  StringSpellTarget target(Cp("Na stromě sedela kočka."));
  class DoubleClick : public SpellDialogService {
   public:
    bool Run(TSpellSession& session) override {
      TSpellDlg dialog(session, 0, nullptr);
      QLineEdit* edit = dialog.Suggestions()->lineEdit();
      // The event carries the same point twice, in the edit's own coordinates and in the screen's.
      QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(4, 4), edit->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      // sendEvent delivers the event before it returns, so the result can be read on the next
      // line. The only unknown word has then been changed, which ends the dialog as accepted.
      QApplication::sendEvent(edit, &click);
      return dialog.result() == QDialog::Accepted;
    }
  } dialog;
  EXPECT_EQ(Check(target, dialog), 1);
  EXPECT_EQ(U8(target.Value()), "Na stromě seděla kočka.");
}

TEST_F(SpellDialogTest, OptionsGoToTheSpellerAndTheProfile) {
  Profile().WriteProfileInt("Tools", "IgnoreWordsWithNumbers", 0);
  TSpeller speller;
  ASSERT_TRUE(speller.OpenLanguage(true, 0));
  // Set against the profile's 0, so that the box shows which of the two the dialog read.
  speller.Get().SetIgnoreWordsWithNumbers(true);  // as a dialog left it
  {
    // From the document: the profile's values come first.
    TSpellOptionsDlg options(speller, true, nullptr);
    EXPECT_TRUE(options.Box(101)->isChecked());
    // Unchecked as the profile says, although the speller was set to true.
    EXPECT_FALSE(options.Box(103)->isChecked());
    options.Box(101)->setChecked(false);
    options.Box(102)->setChecked(false);
    options.accept();
  }
  // Accepting passes the boxes to the speller at once, and the lines below find the same values in
  // the profile.
  EXPECT_FALSE(speller.Get().AlwaysSuggest());
  EXPECT_FALSE(speller.Get().IgnoreWordsInUppercase());
  EXPECT_FALSE(speller.Get().IgnoreWordsWithNumbers());
  // The default asked for is 1, so the 0 must have been written.
  EXPECT_EQ(Profile().GetProfileInt("Tools", "AlwaysSuggest", 1), 0);
  EXPECT_EQ(Profile().GetProfileInt("Tools", "IgnoreWordsInUppercase", 1), 0);
  // From the spelling dialog: the speller as it is; cancel changes nothing.
  speller.Get().SetAlwaysSuggest(true);
  TSpellOptionsDlg dynamic(speller, false, nullptr);
  // The profile still holds 0 from the accept above, so a checked box proves that the value came
  // from the speller.
  EXPECT_TRUE(dynamic.Box(101)->isChecked());
  dynamic.Box(101)->setChecked(false);
  dynamic.reject();
  EXPECT_TRUE(speller.Get().AlwaysSuggest());
}

}  // namespace
