/*
 * Sizes a borderless tool-tip window to its text, places it at a screen point and paints it.
 * ShowAt fixes the frame style and measures the text, and paintEvent later reads the same two
 * members, so the text has to be set before ShowAt; SetText alone neither resizes nor repaints.
 */
#include "7-front/dictwin/controls/popup.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "5-models/dictwin_model/dic_layout.h"

CPopup::CPopup(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

bool CPopup::ShowAt(int x, int y, int frameStyle) {
  style_ = frameStyle >= 0 && frameStyle < 3 ? frameStyle : 0;
  const QFontMetrics metrics(font());
  // The extra digit widens the measured text, which leaves room beside the centred line.
  const DicSize size = BalloonSize(metrics.horizontalAdvance(text_ + QLatin1Char('1')), metrics.height(), style_);
  const QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // right() names the last pixel inside, hence the 1 added. With no screen at all the limit lies 6
  // pixels past the balloon: x 100 and width 50 give 156.
  const int screenWidth = screen != nullptr ? screen->geometry().right() + 1 : x + size.width + 6;
  setGeometry(BalloonLeft(x, size.width, screenWidth), y, size.width, size.height);
  show();
  return isVisible();
}

void CPopup::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // A one-pixel pen draws the right and bottom edges just outside the rectangle, so the frame is
  // one pixel smaller than the widget.
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  if (style_ == 2) {
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(Qt::black);
    painter.drawRect(frame);
    // Light lines at the top and left and dark ones opposite, just inside the black border, make
    // the balloon look raised.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 1, width() - 2, 1);
    painter.drawLine(1, 1, 1, height() - 2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(1, height() - 2, width() - 2, height() - 2);
    painter.drawLine(width() - 2, 1, width() - 2, height() - 2);
  } else {
    painter.setBrush(QColor(255, 255, 230));
    painter.setPen(Qt::black);
    if (style_ == 1)
      painter.drawRoundedRect(frame, 2.5, 5);
    else
      painter.drawRect(frame);
  }
  painter.setPen(QColor(255, 0, 0));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}
