// The main window's speak command and the editors' part in speaking, over a
// recording speech library.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/frame/speak_command.h"
#include "4-translation/engine/trn_engine.h"
#include "tests/app/app_test_support.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/recording_speech.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"

namespace {

using Calls = std::vector<std::string>;

// Gives each test a main frame with a fresh document and a speech library that writes its calls
// down. A test sets the engine's modes, selects text and triggers the command, then compares the
// recorded calls in order.
class SpeakCommand : public EnglishWindowTest {
 protected:
  void SetUp() override {
    EnglishWindowTest::SetUp();
    frame_ = std::make_unique<CMainFrame>();
    frame_->UseDocument(std::make_unique<CTrnDoc>());
    // Messages left over from setting up the frame are handled now, so they do not arrive in the
    // middle of a test.
    frame_->TrnDocument()->DeliverPendingMessages();
  }
  void TearDown() override {
    // The frame goes before the base class takes down what it set up, and also before speech_,
    // which is a member and lives until after TearDown. A call to the speech library while the
    // frame closes is therefore still recorded.
    frame_.reset();
    EnglishWindowTest::TearDown();
  }
  CTrnEngine& Engine() { return frame_->TrnDocument()->Engine(); }
  // The last three are set through references that the engine returns, so they take effect at once
  // without a setter.
  void Modes(int speaker, int tts, int mixed, int born) {
    Engine().SetSpeaker(speaker);
    Engine().Tts() = tts;
    Engine().Mixed() = mixed;
    Engine().Born() = born;
  }
  // Selects the characters [start, end) of the pane's text and speaks.
  void SpeakSelected(CTrnEdit* pane, const std::string& text, int start, int end) {
    pane->SetPaneText(text);
    pane->SetSel(start, end);
    // The action's enabled state is worked out in this call and not when the selection changes, so
    // it must come after SetSel.
    frame_->EnableCommands(true);
    QAction* speak = frame_->CommandAction(ID_SPEAK);
    // A failed ASSERT leaves only this helper; the calling test goes on and will then fail on its
    // own checks too.
    ASSERT_NE(speak, nullptr);
    ASSERT_TRUE(speak->isEnabled());
    speak->trigger();
  }
  static void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }

  RecordingNotifier notifier_;
  std::unique_ptr<CMainFrame> frame_;
  ScopedRecordingSpeech speech_;
};

TEST_F(SpeakCommand, OfferedOnlyWithASelectionInTheForeignPane) {
  frame_->Document()->Source()->SetPaneText("Good morning.");
  frame_->EnableCommands(true);
  EXPECT_FALSE(frame_->CommandAction(ID_SPEAK)->isEnabled());
  frame_->Document()->Source()->SetSel(0, 4);
  frame_->EnableCommands(true);
  EXPECT_TRUE(frame_->CommandAction(ID_SPEAK)->isEnabled());
  // From Czech or Slovak the foreign text is the lower pane's.
  Engine().SetDirectionPreference(1);
  frame_->EnableCommands(true);
  EXPECT_FALSE(frame_->CommandAction(ID_SPEAK)->isEnabled());
}

TEST_F(SpeakCommand, VoiceReadsTheSelectionAndMixedAsksToBeToldWhereItStops) {
  speech_.record.openVoice = 1;  // English
  Modes(1, 0, /*mixed=*/1, 0);
  SpeakSelected(frame_->Document()->Source(), "Good morning, Anna.", 5, 12);
  // Characters 5 to 11 are "morning". The notify number is not 0 only in mixed mode, where the
  // editor has to learn how far the voice got; the second half, with born set instead, asks for 0.
  EXPECT_EQ(speech_.record.calls, (Calls{"stop", "open 1", "stop", "read morning notify 1238"}));
  EXPECT_EQ(Engine().GetSpokenText(), "morning");

  speech_.record.calls.clear();
  Modes(1, 0, 0, /*born=*/1);
  SpeakSelected(frame_->Document()->Source(), "Good morning, Anna.", 0, 4);
  EXPECT_EQ(speech_.record.calls, (Calls{"stop", "open 1", "stop", "read Good notify 0"}));
}

TEST_F(SpeakCommand, AgentReadsAtMost5000CharactersWithItsCode) {
  // With mixed and born both 0 no voice is tried, so there is no "open" call. The code is 3 * 256
  // + 2 = 770.
  Modes(2, 3, 0, 0);
  const std::string text(6000, 'a');
  SpeakSelected(frame_->Document()->Source(), text, 0, 6000);
  ASSERT_EQ(speech_.record.calls.size(), 2u);
  EXPECT_EQ(speech_.record.calls[0], "stop");
  EXPECT_EQ(speech_.record.calls[1], "agent " + std::to_string(3 * 256 + 2) + " " + std::string(5000, 'a'));
}

TEST_F(SpeakCommand, NoVoiceFallsBackToTheAgentAndThePaneKeepsTheFocus) {
  // The library refuses to open a voice, so the attempt is recorded as "open 1" and the agent
  // follows with the same text. Its code is 1 * 256 + 1 = 257.
  speech_.record.openVoice = 0;
  Modes(1, 1, 0, /*born=*/1);
  Engine().SetDirectionPreference(1);
  frame_->show();
  frame_->activateWindow();
  // Focus is only settled once the events of showing and activating have been handled, so they are
  // run before the pane is made active.
  QApplication::processEvents();
  frame_->ActivatePane(2);
  QApplication::processEvents();
  SpeakSelected(frame_->Document()->Target(), CP1250("Dobrý den"), 0, 5);
  EXPECT_EQ(speech_.record.calls, (Calls{"stop", "open 1", std::string("agent 257 ") + CP1250("Dobrý")}));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), frame_->Document()->Target());
}

TEST_F(SpeakCommand, EscInAnEditorStopsSpeech) {
  for (QWidget* pane : {static_cast<QWidget*>(frame_->Document()->Source()),
                        static_cast<QWidget*>(frame_->Document()->Target())}) {
    speech_.record.calls.clear();
    Press(pane, Qt::Key_Escape);
    // Exactly one call for each key press, in either pane and without anything having been read.
    EXPECT_EQ(speech_.record.calls, (Calls{"stop"}));
  }
}

TEST_F(SpeakCommand, EditorContinuationHasTheAgentReadTheRest) {
  Modes(2, 1, 1, 0);
  Engine().SetSpokenText("Good morning");
  frame_->Document()->Source()->OnSpeechContinue(5);
  // Position 5 skips "Good " and leaves "morning", and the code is 1 * 256 + 2 = 258. The stored
  // text is emptied, so the same rest is not read twice.
  EXPECT_EQ(speech_.record.calls, (Calls{"agent 258 morning"}));
  EXPECT_EQ(Engine().GetSpokenText(), "");
  // Without a chosen speaker nothing is read and the text stays.
  Modes(0, 1, 1, 0);
  Engine().SetSpokenText("Good morning");
  frame_->Document()->Target()->OnSpeechContinue(5);
  // The record was not cleared, so a size of 1 means that the second call added nothing.
  EXPECT_EQ(speech_.record.calls.size(), 1u);
  EXPECT_EQ(Engine().GetSpokenText(), "Good morning");
}

}  // namespace
