#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "7-front/qt_kit/picture_pane.h"
#include "7-front/qt_kit/visual_style.h"
#include "tests/app/app_test_support.h"

namespace {

// The colour a widget shows at a point once painted.
QColor PaintedAt(QWidget& widget, QPoint at) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image.pixelColor(at);
}

class DialogBackground : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    EraseDialogBackground(*this, painter);
  }
};

}  // namespace

TEST(VisualStyle, EachLookHasItsOwnDialogColourAndSwitchingRepaintsWithIt) {
  QSet<QRgb> colours;
  for (int look = 0; look <= 4; ++look) colours.insert(LookFor(look).palette.color(QPalette::Window).rgb());
  EXPECT_EQ(colours.size(), 5);
  // An unknown number is the plain look.
  EXPECT_EQ(LookFor(9).palette.color(QPalette::Window), LookFor(0).palette.color(QPalette::Window));

  DialogBackground dialog;
  dialog.resize(40, 30);
  for (int look : {0, 4, 2}) {
    ApplyVisualLook(look);
    EXPECT_EQ(GetDialogBackColor(), LookFor(look).palette.color(QPalette::Window)) << look;
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), GetDialogBackColor()) << look;
    EXPECT_EQ(PaintedAt(dialog, {0, 0}), GetDialogBackColor()) << look;
    EXPECT_EQ(PaintedAt(dialog, {39, 29}), GetDialogBackColor()) << look;
    EXPECT_EQ(QApplication::style()->name().compare(LookFor(look).styleName, Qt::CaseInsensitive), 0) << look;
  }
  ApplyVisualLook(0);
}

// The darkest pixel of the one item of a menu.
int DarkestInMenu(bool enabled) {
  QMenu menu;
  QAction* action = menu.addAction(QStringLiteral("Translate Wholly"));
  action->setEnabled(enabled);
  menu.ensurePolished();
  menu.resize(menu.sizeHint());
  QImage image(menu.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  menu.render(&image);
  // The item alone, not the menu's frame.
  const QRect item = menu.actionGeometry(action).adjusted(2, 2, -2, -2);
  int darkest = 255;
  for (int y = item.top(); y <= item.bottom(); ++y)
    for (int x = item.left(); x <= item.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

TEST(VisualStyle, DisabledMenuItemsAreVisiblyGreyInEveryLook) {
  for (int look = 0; look <= 4; ++look) {
    ApplyVisualLook(look);
    const int enabled = DarkestInMenu(true);
    const int disabled = DarkestInMenu(false);
    // Black text when enabled; a clear grey, far from black, when not.
    EXPECT_LT(enabled, 60) << look;
    EXPECT_GT(disabled, 90) << look;
    EXPECT_LT(disabled, 200) << look;
  }
  ApplyVisualLook(0);
}

TEST(PicturePane, ShowsThePictureClippedOrOnlyTheBackground) {
  CPicturePane pane;
  pane.resize(20, 10);
  const QColor background = pane.palette().color(QPalette::Button);
  EXPECT_EQ(PaintedAt(pane, {5, 5}), background);

  // Larger than the pane: its top-left part shows, nothing outside.
  QPixmap picture(50, 40);
  picture.fill(Qt::darkGreen);
  pane.SetPicture(picture);
  EXPECT_EQ(PaintedAt(pane, {0, 0}), QColor(Qt::darkGreen));
  EXPECT_EQ(PaintedAt(pane, {19, 9}), QColor(Qt::darkGreen));
  EXPECT_EQ(pane.size(), QSize(20, 10));

  // Smaller: the rest of the pane keeps its background.
  QPixmap small(5, 5);
  small.fill(Qt::darkRed);
  pane.SetPicture(small);
  EXPECT_EQ(PaintedAt(pane, {2, 2}), QColor(Qt::darkRed));
  EXPECT_EQ(PaintedAt(pane, {15, 8}), background);

  pane.SetPicture(QPixmap());
  EXPECT_EQ(PaintedAt(pane, {2, 2}), background);
}
