/*
 * Lets a long operation see waiting keys and shortcuts. Peek() reports the oldest held event
 * without removing it; Discard() or Dispatch() takes that one away. While anything is held, Peek()
 * does not run the event loop, so the caller must consume the queue to keep painting and timers
 * going.
 */
#include "7-front/qt_kit/qt_event_pump.h"

#include <QCoreApplication>
#include <QKeyEvent>

QtEventPump::QtEventPump() {
  QCoreApplication::instance()->installEventFilter(this);
  SetEventPump(this);
}

QtEventPump::~QtEventPump() {
  // A pump installed later is left in place.
  if (GetEventPump() == this) SetEventPump(nullptr);
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

bool QtEventPump::eventFilter(QObject* watched, QEvent* event) {
  if (!holding_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const Pending kind = key->key() == Qt::Key_Escape ? Pending::EscapeKey : Pending::OtherKey;
      // Qt keeps ownership of the original event, so a copy is queued; returning true stops its
      // delivery.
      held_.push_back({watched, std::unique_ptr<QEvent>(key->clone()), kind});
      return true;
    }
    case QEvent::Shortcut:
      held_.push_back({watched, std::unique_ptr<QEvent>(event->clone()), Pending::Command});
      return true;
    default:
      return false;
  }
}

EventPump::Pending QtEventPump::Peek() {
  if (held_.empty()) {
    holding_ = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    holding_ = false;
  }
  return held_.empty() ? Pending::None : held_.front().kind;
}

void QtEventPump::Discard() {
  if (!held_.empty()) held_.pop_front();
}

void QtEventPump::Dispatch() {
  if (held_.empty()) return;
  // Taken off the queue before it is sent, because the handler may call Peek() again. An event
  // whose receiver has gone is dropped.
  HeldEvent next = std::move(held_.front());
  held_.pop_front();
  if (next.receiver) QCoreApplication::sendEvent(next.receiver, next.event.get());
}

void QtEventPump::EnableCommands(bool enable) {
  if (commandSwitch_) commandSwitch_(enable);
}
