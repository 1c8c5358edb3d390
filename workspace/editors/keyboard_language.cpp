/*
 * Forwards keyboard settings to global functions; the leading :: keeps each method from calling
 * itself.
 */
#include "workspace/editors/keyboard_language.h"

#include "proofing/keyboard/keyboard_emulation.h"

void CKeyboardFacade::SetKeyboardDeadKeySpan(int span) { ::SetKeyboardDeadKeySpan(span); }

int CKeyboardFacade::SwitchKeyboardLanguage(int primary) { return ::SwitchKeyboardLanguage(primary); }
