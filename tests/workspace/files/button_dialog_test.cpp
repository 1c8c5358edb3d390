// The button dialog: its answers, Esc, the failure answer and its layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include <string>
#include <vector>

#include "2-foundation/string_table.h"
#include "7-front/workspace/richedit/button_dialog.h"

namespace {

// Takes the place of the real dialog: it keeps a copy of each request and returns the answer the
// test has set, without showing anything.
class Recording : public ButtonDialogService {
 public:
  int Run(const ButtonDialogRequest& request, QWidget*) override {
    requests.push_back(request);
    return answer;
  }
  int answer = 0;
  std::vector<ButtonDialogRequest> requests;
};

class ButtonDialog : public testing::Test {
 protected:
  // Installing a service returns the one before it, which TearDown needs.
  void SetUp() override { previous_ = SetButtonDialogService(&service_); }
  void TearDown() override {
    // The installed service is a member of this fixture. It has to be replaced before the fixture
    // goes, or the global pointer would be left dangling.
    SetButtonDialogService(previous_);
    Strings().Clear();
  }
  Recording service_;
  ButtonDialogService* previous_ = nullptr;
};

TEST_F(ButtonDialog, AskButtonPassesTheRequestAndAnswers) {
  Strings().Set(128, "Yes\nNo\nCancel");
  Strings().Set(127, "Really?");
  struct Case {
    int serviceAnswer;
    int cancelValue;
    int expected;
  };
  const Case cases[] = {
      {0, 2, 0},
      {1, 2, 1},
      {2, 2, 2},
      // A dialog that cannot be made answers Cancel, never a button.
      {kButtonDialogFailed, 2, 2},
      {kButtonDialogFailed, 3, 3},
      {kButtonDialogFailed, -1, -1},
  };
  for (const Case& c : cases) {
    service_.answer = c.serviceAnswer;
    // The ids are looked up in the string table: 127 is the question, and 128 holds the button
    // labels, split at the line breaks into three.
    EXPECT_EQ(CButtonDialog::AskButton(127, "Caption", 128, MB_ICONQUESTION, 1, c.cancelValue), c.expected)
        << c.serviceAnswer << " " << c.cancelValue;
  }
  ASSERT_FALSE(service_.requests.empty());
  // The question, caption and buttons are the same in each call, so the first request stands for
  // the others.
  const ButtonDialogRequest& request = service_.requests[0];
  EXPECT_EQ(request.text, "Really?");
  EXPECT_EQ(request.caption, "Caption");
  EXPECT_EQ(request.buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
  EXPECT_EQ(request.defaultButton, 1);
}

TEST_F(ButtonDialog, WithoutButtonsNothingIsShown) {
  // With no buttons the cancel value is the answer, here 5. A cancel value of -1 is not passed on
  // but becomes 0.
  EXPECT_EQ(CButtonDialog::AskButton("Text", "Caption", "", 0, 0, 5), 5);
  EXPECT_EQ(CButtonDialog::AskButton("Text", "Caption", "", 0, 0, -1), 0);
  EXPECT_TRUE(service_.requests.empty());
}

// Three buttons with the second as default. A cancel of -1 stands for a dialog that Esc cannot
// close.
ButtonDialogRequest Request(const std::string& text, int style, int cancel) {
  ButtonDialogRequest r;
  r.text = text;
  r.caption = "Question";
  r.buttons = {"Yes", "No", "Cancel"};
  r.style = style;
  r.defaultButton = 1;
  r.cancelValue = cancel;
  return r;
}

TEST_F(ButtonDialog, ButtonsEndTheDialogWithTheirIndexAndEscWithTheCancelValue) {
  // A click ends the dialog, so each button gets a new one. show() instead of exec() keeps the
  // test from waiting in an event loop.
  for (int clicked = 0; clicked < 3; ++clicked) {
    CButtonDialog dialog(Request("Save?", MB_ICONQUESTION, 2));
    dialog.show();
    dialog.Button(clicked)->click();
    EXPECT_EQ(dialog.result(), clicked);
    EXPECT_FALSE(dialog.isVisible());
  }
  CButtonDialog dialog(Request("Save?", MB_ICONQUESTION, 2));
  EXPECT_TRUE(dialog.Button(1)->isDefault());
  EXPECT_FALSE(dialog.Button(0)->isDefault());
  dialog.show();
  // QDialog calls reject() for Esc. The result has to be the cancel value 2 and not
  // QDialog::Rejected, which is 0 and would read as the first button, "Yes".
  dialog.reject();
  EXPECT_EQ(dialog.result(), 2);
  // Without a cancel value Esc leaves the dialog open.
  CButtonDialog stays(Request("Save?", MB_ICONQUESTION, -1));
  stays.show();
  stays.reject();
  EXPECT_TRUE(stays.isVisible());
  // A refused Esc leaves the dialog usable: a button still ends it with its index.
  stays.Button(2)->click();
  EXPECT_EQ(stays.result(), 2);
}

TEST_F(ButtonDialog, LayoutWrapsLongMessagesAndCentresTheButtons) {
  CButtonDialog shortOne(Request("Short.", 0, 2));
  EXPECT_FALSE(shortOne.HasIcon());
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "A long message that has to wrap. ";
  CButtonDialog longOne(Request(longText, MB_ICONEXCLAMATION, 2));
  EXPECT_TRUE(longOne.HasIcon());
  const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
  // The dialogs are measured without being shown, so their sizes must be settled by the
  // constructor. The limit is five eighths of the screen, with one pixel for rounding: 1001 on a
  // screen 1600 wide.
  EXPECT_LE(longOne.width(), screenWidth * 5 / 8 + 1);
  EXPECT_GT(longOne.height(), shortOne.height());
  EXPECT_GT(longOne.MessageHeight(), shortOne.MessageHeight());
  // The row of buttons is centred.
  const int left = longOne.Button(0)->geometry().left();
  // QRect::right() is the last pixel inside the button, hence the extra 1: in a dialog 300 wide, a
  // button ending at 279 leaves a margin of 20.
  const int right = longOne.width() - longOne.Button(2)->geometry().right() - 1;
  EXPECT_NEAR(left, right, 2);
  // A long caption widens a short dialog.
  ButtonDialogRequest wide = Request("Short.", 0, 2);
  wide.caption = std::string(80, 'W');
  CButtonDialog wideOne(wide);
  EXPECT_GT(wideOne.width(), shortOne.width());
}

}  // namespace
