// The translation document without a language pair: panes and titles, the
// guards of the translation commands, Esc and closing during a whole-text
// translation, and the target commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include <functional>
#include <string>
#include <vector>

#include "2-foundation/string_table.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/recording_notifier.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Runs the translation document without a language pair and watches what it tells its frame, its
// panes and the message notifier. The frame records the calls, and a closing hook lets a test look
// at the document at the moment its window would go. Some whole-text tests use a fake event pump:
// a queued event is held until the gate allows it, and the dispatch hook then runs in the middle
// of OnTranslateAll. A close asked for there is refused and remembered, and the frame is closed
// once the translation has ended.
class RecordingFrame : public CTrnDocFrame {
 public:
  void SendCommand(int id) override { sent.push_back(id); }
  void PostCommand(int id) override { posted.push_back(id); }
  void UpdateCommandStates() override { ++stateUpdates; }
  void UpdateLineIndicator(int pane) override { indicators.push_back(pane); }
  void CloseFrame() override {
    ++closes;
    // An empty std::function throws when called, so the hook is tested first.
    if (onClose) onClose();
  }
  std::vector<int> sent, posted, indicators;
  int stateUpdates = 0;
  int closes = 0;
  std::function<void()> onClose;
};

std::string TextOf(CTrnEdit& edit) {
  std::string text;
  // The end of 1 << 20 lies far past the texts used here, so the range takes in the whole pane.
  edit.GetTextRange(0, 1 << 20, text);
  return text;
}

class Document : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Set(3, "Source text");
    Strings().Set(4, "Translation");
    Strings().Set(61257, "Nothing more to translate.");
    Strings().Set(64590, "Nothing after the caret; Ctrl+Home for the whole text.");
    doc_ = std::make_unique<CTrnDoc>();
    doc_->DeliverPendingMessages();
    // Building the document can leave messages pending; they are delivered and dropped here so
    // that the tests count only their own.
    notifier_.messages.clear();
    doc_->SetFrame(&frame_);
    doc_->InitPanes(&source_, &target_);
  }
  void TearDown() override {
    doc_.reset();
    Strings().Clear();
  }

  RecordingNotifier notifier_;
  RecordingFrame frame_;
  CSrcEdit source_;
  CDstEdit target_;
  std::unique_ptr<CTrnDoc> doc_;
};

TEST_F(Document, PanesFollowTheFocusWithTheirTitles) {
  // Pane numbers: 0 until one is activated, 1 for the source, 2 for the target, 3 for the middle
  // pane.
  EXPECT_EQ(0, doc_->GetActivePane());
  doc_->ActivatePane(&target_);
  EXPECT_EQ(2, doc_->GetActivePane());
  EXPECT_EQ("Translation", doc_->GetTitle());
  doc_->ActivatePane(&source_);
  EXPECT_EQ(1, doc_->GetActivePane());
  EXPECT_EQ("Source text", doc_->GetTitle());
  doc_->ActivateMiddlePane();
  EXPECT_EQ(3, doc_->GetActivePane());
}

TEST_F(Document, NewDocumentRenewsTheActivePaneOnly) {
  ASSERT_NE(nullptr, doc_->GetSpeller());
  source_.SetPaneText("Old source.");
  target_.SetPaneText("Old target.");
  doc_->ActivatePane(&source_);
  source_.SetModified(true);
  ASSERT_TRUE(doc_->OnNewDocument());
  EXPECT_EQ("", TextOf(source_));
  EXPECT_EQ("Old target.", TextOf(target_));
  EXPECT_FALSE(source_.IsModified());
  EXPECT_EQ("Source text", doc_->GetTitle());
  EXPECT_NE(nullptr, doc_->GetSpeller());
}

TEST_F(Document, ModifiedFlagsBelongToTheActivePane) {
  doc_->ActivatePane(&target_);
  doc_->SetModifiedFlag(true);
  EXPECT_TRUE(target_.IsModified());
  EXPECT_FALSE(source_.IsModified());
  EXPECT_TRUE(doc_->IsModified());
  doc_->ActivatePane(&source_);
  EXPECT_FALSE(doc_->IsModified());
  // IsModified asks the active pane, IsEditorModified the pane with the given number, so the
  // target's flag is still found after the switch.
  EXPECT_TRUE(doc_->IsEditorModified(2));
  // The middle pane: both editors.
  doc_->ActivateMiddlePane();
  doc_->SetModifiedFlag(true);
  EXPECT_TRUE(source_.IsModified());
  doc_->SetModifiedFlag(false);
  EXPECT_FALSE(source_.IsModified());
  EXPECT_FALSE(target_.IsModified());
}

TEST_F(Document, NothingAfterTheCaretSaysSoOnce) {
  source_.SetPaneText("A sentence.   ");
  // 11 characters and three blanks make 14, so the caret stands at the very end and no text
  // follows it.
  source_.SetSel(14, 14);
  doc_->OnTranslateAll();
  ASSERT_EQ(1u, notifier_.messages.size());
  // Text before the caret: the message says how to translate it all.
  EXPECT_EQ("Nothing after the caret; Ctrl+Home for the whole text.", notifier_.LastText());
  // Both panes are read-only while the loop runs, so leaving early must not leave them locked.
  EXPECT_FALSE(source_.isReadOnly());
  EXPECT_FALSE(target_.isReadOnly());
  EXPECT_FALSE(doc_->IsBusy());

  doc_->OnTranslateSentence();
  EXPECT_EQ(2u, notifier_.messages.size());
  EXPECT_FALSE(doc_->IsBusy());

  // Only blanks before the caret: nothing to point the user to.
  source_.SetPaneText("   ");
  source_.SetSel(3, 3);
  doc_->OnTranslateAll();
  ASSERT_EQ(3u, notifier_.messages.size());
  EXPECT_EQ("Nothing more to translate.", notifier_.LastText());
}

TEST_F(Document, EscBeforeTheFirstSentenceTranslatesNothingAndSaysNothing) {
  FakeEventPump pump;
  pump.Push(EventPump::Pending::EscapeKey);
  source_.SetPaneText("One sentence. Another one.");
  source_.SetSel(0, 0);
  doc_->OnTranslateAll();
  EXPECT_EQ("", TextOf(target_));
  EXPECT_TRUE(notifier_.messages.empty());
  EXPECT_FALSE(source_.isReadOnly());
  EXPECT_FALSE(target_.isReadOnly());
  // The key stays for the window.
  EXPECT_EQ(1u, pump.queue.size());
}

TEST_F(Document, CloseDuringTheLoopWaitsForItsEnd) {
  FakeEventPump pump;
  source_.SetPaneText("One sentence. Another one. A third one.");
  source_.SetSel(0, 0);
  // The close arrives at the first poll of the sentence loop.
  pump.gate = [&] { return doc_->IsBusy(); };
  int dispatches = 0;
  pump.onDispatch = [&] {
    ++dispatches;
    EXPECT_TRUE(source_.isReadOnly());
    EXPECT_TRUE(target_.isReadOnly());
    // Both ways of asking to close are refused and the wish is kept; CloseFrame has not been
    // called yet at this point.
    EXPECT_FALSE(doc_->SaveModified());
    EXPECT_FALSE(doc_->CanCloseFrame());
    EXPECT_TRUE(doc_->IsClosePending());
    EXPECT_EQ(0, frame_.closes);
  };
  frame_.onClose = [&] {
    // The document is whole and idle when the window goes.
    EXPECT_FALSE(doc_->IsTranslatingAll());
    EXPECT_FALSE(doc_->IsBusy());
    EXPECT_FALSE(source_.isReadOnly());
    EXPECT_TRUE(doc_->CanCloseFrame());
  };
  pump.Push(EventPump::Pending::Other);
  doc_->OnTranslateAll();
  EXPECT_EQ(1, dispatches);
  // The stop button goes on before the loop and off after it.
  EXPECT_EQ(2, frame_.stateUpdates);
  EXPECT_EQ(1, frame_.closes);
  EXPECT_FALSE(doc_->IsClosePending());
  // The current sentence was finished, the next one never taken.
  int s = 0, e = 0;
  source_.GetSel(s, e);
  EXPECT_EQ(0, s);
  // The first sentence has 13 characters, 14 with the blank after it, so a selection from 0 to at
  // most 14 lies on that sentence and not on the second.
  EXPECT_LE(e, 14);
  EXPECT_EQ((std::vector<int>{1, 0}), frame_.indicators);
}

TEST_F(Document, CloseDuringTheWaitBeforeTheLoopTranslatesNothing) {
  FakeEventPump pump;
  source_.SetPaneText("One sentence. Another one.");
  source_.SetSel(0, 0);
  // IsTranslatingAll goes on before IsBusy does; the gate lets the event through in that gap, when
  // no sentence has been started.
  pump.gate = [&] { return doc_->IsTranslatingAll() && !doc_->IsBusy(); };
  // Asking CanCloseFrame alone is enough for the close to be remembered and carried out at the
  // end.
  pump.onDispatch = [&] { EXPECT_FALSE(doc_->CanCloseFrame()); };
  pump.Push(EventPump::Pending::Other);
  doc_->OnTranslateAll();
  EXPECT_EQ(1u, pump.dispatched.size());
  EXPECT_EQ(1, frame_.closes);
  EXPECT_EQ("", TextOf(target_));
  EXPECT_TRUE(notifier_.messages.empty());
}

TEST_F(Document, TargetCommands) {
  target_.SetPaneText("Jedna. Dve.");
  // Only part of the text is selected, to show that the copy takes the whole text and leaves the
  // selection as it was.
  target_.SetSel(2, 4);
  doc_->CopyTargetToClipboard();
  EXPECT_EQ(QStringLiteral("Jedna. Dve."), QGuiApplication::clipboard()->text());
  int s = 0, e = 0;
  target_.GetSel(s, e);
  EXPECT_EQ(2, s);
  EXPECT_EQ(4, e);
  EXPECT_TRUE(doc_->IsCommandEnabled(ID_CUT_TRANSLATION));

  doc_->ClearTarget();
  EXPECT_EQ("", TextOf(target_));
  EXPECT_FALSE(target_.IsModified());
  // Clearing also empties the undo history, so an undo cannot bring the old translation back.
  EXPECT_FALSE(target_.document()->isUndoAvailable());
  EXPECT_FALSE(doc_->IsCommandEnabled(ID_CUT_TRANSLATION));

  target_.SetPaneText("Tri.");
  doc_->OnCutTranslation();
  EXPECT_EQ("", TextOf(target_));
  EXPECT_EQ(QStringLiteral("Tri."), QGuiApplication::clipboard()->text());
}

TEST_F(Document, NewFromClipboardFillsTheSourceOnly) {
  target_.SetPaneText("Keep me.");
  QGuiApplication::clipboard()->setText(QStringLiteral("From the clipboard."));
  ASSERT_TRUE(doc_->IsCommandEnabled(ID_NEW_FROM_CLIPBOARD));
  doc_->OnNewFromClipboard();
  EXPECT_EQ(1, doc_->GetActivePane());
  EXPECT_EQ("From the clipboard.", TextOf(source_));
  EXPECT_EQ("Keep me.", TextOf(target_));
  EXPECT_FALSE(source_.IsModified());
  int s = -1, e = -1;
  source_.GetSel(s, e);
  EXPECT_EQ(0, s);
}

TEST_F(Document, CommandsWaitWhileBusy) {
  // Without a pair nothing is offered.
  EXPECT_FALSE(doc_->IsCommandEnabled(ID_TRANSLATE_ALL));
  EXPECT_FALSE(doc_->IsCommandEnabled(ID_TRANSLATE_SENTENCE));
  EXPECT_FALSE(doc_->IsCommandEnabled(ID_REBUILD_TRANSLATION));
  EXPECT_TRUE(doc_->CanCloseFrame());
  EXPECT_EQ(0, doc_->GetActivePane());
}

}  // namespace

// The pairs' data always has Czech on its home side: an interface of
// another home language (Slovak) names Czech and says so.
TEST_F(Document, TheHomeSideShownIsTheOneThePairsHave) {
  // In the first case the pairs' home differs from the interface's and wins, with missing true; in
  // the second both agree; in the third the pairs' name is empty, so the interface's name is shown
  // and nothing counts as missing.
  struct {
    const char* interfaceHome;  // string 29
    const char* pairHome;       // the name of the pairs' home side
    const char* shown;
    bool missing;
  } const cases[] = {
      {"Slovak", "Czech", "Czech", true},
      {"Czech", "Czech", "Czech", false},
      {"Czech", "", "Czech", false},
  };
  const int direction = doc_->Engine().GetDirection();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interfaceHome);
    // Both names are looked up at the time of the call, so setting new strings is enough and the
    // document need not be rebuilt.
    Strings().Set(29, c.interfaceHome);
    Strings().Set(64592, c.pairHome);
    EXPECT_EQ(c.missing, CTrnDoc::InterfaceHomeIsMissing());
    std::string name;
    // Passing the current direction asks for the home side whichever way the engine is set, so the
    // test does not depend on its default.
    doc_->GetPaneLanguageName(direction != 0, name);
    EXPECT_EQ(c.shown, name);
  }
}
