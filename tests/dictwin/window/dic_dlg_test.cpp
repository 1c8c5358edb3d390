// The dictionary window offscreen over a small English-Czech pair: the
// columns, look-up, Enter and Esc, choose mode, the word-not-found dialog,
// paging, the wheel, the direction swap and the window's placement.
#include "7-front/dictwin/window/dic_dlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/controls/popup.h"
#include "5-models/dictwin_model/alphabet_scale.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "tests/dictwin/window/dic_window_fixture.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

using Model = CDicRowsModel;

int IndexOf(const std::string& headword) {
  const auto& entries = FixturePairEntries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (headword == entries[i].headword) return static_cast<int>(i);
  return -1;
}

TEST_F(DicWindowTest, ALookedUpWordIsTheFirstRowWithItsNeighboursBelow) {
  auto window = OpenWindow();
  ASSERT_GE(window->VisibleRows(), 5);
  Type(*window, QStringLiteral("house"));
  PressKey(window->WordLine(), Qt::Key_Return);
  const std::vector<std::string> headwords = Column(*window, Model::kHeadword);
  ASSERT_EQ(static_cast<int>(headwords.size()), window->VisibleRows());
  EXPECT_EQ(headwords[0], "house");
  EXPECT_EQ(headwords[1], "house cat");
  EXPECT_EQ(headwords[2], "ice");
  EXPECT_EQ(Column(*window, Model::kTranslation)[0], "dům (budova)");
  EXPECT_EQ(window->SelectedRow(), 0);
  // The TYPE column follows the display rules: a pass mark is not shown.
  Type(*window, QStringLiteral("the"));
  PressKey(window->WordLine(), Qt::Key_Return);
  EXPECT_EQ(Headword(*window, 0), "the");
  EXPECT_EQ(Column(*window, Model::kType)[0], "");
  EXPECT_EQ(Column(*window, Model::kType)[1], "B");  // tree
  // The scroll bar stands at the mark of the first row.
  EXPECT_EQ(window->ScrollBar()->value(), ScalePositionOfHeadword("the", 2, 0));
  EXPECT_EQ(window->ScrollBar()->maximum(), ScaleMaximum(2, 0));
  // The row's entry is the engine's current record.
  std::string source, target, type, clen;
  document_->Engine().ReadEntry(source, target, type, clen);
  EXPECT_EQ(source.substr(0, 3), "the");
}

TEST_F(DicWindowTest, EnterNeverClosesTheWindowAndEscDoes) {
  auto window = OpenWindow();
  Type(*window, QStringLiteral("dog"));
  PressKey(window->WordLine(), Qt::Key_Return);
  PressKey(window->WordLine(), Qt::Key_Enter);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Headword(*window, 0), "dog");
  PressKey(window->WordLine(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Rejected);
}

TEST_F(DicWindowTest, ChooseModeHandsBackTheTranslationCutBeforeItsNote) {
  std::string word = "house";
  auto window = OpenWindow(&word, 0, true);
  auto* choose = window->findChild<QPushButton*>(QStringLiteral("150"));
  auto* choose2 = window->findChild<QPushButton*>(QStringLiteral("151"));
  ASSERT_NE(choose, nullptr);
  EXPECT_FALSE(choose->isHidden());
  EXPECT_TRUE(choose2->isHidden());
  EXPECT_EQ(Headword(*window, 0), "house");
  window->OnColumnDblClk(0, Model::kTranslation);
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(word, Utf8ToCodePage("dům", "CP1250"));

  // Typing swaps the choose buttons; the second one still chooses.
  std::string other = "cat";
  auto again = OpenWindow(&other, 0, true);
  Type(*again, QStringLiteral("s"));
  EXPECT_TRUE(again->findChild<QPushButton*>(QStringLiteral("150"))->isHidden());
  EXPECT_FALSE(again->findChild<QPushButton*>(QStringLiteral("151"))->isHidden());
  again->findChild<QPushButton*>(QStringLiteral("151"))->click();
  EXPECT_EQ(again->result(), QDialog::Accepted);

  // Outside choose mode the choose button is not there and a double click
  // chooses nothing: it opens the entry editor on that field.
  std::string browse = "cat";
  auto browsing = OpenWindow(&browse);
  EXPECT_TRUE(browsing->findChild<QPushButton*>(QStringLiteral("150"))->isHidden());
  browsing->OnColumnDblClk(0, Model::kTranslation);
  EXPECT_EQ(services_.entryEditors, 1);
  EXPECT_TRUE(browsing->isVisible());
  EXPECT_EQ(browse, "cat");
}

TEST_F(DicWindowTest, AStartRecordIsShownFirstWithoutALookUp) {
  std::string word = "zebra";
  auto window = OpenWindow(&word, IndexOf("lake") + 1);
  EXPECT_EQ(Headword(*window, 0), "lake");
  EXPECT_EQ(window->SelectedRow(), 0);
  EXPECT_EQ(services_.notFoundAsked, 0);
}

TEST_F(DicWindowTest, TheWordNotFoundDialogComesWhenAskedForAndCanBeTurnedOff) {
  document_->Engine().SetWordNotFound(1);
  auto window = OpenWindow();
  // A prefix of the nearest headword is no miss worth telling.
  Type(*window, QStringLiteral("hou"));
  PressKey(window->WordLine(), Qt::Key_Return);
  EXPECT_EQ(services_.notFoundAsked, 0);
  window->WordLine()->clear();
  Type(*window, QStringLiteral("hozzz"));
  PressKey(window->WordLine(), Qt::Key_Return);
  EXPECT_EQ(services_.notFoundAsked, 1);
  EXPECT_EQ(Headword(*window, 0), "horse");  // the list stands where the search stopped
  EXPECT_EQ(document_->Engine().WordNotFound(), 1);
  // Ticking "do not show again" switches the option off.
  services_.dontShowAgain = true;
  PressKey(window->WordLine(), Qt::Key_Return);
  EXPECT_EQ(services_.notFoundAsked, 2);
  EXPECT_EQ(document_->Engine().WordNotFound(), 0);
  PressKey(window->WordLine(), Qt::Key_Return);
  EXPECT_EQ(services_.notFoundAsked, 2);
}

TEST_F(DicWindowTest, WithTheBaseWordOptionAnInexactFindFallsBackToTheBaseForm) {
  document_->OnCommand(ID_BASICWORD);
  auto window = OpenWindow();
  std::vector<std::string> asked;
  window->Browser().SetBaseFormLookup([&asked](const std::string& word, std::string& base) {
    asked.push_back(word);
    if (word == "horses") base = " horse*";
    if (word == "cats") base = "cat/kitten";
    if (word == "flowers") base = "flow*";  // a starred form must match exactly
    return !base.empty();
  });
  auto lookUp = [&](const char* word) {
    window->WordLine()->setText(QString::fromLatin1(word));
    PressKey(window->WordLine(), Qt::Key_Return);
    return Headword(*window, 0);
  };
  EXPECT_EQ(lookUp("house"), "house");  // exact: no fall-back
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(lookUp("horses"), "horse");
  EXPECT_EQ(lookUp("cats"), "cat");
  const std::string nearest = lookUp("flowers");
  EXPECT_EQ(nearest, lookUp("flowers"));  // the first find stands
  EXPECT_NE(nearest, "flow");
  EXPECT_EQ(asked.size(), 4u);
}

TEST_F(DicWindowTest, PagingKeysAndTheWheelMoveTheList) {
  auto window = OpenWindow();
  Type(*window, QStringLiteral("garden"));
  PressKey(window->WordLine(), Qt::Key_Return);
  const int rows = window->VisibleRows();
  ASSERT_GE(rows, 5);
  const int garden = IndexOf("garden");
  // PgUp with the caret on row 0 goes back a page but one row.
  PressKey(window->WordLine(), Qt::Key_PageUp);
  EXPECT_EQ(Headword(*window, 0), FixturePairEntries()[static_cast<size_t>(garden - (rows - 1))].headword);
  EXPECT_EQ(window->SelectedRow(), 0);
  // PgDn on an inner row only selects the last row.
  PressKey(window->WordLine(), Qt::Key_Down);
  PressKey(window->WordLine(), Qt::Key_Down);
  EXPECT_EQ(window->SelectedRow(), 2);
  const std::string first = Headword(*window, 0);
  PressKey(window->WordLine(), Qt::Key_PageDown);
  EXPECT_EQ(window->SelectedRow(), rows - 1);
  EXPECT_EQ(Headword(*window, 0), first);
  // PgDn on the last row goes on a page but one row.
  PressKey(window->WordLine(), Qt::Key_PageDown);
  EXPECT_EQ(Headword(*window, 0), "garden");
  EXPECT_EQ(window->SelectedRow(), rows - 1);
  // Down on the last row moves one entry; Up on row 0 one back.
  PressKey(window->WordLine(), Qt::Key_Down);
  EXPECT_EQ(Headword(*window, 0), "girl");
  PressKey(window->WordLine(), Qt::Key_Home);
  window->Columns()->SelectRow(0);
  PressKey(window->WordLine(), Qt::Key_Up);
  EXPECT_EQ(Headword(*window, 0), "garden");

  // A wheel turn moves one entry, however far it turned.
  QWheelEvent away(QPointF(5, 5), window->Columns()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 240),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(window->Columns()->viewport(), &away);
  EXPECT_EQ(Headword(*window, 0), "friend");
  QWheelEvent towards(QPointF(5, 5), window->Columns()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(window->Columns()->viewport(), &towards);
  EXPECT_EQ(Headword(*window, 0), "garden");
  QApplication::sendEvent(window->ScrollBar(), &towards);
  EXPECT_EQ(Headword(*window, 0), "girl");
}

TEST_F(DicWindowTest, TheScrollBarStepsPagesAndLetsGoAtAMark) {
  auto window = OpenWindow();
  Type(*window, QStringLiteral("cat"));
  PressKey(window->WordLine(), Qt::Key_Return);
  window->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Headword(*window, 0), "chair");
  window->ScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Headword(*window, 0), "apple");
  window->ScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(Headword(*window, 0), "yellow");
  // Dragging shows the mark in a balloon without moving the list; letting
  // go moves it to the first entry at or after the mark.
  const int position = ScalePositionOfHeadword("ri", 2, 0);
  window->ScrollBar()->setSliderPosition(position);
  window->OnScrollAction(QAbstractSlider::SliderMove);
  ASSERT_NE(window->ScrollBalloon(), nullptr);
  EXPECT_EQ(window->ScrollBalloon()->Text().toStdString(), BalloonMarkText(position, 2, 0));
  EXPECT_EQ(Headword(*window, 0), "yellow");
  window->OnScrollRelease();
  EXPECT_EQ(window->ScrollBalloon(), nullptr);
  EXPECT_EQ(Headword(*window, 0), "river");
}

TEST_F(DicWindowTest, SwappingTheDirectionKeepsTheEntryAndClosingSwapsBack) {
  {
    auto window = OpenWindow();
    Type(*window, QStringLiteral("dog"));
    PressKey(window->WordLine(), Qt::Key_Return);
    PressKey(window->WordLine(), Qt::Key_F12);
    EXPECT_TRUE(window->DirectionSwapped());
    EXPECT_EQ(document_->Engine().GetDirection(), 1);
    EXPECT_EQ(Headword(*window, 0), "pes");
    EXPECT_EQ(window->WordLine()->CodePage(), std::string("CP1250"));
    EXPECT_NE(window->windowTitle().indexOf(QStringLiteral("Cze->Eng")), -1);
    window->reject();
  }
  EXPECT_EQ(document_->Engine().GetDirection(), 0);
  {
    auto window = OpenWindow();
    PressKey(window->WordLine(), Qt::Key_F12);
    PressKey(window->WordLine(), Qt::Key_F12);
    EXPECT_FALSE(window->DirectionSwapped());
  }
  EXPECT_EQ(document_->Engine().GetDirection(), 0);
}

// A window manager frames a window only after it is mapped, so the window
// is placed while its frame is still unknown; closing and opening it again
// must not make it larger by the frame each time.
TEST_F(DicWindowTest, ClosingAndOpeningAgainKeepsTheWindowsPlaceAndSize) {
  const std::pair<const char*, int> stored[] = {{"DicX", 30}, {"DicY", 40}, {"DicW", 600}, {"DicH", 450}};
  for (const auto& [key, value] : stored) Profile().WriteProfileInt("Dictionary Layout", key, value);
  QSize framed;
  for (int round = 0; round < 3; ++round) {
    CDicDlg window(document_.get(), nullptr, 0, 0);
    window.SetServices(&services_);
    window.SetTimers(std::make_unique<ManualDicTimers>(&timers_));
    window.InitDialog();
    window.show();
    QApplication::processEvents();
    if (round == 0) framed = window.frameGeometry().size();
    EXPECT_EQ(window.frameGeometry().size(), framed) << round;
    window.reject();
  }
  for (const auto& [key, value] : stored)
    EXPECT_EQ(Profile().GetProfileInt("Dictionary Layout", key, -1), value) << key;
}

TEST_F(DicWindowTest, CtrlKeysOfTheWordLine) {
  auto window = OpenWindow();
  Type(*window, QStringLiteral("cat"));
  PressKey(window->WordLine(), Qt::Key_Return);
  PressKey(window->WordLine(), Qt::Key_Down);
  // Ctrl+W: the selected headword into the line.
  PressKey(window->WordLine(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(window->WordLine()->text().toStdString(), "chair");
  // Ctrl+B: the selected row's translation looked up the other way.
  PressKey(window->WordLine(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(window->DirectionSwapped());
  EXPECT_EQ(Headword(*window, 0), "židle");
  EXPECT_EQ(window->WordLine()->text().toStdString(), "židle");
  // Ctrl+H: the history in the parallel list.
  PressKey(window->WordLine(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(services_.crossDialogs, 1);
  // A command still to come takes its key and does nothing.
  const std::string before = window->WordLine()->text().toStdString();
  PressKey(window->WordLine(), Qt::Key_E, Qt::ControlModifier);
  PressKey(window->WordLine(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(window->WordLine()->text().toStdString(), before);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(DicWindowTest, PlacementComesBackOnTheScreen) {
  Profile().WriteProfileInt("Dictionary Layout", "DicX", -900);
  Profile().WriteProfileInt("Dictionary Layout", "DicY", -500);
  Profile().WriteProfileInt("Dictionary Layout", "DicW", 5000);
  Profile().WriteProfileInt("Dictionary Layout", "DicH", 350);
  auto window = std::make_unique<CDicDlg>(document_.get(), nullptr, 0, 0);
  window->SetServices(&services_);
  window->SetTimers(std::make_unique<ManualDicTimers>(&timers_));
  window->show();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                    << frame.height();
  EXPECT_EQ(frame.width(), area.width());
  EXPECT_EQ(window->height(), 350);  // the stored size is inside the frame
  window->move(area.left() + 10, area.top() + 20);
  window->reject();
  EXPECT_EQ(Profile().GetProfileInt("Dictionary Layout", "DicX", 0), area.left() + 10);
  EXPECT_EQ(Profile().GetProfileInt("Dictionary Layout", "DicM", 1), 0);
}

}  // namespace
