#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include "app/ui/picture_pane.h"
#include "app/ui/visual_style.h"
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
