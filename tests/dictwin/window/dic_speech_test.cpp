// Copying rows and speaking words in the dictionary window offscreen, over
// a recording speech library; the translations of a headword collected.
#include <QClipboard>
#include <QGuiApplication>
#include <filesystem>

#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/settings_paths.h"
#include "tests/dictwin/window/dic_window_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/recording_speech.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

using Calls = std::vector<std::string>;

class DicSpeechTest : public DicWindowTest {
 protected:
  std::unique_ptr<CDicDlg> WindowOn(const char* word) {
    auto window = OpenWindow();
    Type(*window, QString::fromUtf8(word));
    PressKey(window->WordLine(), Qt::Key_Return);
    return window;
  }
  void Speech(int speaker, int tts, int mixed, int born) {
    CTrnEngine& engine = document_->Engine();
    engine.SetSpeaker(speaker);
    engine.Tts() = tts;
    engine.Mixed() = mixed;
    engine.Born() = born;
  }
  static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
};

TEST_F(DicSpeechTest, CopyKeysPutTheRowOnTheClipboardAsUnicode) {
  auto window = WindowOn("horse");
  PressKey(window->WordLine(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "kůň");
  PressKey(window->WordLine(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "horse");
  // The other direction: the headword column holds the Czech word.
  Type(*window, QStringLiteral("school"));
  PressKey(window->WordLine(), Qt::Key_Return);
  PressKey(window->WordLine(), Qt::Key_F12);
  ASSERT_TRUE(window->DirectionSwapped());
  PressKey(window->WordLine(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "škola");
  PressKey(window->WordLine(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "school");
}

TEST_F(DicSpeechTest, VoicePathReadsTheForeignWordBeforeItsNotes) {
  ScopedRecordingSpeech speech;
  speech.record.openVoice = 1;  // English
  Speech(1, 2, /*mixed=*/1, 0);
  auto window = WindowOn("house");
  PressKey(window->WordLine(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(speech.record.calls, (Calls{"open 1", "stop", "read house notify 1238"}));
  EXPECT_EQ(document_->Engine().GetSpokenText(), "house");

  // The typed text, cut before its note; BORN gives no one to tell.
  speech.record.calls.clear();
  Speech(1, 2, 0, /*born=*/1);
  window->WordLine()->SetWordText("run (ran)");
  window->WordLine()->setSelection(1, 2);
  PressKey(window->WordLine(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(speech.record.calls, (Calls{"open 1", "stop", "read run notify 0"}));
  EXPECT_EQ(window->WordLine()->selectedText().toStdString(), "un");

  // In the other direction the foreign word is the translation.
  speech.record.calls.clear();
  PressKey(window->WordLine(), Qt::Key_F12);
  ASSERT_TRUE(window->DirectionSwapped());
  PressKey(window->WordLine(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(speech.record.calls, (Calls{"open 1", "stop", "read house notify 0"}));
}

TEST_F(DicSpeechTest, AgentPathAndBornKeepingItQuiet) {
  struct Case {
    int mixed, born, openVoice, reading;
    Calls calls;
  };
  const Case cases[] = {
      // Neither mode: the agent at once, code SPEAKER + TTS x 256.
      {0, 0, 1, 0, {"agent 771 horse"}},
      // MIXED but the voice will not open: the agent after all.
      {1, 0, 0, 0, {"open 1", "agent 771 horse"}},
      // MIXED while the voice still reads: the agent.
      {1, 0, 1, 1, {"agent 771 horse"}},
      // BORN without a voice: nothing at all.
      {0, 1, 0, 0, {"open 1"}},
  };
  auto window = WindowOn("horse");
  for (const Case& c : cases) {
    ScopedRecordingSpeech speech;
    speech.record.openVoice = c.openVoice;
    speech.record.reading = c.reading;
    Speech(3, 3, c.mixed, c.born);
    PressKey(window->WordLine(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(speech.record.calls, c.calls) << c.mixed << c.born << c.openVoice << c.reading;
  }
}

TEST_F(DicSpeechTest, ContinuationReadsTheRestWithTheAgent) {
  ScopedRecordingSpeech speech;
  speech.record.openVoice = 1;
  Speech(2, 1, /*mixed=*/1, 0);
  auto window = WindowOn("house cat");
  PressKey(window->WordLine(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(document_->Engine().GetSpokenText(), "house cat");
  speech.record.calls.clear();
  window->OnAgentContinue(6);
  EXPECT_EQ(speech.record.calls, (Calls{"agent 258 cat"}));
  EXPECT_EQ(document_->Engine().GetSpokenText(), "");
  // Nothing pending: nothing read.
  window->OnAgentContinue(0);
  EXPECT_EQ(speech.record.calls.size(), 1u);
  // With BORN the pending text only goes.
  document_->Engine().SetSpokenText("house cat");
  document_->Engine().Born() = 1;
  window->OnAgentContinue(2);
  EXPECT_EQ(speech.record.calls.size(), 1u);
  EXPECT_EQ(document_->Engine().GetSpokenText(), "");
}

TEST_F(DicSpeechTest, NothingIsSpokenWithoutADictionary) {
  ScopedRecordingSpeech speech;
  Speech(1, 1, 0, 0);
  auto window = WindowOn("horse");
  document_->Engine().CloseDictionarySet();
  window->SpeakWord(true);
  window->SpeakWord(false);
  EXPECT_TRUE(speech.record.calls.empty());
}

TEST_F(DicSpeechTest, TranslationsOfAHeadwordAndItsOtherDirection) {
  auto window = WindowOn("house");
  CTrnEngine& engine = document_->Engine();
  const int record = engine.GetRecNo();
  std::string out;
  ASSERT_TRUE(window->CollectTranslations(false, record, 0, "House (n)", out));
  EXPECT_EQ(out, CP1250("dům (budova)"));
  EXPECT_EQ(engine.GetRecNo(), record);
  // Row 1 is "house cat".
  ASSERT_TRUE(window->CollectTranslations(false, record, 1, "house cat", out));
  EXPECT_EQ(out, CP1250("kočka domácí"));
  // Swapped: the Czech headword's translations, and the direction back.
  ASSERT_TRUE(window->CollectTranslations(true, record, 0, CP1250("dům (budova)"), out));
  EXPECT_EQ(out, "house");
  EXPECT_EQ(engine.GetDirection(), 0);
  EXPECT_EQ(engine.GetRecNo(), record);
}

// Without the other direction's index the swap fails: the user is told
// once, nothing is switched back, and nothing is collected.
TEST_F(DicSpeechTest, AFailedSwapTellsTheUserOnce) {
  namespace fs = std::filesystem;
  const fs::path index = fs::path(GetProgramDataFolder()) / "CZEN.CDX";
  const fs::path aside = fs::path(GetProgramDataFolder()) / "CZEN.CDX.aside";
  document_.reset();
  fs::rename(index, aside);
  struct PutBack {
    fs::path from, to;
    ~PutBack() { fs::rename(from, to); }
  } putBack{aside, index};
  RecordingNotifier notes;
  document_ = std::make_unique<CTrnDoc>();
  document_->DeliverPendingMessages();
  ASSERT_TRUE(document_->Engine().IsPairOpen());
  notes.messages.clear();

  auto window = WindowOn("house");
  CTrnEngine& engine = document_->Engine();
  const int record = engine.GetRecNo();
  std::string out = "old";
  EXPECT_FALSE(window->CollectTranslations(true, record, 0, "house", out));
  EXPECT_EQ(out, "");
  EXPECT_EQ(notes.messages.size(), 1u);
  EXPECT_EQ(engine.GetDirection(), 0);
  EXPECT_EQ(engine.GetRecNo(), record);
}

}  // namespace
