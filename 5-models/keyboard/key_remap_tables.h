#pragma once

#include <cstdint>

// The fixed tables by which the keyboard emulation rewrites typed
// characters. A main table has 8 planes of 53 bytes, indexed by scan code
// - 1 (scan codes 1-53, Esc to the slash key); the plane is 2 x dead-key
// state + Shift. Byte values: 0 or 1 leave the character as typed, 2 is a
// dead key (kind 1 without Shift, kind 2 with it), 3 a dead key of kind 2,
// anything else the character to deliver, in the table's code page.
//
// Table codes: 1-3 and 7 Czech layouts (with their dead-key letters of
// other Central European languages), 4 the plain US layout, 5 US positions
// with German letters, 6 US positions with West European letters, 8
// Russian phonetic, 9 Russian standard. Every table has a QWERTZ variant
// and a US-position variant, which for all but 9 exchanges Y and Z (and
// for 7 moves a few dead-key letters).

inline constexpr int kRemapScanCodes = 53;
inline constexpr int kRemapPlanes = 8;
inline constexpr int kTwoKeyFirst = 41;   // the key left of 1
inline constexpr int kTwoKeySecond = 43;  // the key above Enter
inline constexpr uint8_t kDeadKeyAny = 2;
inline constexpr uint8_t kDeadKeyCaron = 3;
inline constexpr uint8_t kTwoKeyDead = 4;  // in a two-key table

struct RemapTable {
  uint8_t planes[kRemapPlanes][kRemapScanCodes];
  uint8_t At(int plane, int scanCode) const { return planes[plane][scanCode - 1]; }
};

// The two keys (scan codes 41 and 43) that the main tables leave to a
// two-key table: what each produces in every plane.
struct TwoKeyTable {
  uint8_t planes[kRemapPlanes][2];
};

// Table code 1-9 (any other code gets table 2, which the emulation never
// uses to remap); usPositions picks the US-position variant.
const RemapTable& GetRemapTable(int code, bool usPositions);
// Two-key table 'A', 'B' or 'C'.
const TwoKeyTable& GetTwoKeyTable(char which);
// The two-key table that goes with a table code: A for 1, 2, 3, 7 and
// codes without a table, B for 4-6, C for 8 and 9.
const TwoKeyTable& TwoKeyTableFor(int code);
// The code page of a table's characters ("CP1250", "CP1251", "CP1252").
const char* RemapTableCodePage(int code);
