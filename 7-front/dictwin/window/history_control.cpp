/*
 * Shows the history button and its pop-up list, and reports what the user does through optional
 * callbacks. Neither class holds the history itself: the list hands out only a row number, so its
 * rows must stay in the order of the receiver's entries.
 */
#include "7-front/dictwin/window/history_control.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QToolButton>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrHistoryTip = 71;

}  // namespace

CHistoryControl::CHistoryControl(QWidget* parent)
    : QWidget(parent), back_(new QToolButton(this)), dropDown_(new QToolButton(this)) {
  back_->setObjectName(QStringLiteral("117"));
  back_->setArrowType(Qt::LeftArrow);
  back_->hide();
  dropDown_->setObjectName(QStringLiteral("118"));
  dropDown_->setArrowType(Qt::DownArrow);
  dropDown_->setAutoRaise(true);
  dropDown_->setFocusPolicy(Qt::NoFocus);
  dropDown_->setToolTip(FromCodePage(LoadResourceString(kStrHistoryTip)));
  connect(dropDown_, &QToolButton::clicked, this, [this] {
    if (onDropDown) onDropDown();
  });
  connect(back_, &QToolButton::clicked, this, [this] {
    if (onBack) onBack();
  });
}

void CHistoryControl::SetButtonsEnabled(bool enabled) {
  back_->setEnabled(enabled);
  dropDown_->setEnabled(enabled);
}

// The drop-down button answers for both, since SetButtonsEnabled sets them together.
bool CHistoryControl::ButtonsEnabled() const { return dropDown_->isEnabled(); }

// There is no layout, so the visible button is stretched over the whole control here.
void CHistoryControl::resizeEvent(QResizeEvent* /*event*/) {
  back_->hide();
  dropDown_->setGeometry(rect());
}

CHistoryDropDown::CHistoryDropDown(QWidget* parent) : QListWidget(parent) {
  setWindowFlags(Qt::Popup);
  setObjectName(QStringLiteral("historyDropDown"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (onChosen) onChosen(row(item));
  });
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (onChosen) onChosen(row(item));
  });
}

void CHistoryDropDown::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  // Enter is not passed to the base class, which would emit itemActivated and report the row a
  // second time. Without a current row (-1) nothing is reported.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (currentRow() >= 0 && onChosen) onChosen(currentRow());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void CHistoryDropDown::hideEvent(QHideEvent* event) {
  QListWidget::hideEvent(event);
  // Runs for each way of closing, be it Esc, a click outside or hide() from the receiver.
  if (onClosed) onClosed();
}
