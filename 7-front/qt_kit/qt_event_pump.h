#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

#include "1-platform/ui/event_pump.h"

class QEvent;

// The event pump of long operations over Qt's event loop. Qt cannot show
// the next event without handling it, so Peek lets the loop run once while
// an application-wide filter holds key presses and shortcuts back in a
// queue of their own: painting, timers and the mouse are handled there and
// then, the held input waits for Discard or Dispatch. Commands are turned
// off through the callback the window gives. User-interface thread only;
// installs itself as the process's pump while it lives.
class QtEventPump : public QObject, public EventPump {
 public:
  QtEventPump();
  ~QtEventPump() override;

  Pending Peek() override;
  void Discard() override;
  void Dispatch() override;
  void EnableCommands(bool enable) override;

  // Turns the window's commands on or off (the main window sets it).
  void SetCommandSwitch(std::function<void(bool)> commandSwitch) {
    commandSwitch_ = std::move(commandSwitch);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HeldEvent {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    Pending kind;
  };

  std::deque<HeldEvent> held_;
  bool holding_ = false;
  std::function<void(bool)> commandSwitch_;
};
