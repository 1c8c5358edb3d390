/*
 * Turns a look number into a Qt style name and a palette built from three colours, and applies
 * both to the whole application. The number applied last is kept in one shared variable. The
 * dialog background is read from a palette rebuilt from that number at each request, so it follows
 * ApplyVisualLook and is the plain look's colour before the first call.
 */
#include "7-front/qt_kit/visual_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

int g_currentLook = 0;

// A light palette built around one dialog colour, with a matching button
// face and highlight.
QPalette LightPalette(QColor dialog, QColor button, QColor highlight) {
  // The two-colour constructor works out the roles not set below, such as the shades of raised
  // edges, from the button and window colours.
  QPalette palette(button, dialog);
  palette.setColor(QPalette::Window, dialog);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, dialog.lighter(104));
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  // setColor above set every group alike: a disabled item must read as grey.
  const QColor grey(128, 128, 128);
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, grey);
  palette.setColor(QPalette::Disabled, QPalette::Light, dialog.lighter(110));
  return palette;
}

}  // namespace

VisualLook LookFor(int style) {
  switch (style) {
    case 1:
      return {QStringLiteral("Windows"), LightPalette(QColor(236, 236, 236), QColor(236, 236, 236), QColor(0, 84, 153))};
    case 2:
      return {QStringLiteral("Fusion"), LightPalette(QColor(236, 233, 216), QColor(241, 239, 226), QColor(49, 106, 197))};
    case 3:
      return {QStringLiteral("Fusion"), LightPalette(QColor(227, 239, 255), QColor(203, 225, 252), QColor(49, 106, 197))};
    case 4:
      return {QStringLiteral("Fusion"), LightPalette(QColor(213, 228, 242), QColor(221, 236, 254), QColor(51, 153, 255))};
    default:
      return {QStringLiteral("Windows"), LightPalette(QColor(240, 240, 240), QColor(240, 240, 240), QColor(0, 120, 215))};
  }
}

void ApplyVisualLook(int style) {
  g_currentLook = style;
  const VisualLook look = LookFor(style);
  // A style name Qt can't create gives null; the style in use then stays and just the palette
  // changes.
  if (QStyle* qtStyle = QStyleFactory::create(look.styleName)) QApplication::setStyle(qtStyle);
  // The palette comes after the style, because setting a style can reset the application's
  // colours.
  QApplication::setPalette(look.palette);
}

QColor GetDialogBackColor() { return LookFor(g_currentLook).palette.color(QPalette::Window); }

void EraseDialogBackground(QWidget& window, QPainter& painter) {
  painter.fillRect(window.rect(), GetDialogBackColor());
}
