// The document's edit commands, option toggles, colour keys and settings
// dialogs, with dialogs the test answers and a settings file of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <string>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"
#include "1-platform/ui/progress_sink.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Drives the translation document through its commands and reads the results back from the panes,
// the engine and the settings file. The fixture points the settings at a temporary folder, fills
// the string table, then builds a document over two editors and hands it dialogs that answer at
// once: with accept set they change what they were given, otherwise they return false and leave it
// alone. The last test adds a frame whose progress sink asks for a stop at its third report.
class AnsweringDialogs : public CTrnDocSettingsDialogs {
 public:
  bool RunTranslationOptions(CTranOptions& options, std::string& typeCodes) override {
    ++optionRuns;
    if (!accept) return false;
    options.translateLines = 1;
    options.alternatives = 7;
    typeCodes = "M";
    return true;
  }
  bool RunFonts(CFontList& fonts, bool& firstChanged, bool& otherChanged) override {
    if (!accept) return false;
    fonts.Defs()[0].font.height = -30;
    firstChanged = true;
    otherChanged = false;
    return true;
  }
  bool RunColors(CViewColorSettings& colors, bool& changed) override {
    if (!accept) return false;
    colors.Colors()[0] = 0x00FF00;
    changed = true;
    return true;
  }
  bool PickColor(ColorRef& colour) override {
    offered = colour;
    ++picks;
    if (!accept) return false;
    colour = 0x030201;
    return true;
  }
  bool accept = true;
  int optionRuns = 0;
  int picks = 0;
  ColorRef offered = 0;
};

class DocumentCommands : public testing::Test {
 protected:
  void SetUp() override {
    Profile().SetPath(dir_ / "Zylan32.INI");
    Profile().SetSyncWrites(false);
    // Some of these texts are also the section and key names the tests look up: Colors with
    // Inactive Pane, Translation with Number of alternatives, Fonts with Czech.
    for (auto [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {3, "Source text"}, {4, "Translation"}, {29, "Czech"}, {31, "Colors"}, {32, "Translation"},
             {38, "Fonts"}, {39, "DejaVu Sans,13,0,0,238"}, {40, "DejaVu Sans,13,0,0,0"},
             {45, "Number of alternatives"}, {149, "Inactive Pane"}, {61221, "Entry types"},
             {61232, "Selection Text"}})
      Strings().Set(id, text);
    doc_ = std::make_unique<CTrnDoc>();
    doc_->DeliverPendingMessages();
    doc_->SetSettingsDialogs(&dialogs_);
    doc_->InitPanes(&source_, &target_);
  }
  void TearDown() override {
    // The document goes while the path and the strings still stand: the fonts test finds its key
    // stored after this same reset, so destruction may still write settings.
    doc_.reset();
    Strings().Clear();
    Profile().SetSyncWrites(true);
    Profile().SetPath({});
  }
  // A missing key comes back as a marker text, which keeps it apart from a key stored with an
  // empty value.
  std::string Stored(const char* section, const char* key) { return Profile().GetProfileString(section, key, "<none>"); }
  static int Caret(CTrnEdit& edit) {
    int start = 0, end = 0;
    edit.GetSel(start, end);
    return end;
  }

  TempDir dir_;
  RecordingNotifier notifier_;
  AnsweringDialogs dialogs_;
  CSrcEdit source_;
  CDstEdit target_;
  std::unique_ptr<CTrnDoc> doc_;
};

TEST_F(DocumentCommands, AltHomeAndAltEndMoveTheCaretInBothPanes) {
  source_.SetPaneText("First line.\r\nSecond line.");
  target_.SetPaneText("Prvni.");
  source_.SetSel(3, 3);
  target_.SetSel(2, 2);
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::AltModifier);
  QApplication::sendEvent(&source_, &end);
  // Editor positions count a line break as two: 11 + 2 + 12 = 25. The key went to the source pane
  // alone, yet the target's caret also reaches its end, at 6.
  EXPECT_EQ(Caret(source_), 25);
  EXPECT_EQ(Caret(target_), 6);
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::AltModifier);
  QApplication::sendEvent(&target_, &home);
  EXPECT_EQ(Caret(source_), 0);
  EXPECT_EQ(Caret(target_), 0);
}

TEST_F(DocumentCommands, SelectAllActsOnTheActivePaneAndIsGreyWhenItIsEmpty) {
  source_.SetPaneText("Some text.");
  doc_->ActivatePane(&target_);
  EXPECT_FALSE(doc_->IsCommandEnabled(ID_SELECT_ALL_ACTIVE));
  doc_->ActivatePane(&source_);
  ASSERT_TRUE(doc_->IsCommandEnabled(ID_SELECT_ALL_ACTIVE));
  EXPECT_TRUE(doc_->OnCommand(ID_SELECT_ALL_ACTIVE));
  int start = -1, end = -1;
  source_.GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 10);
  // With the middle pane active there is no single editor to act on, so edit commands are off
  // although the source still has text.
  doc_->ActivateMiddlePane();
  EXPECT_FALSE(doc_->IsEditCommandEnabled());
}

TEST_F(DocumentCommands, TogglesCarryTheirCheckMarksIntoTheNextDocument) {
  EXPECT_TRUE(doc_->IsOptionChecked(ID_STATUS));
  EXPECT_FALSE(doc_->IsOptionChecked(ID_SCROLLING));
  EXPECT_TRUE(doc_->OnCommand(ID_STATUS));
  EXPECT_TRUE(doc_->OnCommand(ID_SCROLLING));
  EXPECT_TRUE(doc_->OnCommand(ID_SPELLDIC));
  EXPECT_EQ(doc_->Engine().SpellDic(), 1);
  doc_.reset();
  doc_ = std::make_unique<CTrnDoc>();
  EXPECT_FALSE(doc_->IsOptionChecked(ID_STATUS));
  EXPECT_TRUE(doc_->IsOptionChecked(ID_SCROLLING));
  EXPECT_TRUE(doc_->IsOptionChecked(ID_SPELLDIC));
  EXPECT_EQ(Stored("Translation", "SPELLDIC"), "1");
}

TEST_F(DocumentCommands, WrapChecksOnlyByTheSettingAndWrapsAtTheWindow) {
  source_.setLineWrapMode(QTextEdit::NoWrap);
  EXPECT_FALSE(doc_->IsOptionChecked(ID_WRAP));
  doc_->OnCommand(ID_WRAP);
  // A plain toggle would be back at no wrapping after two commands; ending at the window's width
  // shows that the command does not flip between the two.
  doc_->OnCommand(ID_WRAP);
  EXPECT_EQ(source_.lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_EQ(target_.lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_FALSE(doc_->IsOptionChecked(ID_WRAP));
  Profile().WriteProfileString("Tools", "Wrap", "1");
  EXPECT_TRUE(doc_->IsOptionChecked(ID_WRAP));
}

TEST_F(DocumentCommands, ColourKeysOfferTheStoredColourAndWriteTheChoice) {
  Profile().WriteProfileString("Colors", "Inactive Pane", "10,20,30");
  doc_->OnCommand(ID_COLOR_149);
  // The first number is the low byte: 10, 20 and 30 are 0A, 14 and 1E in hex, giving 0x1E140A. The
  // answer 0x030201 is stored the same way round, as 1,2,3.
  EXPECT_EQ(dialogs_.offered, 0x1E140Au);
  EXPECT_EQ(Stored("Colors", "Inactive Pane"), "1,2,3");

  // The selection-text colour switches entry-type colours off, even when
  // the dialog is cancelled.
  Profile().WriteProfileString("Translation", "CHECKTYPE", "1");
  dialogs_.accept = false;
  doc_->OnCommand(ID_COLOR_61232);
  EXPECT_EQ(dialogs_.picks, 2);
  EXPECT_EQ(Stored("Translation", "CHECKTYPE"), "0");
  EXPECT_EQ(Stored("Colors", "Selection Text"), "<none>");
}

TEST_F(DocumentCommands, OptionsDialogFillsTheEngineAndStoresItsKeys) {
  doc_->OnCommand(ID_TRANSLATION_OPTIONS);
  EXPECT_EQ(dialogs_.optionRuns, 1);
  // The dialog's translateLines arrives as translateOptionB in the engine and as translateLines in
  // the source pane's language settings.
  EXPECT_EQ(doc_->Engine().Options().translateOptionB, 1);
  EXPECT_TRUE(source_.Language().translateLines);
  EXPECT_EQ(doc_->Engine().GetMaxVariants(), 7);
  EXPECT_EQ(doc_->Engine().GetSubjectCodes(), "M");
  EXPECT_EQ(Stored("Translation", "Number of alternatives"), "7");
  EXPECT_EQ(Stored("Translation", "Entry types"), "M");

  dialogs_.accept = false;
  // The accepted run left 1 here. Set to 0 by hand, it would turn back to 1 if a cancelled run
  // still took over the earlier choice.
  doc_->Engine().Options().translateOptionB = 0;
  doc_->OnCommand(ID_TRANSLATION_OPTIONS);
  EXPECT_EQ(doc_->Engine().Options().translateOptionB, 0);  // cancelled: nothing taken
}

TEST_F(DocumentCommands, FontsAndColoursReachThePanesAndTheEngine) {
  target_.SetPaneText("Text.");
  target_.SetModified(true);
  doc_->OnCommand(ID_FONTS);
  EXPECT_EQ(doc_->GetCzechFont().pixelSize(), 30);
  EXPECT_TRUE(target_.IsModified());  // the new font changes no flag
  doc_->OnCommand(ID_COLORS);
  EXPECT_EQ(doc_->Engine().DisplayColors()[0], 0x00FF00u);
  doc_.reset();
  // Only the size differs from string 39: 13 has become 30, written without the sign of the
  // dialog's height.
  EXPECT_EQ(Stored("Fonts", "Czech"), "DejaVu Sans,30,0,0,238");
}

TEST_F(DocumentCommands, AutomaticInsertionFlipsTheEngineAndTheDialogsCopy) {
  // The starting value is read rather than assumed, so the test holds for either default: from 0
  // the mark comes on, from anything else it goes off.
  const int before = doc_->Engine().Options().translateOptionC;
  doc_->OnCommand(ID_AUTO_INSERT);
  EXPECT_NE(doc_->Engine().Options().translateOptionC, before);
  EXPECT_EQ(doc_->IsOptionChecked(ID_AUTO_INSERT), before == 0);
  EXPECT_EQ(doc_->TranOptions().autoInsert != 0, before == 0);
}

}  // namespace

namespace {

class CountingProgress : public ProgressSink {
 public:
  void SetPercent(int percent) override { percents.push_back(percent); }
  // True from the third report on; the first two let the loop continue.
  bool IsCancelled() override { return percents.size() >= 3; }
  std::vector<int> percents;
};

class ProgressFrame : public CTrnDocFrame {
 public:
  ProgressSink* BeginProgress(int messageId) override {
    ++begun;
    message = messageId;
    return &progress;
  }
  void EndProgress() override { ++ended; }
  CountingProgress progress;
  int begun = 0, ended = 0, message = 0;
};

TEST_F(DocumentCommands, ALongTextShowsProgressAndStopEndsTheLoop) {
  ProgressFrame frame;
  doc_->SetFrame(&frame);
  std::string text;
  for (int i = 0; i < 200; ++i) text += "This is sentence number " + std::to_string(i) + " of a long text. ";
  source_.SetPaneText(text);
  source_.SetSel(0, 0);
  doc_->OnTranslateAll();
  EXPECT_EQ(frame.begun, 1);
  EXPECT_EQ(frame.ended, 1);
  EXPECT_EQ(frame.message, 64452);
  ASSERT_EQ(frame.progress.percents.size(), 3u);
  // One sentence of 200 is about half a percent, so neighbouring whole-number reports may be
  // equal; the first and the third are compared instead.
  EXPECT_LT(frame.progress.percents[0], frame.progress.percents[2]);
  // Two sentences went over before the stop.
  std::string translated;
  target_.GetTextRange(0, 1 << 20, translated);
  // The word after the number keeps 1 from matching 10 or 100. The third report comes before
  // sentence 2 is translated, so sentences 0 and 1 are the two that went over.
  EXPECT_NE(translated.find("number 1 of"), std::string::npos);
  EXPECT_EQ(translated.find("number 2 of"), std::string::npos);
  EXPECT_FALSE(doc_->IsBusy());

  // A short text shows none.
  frame.begun = 0;
  source_.SetPaneText("One short sentence.");
  source_.SetSel(0, 0);
  doc_->OnTranslateAll();
  EXPECT_EQ(frame.begun, 0);
  // The frame is a local that ends before TearDown destroys the document, so the document must not
  // keep its address.
  doc_->SetFrame(nullptr);
}

}  // namespace
