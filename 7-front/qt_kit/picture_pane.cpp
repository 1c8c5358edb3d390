/*
 * Paints the background and then the picture, if there is one; SetPicture() only stores it and
 * requests a repaint.
 */
#include "7-front/qt_kit/picture_pane.h"

#include <QPainter>

CPicturePane::CPicturePane(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

void CPicturePane::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void CPicturePane::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Automatic filling is off, so the pane must cover itself.
  painter.fillRect(rect(), palette().color(QPalette::Button));
  if (picture_.isNull()) return;
  painter.setClipRect(rect());
  painter.drawPixmap(0, 0, picture_);
}
