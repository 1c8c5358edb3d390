#pragma once

// The user-interface event queue as long operations see it: between two
// steps of a dictionary scan, a whole-text translation or a printout they
// look at the next pending event, so that the window stays alive and Esc
// can cancel the operation. The front implements it over its event loop;
// tests use a fake. Called on the user-interface thread only.
class EventPump {
 public:
  enum class Pending {
    None,       // the queue is empty
    EscapeKey,  // a key press of Esc
    OtherKey,   // any other key press, a character or a system key
    Command,    // a menu or toolbar command
    Other,      // anything else: painting, timers, mouse...
  };

  virtual ~EventPump() = default;
  // Looks at the next event without removing it.
  virtual Pending Peek() = 0;
  // Removes the next event unhandled.
  virtual void Discard() = 0;
  // Removes the next event and handles it as the event loop would.
  virtual void Dispatch() = 0;
  // Turns the window's menu and toolbar commands off while a long loop runs
  // (and on again after it), so that the user is not offered commands that
  // the loop would have to drop.
  virtual void EnableCommands(bool enable) { (void)enable; }
};

// The pump that long operations use; null (the default, and in tools
// without a window) means there are no events to look at.
void SetEventPump(EventPump* pump);
EventPump* GetEventPump();
