/*
 * Passes both calls to the global functions; without :: each method would call itself.
 */
#include "7-front/workspace/editors/keyboard_language.h"

#include "5-models/keyboard/keyboard_emulation.h"

void CKeyboardFacade::SetKeyboardDeadKeySpan(int span) { ::SetKeyboardDeadKeySpan(span); }

int CKeyboardFacade::SwitchKeyboardLanguage(int primary) { return ::SwitchKeyboardLanguage(primary); }
