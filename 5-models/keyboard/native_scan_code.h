#pragma once

// The PC scan code (1 Esc ... 53 the slash key, 41 and 43 the keys left of
// 1 and above Enter) of a key as the display server names it. X11 and
// Wayland give the kernel's key code plus 8, and the kernel's codes of the
// main block are the PC scan codes; 0 for a code below that range.
inline int ScanCodeFromNative(unsigned nativeScanCode) {
  return nativeScanCode > 8 && nativeScanCode <= 8 + 0x7F ? static_cast<int>(nativeScanCode - 8) : 0;
}
