#pragma once

#include <cstdint>

// The Esc check of long operations, over the event pump of 1-platform/ui.
// User-interface thread only.

// Looks at the next pending event: 1 when it is a press of Esc (removed
// when removeEscape is set); other key presses are dropped, commands are
// dropped (they must not run while the operation does), anything else is
// handled; 0 then, and when nothing is pending.
int PumpMessageOrEscape(int removeEscape);
// Waits the given milliseconds; with allowEscape it keeps the window alive
// meanwhile and returns 1 as soon as Esc is pressed (the key press is
// taken from the queue). 0 after the full wait, and at once for 0 ms.
int WaitOrEscape(int allowEscape, uint16_t milliseconds);
