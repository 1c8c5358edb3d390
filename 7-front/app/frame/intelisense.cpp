/*
 * Draws a list of text lines in a small window of its own and reports which one the user picks.
 * The owner sets the lines first and then calls ShowAtRect, which refuses an empty list, works out
 * the window's size and place, and has LayoutLines compute the text area that painting and mouse
 * hits share. Keys and clicks change the selected index, and a choice is passed on through a
 * zero-delay timer. The callback carries no argument, so the owner reads the selection itself.
 */
#include "7-front/app/frame/intelisense.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kCharacterPixels = 13;
const QColor kBackground(255, 255, 230);

}  // namespace

CIntelisense::CIntelisense(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint), owner_(owner) {
  // The tooltip window type, showing without activation and the refusal of focus together leave
  // the keyboard with the owner, which is why keys arrive through HandleKey.
  setObjectName(QStringLiteral("meaningsPopup"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  font_.setPixelSize(kCharacterPixels);
}

// A null font keeps the current one. A visible list gets new line positions but keeps its window
// size until the next ShowAtRect.
void CIntelisense::SetListFont(const QFont* font) {
  if (font == nullptr) return;
  font_ = *font;
  font_.setPixelSize(kCharacterPixels);
  if (isVisible()) LayoutLines();
}

void CIntelisense::SetLines(const QStringList& lines) {
  lines_ = lines.mid(0, kMaxLines);
  // An empty list leaves the old index in place, so users of selection_ test for lines first.
  if (!lines_.isEmpty()) selection_ = 0;
  if (isVisible()) LayoutLines();
}

QRect CIntelisense::Screen() const {
  if (screenArea_.isValid()) return screenArea_;
  const QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

bool CIntelisense::ShowAtRect(int mode, const QRect& rect, int margin, int widthLimit) {
  if (!owner_ || lines_.isEmpty()) return false;
  const QFontMetrics metrics(font_);
  const QRect screen = Screen().adjusted(0, 0, -8, -8);
  const QRect ownerArea(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
  const QPoint topLeft = owner_->mapToGlobal(rect.topLeft());

  int width = 0;
  for (const QString& line : lines_)
    width = std::max(width, metrics.horizontalAdvance(QLatin1Char(' ') + line + QLatin1Char(' ')));
  int left = topLeft.x() + margin - 1;
  const int top = topLeft.y() + 2;
  int right = mode != 0 ? topLeft.x() + rect.width() + 2 * margin - 1 : left + margin + width;
  if (widthLimit > 0) right = std::min(right, left + widthLimit * metrics.averageCharWidth());

  // Inside the screen: move left, never past the owner's left edge, then
  // cut; not left of the owner either.
  if (right > screen.right()) {
    // With the screen ending at 1000, the list from 300 to 1050 and the owner at 280, the shift is
    // min(50, 20) = 20. The list then runs from 280 to 1030 and is cut at 1000.
    const int shift = std::min(right - screen.right(), std::max(0, left - ownerArea.left()));
    left -= shift;
    right -= shift;
    right = std::min(right, screen.right());
  }
  if (left < ownerArea.left()) {
    const int shift = std::min(ownerArea.left() - left, std::max(0, screen.right() - right));
    left += shift;
    right += shift;
    left = std::max(left, ownerArea.left());
  }
  if (mode != 0) right = std::min(right, left + rect.width() + 2 * margin);

  const int lineHeight = metrics.height();
  int height = mode != 0 ? std::max(rect.height(), lineHeight * static_cast<int>(lines_.size()))
                         : lineHeight * static_cast<int>(lines_.size());
  // A list too tall for the space below is cut at the bottom; it is not moved up.
  height = std::min(height, screen.bottom() - top);
  setGeometry(left - 3, top - 1, std::max(25, right - left + 3), std::max(lineHeight, height + 4));
  // Has to follow setGeometry, because the text width is taken from the new window width.
  LayoutLines();
  show();
  raise();
  return true;
}

void CIntelisense::HideList() { hide(); }

void CIntelisense::LayoutLines() {
  const QFontMetrics metrics(font_);
  // The height is an exact multiple of the line count, so dividing it by the count gives back the
  // line height: three lines of 15 make 45, and 45 / 3 is 15.
  textBounds_ = QRect(4, 2, std::max(1, width() - 8), metrics.height() * static_cast<int>(lines_.size()));
  update();
}

QRect CIntelisense::SelectedLineRect() const {
  // The empty rectangle avoids a division by zero and tells paintEvent to draw no selection frame.
  if (selection_ < 0 || lines_.isEmpty()) return QRect();
  const int lineHeight = textBounds_.height() / static_cast<int>(lines_.size());
  return QRect(1, textBounds_.top() + lineHeight * selection_, width() - 2, lineHeight);
}

void CIntelisense::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(font_);
  const QFontMetrics metrics(font_);
  int y = textBounds_.top();
  for (const QString& line : lines_) {
    painter.drawText(QRect(textBounds_.left(), y, textBounds_.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
    y += metrics.height();
  }
  const QRect selected = SelectedLineRect();
  if (!selected.isEmpty()) painter.drawRect(selected.adjusted(0, 0, -1, -1));
}

// The selection stops at the first and last line without wrapping. Enter does not hide the list;
// that is left to the chosen callback.
void CIntelisense::HandleKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      PostChosen();
      break;
    case Qt::Key_Up:
      if (selection_ > 0) --selection_;
      break;
    case Qt::Key_Down:
      if (selection_ < static_cast<int>(lines_.size()) - 1) ++selection_;
      break;
    case Qt::Key_Escape:
      HideList();
      break;
    default:
      break;
  }
  update();
}

void CIntelisense::keyPressEvent(QKeyEvent* event) { HandleKey(event); }

void CIntelisense::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || lines_.isEmpty()) return;
  const int lineHeight = textBounds_.height() / static_cast<int>(lines_.size());
  const QPoint point = event->position().toPoint();
  if (lineHeight < 1 || !textBounds_.contains(point)) return;
  const int line = (point.y() - textBounds_.top()) / lineHeight;
  // Only a click on a line chooses.
  if (line < 0 || line >= static_cast<int>(lines_.size())) return;
  selection_ = line;
  update();
  PostChosen();
}

void CIntelisense::PostChosen() {
  // The owner applies the meaning after this event, as a posted message
  // would reach it.
  QPointer<CIntelisense> self(this);
  // The callback and the selection are read when the timer fires, not when the choice is made. If
  // the list is destroyed before then, nothing is called.
  QTimer::singleShot(0, this, [self] {
    if (self && self->chosen_) self->chosen_();
  });
}
