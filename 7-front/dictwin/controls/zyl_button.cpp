/*
 * Calls onPress for the left button only, after QPushButton has handled the press; a click leaves
 * the focus alone.
 */
#include "7-front/dictwin/controls/zyl_button.h"

#include <QMouseEvent>

CZylButton::CZylButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setFocusPolicy(Qt::NoFocus);
}

void CZylButton::mousePressEvent(QMouseEvent* event) {
  QPushButton::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && onPress) onPress();
}
