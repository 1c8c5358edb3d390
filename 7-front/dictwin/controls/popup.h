#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// A small balloon with one line of red text: the letter mark while the
// alphabet scroll bar is dragged, the explanation of a TYPE code. It never
// takes the focus; its owner shows and closes it.
class CPopup : public QWidget {
 public:
  explicit CPopup(QWidget* owner = nullptr);

  void SetText(const QString& text) { text_ = text; }
  const QString& Text() const { return text_; }
  // Frame styles: 0 a rectangle, 1 rounded, 2 a three-dimensional frame.
  int FrameStyle() const { return style_; }
  // Sizes the balloon for its text (in its font), keeps it inside the
  // screen and shows it at the screen point without activating it; false
  // when it cannot be shown.
  bool ShowAt(int x, int y, int frameStyle);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  int style_ = 0;
};
