// The translation document over the starter English-Czech pair, offscreen:
// typed text translated into the target pane sentence by sentence with its
// bold and normal runs, Esc and closing during the loop, sentence mode with
// and without automatic insertion, another meaning chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextCursor>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ini_profile.h"
#include "foundation/string_table.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/recording_notifier.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/temp_dir.h"
#include "workspace/document/trn_doc.h"
#include "workspace/richedit/format_bridge.h"
#include "workspace/richedit/rtf/format_flags.h"

namespace {

const std::filesystem::path kPairDir = std::filesystem::path(TRN_BINARY_DIR) / "share" / "zylan32";

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new OffscreenApplication("starter_pair_tests"));

class RecordingFrame : public CTrnDocFrame {
 public:
  void CloseFrame() override {
    ++closes;
    if (onClose) onClose();
  }
  int closes = 0;
  std::function<void()> onClose;
};

std::string TextOf(CTrnEdit& edit) {
  std::string text;
  edit.GetTextRange(0, 1 << 20, text);
  return text;
}

bool IsBoldAt(CTrnEdit& edit, int position) {
  edit.SaveAndHideSelection();
  CTextFormat f;
  edit.GetFormatAt(position, f);
  edit.RestoreSelection();
  return (f.chr.dwEffects & CFE_BOLD) != 0;
}

class StarterDocument : public testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
    pair_.emplace(settings_.Path());
    std::string error;
    ASSERT_TRUE(pair_->Ready(&error)) << error;
    doc_ = std::make_unique<CTrnDoc>();
    doc_->DeliverPendingMessages();
    ASSERT_TRUE(doc_->Engine().IsPairOpen());
    notifier_.messages.clear();
    doc_->SetFrame(&frame_);
    doc_->InitPanes(&source_, &target_);
    doc_->Engine().TextEntryFlags() = 0;
    doc_->Engine().Options().translateOptionC = 1;
  }
  void TearDown() override {
    doc_.reset();
    pair_.reset();
  }

  // The translation the engine gives the sentence alone, with its tail.
  std::string Alone(std::string sentence) {
    size_t n = sentence.size();
    while (n > 0 && (sentence[n - 1] == ' ' || sentence[n - 1] == '\r' || sentence[n - 1] == '\n')) --n;
    const std::string tail = sentence.substr(n);
    sentence.resize(n);
    CFormatArray sourceRuns, targetRuns;
    doc_->Engine().TranslateDocumentSentence(&sentence, &sourceRuns, &targetRuns, 0, 1);
    return sentence + tail;
  }

  TempDir settings_{"trn-document"};
  std::optional<StarterPairSetting> pair_;
  RecordingNotifier notifier_;
  RecordingFrame frame_;
  CSrcEdit source_;
  CDstEdit target_;
  std::unique_ptr<CTrnDoc> doc_;
};

const char* const kSentences[] = {"The dog is big. ", "The house is old.\r\n", "A cat sleeps."};

std::string Joined() {
  std::string text;
  for (const char* s : kSentences) text += s;
  return text;
}

TEST_F(StarterDocument, WholeTextGoesInSentenceBySentence) {
  source_.SetPaneText(Joined());
  source_.SetSel(0, 0);
  doc_->OnTranslateAll();
  EXPECT_TRUE(notifier_.messages.empty()) << notifier_.LastText();
  EXPECT_EQ(0, doc_->Engine().Sentence().GetSize());
  const std::string translated = TextOf(target_);
  std::string expected;
  for (const char* s : kSentences) expected += Alone(s);
  EXPECT_EQ(expected, translated);
  EXPECT_NE(Joined(), translated);
  EXPECT_EQ(2, target_.document()->blockCount());
  EXPECT_FALSE(source_.isReadOnly());
  EXPECT_FALSE(target_.isReadOnly());
}

TEST_F(StarterDocument, BoldAndNormalRunsFollowTheSource) {
  source_.SetPaneText("The old dog sleeps in the house.");
  source_.SetSel(0, 0);
  // "dog" bold.
  source_.SetSel(8, 11);
  QTextCursor cursor = source_.textCursor();
  CCharFormat bold;
  bold.dwMask = CFM_BOLD;
  bold.dwEffects = CFE_BOLD;
  ApplyCharFormat(cursor, bold);
  source_.SetSel(0, 0);
  doc_->Engine().TextEntryFlags() = 2;
  doc_->OnTranslateAll();

  const std::string text = TextOf(target_);
  ASSERT_FALSE(text.empty());
  std::string boldText, plainText;
  for (int i = 0; i < static_cast<int>(text.size()); ++i)
    (IsBoldAt(target_, i + 1) ? boldText : plainText) += text[i];
  EXPECT_FALSE(boldText.empty()) << text;
  EXPECT_GT(plainText.size(), boldText.size()) << text;
  // One word in bold (with the space after it, which its run carries).
  while (!boldText.empty() && boldText.back() == ' ') boldText.pop_back();
  EXPECT_FALSE(boldText.empty());
  EXPECT_EQ(std::string::npos, boldText.find(' ')) << boldText;
  EXPECT_NE(std::string::npos, text.find(boldText));
}

TEST_F(StarterDocument, EscStopsAfterTheCurrentSentence) {
  FakeEventPump pump;
  pump.gate = [&] { return !TextOf(target_).empty(); };
  pump.Push(EventPump::Pending::EscapeKey);
  source_.SetPaneText(Joined());
  source_.SetSel(0, 0);
  doc_->OnTranslateAll();
  EXPECT_EQ(Alone(kSentences[0]), TextOf(target_));
  EXPECT_TRUE(notifier_.messages.empty());
  EXPECT_FALSE(source_.isReadOnly());
  EXPECT_FALSE(target_.isReadOnly());
}

TEST_F(StarterDocument, ClosingDuringTheTranslationIsDeferred) {
  FakeEventPump pump;
  pump.gate = [&] { return doc_->IsBusy(); };
  pump.onDispatch = [&] { EXPECT_FALSE(doc_->CanCloseFrame()); };
  frame_.onClose = [&] {
    EXPECT_FALSE(doc_->IsBusy());
    // What the loop did is there when the window goes.
    EXPECT_FALSE(TextOf(target_).empty());
    doc_.reset();
  };
  pump.Push(EventPump::Pending::Other);
  source_.SetPaneText(Joined());
  source_.SetSel(0, 0);
  const std::string first = Alone(kSentences[0]);
  doc_->OnTranslateAll();
  EXPECT_EQ(1, frame_.closes);
  EXPECT_EQ(nullptr, doc_);
  EXPECT_EQ(first, TextOf(target_));
}

// A token of the model with an alternative below the translation shown.
int TokenWithAlternative(const CSentence& sentence) {
  for (int i = 0; i < sentence.GetSize(); ++i)
    if (sentence.GetAt(i).GetSize() > 2) return i;
  return -1;
}

TEST_F(StarterDocument, SentenceModeWritesAndRewritesTheTarget) {
  target_.SetPaneText("Hotovo. ");
  source_.SetPaneText("The old house has a big room. The dog sleeps.");
  source_.SetSel(0, 0);
  doc_->OnTranslateSentence();
  const std::string first = TextOf(target_);
  ASSERT_NE("Hotovo. ", first);
  EXPECT_EQ(0u, first.find("Hotovo. "));
  const CSentence& sentence = doc_->Engine().Sentence();
  ASSERT_GT(sentence.GetSize(), 0);

  // Another meaning: the target sentence follows.
  const int token = TokenWithAlternative(sentence);
  ASSERT_GE(token, 0) << "no word of the sentence has a second meaning";
  doc_->EditToken(2, token);
  const std::string changed = TextOf(target_);
  EXPECT_NE(first, changed);
  EXPECT_EQ(0u, changed.find("Hotovo. "));

  // The next sentence goes after it.
  doc_->OnTranslateSentence();
  EXPECT_EQ(0u, TextOf(target_).find(changed));
  EXPECT_GT(TextOf(target_).size(), changed.size());
}

TEST_F(StarterDocument, SentenceModeWithoutAutomaticInsertionWaitsForTheCommand) {
  doc_->Engine().Options().translateOptionC = 0;
  source_.SetPaneText("The old house has a big room.");
  source_.SetSel(0, 0);
  doc_->OnTranslateSentence();
  EXPECT_EQ("", TextOf(target_));
  ASSERT_TRUE(doc_->IsCommandEnabled(ID_REBUILD_TRANSLATION));

  const int token = TokenWithAlternative(doc_->Engine().Sentence());
  ASSERT_GE(token, 0);
  doc_->EditToken(2, token);
  EXPECT_EQ("", TextOf(target_));

  ASSERT_TRUE(doc_->OnCommand(ID_REBUILD_TRANSLATION));
  const std::string written = TextOf(target_);
  EXPECT_FALSE(written.empty());
  EXPECT_NE("The old house has a big room.", written);
  EXPECT_FALSE(doc_->IsCommandEnabled(ID_REBUILD_TRANSLATION));
}

void FocusIn(QWidget& widget) {
  QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
  QApplication::sendEvent(&widget, &event);
}

// Whatever the program writes into the target is work to be saved: the
// first focus on the pane must not take the flag back, and closing asks.
TEST_F(StarterDocument, EveryTranslationMarksTheTargetModified) {
  struct Case {
    const char* name;
    std::function<void(CTrnDoc&, CDstEdit&)> act;
  };
  const Case cases[] = {
      {"translate all", [](CTrnDoc& doc, CDstEdit&) { doc.OnTranslateAll(); }},
      {"one sentence", [](CTrnDoc& doc, CDstEdit&) { doc.OnTranslateSentence(); }},
      {"a meaning chosen",
       [](CTrnDoc& doc, CDstEdit& target) {
         doc.OnTranslateSentence();
         target.SetModified(false);
         const int token = TokenWithAlternative(doc.Engine().Sentence());
         ASSERT_GE(token, 0);
         doc.EditToken(2, token);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc_.reset();
    doc_ = std::make_unique<CTrnDoc>();
    doc_->DeliverPendingMessages();
    doc_->SetFrame(&frame_);
    doc_->InitPanes(&source_, &target_);
    ASSERT_TRUE(doc_->OnNewDocument());
    source_.SetPaneText("The old house has a big room. The dog sleeps.");
    doc_->Engine().TextEntryFlags() = 0;
    doc_->Engine().Options().translateOptionC = 1;
    source_.SetSel(0, 0);
    c.act(*doc_, target_);
    ASSERT_FALSE(TextOf(target_).empty());
    FocusIn(target_);
    EXPECT_TRUE(doc_->IsEditorModified(2));

    source_.SetModified(false);
    notifier_.messages.clear();
    notifier_.answers = {MessageResult::kCancel};
    doc_->SetSaveBothPanes(true);
    EXPECT_FALSE(doc_->SaveModified());
    EXPECT_EQ(1u, notifier_.messages.size());
    doc_->SetSaveBothPanes(false);
  }
}

// The German language command opens the German-Czech pair the build makes
// beside the starter pair, and the document translates German with it.
TEST_F(StarterDocument, TheGermanCommandOpensTheGermanPair) {
  if (TRN_GERMAN_PAIR_ON == 0) GTEST_SKIP() << "the German pair is switched off (TRN_BUILD_GERMAN_PAIR)";
  constexpr int kGermanCommand = 32812;
  ASSERT_TRUE(doc_->IsCommandEnabled(kGermanCommand));
  EXPECT_FALSE(doc_->IsCommandChecked(kGermanCommand));
  ASSERT_TRUE(doc_->OnCommand(kGermanCommand));
  EXPECT_TRUE(notifier_.messages.empty()) << notifier_.LastText();
  ASSERT_TRUE(doc_->Engine().IsPairOpen());
  std::string language;
  doc_->Engine().GetLanguageName(language);
  EXPECT_EQ(language, "German GR");
  EXPECT_TRUE(doc_->IsCommandChecked(kGermanCommand));
  EXPECT_EQ(Alone("Ich lese ein Buch."), CP1250("Čtu knihu."));
}

}  // namespace
