// The document's paragraph buttons and direction text without a language
// pair: a press steps both panes one paragraph, holding steps one or five
// more, the release ends the press.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <string>

#include "tests/support/recording_notifier.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Checks how the paragraph buttons move the carets of both panes together, and that no direction
// text appears without a language pair. The fixture fills two panes with ten numbered paragraphs
// each. The button tests put both carets on a chosen paragraph, press a button by command or by
// setting it directly, then play the timer by calling StepSyncScroll with a phase.
class DocumentParagraphs : public testing::Test {
 protected:
  void SetUp() override {
    doc_ = std::make_unique<CTrnDoc>();
    doc_->DeliverPendingMessages();
    doc_->InitPanes(&source_, &target_);
    std::string source, target;
    // The break goes before each paragraph but the first, so there are exactly ten blocks, 0 to 9,
    // and no empty one at the end.
    for (int i = 0; i < 10; ++i) {
      source += (i ? "\r\n" : "") + std::string("Paragraph ") + std::to_string(i) + ".";
      target += (i ? "\r\n" : "") + std::string("Odstavec ") + std::to_string(i) + ".";
    }
    source_.SetPaneText(source);
    target_.SetPaneText(target);
  }

  void CaretsTo(int paragraph) {
    for (CTrnEdit* editor : {static_cast<CTrnEdit*>(&source_), static_cast<CTrnEdit*>(&target_)}) {
      QTextCursor cursor(editor->document()->findBlockByNumber(paragraph));
      editor->setTextCursor(cursor);
    }
  }
  int SourceParagraph() const { return source_.textCursor().blockNumber(); }
  int TargetParagraph() const { return target_.textCursor().blockNumber(); }

  RecordingNotifier notifier_;
  CSrcEdit source_;
  CDstEdit target_;
  std::unique_ptr<CTrnDoc> doc_;
};

TEST_F(DocumentParagraphs, HoldingTheBackButtonStepsOneThenFiveParagraphs) {
  EXPECT_TRUE(doc_->IsCommandEnabled(ID_SYNC_PREV_PARAGRAPH));
  EXPECT_TRUE(doc_->IsCommandEnabled(ID_SYNC_NEXT_PARAGRAPH));
  CaretsTo(9);
  ASSERT_TRUE(doc_->OnCommand(ID_SYNC_PREV_PARAGRAPH));
  EXPECT_EQ(doc_->GetPressedSyncButton(), ID_SYNC_PREV_PARAGRAPH);

  struct Step {
    int phase;
    int paragraph;  // of both panes afterwards
    int pressed;
  };
  // From 8, phase 1 steps one back to 7 and phase 2 five back to 2; the next five would pass the
  // start, so it ends at 0.
  const Step steps[] = {
      {1, 7, ID_SYNC_PREV_PARAGRAPH},
      {2, 2, ID_SYNC_PREV_PARAGRAPH},
      {2, 0, ID_SYNC_PREV_PARAGRAPH},  // stops at the first paragraph
      {0, 0, 0},                       // the release
  };
  // The command itself has already made the first step, 9 to 8, before a timer phase runs.
  EXPECT_EQ(SourceParagraph(), 8);
  EXPECT_EQ(TargetParagraph(), 8);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.phase);
    doc_->StepSyncScroll(step.phase);
    EXPECT_EQ(SourceParagraph(), step.paragraph);
    EXPECT_EQ(TargetParagraph(), step.paragraph);
    EXPECT_EQ(doc_->GetPressedSyncButton(), step.pressed);
  }

  // After the release the timer's phases move nothing.
  CaretsTo(5);
  doc_->StepSyncScroll(1);
  doc_->StepSyncScroll(2);
  EXPECT_EQ(SourceParagraph(), 5);
  EXPECT_EQ(TargetParagraph(), 5);
}

TEST_F(DocumentParagraphs, AButtonPressedByTheWindowStepsWithTheTimer) {
  CaretsTo(6);
  doc_->SetPressedSyncButton(ID_SYNC_PREV_PARAGRAPH);
  doc_->StepSyncScroll(1);
  // Setting the button moves nothing by itself: the one paragraph from 6 to 5 is the step of phase
  // 1.
  EXPECT_EQ(SourceParagraph(), 5);
  EXPECT_EQ(TargetParagraph(), 5);
  // Any phase but 1 and 2 ends the press.
  doc_->StepSyncScroll(7);
  EXPECT_EQ(doc_->GetPressedSyncButton(), 0);
  EXPECT_EQ(SourceParagraph(), 5);
}

TEST_F(DocumentParagraphs, NoDirectionTextWithoutALanguagePair) {
  ASSERT_FALSE(doc_->Engine().IsPairOpen());
  std::string title = "Untitled - Zylan32";
  doc_->AppendDirectionText(title);
  EXPECT_EQ(title, "Untitled - Zylan32");
}

}  // namespace
