/*
 * Carries out the pane's drawing calls on a QPainter, converting rectangles, colours and text on
 * the way. Fonts and code pages come from the same measurer that answers TextExtent(), so drawn
 * text takes up the width that was measured.
 */
#include "7-front/qt_kit/qt_painter.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include "7-front/qt_kit/qt_text_measurer.h"

namespace {

QRect ToQRect(const UiRect& r) { return QRect(QPoint(r.left, r.top), QSize(r.Width(), r.Height())); }

}  // namespace

// Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor ColorFromRgbValue(uint32_t colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QtPainter::QtPainter(QPainter& painter, QtTextMeasurer& measurer, const QRect& clip)
    : painter_(painter), measurer_(measurer), clip_(clip) {}

UiSize QtPainter::TextExtent(std::string_view text, PaneFont font) {
  return measurer_.TextExtent(text, font);
}

int QtPainter::ClientWidth() { return measurer_.ClientWidth(); }

// QRect's right and bottom are the last pixels inside. A clip of 100 by 20 at the origin has 99
// and 19, and 100 and 20 are returned.
UiRect QtPainter::ClipBox() {
  return UiRect{clip_.left(), clip_.top(), clip_.right() + 1, clip_.bottom() + 1};
}

void QtPainter::FillRect(const UiRect& rect, uint32_t colour) {
  if (rect.IsEmpty()) return;
  painter_.fillRect(ToQRect(rect), ColorFromRgbValue(colour));
}

void QtPainter::DrawText(const UiRect& box, int x, int y, std::string_view text, PaneFont font,
                         uint32_t textColour, uint32_t backColour) {
  const QRect area = ToQRect(box);
  if (!area.isEmpty()) painter_.fillRect(area, ColorFromRgbValue(backColour));
  // Clip, font and pen are put back afterwards, and the intersection keeps drawing within the clip
  // already set.
  painter_.save();
  painter_.setClipRect(area, Qt::IntersectClip);
  painter_.setFont(measurer_.Font(font));
  painter_.setPen(ColorFromRgbValue(textColour));
  // (x, y) is the top left of the text, as the layout measured it.
  const QFontMetrics metrics(measurer_.Font(font));
  // Qt places text by its baseline: with y 10 and an ascent of 12 it is drawn at 22.
  painter_.drawText(QPoint(x, y + metrics.ascent()), measurer_.Text(text, font));
  painter_.restore();
}
