/*
 * Shows the state of three lock keys as a row of labels. Refresh reads the state and writes the
 * labels; the constructor, SetState, a timer and an application-wide event filter lead to it. The
 * indices 0 to 2 link the string table, the bit table and the panes, so their order must agree.
 */
#include "7-front/app/frame/lock_indicators.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPointer>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"

namespace {

// Indicator texts of Caps Lock, Num Lock and Scroll Lock.
constexpr int kStrIndicator[3] = {59137, 59138, 59139};
constexpr int kLockBits[3] = {LockKeyState::kCapsLock, LockKeyState::kNumLock, LockKeyState::kScrollLock};
constexpr int kRefreshMs = 500;

}  // namespace

CLockIndicators::CLockIndicators(QWidget* parent) : QWidget(parent), state_(CreateSystemLockKeyState()) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 3; ++i) {
    panes_[i] = new QLabel(this);
    panes_[i]->setObjectName(QStringLiteral("lock%1").arg(i));
    panes_[i]->setAlignment(Qt::AlignCenter);
    // Room for the text when on, so the bar does not jump.
    panes_[i]->setMinimumWidth(QFontMetrics(panes_[i]->font()).horizontalAdvance(IndicatorText(i, true)) + 8);
    layout->addWidget(panes_[i]);
  }
  qApp->installEventFilter(this);
  connect(&timer_, &QTimer::timeout, this, [this] { Refresh(); });
  timer_.start(kRefreshMs);
  Refresh();
}

CLockIndicators::~CLockIndicators() { qApp->removeEventFilter(this); }

void CLockIndicators::SetState(std::unique_ptr<LockKeyState> state) {
  state_ = std::move(state);
  Refresh();
}

QString CLockIndicators::IndicatorText(int index, bool on) {
  if (!on || index < 0 || index > 2) return QString();
  return FromCodePage(LoadResourceString(kStrIndicator[index]));
}

void CLockIndicators::Refresh() {
  // Without a state object the panes go blank. Locks() of 5 is 1 + 4, so panes 0 and 2 get their
  // text and pane 1 stays empty.
  const int locks = state_ ? state_->Locks() : 0;
  for (int i = 0; i < 3; ++i) {
    const QString text = IndicatorText(i, (locks & kLockBits[i]) != 0);
    // Text that has not changed is left alone, so the regular timer causes no repaint while the
    // keys stay as they are.
    if (panes_[i]->text() != text) panes_[i]->setText(text);
  }
}

QString CLockIndicators::Text(int index) const {
  return index >= 0 && index < 3 ? panes_[index]->text() : QString();
}

bool CLockIndicators::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    // The display's state changes with the key itself: look once the key
    // has been handled.
    QPointer<CLockIndicators> self(this);
    QTimer::singleShot(0, this, [self] {
      if (self) self->Refresh();
    });
  }
  // The event is only watched: it still reaches the widget it was meant for.
  return QWidget::eventFilter(watched, event);
}
