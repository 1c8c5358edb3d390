/*
 * Holds the program's single observer slot and hands dispatched keystrokes to whoever occupies it,
 * from a successful Install until Uninstall or the hook's destruction.
 */
#include "5-models/keyboard/window_hook.h"

namespace {

// One slot per program: all keys arrive on the user-interface thread.
struct Slot {
  KeyboardHook* owner = nullptr;
  KeyboardHook::Observer* observer = nullptr;
};

Slot& HookSlot() {
  static Slot slot;
  return slot;
}

}  // namespace

bool KeyboardHook::Install(Observer* observer) {
  Slot& slot = HookSlot();
  // A hook already installed is refused too, so changing its observer takes an Uninstall first.
  if (installed_ || observer == nullptr || slot.owner != nullptr) return false;
  slot.owner = this;
  slot.observer = observer;
  installed_ = true;
  return true;
}

void KeyboardHook::Uninstall() {
  if (!installed_) return;
  Slot& slot = HookSlot();
  if (slot.owner == this) slot = Slot{};
  installed_ = false;
}

int DispatchKeyHookMessage(const KeyStroke& key) {
  const Slot& slot = HookSlot();
  if (slot.observer == nullptr) return -1;
  return slot.observer->OnHookMessage(0, key);
}
