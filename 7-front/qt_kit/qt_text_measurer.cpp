/*
 * Measures text as it will be drawn, decoding it with its side's code page and using that side's
 * font. Both sides start with the window's font until SetFont() is called.
 */
#include "7-front/qt_kit/qt_text_measurer.h"

#include <QFontMetrics>
#include <QStyle>

#include "7-front/qt_kit/qt_text.h"

QtTextMeasurer::QtTextMeasurer(QWidget* window) : window_(window) {
  if (window != nullptr) source_.font = target_.font = window->font();
}

void QtTextMeasurer::SetFont(PaneFont side, const QFont& font, const char* codePage) {
  Side& which = side == PaneFont::kSource ? source_ : target_;
  which.font = font;
  // Only the pointer is kept, so the name must outlive its use here.
  which.codePage = codePage;
}

const QFont& QtTextMeasurer::Font(PaneFont side) const { return SideOf(side).font; }

QString QtTextMeasurer::Text(std::string_view text, PaneFont side) const {
  return FromCodePage(text, SideOf(side).codePage);
}

UiSize QtTextMeasurer::TextExtent(std::string_view text, PaneFont font) {
  const QFontMetrics metrics(Font(font));
  return UiSize{metrics.horizontalAdvance(Text(text, font)), metrics.height()};
}

// Room for a scroll bar is taken off whether or not one shows: 800 pixels with a bar of 16 leave
// 783. Without a window the width is 0.
int QtTextMeasurer::ClientWidth() {
  if (!window_) return 0;
  const int scrollBar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
  return window_->contentsRect().width() - scrollBar - 1;
}
