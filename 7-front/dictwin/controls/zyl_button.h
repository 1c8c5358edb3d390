#pragma once

#include <QPushButton>
#include <functional>

// The dictionary window's direction button: the owner's action runs as
// soon as the button is pressed, not when it is let go.
class CZylButton : public QPushButton {
 public:
  explicit CZylButton(QWidget* parent = nullptr);

  std::function<void()> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
