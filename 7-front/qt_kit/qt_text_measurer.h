#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include "1-platform/ui/text_measurer.h"

// Measures the middle pane's text with the pane's two fonts. Each font's
// side has its code page (Russian source text is 1251, for example).
// User-interface thread only.
class QtTextMeasurer : public TextMeasurer {
 public:
  // window: the main window, whose client width bounds a line of tokens.
  explicit QtTextMeasurer(QWidget* window);

  void SetFont(PaneFont side, const QFont& font, const char* codePage);
  const QFont& Font(PaneFont side) const;
  QString Text(std::string_view text, PaneFont side) const;

  UiSize TextExtent(std::string_view text, PaneFont font) override;
  int ClientWidth() override;

 private:
  struct Side {
    QFont font;
    const char* codePage = "CP1250";
  };
  const Side& SideOf(PaneFont side) const { return side == PaneFont::kSource ? source_ : target_; }

  QPointer<QWidget> window_;
  Side source_;
  Side target_;
};
