#pragma once

#include <QRect>

#include "1-platform/ui/painter.h"

class QColor;
class QPainter;
class QtTextMeasurer;

// Draws the middle pane through a QPainter during one paint event, with
// the fonts and code pages of the pane's measurer. User-interface thread
// only; lives as long as the paint event.
class QtPainter : public Painter {
 public:
  QtPainter(QPainter& painter, QtTextMeasurer& measurer, const QRect& clip);

  UiSize TextExtent(std::string_view text, PaneFont font) override;
  int ClientWidth() override;
  UiRect ClipBox() override;
  void FillRect(const UiRect& rect, uint32_t colour) override;
  void DrawText(const UiRect& box, int x, int y, std::string_view text, PaneFont font, uint32_t textColour,
                uint32_t backColour) override;

 private:
  QPainter& painter_;
  QtTextMeasurer& measurer_;
  QRect clip_;
};

// A colour given as 0x00BBGGRR.
QColor ColorFromRgbValue(uint32_t colour);
