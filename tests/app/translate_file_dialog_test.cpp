// The translate-file dialog: a page translated with progress, Stop that
// leaves no output, the input refused as output, a replacement asked about
// through the notifier, the kind following the input's extension, and the
// command of the main window that opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "7-front/app/dialogs/html_transl_dlg.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/frame/shell_commands.h"
#include "7-front/qt_kit/bar_dlg.h"
#include "2-foundation/string_table.h"
#include "5-models/html/file_translation.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "tests/app/app_test_support.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

namespace fs = std::filesystem;

// Puts every sentence in brackets.
class BracketTranslator : public TextTranslator {
 public:
  bool IsDictionaryOpen() override { return true; }
  int Direction() override { return 0; }
  int LanguageIndex() override { return 2; }
  void TranslateString(std::string& text) override {
    ++sentences;
    text = "[" + text + "]";
  }
  int sentences = 0;
};

class TranslateFileDialog : public EnglishWindowTest {
 protected:
  void SetUp() override {
    EnglishWindowTest::SetUp();
    for (int i = 0; i < 200; ++i) page_ += "<P>Sentence number " + std::to_string(i) + ".</P>\n";
    WriteFileBytes(In(), page_);
    dialog_ = std::make_unique<CHtmlTranslDlg>(nullptr, &translator_);
    dialog_->SetFileChooser([this](QWidget*, bool save, const QString&) {
      chooserAsked_.push_back(save);
      return chooserAnswer_;
    });
  }
  void TearDown() override {
    dialog_.reset();
    EnglishWindowTest::TearDown();
  }
  fs::path In() const { return dir_.Path() / "page.html"; }
  fs::path Out() const { return dir_.Path() / "page.cs.html"; }
  static QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }
  void SetPaths(const fs::path& in, const fs::path& out) {
    dialog_->InputEdit()->setText(Q(in));
    dialog_->OutputEdit()->setText(Q(out));
  }
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()));
  }

  TempDir dir_;
  std::string page_;
  BracketTranslator translator_;
  RecordingNotifier notifier_;
  std::unique_ptr<CHtmlTranslDlg> dialog_;
  std::vector<bool> chooserAsked_;
  QString chooserAnswer_;
};

TEST_F(TranslateFileDialog, TranslatesWithRisingProgressAndStaysOpenForTheNext) {
  SetPaths(In(), Out());
  std::vector<int> percents;
  dialog_->SetProgressWatcher([&](CBarDlg& bar, int percent) {
    percents.push_back(percent);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.Percent(), percent);
  });
  dialog_->TranslateButton()->click();
  const std::string output = ReadFileBytes(Out());
  EXPECT_NE(output.find("<P>[Sentence number 7.]</P>"), std::string::npos);
  EXPECT_EQ(translator_.sentences, 200);
  ASSERT_GT(percents.size(), 3u);
  EXPECT_EQ(percents.front(), 0);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  ASSERT_EQ(notifier_.messages.size(), 1u);
  EXPECT_EQ(notifier_.LastText(), LoadResourceString(203));
  // Again: the file made by the first run is replaced after a yes.
  notifier_.messages.clear();
  dialog_->TranslateButton()->click();
  EXPECT_EQ(translator_.sentences, 400);
  ASSERT_EQ(notifier_.messages.size(), 2u);
  EXPECT_EQ(notifier_.messages[0].buttons, MessageButtons::kYesNo);
  EXPECT_EQ(ReadFileBytes(Out()), output);
}

TEST_F(TranslateFileDialog, StopEndsTheRunAndLeavesNoOutput) {
  SetPaths(In(), Out());
  dialog_->SetProgressWatcher([](CBarDlg& bar, int percent) {
    if (percent >= 30) bar.StopButton()->click();
  });
  EXPECT_EQ(dialog_->Translate(), 0);
  EXPECT_LT(translator_.sentences, 200);
  EXPECT_GT(translator_.sentences, 0);
  EXPECT_FALSE(fs::exists(Out()));
  EXPECT_EQ(FilesInFolder(), 1u);  // no temporary file either
  EXPECT_TRUE(notifier_.messages.empty());
  // An older output stays as it was.
  WriteFileBytes(Out(), "older");
  EXPECT_EQ(dialog_->Translate(), 0);
  EXPECT_EQ(ReadFileBytes(Out()), "older");
  EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(TranslateFileDialog, TheInputIsNeverItsOwnOutput) {
  const fs::path sameByAnotherName = dir_.Path() / "." / "page.html";
  for (const fs::path& output : {In(), sameByAnotherName}) {
    notifier_.messages.clear();
    SetPaths(In(), output);
    EXPECT_EQ(dialog_->Translate(), 0) << output;
    EXPECT_EQ(ReadFileBytes(In()), page_);
    EXPECT_EQ(translator_.sentences, 0);
    ASSERT_EQ(notifier_.messages.size(), 1u) << output;  // no question, just the refusal
    EXPECT_EQ(notifier_.LastText(), LoadResourceString(201));
  }
}

TEST_F(TranslateFileDialog, AnExistingOutputIsReplacedOnlyAfterYes) {
  WriteFileBytes(Out(), "older");
  // Chosen through the save dialog: "no" keeps the path out of the dialog.
  chooserAnswer_ = Q(Out());
  notifier_.answers = {MessageResult::kNo};
  dialog_->BrowseOutputButton()->click();
  EXPECT_EQ(chooserAsked_, (std::vector<bool>{true}));
  EXPECT_TRUE(dialog_->OutputEdit()->text().isEmpty());
  ASSERT_EQ(notifier_.messages.size(), 1u);
  EXPECT_NE(notifier_.LastText().find(Out().string()), std::string::npos);
  // "Yes" takes it, and the run does not ask again.
  dialog_->BrowseOutputButton()->click();
  EXPECT_EQ(dialog_->OutputEdit()->text(), Q(Out()));
  dialog_->InputEdit()->setText(Q(In()));
  EXPECT_EQ(dialog_->Translate(), 1);
  EXPECT_EQ(notifier_.messages.size(), 3u);  // the two questions and "translated"
  EXPECT_NE(ReadFileBytes(Out()), "older");
  // A path typed in is asked about when the run starts; "no" runs nothing.
  WriteFileBytes(Out(), "older");
  notifier_.answers = {MessageResult::kNo};
  EXPECT_EQ(dialog_->Translate(), 0);
  EXPECT_EQ(ReadFileBytes(Out()), "older");
}

TEST_F(TranslateFileDialog, TheKindFollowsTheInputsExtension) {
  struct Step {
    const char* typed;
    int kind;
  };
  const Step steps[] = {{"a.SHTML", 1}, {"a.txt", 2}, {"README", 2}, {"b.htm", 1}, {"README", 1}};
  for (const Step& step : steps) {
    dialog_->InputEdit()->setText(QString::fromLatin1(step.typed));
    EXPECT_EQ(dialog_->FileKind(), step.kind) << step.typed;
  }
  // Chosen through the open dialog.
  chooserAnswer_ = QStringLiteral("/tmp/notes.txt");
  dialog_->BrowseInputButton()->click();
  EXPECT_EQ(chooserAsked_, (std::vector<bool>{false}));
  EXPECT_EQ(dialog_->FileKind(), 2);
  // A text file is translated as text: the tags of a page stay text.
  WriteFileBytes(dir_.Path() / "notes.txt", "One <b>two</b>. Three.");
  SetPaths(dir_.Path() / "notes.txt", dir_.Path() / "notes.cs.txt");
  dialog_->SetOutputMode(kOutputAsIs);
  EXPECT_EQ(dialog_->Translate(), 1);
  EXPECT_EQ(ReadFileBytes(dir_.Path() / "notes.cs.txt"), "[One <b>two</b>.] [Three.]");
}

TEST_F(TranslateFileDialog, TheWindowsCommandOpensItWithTheEmulationOff) {
  CMainFrame frame;
  frame.UseDocument(std::make_unique<CTrnDoc>());
  ASSERT_EQ(CreateKeyboardEmulation(), 1);
  ASSERT_EQ(g_pKbd->IsActive(), 1);
  std::vector<std::string> shown;
  frame.SetDialogRunner([&](QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    // Paths are typed as the system's keyboard gives them.
    EXPECT_EQ(g_pKbd->IsActive(), 0);
    return static_cast<int>(QDialog::Rejected);
  });
  frame.CommandAction(ID_TRANSLATE_FILE)->trigger();
  EXPECT_EQ(shown, (std::vector<std::string>{"translateFileDialog"}));
  EXPECT_EQ(g_pKbd->IsActive(), 1);
  DestroyKeyboardEmulation();
}

}  // namespace
