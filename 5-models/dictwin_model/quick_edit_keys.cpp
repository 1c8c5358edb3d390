/*
 * Turns key-downs into quick-edit actions with a two-state machine: either nothing is pending, or
 * F4 or F9 waits for its character. A key that ends the wait without supplying one falls through
 * to the normal handling.
 */
#include "5-models/dictwin_model/quick_edit_keys.h"

QuickEditAction CQuickEditKeys::OnKeyDown(const QuickKeyDown& key, long long now) {
  QuickEditAction action;
  if (key.modifier) return action;
  if (waiting_ != 0) {
    const int waited = waiting_;
    // Cleared before the checks, so one non-modifier key ends the wait whatever it is. The limit
    // is exclusive: a letter after 1499 ms counts, one after 1500 ms goes on to the window.
    waiting_ = 0;
    if (now - since_ < kWaitMilliseconds && key.character != 0) {
      action.kind = waited == 4 ? QuickEditAction::kSetType : QuickEditAction::kAppendClen;
      action.text = std::string(1, key.character);
      action.secondKey = true;
      return action;
    }
    // Too late, or no character: the key counts as a key of its own.
  }
  switch (key.function) {
    case 3: action.kind = QuickEditAction::kSetType; break;
    case 5: action.kind = QuickEditAction::kSetClen; action.text = "A"; break;
    case 6: action.kind = QuickEditAction::kSetClen; action.text = "B"; break;
    case 7: action.kind = QuickEditAction::kSetClen; action.text = "C"; break;
    case 8: action.kind = QuickEditAction::kSetClen; break;
    case 4:
    case 9:
      waiting_ = key.function;
      since_ = now;
      action.kind = QuickEditAction::kWait;
      break;
    default: break;
  }
  return action;
}
