#pragma once

#include "5-models/keyboard/keyboard_emulation.h"

// The one place where a window watches every key the application gets:
// the front's application-wide key filter hands each keystroke to the
// registered observer (the dictionary window registers itself while it is
// open), after the keyboard emulation has seen it.
class KeyboardHook {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    // A result above 0 means the keystroke was used and goes no further.
    virtual int OnHookMessage(int code, const KeyStroke& key) = 0;
  };

  KeyboardHook() = default;
  ~KeyboardHook() { Uninstall(); }
  KeyboardHook(const KeyboardHook&) = delete;
  KeyboardHook& operator=(const KeyboardHook&) = delete;

  // Registers the observer; when another hook holds the slot already, that
  // one stays and this one stays idle (false).
  bool Install(Observer* observer);
  // Gives the slot back; nothing when this hook does not hold it.
  void Uninstall();
  bool IsInstalled() const { return installed_; }

 private:
  bool installed_ = false;
};

// The key filter's call: the observer's answer, or -1 when no observer is
// registered.
int DispatchKeyHookMessage(const KeyStroke& key);
